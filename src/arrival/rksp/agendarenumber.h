#pragma once
#include <QDate>
#include <QString>

#include "common/data/notice.h"

// Gives an unsent RKSP or JKSP (status "00" or "01") a new agenda number and
// date, and so a new car, in its header and in all its arrival rows.
class AgendaRenumber
{
public:
    // Where the agenda number begins in a car (after office, registration
    // and date).
    static constexpr int kAgendaDigit = 20;
    // kdkpbc followed by noreg of the agent; empty when the agent has no row.
    static QString CarPrefix(const QString& agent);
    // The car of the agent's document of that agenda number and date.
    static QString DocumentNumber(const QString& agent, const QString& noaju, const QDate& tgaju);
    static bool CarExists(const QString& car);
    // The installation digit of the car's agenda number when it is another
    // installation's (a client's document at the gateway); empty for this
    // installation's own, a JKSP, or on a gateway client. A configuration
    // that cannot be read is added to notices. Throws KavError.
    static QString OtherInstallationCode(const QString& car, Notices& notices);
    // True when the document exists and its status, read as a number, is at most 1.
    static bool CanRenumber(const QString& car);
    // Both updates in one transaction. Throws KavError.
    static void RenumberDocument(const QString& oldCar, const QString& newCar, const QString& newNoaju,
                                 const QDate& newTgaju);

    // The box of the window that a refusal sends the cursor to.
    enum class Field { None, Agent, NewNumber };
    // What the window's "Ubah" did: the document renumbered, or the refusal
    // or failure the user is to see (title "Informasi", or the error box),
    // with the box to focus.
    struct Outcome
    {
        bool renumbered = false;
        Notices notices;
        Field focus = Field::None;
    };
    // The renumbering of the window's "Ubah".
    static Outcome Renumber(const QString& agent, const QString& oldNoaju, const QDate& oldTgaju,
                            const QString& newNoaju, const QDate& newTgaju);
};
