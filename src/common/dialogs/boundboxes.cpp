/*
 * Ties entry boxes to the columns of a row and decides, column by column, whether a save takes the
 * stored value or the box's content. A flag kept as a property on the widget carries that
 * decision: bind() connects the signals that raise it, and showing a row lowers it. The stored row
 * is copied from the bindings present at that moment, so the boxes are bound before the first
 * show. Two tables keyed by box also remember the text a box last filled others from.
 */
#include "common/dialogs/boundboxes.h"

#include "common/data/recordset.h"
#include "common/dialogs/fieldrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QEvent>
#include <QKeyEvent>

namespace {
// The mark has three states: true, false, and not set at all, which BoxEdited answers from the
// widget itself.
constexpr char kEditedMark[] = "kavBoxEdited";
// Knows a typed-into combo box is being left with a text the clerk did not
// type, until the events of that moment are done: Qt picks the list's entry
// that text names (in other letters too) as the box is left, and so it does
// for Enter pressed in the box with its list closed (the key that moves on
// from a field); that pick is no choice of the clerk's. Text the clerk typed
// and then left is one.
class LeavingMark : public QObject
{
public:
    // The box is the parent, so the mark goes with it and m_box stays valid for as long as the
    // filter runs.
    explicit LeavingMark(QComboBox* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }
    bool leavingUntyped() const { return m_leaving; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const bool enter = e->type() == QEvent::KeyPress
                           && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return
                               || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
        if (e->type() == QEvent::FocusOut || enter) {
            const QLineEdit* edit = m_box->lineEdit();
            // The filter sees the event before the box handles it, so isModified still tells of
            // the clerk's typing and not of the pick that follows.
            m_leaving = !edit || !edit->isModified();
            // A zero timer fires once control is back in the event loop, after any `activated`
            // sent while this event is handled; a later choice from the list then counts again.
            QTimer::singleShot(0, this, [this] { m_leaving = false; });
        }
        // The event is only watched: returning true would keep the box from losing its focus or
        // handling Enter.
        return false;
    }

private:
    QComboBox* m_box;
    bool m_leaving = false;
};

QString storedText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
}

// The text each box filled others from, until the box's text changes or the
// box goes; the boxes watched for that.
QHash<const QLineEdit*, QString>& filledFrom()
{
    static QHash<const QLineEdit*, QString> texts;
    return texts;
}
QSet<const QLineEdit*>& filledWatched()
{
    static QSet<const QLineEdit*> boxes;
    return boxes;
}

void MarkFilledFrom(QLineEdit* box)
{
    if (!box)
        return;
    // The signals are connected once a box, however often it is marked; the entry in filledFrom
    // comes and goes with the text, the one here stays until the box is destroyed.
    if (!filledWatched().contains(box)) {
        filledWatched().insert(box);
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { filledFrom().remove(box); });
        // Both tables hold bare pointers, so a new box made at the same address would otherwise
        // take over the old one's entry.
        QObject::connect(box, &QObject::destroyed, [box] {
            filledFrom().remove(box);
            filledWatched().remove(box);
        });
    }
    // A change drops the entry, so a text changed from "A1" to "A2" and back to "A1" no longer
    // counts as filled from.
    filledFrom().insert(box, box->text());
}

bool FilledFrom(const QLineEdit* box)
{
    // A null box gives the end iterator and so false. The text is compared as well, which covers a
    // change made while the box's signals were blocked.
    const auto it = box ? filledFrom().constFind(box) : filledFrom().constEnd();
    return it != filledFrom().constEnd() && *it == box->text();
}

bool BoxEdited(const QWidget* box)
{
    if (!box)
        return false;
    const QVariant mark = box->property(kEditedMark);
    // A mark that is set decides even when it is false, so for a bound box Qt's own modified flag
    // is not asked.
    if (mark.isValid())
        return mark.toBool();
    // A box no window bound: Qt's own mark of typing since the last setText.
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isModified();
    // A widget of another kind without a mark counts as edited, so rules that ask first still act
    // on it.
    return true;
}

