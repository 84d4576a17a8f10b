#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "arrival/lists/rksppickercaller.h"
#include "manifest/upload/flatfileupload.h"
#include "manifest/upload/frmdepanpos.h"
#include "manifest/upload/frmdepanrules.h"
#include "manifest/upload/uploadimport.h"
#include "shell/entryform.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
namespace Ui { class frmDepan; }

// What the one opening the upload window gives it: the direction, the file
// panel, whether the two F1 lists of the "Load Flat File" > "Manifest" >
// "Inward" upload are offered, and the method chosen. Another opening opens
// the window anew; nothing of an earlier opening is read.
struct UploadOpening
{
    bool inward = true;         // direction at load: "Inward" when true
    bool oneFile = false;       // the one-file panel (else the two-file panel)
    bool v_satuflt = false;     // started from "Load Flat File" > "Manifest" > "Inward"
    ManifestUpload::Method method = ManifestUpload::Method::NewManifest;
};
Q_DECLARE_METATYPE(UploadOpening)

// The modes and choices of one opening of the upload window: they start
// afresh with the window and end with it. The chooser and the Transfer set
// them through the window they are given.
struct UploadWindowModes
{
    bool sts_konsol = false;  // add-pos upload in progress
    bool sts_combine = false; // split before sending with a chosen target
    bool sts_plus = false;    // "Add Pos" ticked
    bool sts_tipe_up = false; // the base picker lists used documents ("ALL")
    bool blnManual = false;   // the header is typed by hand (or read from the file)
    bool pickerKeepsWindow = false; // the base picker's "&Tutup" leaves the window open ("BARU")
    QString v_now;            // time stamp of the last import and its error log
    QString myRKSP;           // key of the chosen base document or split target
    QString myRKSP_carr;      // the split target's pos count
    QString posPecah;         // the pos to split, four digits
    QString namaHeader;
    QString namaDetil;
    QString namaContainer;
    bool v_chk_gbg = false;     // add-pos method (until a load ends)
    bool sts_plus_satu = false; // add-pos method (until a load ends)
    // The base picker lists the unsent manifests to add pos to (the
    // chooser's "PENGGABUNGAN") rather than the documents to base a new
    // manifest on.
    bool pickManifestToAddTo = false;
    QString carBase;            // the last 26 characters of the base chosen here
    QString unusedBase;         // carBase when the picker listed it as unused by any manifest
    QString carManif;           // the CAR an add-pos or split load of this window writes into
    // The row key and B/L of the pos to split as stored when it was chosen;
    // none when no such pos was there. The split checks it is still that pos.
    std::optional<qint64> posPecahId;
    std::optional<QString> posPecahBl;
    // The rows the split deletes as they stood when the pos was chosen.
    std::optional<QString> posPecahRows;
    // What the header reader took from the file read here: the pos rows'
    // registration and the upload version.
    QString uploadRegistration = QStringLiteral("-");
    QString uploadVersion;
    // The flag as it stood when its box was last left (its country found
    // then, or the box emptied).
    QString voyflagLeft;
};

