#pragma once
#include <QString>
#include <QVariantMap>

// What the aircraft window holds for one aircraft.
struct AircraftEntry
{
    QString kdagen, regkapal, nmkapal, pemilikkapal, flag;
    QString agentName;  // the label beside the agent code
};

// The rules of the aircraft master: aircraft are rows of tblKapal addressed
// by agent and registration, with fixed values in the ship-only columns.
class AircraftRules
{
public:
    // The first failed save check's message, or empty text. A new aircraft
    // is refused when any row has its registration, name and handling agent.
    static QString check(const AircraftEntry& e, bool isNew);
    static void insert(const AircraftEntry& e);
    // Updates the row of the agent and registration the aircraft had when it
    // was opened for editing; returns the rows changed.
    static int update(const QString& originalKdagen, const QString& originalRegkapal, const AircraftEntry& e);
    static int remove(const QString& kdagen, const QString& regkapal);
    // The stored aircraft columns (kdagen, regkapal, nmkapal, pemilikkapal,
    // flag; Null kept) of the last row with that registration, as the
    // search shows it; empty when there is none.
    static QVariantMap row(const QString& regkapal);
};