void OnEntryChosen(QComboBox* box, QObject* context, std::function<void()> chosen)
{
    const LeavingMark* leaving = nullptr;
    // A box that is not typed into gets no mark: `leaving` stays null and each `activated` runs
    // the handler. LeavingMark has no Q_OBJECT, so the children are searched with dynamic_cast.
    if (box->isEditable()) {
        // One mark a box, however many handlers ask it.
        for (const QObject* child : box->children())
            if (const auto* mark = dynamic_cast<const LeavingMark*>(child))
                leaving = mark;
        if (!leaving)
            leaving = new LeavingMark(box);
    }
    QObject::connect(box, &QComboBox::activated, context, [leaving, chosen = std::move(chosen)] {
        if (!leaving || !leaving->leavingUntyped())
            chosen();
    });
}

void MarkBoxEdited(QWidget* box)
{
    if (box)
        box->setProperty(kEditedMark, true);
}

void ClearBoxEdited(QWidget* box)
{
    if (box)
        box->setProperty(kEditedMark, false);
}

// Each bind() sets the kind that matches its box's class; the static_casts in put, text and read
// rely on it.
enum class BoundBoxKind { Line, Plain, Rich, Combo, Check };

// The bind() functions fill this by position, so the order of the fields matters. A check box uses
// showCheck and readCheck, the other kinds show and read.
struct BoundBoxes::Binding
{
    QWidget* widget = nullptr;
    BoundBoxKind kind = BoundBoxKind::Line;
    QString column;
    ShowValue show;
    ReadText read;
    std::function<bool(const QVariant&)> showCheck;
    std::function<QVariant(bool)> readCheck;
};

BoundBoxes::BoundBoxes(QObject* parent) : QObject(parent) {}

// Defined here because Binding is an incomplete type in the header, and destroying the list needs
// it whole.
BoundBoxes::~BoundBoxes() = default;

void BoundBoxes::add(Binding binding)
{
    // Sets the mark to false rather than leaving it unset, so from here on BoxEdited goes by the
    // mark alone.
    ClearBoxEdited(binding.widget);
    m_bindings << std::move(binding);
}

void BoundBoxes::bind(QLineEdit* box, const QString& column, ShowValue show, ReadText read)
{
    // A box's maxLength would cut a longer stored value as it is shown: it
    // limits typing only.
    if (box->maxLength() < QLineEdit().maxLength())
        LimitTypingOnly(box, box->maxLength());
    // textEdited is not sent for setText, so showing a row or a rule rewriting the text raises no
    // mark.
    connect(box, &QLineEdit::textEdited, this, [box] { MarkBoxEdited(box); });
    add({box, BoundBoxKind::Line, column, std::move(show), std::move(read), {}, {}});
}

void BoundBoxes::bind(QPlainTextEdit* box, const QString& column, ShowValue show, ReadText read)
{
    // A memo has no signal of the user's own: a change while it has the
    // focus is typing or a paste; code writes it while showing a row.
    connect(box, &QPlainTextEdit::textChanged, this, [this, box] {
        if (!m_showing && box->hasFocus())
            MarkBoxEdited(box);
    });
    add({box, BoundBoxKind::Plain, column, std::move(show), std::move(read), {}, {}});
}

void BoundBoxes::bind(QTextEdit* box, const QString& column, ShowValue show, ReadText read)
{
    // As with the plain memo, m_showing keeps setPlainText from marking a box that has the focus
    // while a row is shown.
    connect(box, &QTextEdit::textChanged, this, [this, box] {
        if (!m_showing && box->hasFocus())
            MarkBoxEdited(box);
    });
    add({box, BoundBoxKind::Rich, column, std::move(show), std::move(read), {}, {}});
}

