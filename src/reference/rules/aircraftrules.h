#pragma once
#include <optional>
#include <QString>
#include <QVariantMap>

#include "common/data/boundrow.h"

// What the aircraft window holds for one aircraft.
struct AircraftEntry
{
    QString kdagen, regkapal, nmkapal, pemilikkapal, flag;
    QString agentName;  // the agent's name as stored at the save; empty: not registered
};

// The rules of the aircraft master: aircraft are rows of tblKapal addressed
// by agent and registration, with fixed values in the ship-only columns.
class AircraftRules
{
public:
    // The first failed save check's message, or empty text. A new aircraft
    // is refused when any row has its registration, name and handling agent.
    // An agent holds one aircraft of a registration: a new one that would
    // give the agent a second is refused (agentHoldsText).
    static QString check(const AircraftEntry& e, bool isNew);
    // Whether the agent holds an aircraft of the registration, and the
    // refusal of a second one.
    // exceptRow: the aircraft being changed, which does not count.
    static bool agentHolds(const QString& kdagen, const QString& regkapal, std::optional<qint64> exceptRow = std::nullopt);
    static QString agentHoldsText();
    static void insert(const AircraftEntry& e);
    // check() and insert() of a new aircraft in one transaction (another
    // copy storing the agent's register meanwhile does not make two): the
    // refusal, empty when the aircraft is stored.
    static QString insertChecked(const AircraftEntry& e);
    // The change of the aircraft shown at row (WriteBoundRow with what the
    // window showed and the edited columns); when it moves to another agent,
    // refused (nothing) while that agent holds the register: checked in the
    // write's transaction, so that another copy storing it meanwhile does
    // not make the agent's second.
    static std::optional<BoundRowResult> updateChecked(qint64 row, const QVariantMap& shown, const QVariantMap& changes,
                                                       const AircraftEntry& e, bool movedAgent);
    // Updates the row of the agent and registration the aircraft had when it
    // was opened for editing; returns the rows changed.
    static int update(const QString& originalKdagen, const QString& originalRegkapal, const AircraftEntry& e);
    static int remove(const QString& kdagen, const QString& regkapal);
    // Deletes the row shown, only while it still holds every column the
    // window showed (`shown`): an aircraft entered again under the freed row
    // by another window, or rewritten by a vessel download, stays.
    static BoundRowResult removeShown(qint64 row, const QVariantMap& shown);
    // The stored aircraft columns of one row (as row() gives them), empty
    // when the row is gone.
    static QVariantMap rowAt(qint64 row);
    // The stored aircraft columns (kdagen, regkapal, nmkapal, pemilikkapal,
    // flag; Null kept) of the row a search line names: the registration's
    // last row of that name, else its last row; empty when there is none.
    // *rowId takes the row's id.
    static QVariantMap row(const QString& regkapal, const QString& nmkapal = QString(), qint64* rowId = nullptr);
};
