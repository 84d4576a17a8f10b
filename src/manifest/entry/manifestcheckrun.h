#pragma once
#include <QString>

#include "manifest/record/manifestcheck.h"

class QWidget;
class Recordset;
struct ManifestMode;

// The entry window's side of the manifest checks and the pos split: what
// the window reads (the manifest and pos on show, the BC 1.0 box, the page),
// the work in one transaction, and what it shows afterwards.

// The entry window as the checks and the pos split see it: the rows and
// boxes they read and what they show again. frmManifest implements it.
class ManifestCheckSite
{
public:
    virtual ~ManifestCheckSite() = default;

    // The window the busy cursor and the findings list belong to.
    virtual QWidget* checkWindow() = 0;
    // The header rows and the detail rows of the window, standing on the
    // manifest and the pos on show.
    virtual Recordset* checkedHeader() const = 0;
    virtual Recordset* checkedRows() const = 0;
    virtual const ManifestMode& checkedMode() const = 0;
    // The BC 1.0 number box and the status box as they stand.
    virtual QString bc10Box() const = 0;
    virtual QString statusBox() const = 0;
    // The status box shows the text the check wrote.
    virtual void showCheckedStatus(const QString& text) = 0;
    // The "Nihil" marks of both directions are shown.
    virtual void showNihil() = 0;
    // The detail page shows a pos row (the page, its frame and its pos
    // boxes on show).
    virtual bool posRowOnShow() const = 0;
    // The pos number box as it stands.
    virtual QString posNumberBox() const = 0;
    // The group on show read again; then the row the detail rows stand on
    // shown again.
    virtual void reopenGroup() = 0;
    virtual void showRowAgain() = 0;
};

// What the header check is run for.
enum class HeaderCheckRun {
    AfterSave,  // the header save: its verdict is the saved header's status
    Shown,      // "Cek" or "Auto Cek" chosen at EDIT or READY: refused when
                // the stored status moved since (queued, sent, answered)
    Resend,     // the resend answered "Ya": the check and the reset are one step
    Report,     // a header or pos being changed: its save decides the status
};

// Checks the manifest on show, writes its status, lengkap and nihil, shows
// the new status word and the "Nihil" marks, and lists the findings in the
// list window. A manifest without a header row on show is left alone.
// A Report judges the stored rows and lists the findings; nothing is
// written or shown as the status.
// After a save, wordAtEdit and codeAtEdit are the status word and code
// shown while the header was being changed (ManifestCheckButton::checkAfterSave);
// for a resend, wordAtEdit is the status word its question named.
// With `done`, an AfterSave run shows what CheckHeaderInSave found.
struct HeaderCheckInSave;
void RunCekmanHeader(ManifestCheckSite* window, HeaderCheckRun run = HeaderCheckRun::AfterSave,
                     const QString& wordAtEdit = QString(), const QVariant& codeAtEdit = QVariant(),
                     const HeaderCheckInSave* done = nullptr);

// The header check of a save, run inside the save's own transaction (before
// its commit): the status, lengkap and nihil it writes are stored with the
// saved header or not at all, never a changed header left READY while an
// error is told. RunCekmanHeader then shows it.
struct HeaderCheckInSave
{
    ManifestHeaderCheck result;
    bool kept = false;  // answered while changed: the check's writes went back
};
HeaderCheckInSave CheckHeaderInSave(ManifestCheckSite* window, const QString& car, const QString& wordAtEdit,
                                    const QVariant& codeAtEdit);

// Checks the row on show of the detail page (a pos row, or with recap set a
// recap row), writes its dtlok and lists its findings in the list window.
void RunRowCheck(ManifestCheckSite* window, bool recap);

// Splits the pos on show after asking for the number of parts, and shows
// the group again on the split pos.
void RunPecahPos(ManifestCheckSite* window);