void BoundBoxes::bind(QComboBox* box, const QString& column, ShowValue show, ReadText read)
{
    OnEntryChosen(box, this, [box] { MarkBoxEdited(box); });
    // The line edit exists only in an editable box, so setEditable has to come before bind() for
    // typing to be noticed.
    if (QLineEdit* edit = box->lineEdit())
        connect(edit, &QLineEdit::textEdited, this, [box] { MarkBoxEdited(box); });
    add({box, BoundBoxKind::Combo, column, std::move(show), std::move(read), {}, {}});
}

void BoundBoxes::bind(QCheckBox* box, const QString& column, std::function<bool(const QVariant&)> show,
                      std::function<QVariant(bool)> read)
{
    // `clicked` is not sent for setChecked, so put() does not mark the box.
    connect(box, &QCheckBox::clicked, this, [box] { MarkBoxEdited(box); });
    add({box, BoundBoxKind::Check, column, {}, {}, std::move(show), std::move(read)});
}

void BoundBoxes::put(const Binding& b, const QVariant& value)
{
    if (b.kind == BoundBoxKind::Check) {
        const bool on = b.showCheck ? b.showCheck(value) : (!value.isNull() && value.toLongLong() != 0);
        static_cast<QCheckBox*>(b.widget)->setChecked(on);
        return;
    }
    // Null is left blank without asking `show` when nothing is stored; a Null that is stored, or
    // given as a default, still goes through `show`, which may have a text for it.
    const QString text = value.isNull() && !m_hasStored ? QString() : (b.show ? b.show(value) : storedText(value));
    switch (b.kind) {
    case BoundBoxKind::Line: {
        auto* line = static_cast<QLineEdit*>(b.widget);
        line->setText(text);
        // Puts the beginning of a text longer than the box in view, where setText would leave the
        // cursor at its end.
        line->setCursorPosition(0);
        break;
    }
    case BoundBoxKind::Plain:
        static_cast<QPlainTextEdit*>(b.widget)->setPlainText(text);
        break;
    case BoundBoxKind::Rich:
        static_cast<QTextEdit*>(b.widget)->setPlainText(text);
        break;
    // findText gives -1 for a text no entry holds, which clears the selection. The stored value is
    // not lost by that: value() still returns it while the box is unedited.
    case BoundBoxKind::Combo: {
        auto* combo = static_cast<QComboBox*>(b.widget);
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        break;
    }
    case BoundBoxKind::Check:
        break;
    }
}

void BoundBoxes::show(const QVariantMap& row)
{
    m_showing = true;
    m_new = false;
    m_hasStored = true;
    m_stored.clear();
    for (const Binding& b : m_bindings)
        m_stored.insert(b.column, row.value(b.column));
    for (const Binding& b : m_bindings) {
        put(b, m_stored.value(b.column));
        // Cleared after the box is filled, so a mark raised by some handler of its change signals
        // goes too.
        ClearBoxEdited(b.widget);
    }
    m_showing = false;
}

void BoundBoxes::show(const Recordset& rows)
{
    if (rows.BOF() || rows.EOF_()) {
        showNone();
        return;
    }
    QVariantMap row;
    // A column the record set lacks is kept as Null, without asking the record set for it.
    for (const Binding& b : m_bindings)
        row.insert(b.column, rows.fieldIndex(b.column) >= 0 ? rows.value(b.column) : QVariant());
    show(row);
}

void BoundBoxes::showNone()
{
    m_showing = true;
    m_new = false;
    m_hasStored = false;
    m_stored.clear();
    for (const Binding& b : m_bindings) {
        put(b, QVariant());
        ClearBoxEdited(b.widget);
    }
    m_showing = false;
}

