#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "common/data/referencelookup.h"
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

// The F1 lookup of code boxes: the reference list that a window names for
// its own box, the write-back of the chosen row, and the description of a
// typed code. Tables and columns come from code only; values (a typed code,
// an agent code) are bound.

// The row chosen in a reference list: its key as stored and the texts of its
// shown columns as the list shows them (column 0 is the key's column).
struct ReferenceChoice
{
    QString key;
    QStringList columns;

    QString column(int c) const { return c >= 0 && c < columns.size() ? columns.at(c) : QString(); }
};

// Puts a choice into the asking window's own boxes; true when it did, false
// to leave it to the default write-back (the code box and its label).
using ReferenceWriteBack = std::function<bool(const ReferenceChoice&)>;

// A window whose F1 lists fill more than a box and its label (the ship of a
// manifest fills its flag and register too) implements this; ReferenceLookup
// hands the choice made for box to it.
class ReferenceChoiceTarget
{
public:
    virtual ~ReferenceChoiceTarget() = default;
    virtual bool TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice) = 0;
};

// What F1 in a box opens: the reference list, the box that takes the chosen
// key and the label that takes its description (none when the window shows
// it elsewhere), and the values bound into the list's table.
struct ReferenceBox
{
    QLineEdit* box = nullptr;
    QLabel* label = nullptr;
    ReferenceList list = ReferenceList::Ports;
    QVariantList binds;
};

// A window whose code boxes open reference lists on F1 implements this: for
// a control of its own, Listed with the lookup in box, OwnLookup for a box
// that has a lookup of its own, else Unlisted.
class ReferenceBoxes
{
public:
    virtual ~ReferenceBoxes() = default;
    virtual ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const = 0;
};

// F1 in an entry window: shows the reference list the window names for the
// active control; "Tidak ada tabel bantuan" for a control without one (and
// in a window that names none). A window that is a ReferenceChoiceTarget
// gets the choice first.
void ReferenceLookup(QWidget* activeControl, QWidget* window);

// Shows the reference list of a lookup triple for a code box and writes the
// chosen row back, then moves the focus on. The write-back is writeBack's
// when it takes the choice, else the default: the key into the box and the
// upper-cased description into the label. binds are the values of the table
// text's placeholders. Returns the choice; nothing when the list closed
// without one.
std::optional<ReferenceChoice> ShowReferenceList(QLineEdit* textBox, QLabel* label, const QString& table,
                                                 const QString& keyColumn, const QString& descColumn,
                                                 const QVariantList& binds = {},
                                                 const ReferenceWriteBack& writeBack = {});

// The agent, owner and flag of a ship or aircraft of the ship master by its
// register number, for the windows that fill them after a carrier list:
// the last row of the number, or, given the name chosen, the last row of
// that name; found is false (and the texts empty) for an unknown number or
// a failed read.
struct CarrierRow
{
    bool found = false;
    QString kdagen;
    QString owner;
    QString flag;
};
CarrierRow CarrierByRegister(const QString& regkapal, const QString& nmkapal = QString());

// Leaving a code box: its description into the label, upper-cased; a code
// that is not in the table empties the box and the label.
void GetDescription(const QString& table, const QString& keyColumn, const QString& descColumn, QLineEdit* textBox,
                    QLabel* label);