// The upload window: the header of the manifest an upload writes (agenda
// number and date, direction, customs office, carrier company, means of
// transport, BC 1.0 number), the upload file and the upload-type boxes
// "Add Pos" and "Combine Pos". "&Transfer" checks the file and loads it.
//
// Its modes and choices are its own (modes()) and end with it; what its
// opener gives it is opening().
class frmDepan : public QWidget,
                 public FlatFileUpload,
                 public RkspPickerCaller,
                 public PosSplitUpload,
                 public TypedInputHolder
{
    Q_OBJECT

public:
    explicit frmDepan(QWidget* parent = nullptr, const UploadOpening& opening = {});
    ~frmDepan() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDepan& widgets() const { return *ui; }

    UploadWindowModes& modes() { return m_modes; }
    const UploadWindowModes& modes() const { return m_modes; }
    const UploadOpening& opening() const { return m_opening; }
    // The window's controls, which its "&Transfer" (DepanTransfer) reads:
    // a renamed box fails to compile there.
    const Ui::frmDepan& controls() const { return *ui; }
    // The control a message of the upload sends the user back to; none for None.
    QWidget* fieldBox(ManifestUpload::UploadField field) const;

    // Whether the clerk typed into the header (a box, a list box, a date):
    // until the load stores it, nothing from outside replaces the window,
    // and its own close asks first.
    bool holdsTypedInput() const override { return m_typed; }
    // The load stored what was typed: the window closes without asking.
    void typedInputStored() { m_typed = false; }

    // The manifest tables of the direction (set at every activation).
    QString tblHeader() const { return m_tblHeader; }
    QString tblDetil() const { return m_tblDetil; }

    // Activation: the tables follow the direction. Runs whenever the window
    // becomes the active window; the BC 1.0 date is set at load and by the
    // BC 1.0 number, not here.
    void Activate();
    // What the method chooser does to the window it opens: ticks "Manual
    // Entry" (its handling runs once; a box ticked already is left), puts the
    // focus on the first file button, shows the one-file or the two-file panel.
    void tickManualEntry() override;
    void focusFileButton();
    void showFilePanels(bool oneFile);
    // The upload-type boxes "Add Pos" (chk_gbg) and "Combine Pos"
    // (chk_gabung), which the chooser and the pos picker tick and untick
    // (their handling runs), and the direction options as ticked.
    QCheckBox* addPosBox() const;
    QCheckBox* combineBox() const;
    void untickCombine() override;
    bool inwardOptionTicked() const override;
    // What the base picker's manual button and its "&Tutup" do here.
    void typeCustomsOffice(const QString& code) override;
    void closeWithPicker() override;
    bool outwardOptionTicked() const override;
    void ShowProses(const QString& strHeaderFile, const QString& strDetilFile,
                    const QString& strContainerFile) override;
    // Lets the user choose the base document and fills the header from it.
    void look_data();
    // The highest pos number of a group of a manifest (0 when none).
    int GetNewPos(const QString& car, const QString& kdgrup);
    // Reads the header record of the chosen file into the boxes.
    void ReadFileHeader(const QString& fileName);
    // "&Transfer": checks the file and the header and loads the file.
    void cmdOke_Click();
    // The file buttons cmd_hdr(0), (1) and (3).
    void cmd_hdr_Click(int index);

    // Leaving a header box (its lost-focus handling).
    void boxLeft(QLineEdit* box);
    // The box holding the focus as if left: "&Transfer" pressed by its key
    // leaves the focus where it is, and reads the boxes as a click (which
    // takes the focus) would.
    void leaveFocusedBox();
    void txtNewmanLostFocus(int index);
    void txtKodeKPBCLostFocus();
    void txtJamLostFocus();
    // F1 in the header boxes (pressed or released, as each box wants it).
    void txtNewmanF1(int index);
    void txtKodeAgenF1();
    void txtKodeKPBCF1();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void wireBoxes();
    QLineEdit* box(int index) const;
    QLabel* portLabel(int index) const;
    void Check1_Click(bool checked);
    void chk_gbg_Click(bool checked);
    void chk_gabung_Click(bool checked);
    void ClearHeaderLabels();
    void ShowHeaderEntry();
    void FillHeaderFromRKSP();
    void fillFrom(const DepanRules::BaseHeader& b, bool manifest);
    void setTransport(const QString& text);
    // A date the window shows from the file, the base document or the
    // BC 1.0 number: not the clerk's typing.
    void setDateShown(QDateEdit* box, const QDate& date);
    void agentChosen();
    // A child window of the main window became the active one: this
    // window's activation runs when it is this window.
    void childWindowActivated(QMdiSubWindow* frame);

    std::unique_ptr<Ui::frmDepan> ui;
    QString m_tblHeader;
    QString m_tblDetil;
    QString m_tblhs;
    QString m_tblContainer;
    QString m_strTblDokMan;
    QString m_colTgl;
    QString m_colJam;
    bool m_closing = false;
    bool m_typed = false;
    bool m_settingDate = false;
    UploadWindowModes m_modes;
    const UploadOpening m_opening;
};
