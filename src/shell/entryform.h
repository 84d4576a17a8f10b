#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "common/dialogs/typedinput.h"

class QObject;
class Recordset;

// What a save of an entry window came to: Saved ends the edit; Kept leaves
// the window in edit mode with what was typed (the save was refused and the
// window has said why). A database failure is thrown as KavError and also
// keeps edit mode.
class SaveResult
{
public:
    enum Outcome { Saved, Kept };
    SaveResult(Outcome outcome) : m_outcome(outcome) {}
    Outcome outcome() const { return m_outcome; }
    bool saved() const { return m_outcome == Saved; }
    explicit operator bool() const { return saved(); }

private:
    Outcome m_outcome;
};

// Which of the reference windows an entry window is: the editing toolbar
// drives these, and the navigation toolbar's find list shows each its own
// columns. Other means a window a room's controller drives, or none the
// toolbars drive on their own.
enum class EntryKind
{
    Other,
    Kpbc,     // the customs offices
    EdiFact,  // the EDIFACT code tables
    Shipper,  // the parties
};

// The protocol between the main window's editing and navigation toolbars and
// the entry windows that follow them (the customs offices, the EDIFACT code
// tables, the parties and the windows of the higher rooms). A window takes part by
// implementing this class; a window that does not is never switched or
// driven by the toolbars.
class EntryForm
{
public:
    virtual ~EntryForm() = default;

    // The entry form behind a window; null for a window that does not follow
    // the toolbars.
    static EntryForm* of(QObject* window);

    // The rows the toolbars move through; null for none.
    virtual Recordset* topRS() const = 0;
    // The window is adding a record (blnAdd) or changing one (blnEdit).
    bool blnAdd = false;
    bool blnEdit = false;
    bool adding() const { return blnAdd; }
    void setAdding(bool on) { blnAdd = on; }
    bool editing() const { return blnEdit; }
    void setEditing(bool on) { blnEdit = on; }
    // The window holds input typed and not yet saved or cancelled: nothing
    // from outside may replace its boxes, change its mode, hand it a key or
    // close it (see RefuseHandOverWhileTyping). A window with more pages or
    // boxes of its own than the two flags cover answers for them too.
    virtual bool holdsTypedInput() const { return blnAdd || blnEdit; }

    // Shows the current row of topRS.
    virtual void ShowFields() = 0;
    // Clears the fields.
    virtual void ClrTxt() = 0;
    // Focuses the first field to fill.
    virtual void SetFokus() = 0;
    // Writes the fields (see SaveResult). Throws KavError.
    virtual SaveResult SaveForm() = 0;
    // Locks (true) or unlocks the fields.
    virtual void IsLock(bool locked) = 0;

    // The code and description columns the find list shows for a window
    // whose table is chosen when it loads (the EDIFACT code tables); empty
    // for the others, whose find list is fixed.
    virtual QString findCodeColumn() const { return QString(); }
    virtual QString findTextColumn() const { return QString(); }

    // The reference window this is (see EntryKind).
    virtual EntryKind entryKind() const { return EntryKind::Other; }

    // The navigation toolbar's find list, whose lines each window gives:
    // the line of the current row of topRS, or none to leave the row out of
    // the list.
    virtual std::optional<QString> findLine() const { return std::nullopt; }
    // Moves topRS to the row of the line chosen from the find list and
    // shows it; the plain window only shows the row it stands on.
    virtual void showFindChoice(const QString& line)
    {
        Q_UNUSED(line);
        ShowFields();
    }
    // The navigation toolbar's "List" on a window with a list of its own:
    // true when the window handled the button itself (the toolbar then
    // neither shows its find list nor redraws the window).
    virtual bool ownListButton() { return false; }
    // The editing toolbar's switch on a window that sets the bar's buttons
    // itself in a mode of its own: true when it did (after its fields were
    // locked or unlocked), and the bar is left as the window set it.
    virtual bool ownEditButtons(bool editing)
    {
        Q_UNUSED(editing);
        return false;
    }
};

// Asks any window whether it holds typed input: as an EntryForm, as a
// TypedInputHolder, or as a document window whose rows are watched
// (DocumentWatch, its editing hook); false for a window that is none of
// these, or none.
bool HoldsTypedInput(const QObject* window);

// A window with its own command bar that the toolbars reach all the same
// (the ship master window): the editing toolbar's buttons run there and only
// report that the window cannot be switched.
class OwnCommandBarWindow
{
public:
    virtual ~OwnCommandBarWindow() = default;
    static const OwnCommandBarWindow* of(const QObject* window);
};

// A window that leaves the toolbars as the entry window behind it left them
// when it comes to the front (the lists an entry window opens).
class ToolbarKeepingWindow
{
public:
    virtual ~ToolbarKeepingWindow() = default;
    static const ToolbarKeepingWindow* of(const QObject* window);
};

// A window whose document the main toolbar's "Cetak..." button prints.
class PrintableEntry
{
public:
    virtual ~PrintableEntry() = default;
    static PrintableEntry* of(QObject* window);
    virtual void PrintDocument() = 0;
};
