#pragma once
#include <QString>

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
// columns. Other means a window a room's controller drives (the manifests)
// or none the toolbars drive on their own.
enum class EntryKind
{
    Other,
    Kpbc,     // the customs offices
    EdiFact,  // the EDIFACT code tables
    Shipper,  // the parties
};

// The protocol between the main window's editing and navigation toolbars and
// the entry windows that follow them (the customs offices, the EDIFACT code
// tables, the parties and the manifests). A window takes part by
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
};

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
// when it comes to the front (the manifest lists).
class ToolbarKeepingWindow
{
public:
    virtual ~ToolbarKeepingWindow() = default;
    static const ToolbarKeepingWindow* of(const QObject* window);
};

// What the shell itself needs of the manifest entry window beside the
// protocol every entry window follows (a virtual base, so that a window
// built on another entry form has one protocol): the pos-split mode's first
// button, and the page on show for the navigation toolbar's find list. The
// manifest's own handling of the editing toolbar lives with the manifest
// and registers with EditDispatch.
class ManifestEntryForm : public virtual EntryForm
{
public:
    static ManifestEntryForm* of(QObject* window);

    // The window splits the pos of inward manifests; the editing toolbar's
    // first button is then its pos split, whose button states it sets.
    virtual bool posSplitMode() const = 0;
    virtual void TombolPecahPosBaru(bool flag) = 0;

    // The header side is on show (manif_hdr).
    virtual bool manifHdr() const = 0;
    // The page on show (IndexMan): 0 the header page, 1 the detail page.
    virtual int indexMan() const = 0;
    // The detail page shows the pos page (picDetil).
    virtual bool posPageShown() const = 0;
    // Shows the current pos row of topRS.
    virtual void ShowFieldsDetilD() = 0;
};

// A window whose document the main toolbar's "Cetak..." button prints.
class PrintableEntry
{
public:
    virtual ~PrintableEntry() = default;
    static PrintableEntry* of(QObject* window);
    virtual void PrintDocument() = 0;
};
