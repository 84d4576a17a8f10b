#pragma once
#include <QDate>
#include <functional>
#include <QString>

#include "common/data/notice.h"

// Gives an unsent RKSP or JKSP (status "00" or "01") a new agenda number and
// date, and so a new car, in its header and in all its arrival rows.
class AgendaRenumber
{
public:
    // kdkpbc followed by noreg of the agent; empty when the agent has no row.
    static QString CarPrefix(const QString& agent);
    static bool CarExists(const QString& car);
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
    // The renumbering of the window's "Ubah". `heldElsewhere` is asked last,
    // with the document's car, right before the change: true (the window
    // has told why) leaves the document as it is.
    static Outcome Renumber(const QString& agent, const QString& oldNoaju, const QDate& oldTgaju,
                            const QString& newNoaju, const QDate& newTgaju,
                            const std::function<bool(const QString& car)>& heldElsewhere = {});
};
