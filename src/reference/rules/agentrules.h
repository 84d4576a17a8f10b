#pragma once
#include <QString>
#include <QStringList>

// What the agents window holds for one agent, as its boxes show it.
struct AgentEntry
{
    QString kind;      // text of the identity kind box
    QString number;    // identity number box (NPWP in its layout)
    QString kodeagen, namaagen, alamat, pemberitahu;
    QString kdkpbc, officeDescription, noreg;
    QString notelp, nofax, accagen;
    bool isNew = false;  // the code box is open: a new agent
    // The office code was typed (a new agent, or the box edited): only then
    // is it judged; a stored code stays as it is.
    bool officeEdited = false;
};

// The rules of the shipping agents: identity kinds and NPWP layouts, save
// checks and the writes to tblShipping.
class AgentRules
{
public:
    static const QStringList& kindTexts();  // "NPWP (15 digit)" ... "Lainnya"
    // "0".."5" for a kind text of the list, empty for any other text.
    static QString digitOf(const QString& kindText);
    // The kind text of a stored digit, empty for any other value.
    static QString kindOf(const QString& kdnpwp);

    // 15 characters as 99.999.999.9-999.999, 12 as 99.999.999.9-999.
    static QString layout15(const QString& plain);
    static QString layout12(const QString& plain);
    // The number box of a stored row.
    static QString shownNumber(const QString& kdnpwp, const QString& npwp);
    // The number box on leaving it, for the kind box's text.
    static QString leaveNumber(const QString& kindText, const QString& number);
    // The registration box on leaving it: the last six of "000000" + the trimmed text.
    static QString zeroFill(const QString& noreg);
    // Kind digit and plain number to store; false when an NPWP kind has a
    // number box of the wrong length ("Pengisian NPWP belum benar.").
    static bool encode(const QString& kindText, const QString& number, QString* kdnpwp, QString* npwp);


    static bool agentCodeExists(const QString& kodeagen);
    static bool registrationNumberFree(const QString& kdkpbc, const QString& noreg);

    // Save checks 1 to 12 (the fax box becomes "-" when empty); empty text
    // when they pass. The duplicate checks are separate (they read the database).
    static QString check(AgentEntry& e);
    // The checks that read the tables, as they are stored now: an office
    // being entered is registered, a new agent's code and its office's
    // registration number are free. Empty text when they pass. The save runs
    // them again inside its transaction: another window or program may have
    // stored or renumbered a row while the question before it was open.
    static QString storedRefusal(const AgentEntry& e);

    static void insert(const AgentEntry& e, const QString& kdnpwp, const QString& npwp);
    // Updates the row of that rowid; returns the rows changed.
    static int update(qint64 rowid, const AgentEntry& e, const QString& kdnpwp, const QString& npwp);
};
