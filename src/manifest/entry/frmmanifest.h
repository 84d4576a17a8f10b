#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/data/recordset.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifestsave.h"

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
// ("OutWardManifest"), as the main window's ManForm says when it loads. Its
// header page shows one header of the direction at a time; its detail page
// the pos rows of one group. It has no editing buttons of its own: the main
// window's editing and navigation toolbars drive it by name through the
// properties and operations below.
class frmManifest : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Recordset* topRS READ topRS WRITE setTopRS)
    Q_PROPERTY(Recordset* rsHMan READ rsHMan)
    Q_PROPERTY(Recordset* rsDMan READ rsDMan)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)
    Q_PROPERTY(bool blnEdit MEMBER blnEdit)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(bool manif_hdr MEMBER manif_hdr)
    Q_PROPERTY(int IndexMan MEMBER IndexMan)
    Q_PROPERTY(bool k_header MEMBER k_header)
    Q_PROPERTY(QString NoRegis MEMBER NoRegis)
    Q_PROPERTY(QString car_find MEMBER car_find)
    Q_PROPERTY(QString pos_dlt MEMBER pos_dlt)
    Q_PROPERTY(QString v_bc10 MEMBER v_bc10)
    Q_PROPERTY(bool blnSaveBatal MEMBER blnSaveBatal)
    Q_PROPERTY(int erorhs MEMBER erorhs)
    Q_PROPERTY(int j MEMBER j)
    Q_PROPERTY(QString tblHeader READ tblHeader)
    Q_PROPERTY(QString tblDetil READ tblDetil)
    Q_PROPERTY(QString tblhs READ tblhs)
    Q_PROPERTY(QString tblDokumen READ tblDokumen)
    Q_PROPERTY(QString tblContainer READ tblContainer)
    Q_PROPERTY(QString v_tblhisHeader READ v_tblhisHeader)
    Q_PROPERTY(QString v_tblhisDetil READ v_tblhisDetil)
    Q_PROPERTY(QString v_tblhishs READ v_tblhishs)
    Q_PROPERTY(QString v_tblhisContainer READ v_tblhisContainer)

