#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

#include "manifest/upload/flatfileupload.h"
#include "manifest/upload/frmdepanrules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
namespace Ui { class frmDepan; }

// The upload window: the header of the manifest an upload writes (agenda
// number and date, direction, customs office, carrier company, means of
// transport, BC 1.0 number), the upload file and the upload-type boxes
// "Add Pos" and "Combine Pos". "&Transfer" checks the file and loads it.
//
// The method chooser and the pickers set its mode members before and while
// it is open; they live as long as the program, so a member keeps its value
// when the window closes and is read again when it reopens. Only the load
// resets sts_combine, blnManual, namaDetil and namaContainer.
class frmDepan : public QWidget, public FlatFileUpload
{
    Q_OBJECT
    Q_PROPERTY(bool in_man READ getInMan WRITE setInMan)
    Q_PROPERTY(bool v_satuflt READ getSatuflt WRITE setSatuflt)
    Q_PROPERTY(bool v_chk_gbg READ getChkGbg WRITE setChkGbg)
    Q_PROPERTY(bool sts_plus_satu READ getPlusSatu WRITE setPlusSatu)
    Q_PROPERTY(bool sts_konsol READ getKonsol WRITE setKonsol)
    Q_PROPERTY(bool sts_combine READ getCombine WRITE setCombine)
    Q_PROPERTY(bool sts_plus READ getPlus WRITE setPlus)
    Q_PROPERTY(bool sts_tipe_up READ getTipeUp WRITE setTipeUp)

public:
    explicit frmDepan(QWidget* parent = nullptr);
    ~frmDepan() override;

    // Public members.
    static bool in_man;         // direction at load: Inward when true
    static bool v_satuflt;      // started from "Load Flat File" > "Manifest" > "Inward"
    static bool v_chk_gbg;      // add-pos method
    static bool sts_plus_satu;  // add-pos method
    static bool sts_konsol;     // add-pos upload in progress
    static bool sts_combine;    // split before sending with a chosen target
    static bool sts_plus;       // "Add Pos" ticked
    static bool sts_tipe_up;    // the base picker lists used documents ("ALL")
    static QString v_now;       // time stamp of the last import and its error log

    // Members the window keeps between openings.
    static QString myRKSP;
    static QString myRKSP_carr;
    static QString posPecah;
    static QString carBase;
    static QString carManif;
    static bool blnManual;
    static QString namaHeader;
    static QString namaDetil;
    static QString namaContainer;
    // What the header reader took from the last file: the pos rows'
    // registration and the upload version.
    static QString uploadRegistration;
    static QString uploadVersion;

    // The manifest tables of the direction (set at every activation).
    QString tblHeader() const { return m_tblHeader; }
    QString tblDetil() const { return m_tblDetil; }

    // Activation: the BC 1.0 date becomes today and the tables follow the
    // direction. Runs whenever the window becomes the active window.
    Q_INVOKABLE void Activate();
    // What the method chooser does to the window it opens: ticks "Manual
    // Entry" (its handling runs once; a box ticked already is left), puts the
    // focus on the first file button, shows the one-file or the two-file panel.
    void tickManualEntry();
    void focusFileButton();
    void showFilePanels(bool oneFile);
    // The upload-type boxes "Add Pos" (chk_gbg) and "Combine Pos"
    // (chk_gabung), which the chooser and the pos picker tick and untick
    // (their handling runs), and the direction options as ticked.
    QCheckBox* addPosBox() const;
    QCheckBox* combineBox() const;
    bool inwardOptionTicked() const;
    bool outwardOptionTicked() const;
    void ShowProses(const QString& strHeaderFile, const QString& strDetilFile,
                    const QString& strContainerFile) override;
    // Lets the user choose the base document and fills the header from it.
    Q_INVOKABLE void look_data();
    // The highest pos number of a group of a manifest (0 when none).
    Q_INVOKABLE int GetNewPos(const QString& car, const QString& kdgrup);
    // Reads the header record of the chosen file into the boxes.
    void ReadFileHeader(const QString& fileName);
    // "&Transfer": checks the file and the header and loads the file.
    void cmdOke_Click();
    // The file buttons cmd_hdr(0), (1) and (3).
    void cmd_hdr_Click(int index);

    // Leaving a header box (its lost-focus handling).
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
    bool getInMan() const { return in_man; }
    void setInMan(bool v) { in_man = v; }
    bool getSatuflt() const { return v_satuflt; }
    void setSatuflt(bool v) { v_satuflt = v; }
    bool getChkGbg() const { return v_chk_gbg; }
    void setChkGbg(bool v) { v_chk_gbg = v; }
    bool getPlusSatu() const { return sts_plus_satu; }
    void setPlusSatu(bool v) { sts_plus_satu = v; }
    bool getKonsol() const { return sts_konsol; }
    void setKonsol(bool v) { sts_konsol = v; }
    bool getCombine() const { return sts_combine; }
    void setCombine(bool v) { sts_combine = v; }
    bool getPlus() const { return sts_plus; }
    void setPlus(bool v) { sts_plus = v; }
    bool getTipeUp() const { return sts_tipe_up; }
    void setTipeUp(bool v) { sts_tipe_up = v; }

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
    void setIdentityKind(const QString& text);
    void agentChosen();
    void closeUploadWindow();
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
};
