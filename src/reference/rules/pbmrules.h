#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What the stevedoring companies window holds for one company.
struct PbmEntry
{
    QString kode, nama;
    QString kind;    // the chosen entry of the identity kind list, empty when none
    QString number;  // the number box, NPWP in its layout
    QString alamat, phone, account, kdgudang, nmgudang;
};

// One line of the stevedoring company pickers.
struct PbmListRow
{
    QString kode, nama, kdgudang, nmgudang;
};

// The rules of the stevedoring companies (tblPBM): the identity text of kind
// digit and number, save checks and writes, and the pickers' list.
class PbmRules
{
public:
    static const QStringList& kindEntries();  // position = kind digit

    // The stored identity: the kind digit followed by the number (NPWP kinds
    // without their separators, taken by position).
    static QString EncodeNpwp(const QString& kindText, const QString& number);
    // part "Kode": the kind entry of the stored text; part "NPWP": the number as shown.
    static QString DecodeNpwp(const QString& stored, const QString& part);
    // The number box on leaving it, when a kind entry is chosen.
    static QString leaveNumber(const QString& kindText, const QString& number);

    // The failed save test's message, or empty text. A number of an NPWP
    // kind typed (identityTyped) must be written in its form
    // (dd.ddd.ddd.d-ddd.ddd or dd.ddd.ddd.d-ddd), so that dropping its
    // separators keeps every digit; one left as stored is stored as it is.
    static QString check(const PbmEntry& e, bool identityTyped = true);
    static bool codeExists(const QString& kode);
    static void insert(const PbmEntry& e);
    // Updates the company of that code; returns the rows changed.
    static int update(const PbmEntry& e);
    static int remove(const QString& kode);

    // The companies whose code, name, warehouse code or warehouse name holds
    // the text (all for a blank text), ordered by code and name.
    static QList<PbmListRow> list(const QString& search);
};