public:
    explicit frmManifest(QWidget* parent = nullptr);
    ~frmManifest() override;

    // The gateway send button's work (the manifest shown, its direction and
    // the status word shown) belongs to the gateway exchange, which installs
    // it here; without it the button does nothing.
    static void setGatewaySend(std::function<void(const QString& car, bool inward, const QString& status)> send);

    // Public members.
    QString NoRegis;
    int j = 0;
    bool blnAdd = false;
    bool isNew = false;
    QString car_find;
    bool blnEdit = false;
    int IndexMan = 0;
    bool manif_hdr = true;
    QString pos_dlt;
    int erorhs = 0;
    bool k_header = false;
    QString v_bc10;
    // Set by SaveForm when it stopped without saving: the edit goes on.
    bool blnSaveBatal = false;
    // The gross weight of the parent pos while a sub-pos is saved (else 0).
    double brutoInduk = 0;

    Recordset* topRS() const { return m_top; }
    void setTopRS(Recordset* rs) { m_top = rs; }
    Recordset* rsHMan() const { return m_header.get(); }
    Recordset* rsDMan() const { return m_detail.get(); }
    const ManifestMode& mode() const { return m_mode; }
    QString tblHeader() const { return m_mode.tables.tblHeader; }
    QString tblDetil() const { return m_mode.tables.tblDetil; }
    QString tblhs() const { return m_mode.tables.tblhs; }
    QString tblDokumen() const { return m_mode.tables.tblDokumen; }
    QString tblContainer() const { return m_mode.tables.tblContainer; }
    QString v_tblhisHeader() const { return m_mode.tables.v_tblhisHeader; }
    QString v_tblhisDetil() const { return m_mode.tables.v_tblhisDetil; }
    QString v_tblhishs() const { return m_mode.tables.v_tblhishs; }
    QString v_tblhisContainer() const { return m_mode.tables.v_tblhisContainer; }

    // The header page.
    Q_INVOKABLE void ShowFieldsHeader();
    Q_INVOKABLE void ClrTxtHeader();
    // The toolbar protocol.
    Q_INVOKABLE void SetFokus();
    Q_INVOKABLE void IsLock(bool Dilock);
    Q_INVOKABLE void ClrTxt();
    Q_INVOKABLE void ShowFields();
    Q_INVOKABLE void BatalKonfirmasi();
    Q_INVOKABLE bool CheckEdit();
    // The detail page.
    Q_INVOKABLE void ToDetil(const QString& Judul, const QString& uraian);
    Q_INVOKABLE void OpenDetil(const QString& kdgrup);
    Q_INVOKABLE void ShowFieldsDetil();
    Q_INVOKABLE void ShowFieldsDetilD();
    Q_INVOKABLE void ClrTxtDetil();
    Q_INVOKABLE void ClrTxtDetilD();
    Q_INVOKABLE void ClrTxtDokumen();
    Q_INVOKABLE void ShowOrNotSubPos();
    // Back to the header page ("<< HEADER").
    Q_INVOKABLE void cmdGoToHeaderr_Click();
    Q_INVOKABLE void get_car();
    Q_INVOKABLE QString btk_month(const QString& str) const;
    Q_INVOKABLE int NumericOnly(int KeyAscii) const;
    // The pos-split mode's button states on the main window's editing toolbar.
    Q_INVOKABLE void TombolPecahPosBaru(bool flag);

    // On the header page: deletes the manifest on show with every row that
    // hangs from it, when its stored status still allows it, and opens the
    // headers again on the last one.
    Q_INVOKABLE void DelManifest();
    // Saves the page on show: on the header page the header (a new one gets
    // its car and advances the counter), then the header check. False when
    // the save stopped without saving (blnSaveBatal): the edit goes on with
    // what was typed. On the pos page the pos save clears blnSaveBatal once
    // it has stored the pos.
    Q_INVOKABLE bool SaveForm();
    // On the header page: a new manifest from a chosen RKSP.
    Q_INVOKABLE void AddManifest();
    // The header completeness check of the header on show: its status
    // ("00" or "01") and lengkap, with its findings listed.
    Q_INVOKABLE void CekmanHeader();
    // The work of the later stages of a manifest (pos save, pos split, pos
    // checks). Each is declared here with its name so the toolbars reach it;
    // until it is built it changes nothing.
    Q_INVOKABLE void PecahPos();
    Q_INVOKABLE void TombolPecahPos();
    // The pos page: saves the pos on show (false when refused or failed: the
    // page stays in edit mode with what was typed, and blnSaveBatal stays
    // set; a stored pos clears it), proposes the next pos
    // number, deletes the pos on show (throws KavError when the deletion
    // fails; nothing is deleted then).
    Q_INVOKABLE bool SaveformDetil();
    Q_INVOKABLE bool SavePos();
    Q_INVOKABLE void GetNextNoPos();
    Q_INVOKABLE void DelPos();
    // Recomputes and stores the header totals of the manifest on show.
    Q_INVOKABLE void SumHeaderTotals();
    // The customs response of an answered manifest, printed by the responses.
    Q_INVOKABLE void PrintManifestResponse();
    Q_INVOKABLE void CekmanDetil();
    Q_INVOKABLE void CekmanRekap();

    // The current group: the first three characters of the hidden group box.
    QString currentGroup() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The header save and the field rules of both pages.
    bool SaveHeader();
    ManifestSave::HeaderInput headerInput() const;
    void InstallFieldRules();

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
    void rereadHeader();
    void showGroupRow(const ManifestPosKey& key, int fallbackPosition);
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
    ManifestMode m_mode;
    std::unique_ptr<Recordset> m_header;
    std::unique_ptr<Recordset> m_detail;
    Recordset* m_top = nullptr;
    SqlListModel* m_posList = nullptr;
    std::unique_ptr<DocumentWatch> m_watch;
    bool m_unloaded = false;
    bool m_groupFromLabel = false;
    // The all-agents user is typing the agent code a save asked for.
    bool m_agentOpen = false;
};
