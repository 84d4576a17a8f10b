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
};

// An agent of the agents table as a new manifest header shows it.
struct ManifestAgent
{
    QString code;
    QString identityKind;  // the text of the identity-kind box
    QString npwp;
    QString name;
    QString address;
};

// The manifest entry window's own members that the toolbars use, beside the
// protocol every entry window follows (a virtual base, so that a window
// built on another entry form has one protocol).
class ManifestEntryForm : public virtual EntryForm
{
public:
    static ManifestEntryForm* of(QObject* window);

    virtual void PecahPos() = 0;
    // A new manifest from a chosen RKSP (header page), or a new pos.
    virtual void AddManifest() = 0;
    // Deletes the manifest or the pos on show. Throws KavError; nothing is
    // deleted then.
    virtual void DelManifest() = 0;
    virtual void ShowFieldsDetilD() = 0;
    // The pos-split mode's button states on the editing toolbar.
    virtual void TombolPecahPosBaru(bool flag) = 0;

    // The header side is on show (manif_hdr).
    virtual bool manifHdr() const = 0;
    // The page on show (IndexMan): 0 the header page, 1 the detail page.
    virtual int indexMan() const = 0;
    // The header being added is a new one (isNew).
    virtual bool newHeader() const = 0;
    virtual void setNewHeader(bool on) = 0;
    // The header rows (rsHMan); topRS is either these or the detail rows.
    virtual Recordset* rsHMan() const = 0;
    virtual void setTopRS(Recordset* rows) = 0;
    // The header table of the window's direction (tblHeader).
    virtual QString headerTable() const = 0;
    // An inward manifest (or its pos split), else an outward one.
    virtual bool inward() const = 0;
    // The window splits the pos of inward manifests.
    virtual bool posSplitMode() const = 0;

    // The detail page shows the pos page (picDetil), and on it the sub-pos
    // box of a split pos (txtsubpos).
    virtual bool posPageShown() const = 0;
    virtual bool subPosShown() const = 0;
    // The status word on show (txtsts, trimmed).
    virtual QString statusShown() const = 0;
    virtual void setStatusShown(const QString& word) = 0;
    // The group box's text (cboKdGrup).
    virtual QString groupShown() const = 0;
    // The agenda number and date on show (txtNoaju, txtTgAju).
    virtual void setAgendaNumber(const QString& number) = 0;
    virtual void setAgendaDate(const QString& date) = 0;
    // The agent boxes of a new header.
    virtual void lockAgentCode(bool locked) = 0;
    virtual void showAgent(const ManifestAgent& agent) = 0;
    virtual void showIdentityKind(const QString& kind) = 0;
    // The transport-mode box: emptied and then given text (none for an
    // empty text), given text as it stands, or locked.
    virtual void resetTransportMode(const QString& text) = 0;
    virtual void showTransportMode(const QString& text) = 0;
    virtual void lockTransportMode(bool locked) = 0;
};

// A window whose document the main toolbar's "Cetak..." button prints.
class PrintableEntry
{
public:
    virtual ~PrintableEntry() = default;
    static PrintableEntry* of(QObject* window);
    virtual void PrintDocument() = 0;
};
