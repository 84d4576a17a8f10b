#pragma once
#include <QDate>
#include <QLineEdit>
#include <QString>

#include "common/text/transportmode.h"
#include "common/text/typeddate.h"
#include <functional>

class QComboBox;
class QEvent;
class QObject;
class QWidget;

// Field rules the document entry windows share (RKSP, JKSP and their
// arrival rows; the manifest, PPKB and bay-plan windows take them from here
// too): how a box reacts to typing, how a locked combo box refuses its list,
// when a field counts as left, and the agenda-number rule. Each rule acts on
// the control it is given and keeps no state of its own beyond it.

// A ship choice entry: "[ " + register number + " ] " + ship name.
QString ShipChoiceText(const QString& regkapal, const QString& nmkapal);

// Upper-cases the text as it is typed and keeps the caret at its end
// (nothing while the box is locked).
void InstallUpperCaseToEnd(QLineEdit* box);
// Keeps the caret at the end of the text as it is typed (not while locked).
void InstallCaretToEnd(QLineEdit* box);

// A combo box "locked" as a text box is: its list does not open and its
// text is not typed. typedText false keeps the text untyped also when the
// combo is open (a text the window sets, never the user).
void SetComboLocked(QComboBox* combo, bool locked, bool typedText = true);
// Whether the combo box (or the editor inside it) is locked.
bool ComboLocked(const QObject* comboOrEditor);
// While the combo is locked, swallows the keys and clicks that would open
// or step through its list.
void InstallComboLock(QComboBox* combo);

// Gives the box the focus after the focus change under way (not a locked
// text box): a field rule that refuses a value sends the user back.
void RefocusLater(QWidget* box);
// Whether a focus-out event is the user moving to another field, not a
// box or window that came to the front.
bool LeavesField(const QEvent* event);

// Keys in a box whose value comes from a list only (the carrier boxes):
// they open the list instead of reaching the box. CharactersOnly: typed
// characters, Backspace and Delete; AllKeys: every key but Tab, Enter (both
// move on), Escape and the modifiers.
enum class ListKeys { CharactersOnly, AllKeys };
void InstallKeysOpenList(QLineEdit* box, ListKeys keys, std::function<void()> open);
// The most characters the user may type into the box (a text the window
// sets may be longer).
void SetTypedMaximum(QLineEdit* box, int maximum);
// Writes a key a picker or a lookup hands back into its box whole. Qt cuts a
// text longer than the box's maxLength without a word, and a cut key names
// another row (K1234 picked, K123 deleted): such a box keeps its maxLength
// as the limit of typing only, and takes the key whole.
void SetPickedText(QLineEdit* box, const QString& key);
// Limits what is typed or pasted into a box to `limit` characters, while a
// value that code writes (a code chosen from a list, a stored row) stays
// whole: a box's own maxLength would cut a longer key into another one.
void LimitTypingOnly(QLineEdit* box, int limit);
// As LimitTypingOnly, and what is typed or pasted also passes through
// `filter` (upper case, digits only); a value code writes is shown as it is.
void FilterTypingOnly(QLineEdit* box, int limit, std::function<QString(const QString&)> filter);
// Filters for FilterTypingOnly: the text upper-cased; the text with only
// its digits, dots and commas.
QString UpperCaseFilter(const QString& text);
QString NumericFilter(const QString& text);
// The same for every box of a window that has a maxLength: it becomes the
// limit of typing only.
void LimitTypingOnlyIn(QWidget* window);

// The agenda number on leaving its box: filled to six digits with leading
// zeros; "000000" is refused with "Nomor aju tidak boleh 0." and the focus
// goes back. Returns false when refused.
bool AgendaNumberLeft(QLineEdit* box);

// --- Typed date boxes
//
// A date is typed as eight digits ddMMyyyy; while the box has the focus it
// shows its date that way (separators removed, the whole text selected), and
// once left the checked date is shown in the box's own format. One Enter
// moves on to the next field: the box is a plain text box, so the windows'
// Enter-to-Tab rule moves the focus, and in a window without that rule the
// box moves it itself.

// How a date box treats a blank and a day not in the calendar on leaving.
// Filter: a blank is no condition; a day not in the calendar is reported and
// stays as typed. Required: the box must hold a date, so a blank is refused
// as wrongly written, and every refusal brings the focus back.
enum class DateBoxKind { Filter, Required };
// Gives a text box the typed-date rule (editing text on focus, the check on
// leaving with its message, Enter moves on). A locked or disabled box is left
// alone.
void InstallTypedDateBox(QLineEdit* box, const QString& shownFormat, DateBoxKind kind);

// A date field of an entry window: a text box with the typed-date rule
// (Required) that reads and writes its value as a date.
class DateBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);
    // "dd-MM-yyyy" unless set otherwise.
    void setDisplayFormat(const QString& format);
    QString displayFormat() const { return m_format; }
    // The date the box holds; invalid while its text names none.
    QDate date() const;
    void setDate(const QDate& date);

private:
    QString m_format = QStringLiteral("dd-MM-yyyy");
};
