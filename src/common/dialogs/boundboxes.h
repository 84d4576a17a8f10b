#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class Recordset;

// --- Boxes the clerk edited
//
// A box counts as edited from the clerk's own input after its row was shown:
// typing, a paste, a choice made in a picker or a list (SetPickedText, the
// reference lists, the date picker mark it), an entry chosen in a combo box,
// a check box clicked. Text that code writes (showing a row, a leave rule
// rewriting what was typed, a lookup's description) leaves the mark as it
// is. Leave rules that upper-case, trim, clean, zero-fill, round or empty an
// unknown code ask BoxEdited first and leave an unedited box alone.
bool BoxEdited(const QWidget* box);
// A choice the clerk made that code writes into the box.
void MarkBoxEdited(QWidget* box);
// Forgets the mark (the box shows a stored value again).
void ClearBoxEdited(QWidget* box);

// A box whose leave rule fills other boxes from the code typed in it (an
// agent bringing its notifier): MarkFilledFrom records that they were filled
// from its present text, FilledFrom tells so until that text changes. The
// box passed again without a new code leaves what the clerk typed in the
// filled boxes since.
void MarkFilledFrom(QLineEdit* box);
bool FilledFrom(const QLineEdit* box);

// Calls `chosen` for an entry the clerk chooses in a combo box (`activated`),
// but not for Qt's own pick as a typed-into box is left without typing: Qt
// then picks the entry the box's text names, in other letters too, and that
// is no choice of the clerk's (a stored value shown stays as it is).
void OnEntryChosen(QComboBox* box, QObject* context, std::function<void()> chosen);

// --- The boxes of an entry window bound to the columns of its row
//
// The window declares each box once: its column, how a stored value is shown
// (stored -> text) and how the text is read back (text -> value to store).
// show() puts a stored row into the boxes; a save then takes changes() (the
// columns whose boxes the clerk edited, read from their text) and writes
// only those, or values() for the whole row: the stored value, exactly, of
// every column whose box was not edited. A new row (showNew) has no stored
// values: every bound column is read from its box.
class BoundBoxes : public QObject
{
public:
    // Stored value -> the text the box shows; unset: the value as text (Null
    // as empty text).
    using ShowValue = std::function<QString(const QVariant& stored)>;
    // The box's text -> the value to store; unset: the text as it is. May
    // throw KavError for a text that is no value (a number box).
    using ReadText = std::function<QVariant(const QString& text)>;

    explicit BoundBoxes(QObject* parent = nullptr);
    ~BoundBoxes() override;

    // Text boxes, date boxes (DateBox is a text box) and memo boxes.
    void bind(QLineEdit* box, const QString& column, ShowValue show = {}, ReadText read = {});
    void bind(QPlainTextEdit* box, const QString& column, ShowValue show = {}, ReadText read = {});
    void bind(QTextEdit* box, const QString& column, ShowValue show = {}, ReadText read = {});
    // A combo box: show gives the entry to show (a text no entry holds shows
    // nothing in a combo box that is not typed into), read takes its current
    // text.
    void bind(QComboBox* box, const QString& column, ShowValue show = {}, ReadText read = {});
    // A check box: checked when show says so (unset: the value is non-zero),
    // read gives the value of a state (unset: -1 checked, 0 not).
    void bind(QCheckBox* box, const QString& column, std::function<bool(const QVariant&)> show = {},
              std::function<QVariant(bool)> read = {});

    // Shows a stored row (the bound columns of it; a column the row lacks is
    // Null) and forgets every edit mark.
    void show(const QVariantMap& row);
    // The current row of a record set; without one, the boxes are cleared
    // as for a new row, but nothing is stored (showNone).
    void show(const Recordset& rows);
    // Empties the boxes: no row is shown.
    void showNone();
    // Empties the boxes (or shows the defaults given) for a new row: every
    // bound column is then read from its box.
    void showNew(const QVariantMap& defaults = {});

    // Forgets every edit mark, for a window that shows its row itself and
    // binds its boxes to know which the clerk edited.
    void forgetEdits();

    bool isNew() const { return m_new; }
    // Whether a stored row is shown (show() with a row, not showNone or showNew).
    bool hasStored() const { return m_hasStored; }
    bool edited(const QWidget* box) const;
    bool edited(const QString& column) const;

    // The bound columns in the order they were declared.
    QStringList columns() const;
    QWidget* box(const QString& column) const;
    // The bound columns of the row shown, as stored (empty for a new row).
    QVariantMap stored() const { return m_stored; }
    QVariant stored(const QString& column) const { return m_stored.value(column); }
    // What a save stores in the column: the box read when the box was
    // edited (or the row is new), else the stored value exactly.
    QVariant value(const QString& column) const;
    // value() of every bound column.
    QVariantMap values() const;
    // The columns to write: those whose boxes were edited, read from the
    // boxes; every bound column for a new row.
    QVariantMap changes() const;
    // The text the box holds now.
    QString text(const QString& column) const;

private:
    struct Binding;
    void add(Binding binding);
    const Binding* find(const QString& column) const;
    void put(const Binding& b, const QVariant& value);
    QVariant read(const Binding& b) const;

    QList<Binding> m_bindings;
    QVariantMap m_stored;
    bool m_new = false;
    bool m_hasStored = false;
    bool m_showing = false;
};
