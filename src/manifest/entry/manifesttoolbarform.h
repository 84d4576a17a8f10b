#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

#include "shell/entryform.h"

// An agent of the agents table as a new manifest header shows it.
struct ManifestAgent
{
    QString code;
    QString identityKind;  // the text of the identity-kind box
    QString npwp;
    QString name;
    QString address;
};

// How the menu opens the manifest entry window: "Inward Manifest" records,
// the header on show then not being a new one.
enum class ManifestEntryOpening { Recording };

// The manifest entry window as the main window's toolbars work it: the
// toolbars' protocol (a virtual base, so that a window built on another
// entry form has one protocol) with the manifest's find list, its own
// "List" and its pos-split buttons, and the manifest's own members that its
// controller uses. frmManifest implements it.
class ManifestToolbarForm : public virtual EntryForm
{
public:
    // The manifest window behind a window; null for any other window.
    static ManifestToolbarForm* of(QObject* window) { return dynamic_cast<ManifestToolbarForm*>(window); }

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

    // The find list of the page on show: a pos by its numbers, bill of
    // lading, shipper and goods; a recap by its series, office and port; a
    // header by its CAR, ship, voyage and date.
    std::optional<QString> findLine() const override;
    // Finds the row of the chosen line by the page's key and shows it.
    void showFindChoice(const QString& line) override;
    // "List" on the header side opens the manifest list, which follows the
    // entry window; on the detail side it is the find list.
    bool ownListButton() override;
    // In the pos split, the first button is the pos split's.
    bool ownEditButtons(bool editing) override;

    virtual void PecahPos() = 0;
    // A new manifest from a chosen RKSP (header page), or a new pos.
    virtual void AddManifest() = 0;
    // What a delete asks about, taken before its question: on the detail
    // page the pos on show (its stored row, key and B/L), else nothing.
    virtual QVariant rowAskedToDelete() const = 0;
    // Deletes the manifest or the pos on show; on the detail page only the
    // pos asked about (rowAskedToDelete before the question), refused in
    // words when the page shows another pos by the answer. Throws KavError;
    // nothing is deleted then.
    virtual void DelManifest(const QVariant& asked) = 0;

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

    // On the pos page, a sub number box of a part of a split pos (txtsubpos,
    // or txtsubsubpos alone for a part of a pos numbered "00") is shown.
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