void BoundBoxes::showNew(const QVariantMap& defaults)
{
    m_showing = true;
    m_hasStored = false;
    m_stored.clear();
    // m_hasStored is borrowed as a switch for put() here and changes with each column: with a
    // default for one of two columns, the first is shown through `show` and the second, being
    // Null, is blanked.
    for (const Binding& b : m_bindings) {
        // A default is shown as a stored value is.
        m_hasStored = defaults.contains(b.column);
        put(b, defaults.value(b.column));
        ClearBoxEdited(b.widget);
    }
    // Without this the answer for the last column would stay, and hasStored() could be true for a
    // new row.
    m_hasStored = false;
    m_new = true;
    m_showing = false;
}

// The stored values and the new-row state stay as they are, so without a stored row changes()
// still gives all the bound columns.
void BoundBoxes::forgetEdits()
{
    for (const Binding& b : m_bindings)
        ClearBoxEdited(b.widget);
}

// The first binding of a column is the one found, so a second box bound to the same column would
// not be reached by name.
const BoundBoxes::Binding* BoundBoxes::find(const QString& column) const
{
    for (const Binding& b : m_bindings)
        if (b.column == column)
            return &b;
    return nullptr;
}

bool BoundBoxes::edited(const QWidget* box) const { return BoxEdited(box); }

bool BoundBoxes::edited(const QString& column) const
{
    const Binding* b = find(column);
    return b && BoxEdited(b->widget);
}

QStringList BoundBoxes::columns() const
{
    QStringList out;
    for (const Binding& b : m_bindings)
        out << b.column;
    return out;
}

QWidget* BoundBoxes::box(const QString& column) const
{
    const Binding* b = find(column);
    return b ? b->widget : nullptr;
}

// A check box gives "1" or "0" here, which is its state as text and not what is stored: read()
// gives -1 or 0 unless readCheck says otherwise.
QString BoundBoxes::text(const QString& column) const
{
    const Binding* b = find(column);
    if (!b)
        return QString();
    switch (b->kind) {
    case BoundBoxKind::Line:
        return static_cast<QLineEdit*>(b->widget)->text();
    case BoundBoxKind::Plain:
        return static_cast<QPlainTextEdit*>(b->widget)->toPlainText();
    case BoundBoxKind::Rich:
        return static_cast<QTextEdit*>(b->widget)->toPlainText();
    case BoundBoxKind::Combo:
        return static_cast<QComboBox*>(b->widget)->currentText();
    case BoundBoxKind::Check:
        return static_cast<QCheckBox*>(b->widget)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString();
}

// A KavError thrown by the binding's read function passes through value(), values() and changes()
// to the saving window, which then gets no map at all.
QVariant BoundBoxes::read(const Binding& b) const
{
    if (b.kind == BoundBoxKind::Check) {
        const bool on = static_cast<QCheckBox*>(b.widget)->isChecked();
        return b.readCheck ? b.readCheck(on) : QVariant(on ? -1 : 0);
    }
    const QString t = text(b.column);
    return b.read ? b.read(t) : QVariant(t);
}

QVariant BoundBoxes::value(const QString& column) const
{
    const Binding* b = find(column);
    if (!b)
        return QVariant();
    // An unedited box is not read back: a stored "7.50" shown as "7,5" returns as "7.50". After
    // showNone there is no stored value to give, so the box is read as for a new row.
    if (m_new || !m_hasStored || BoxEdited(b->widget))
        return read(*b);
    return m_stored.value(column);
}

QVariantMap BoundBoxes::values() const
{
    QVariantMap out;
    for (const Binding& b : m_bindings)
        out.insert(b.column, value(b.column));
    return out;
}

// The mark decides, not a comparison of texts: of three columns with one box edited, one is
// returned, even if the clerk typed the old text again. After showNone all the columns are
// returned, so a caller that updates a stored row checks hasStored() first.
QVariantMap BoundBoxes::changes() const
{
    QVariantMap out;
    for (const Binding& b : m_bindings)
        if (m_new || !m_hasStored || BoxEdited(b.widget))
            out.insert(b.column, read(b));
    return out;
}
