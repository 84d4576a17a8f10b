#pragma once
#include <QString>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QWidget;

// The F1 lookup of code boxes: the reference list of the table that belongs
// to a box (by its control name), the write-back of the chosen row, and the
// description of a typed code. Tables and columns come from code only; values
// (a typed code, an agent code) are bound.

// F1 in an entry window: looks the active control's name up and shows its
// reference list; "Tidak ada tabel bantuan" for a control without one.
void ReferenceLookup(QWidget* activeControl, QWidget* window);

// Shows the reference list of a lookup triple for a code box and writes the
// chosen row back (into the box and its label, or into the boxes of the few
// windows with a write-back of their own), then moves the focus on. binds
// are the values of the table text's placeholders.
void ShowReferenceList(QLineEdit* textBox, QLabel* label, const QString& table, const QString& keyColumn,
                       const QString& descColumn, const QVariantList& binds = {});

// Leaving a code box: its description into the label, upper-cased; a code
// that is not in the table empties the box and the label.
void GetDescription(const QString& table, const QString& keyColumn, const QString& descColumn, QLineEdit* textBox,
                    QLabel* label);
