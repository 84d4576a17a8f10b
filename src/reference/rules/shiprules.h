#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// What the ship master window holds for one ship, as the fields show it.
struct ShipEntry
{
    QString kdagen, regkapal, nmkapal, pemilikkapal;
    QString grt, loa, haluan, buritan, dwt;          // number fields as typed
    QString jnskapal, stskapal, jnsplyr, stsplyr;    // texts of the four lists
    QString flag;
    QString agentName;  // the agent's name as stored at the save; empty: not registered
    bool isNew = false;
    // Number fields ("grt", "loa", "haluan", "buritan", "dwt") left as
    // stored holding no number: kept as they are, neither read nor judged.
    QStringList keptAsStored;
};

// The rules of the ship master: its code lists, field formats, save checks
// and the writes to tblKapal.
class ShipRules
{
public:
    static const QStringList& shipTypes();       // jnskapal, "1 - Cargo" ... "23 - Lainnya"
    static const QStringList& shipStatuses();    // stskapal
    static const QStringList& voyageKinds();     // jnsplyr
    static const QStringList& voyageStatuses();  // stsplyr

    // The stored code of a list text: its first two characters, blanks trimmed.
    static QString codeOf(const QString& listText);
    // The entry whose code is exactly the stored code; empty when none.
    static QString entryFor(const QStringList& entries, const QString& code);

    // A number as the fields show it ("#0.00"); Null as "0.00".
    static QString showNumber(const QVariant& value);
    // A number field on leaving: blank gives "0.00", a number "#0.00", anything else stays.
    static QString leaveNumber(const QString& typed);
    // The value of a number field; throws KavError 13 (type mismatch) when it is no number.
    static double toNumber(const QString& typed);

    // Whether a row holds the register number, blanks stored around it and
    // letter case aside.
    static bool regkapalExists(const QString& regkapal);
    // The first failed save check's message, or empty text when the ship may
    // be saved. Throws KavError for a number field that is no number.
    static QString check(const ShipEntry& e);

    // Inserts a new ship (isfree "00").
    static void insert(const ShipEntry& e);
    // check() and insert() of a new ship in one transaction, so that another
    // copy of the program storing the registration meanwhile does not make
    // two: the refusal, empty when the ship is stored.
    static QString insertChecked(const ShipEntry& e);
    // Updates the ship of that table row; returns the rows changed.
    static int update(qint64 rowid, const ShipEntry& e);
    static int remove(qint64 rowid);
};
