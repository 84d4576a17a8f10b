#pragma once
#include <QDate>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/data/recordset.h"
#include "common/windows/frmlist.h"
#include "common/windows/mdlreferences.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "manifest/lists/manifestbrowsetarget.h"
#include "manifest/record/manifestsave.h"
#include "shell/menuopenedwindow.h"
#include "manifest/entry/manifesttoolbarform.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/entry/manifestpossource.h"

class BoundBoxes;
class DocumentWatch;
class QLabel;
class QModelIndex;
class QLineEdit;
class SqlListModel;
namespace Ui { class frmManifest; }

// The family of the manifest documents on the document-change notices.
QString ManifestFamily();

// The manifest entry window, for inward manifests ("RekamManifest"), the pos
// split of inward manifests ("PecahPosManifest") and outward manifests
// ("OutWardManifest"), in the mode it is made with (it loads once). Its
// header page shows one header of the direction at a time; its detail page
// the pos rows of one group. It has no editing buttons of its own: the main
// window's editing and navigation toolbars drive it through ManifestToolbarForm.
// Other rooms reach it through the interfaces it implements (the reference
// list's choice, a cancelled list, the menu's variant); the windows over one
// of its pos through ManifestPosSource, the checks and the pos split through
// ManifestCheckSite.
class frmManifest : public QWidget, public ManifestToolbarForm, public ManifestBrowseTarget, public PrintableEntry,
                    public ReferenceChoiceTarget, public ReferenceBoxes, public ListCancelNotice, public MenuOpenedWindow,
                    public ManifestPosSource, public ManifestCheckSite
{
    Q_OBJECT

public:
    explicit frmManifest(ManifestEntryMode mode, QWidget* parent = nullptr);
    ~frmManifest() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmManifest& widgets() const { return *ui; }

    // The gateway send button's work (the manifest shown, its direction and
    // the status word shown) belongs to the gateway exchange, which installs
    // it here; without it the button does nothing.
    static void setGatewaySend(std::function<void(const QString& car, bool inward, const QString& status)> send);

    // The ship chosen in the F1 list of the ship box fills its flag and
    // register number too (frmmanifest_choice.cpp).
    bool TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice) override;
    ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const override;
    // A list cancelled anywhere ends the add mode.
    void ListCancelled() override;
    // "Inward Manifest" of the menu: the header on show is not a new one.
    void openedByMenu(int how) override;

    // The register number of the ship on show (or chosen for a new header).
    QString shipRegisterNumber() const { return NoRegis; }
    // The BC 1.0 number as the header on show was read (a save asks before
    // it changes it).
    QString bc10AsRead() const { return v_bc10; }
    // The pos number of the pos row on show.
    QString posNumberShown() const { return pos_dlt; }
    // SaveForm stopped without saving: the edit goes on.
    bool saveStopped() const { return blnSaveBatal; }
    // A header or a pos is being added or changed (a new header counts from
    // "Baru" until it is saved or cancelled). While it is, the lists, the
    // menus and the other windows hand the window nothing: each is refused
    // and the window comes to the front.
    bool holdsTypedInput() const override { return blnAdd || blnEdit || isNew; }

    Recordset* topRS() const override { return m_top; }
    void setTopRS(Recordset* rs) override { m_top = rs; }
    Recordset* rsHMan() const override { return m_header.get(); }
    Recordset* rsDMan() const { return m_detail.get(); }
    const ManifestMode& mode() const { return m_mode; }
    QString tblHeader() const { return m_mode.tables.tblHeader; }
    QString headerTable() const override { return tblHeader(); }
    QString tblDetil() const { return m_mode.tables.tblDetil; }
    QString tblhs() const { return m_mode.tables.tblhs; }
    QString tblDokumen() const { return m_mode.tables.tblDokumen; }
    QString tblContainer() const { return m_mode.tables.tblContainer; }
    QString v_tblhisHeader() const { return m_mode.tables.v_tblhisHeader; }
    QString v_tblhisDetil() const { return m_mode.tables.v_tblhisDetil; }
    QString v_tblhishs() const { return m_mode.tables.v_tblhishs; }
    QString v_tblhisContainer() const { return m_mode.tables.v_tblhisContainer; }

    // The toolbars' protocol.
    bool manifHdr() const override { return manif_hdr; }
    int indexMan() const override { return IndexMan; }
    bool newHeader() const override { return isNew; }
    void setNewHeader(bool on) override { isNew = on; }
    bool inward() const override { return m_mode.inward(); }
    bool posSplitMode() const override { return m_mode.splitMode; }
    bool posPageShown() const override;
    bool subPosShown() const override;
    QString statusShown() const override;
    void setStatusShown(const QString& word) override;
    QString groupShown() const override;
    void setAgendaNumber(const QString& number) override;
    void setAgendaDate(const QString& date) override;
    void lockAgentCode(bool locked) override;
    void showAgent(const ManifestAgent& agent) override;
    void showIdentityKind(const QString& kind) override;
    void resetTransportMode(const QString& text) override;
    void showTransportMode(const QString& text) override;
    void lockTransportMode(bool locked) override;
    // The main toolbar's "Cetak...": the manifest print of the direction on show.
    void PrintDocument() override;

    // The header page.
    void ShowFieldsHeader();
    void ClrTxtHeader();
    void SetFokus() override;
    void IsLock(bool Dilock) override;
    void ClrTxt() override;
    void ShowFields() override;
    bool CheckEdit();
    // The detail page.
    void ToDetil(const QString& Judul, const QString& uraian) override;
    void OpenDetil(const QString& kdgrup);
    void ShowFieldsDetil();
    void ShowFieldsDetilD() override;
    void ClrTxtDetil();
    void ClrTxtDetilD();
    void ClrTxtDokumen();
    void ShowOrNotSubPos();
    // Back to the header page ("<< HEADER").
    void cmdGoToHeaderr_Click();
    void get_car();
    // The browse lists.
    void showManifest(const QString& car) override;
    bool showChosenManifest(bool inwardList, const QString& car) override;
    bool showChosenPos(bool inwardList, const ManifestPosKey& pos, const QString& nobl, const QVariant& rowId) override;
    QString btk_month(const QString& str) const;
    int NumericOnly(int KeyAscii) const;
    // The pos-split mode's button states on the main window's editing toolbar.
    void TombolPecahPosBaru(bool flag) override;

    // On the header page: deletes the manifest on show with every row that
    // hangs from it, when its stored status still allows it, and opens the
    // headers again on the last one.
    QVariant rowAskedToDelete() const override;
    void DelManifest(const QVariant& asked) override;
    // Saves the page on show: on the header page the header (a new one gets
    // its car and advances the counter), then the header check. False when
    // the save stopped without saving (blnSaveBatal): the edit goes on with
    // what was typed. On the pos page the pos save clears blnSaveBatal once
    // it has stored the pos.
    SaveResult SaveForm() override;
    // On the header page: a new manifest from a chosen RKSP.
    void AddManifest() override;
    // The header completeness check of the header on show: its status
    // ("00" or "01") and lengkap, with its findings listed.
    // wordAtEdit, codeAtEdit: after a save, the status word and code shown
    // while the header was changed.
    void CekmanHeader(HeaderCheckRun run = HeaderCheckRun::AfterSave, const QString& wordAtEdit = QString(),
                      const QVariant& codeAtEdit = QVariant(), const HeaderCheckInSave* done = nullptr);
    // The pos split, and the pos checks.
    void PecahPos() override;
    // The pos page: saves the pos on show (false when refused or failed: the
    // page stays in edit mode with what was typed, and blnSaveBatal stays
    // set; a stored pos clears it), proposes the next pos
    // number, deletes the pos on show (throws KavError when the deletion
    // fails; nothing is deleted then).
    bool SaveformDetil();
    bool SavePos();
    void GetNextNoPos();
    void DelPos(const QVariant& asked);
    // Recomputes and stores the header totals of the manifest on show.
    void SumHeaderTotals();
    // The customs response of an answered manifest, printed by the responses.
    void PrintManifestResponse();
    void CekmanDetil();
    void CekmanRekap();

    // The current group: the first three characters of the hidden group box.
    QString currentGroup() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString NoRegis;
    bool isNew = false;
    // The car get_car shows.
    QString car_find;
    // The page on show: 0 the header page, 1 the detail page.
    int IndexMan = 0;
    bool manif_hdr = true;
    QString pos_dlt;
    bool k_header = false;
    QString v_bc10;
    bool blnSaveBatal = false;
    // The gross weight of the parent pos while a sub-pos is saved (else 0).
    double brutoInduk = 0;
    // The pos row the page shows, as it was read when shown: its row id, key
    // and B/L. The windows over the pos take this key, and a save of the pos
    // writes only while the stored row is still this one.
    struct ShownPos
    {
        QVariant rid;
        ManifestPosKey key;
        QString nobl;
    };
    std::optional<ShownPos> m_shownPos;

    // The pos the windows over one pos take.
    const ManifestTables& posTables() const override { return m_mode.tables; }
    std::optional<ManifestPosKey> posOnShow() const override;
    QString posBlOnShow() const override;
    QVariant posRowIdOnShow() const override;
    bool newPosOnShow() const override { return blnAdd && IndexMan == 1; }
    QWidget* posWindow() override { return this; }

    // What the checks and the pos split read and show.
    QWidget* checkWindow() override { return this; }
    Recordset* checkedHeader() const override { return rsHMan(); }
    Recordset* checkedRows() const override { return rsDMan(); }
    const ManifestMode& checkedMode() const override { return m_mode; }
    QString bc10Box() const override;
    QString statusBox() const override;
    void showCheckedStatus(const QString& text) override;
    void showNihil() override;
    bool posRowOnShow() const override;
    QString posNumberBox() const override;
    void reopenGroup() override;
    void showRowAgain() override;

    // The header save and the field rules of both pages.
    // `input` is the page as headerInput() took it when the save began;
    // `checked`, when given, gets the header check run inside the save's
    // transaction (the status of the saved header).
    bool SaveHeader(ManifestSave::HeaderInput input, const QString& wordAtEdit = QString(),
                    const QVariant& codeAtEdit = QVariant(), HeaderCheckInSave* checked = nullptr);
    ManifestSave::HeaderInput headerInput() const;
    void InstallFieldRules();
    // The BC 1.0 number typed or chosen: zero-filled, and the arrival's date
    // brought and locked when an arrival row holds the number (the arrival
    // chosen in the list, while the box holds its number).
    void bc10NumberTaken();
    // The number and day of the arrival chosen in the BC 1.0 list, until the
    // clerk types into the number box: of two arrivals with one number, the
    // one chosen.
    QString m_bc10ChosenNumber;
    QDate m_bc10ChosenDay;
    // The BC 1.0 date box holds the date an arrival row brought for the
    // number: it stays locked while the header is typed, also when the
    // window comes back to the front (after the BC 1.0 list, or from
    // another window) and unlocks the page again.
    bool m_bc10DateBrought = false;
    // The BC 1.0 date as the header on show holds it; a declined BC 1.0
    // number puts the number and this date back.
    QString bc10DateShown() const;
    void putBackBc10();
    // Declares which column each box of both pages shows; a change writes
    // only the columns whose boxes the clerk edited.
    void BindBoxes();
    void forgetEdits(BoundBoxes* boxes);
    QSet<QString> editedColumns(const BoundBoxes* boxes) const;

    void Load();
    void NewFromRKSP();
    void LockHeader(bool Dilock);
    void LockDetailPage(bool Dilock);
    void LockDetil(bool Dilock);
    void applyMode();
    void setCaptionWord(const QString& from, const QString& to);
    void groupLabelClicked(const QString& label);
    void groupLabelHover(QLabel* label);
    void clearUnderline(QWidget* frame);
    void chooserChosen(int position);
    void openGroupFromChooser();
    void transportChanged(const QString& text);
    // The partial-shipment layout; moveValues carries the counts between the
    // count boxes and the partial boxes as the user's tick does.
    void partialChanged(bool set, bool moveValues = true);
    void showSummary();
    void showNotes();
    void printManifest();
    void showHsWindow();
    void showDocuments();
    void checkClicked();
    void openContainerWindow();
    ManifestPosKey shownPosKey() const;
    // A list's choice the window cannot show: told, and true. The header on
    // show stays the current one.
    bool refuseChoice(bool inwardList, const QString& car);
    // A choice handed over from outside (a list, a find) while a header or
    // pos is typed, or while the window of the pos shown (its containers or
    // HS codes) is open: told, the window in front, and true.
    bool refuseHandOver();
    // A new pos is being entered: the windows kept under the pos on show
    // (containers, documents, HS codes) refuse to open until it is saved.
    bool refuseWhileNewPos();
    void rereadHeader();
    void showGroupRow(const ManifestPosKey& key, int fallbackPosition, const QVariant& rowId = {});
    void posListClicked(const QModelIndex& index);
    void selectPosListRow();
    void refreshOnActivation();
    void setStatusBox(const QVariant& status);
    QString statusWord() const;
    bool headerHasRow() const;
    QVariant headerValue(const QString& column) const;
    void setBox(QLineEdit* box, const QVariant& value);
    bool agentsInstallation() const;

    std::unique_ptr<Ui::frmManifest> ui;
    ManifestEntryMode m_entryMode = ManifestEntryMode::None;
    ManifestMode m_mode;
    std::unique_ptr<Recordset> m_header;
    std::unique_ptr<Recordset> m_detail;
    Recordset* m_top = nullptr;
    SqlListModel* m_posList = nullptr;
    // The containers or HS codes window opened over the pos shown: it writes
    // under that pos, so the window moves to no other row while it is open.
    QPointer<QWidget> m_posWindow;
    std::unique_ptr<DocumentWatch> m_watch;
    bool m_unloaded = false;
    bool m_groupFromLabel = false;
    // The all-agents user is typing the agent code a save asked for.
    bool m_agentOpen = false;
    BoundBoxes* m_headerBoxes = nullptr;
    BoundBoxes* m_posBoxes = nullptr;
    // A pos row is being put into the boxes (no leave or typing rule acts).
    bool m_showingRow = false;
};
