#pragma once
#include <QDialog>
#include <memory>

#include "shell/menuopenedwindow.h"
#include "manifest/upload/uploadimport.h"

class frmDepan;

namespace Ui { class frmDepan_bgt; }

// The upload method chooser: "BARU" (a new manifest), "PENGGABUNGAN" (pos
// added to an existing manifest) and "PECAH POS (Sebelum Kirim)" (one pos of
// an unsent inward manifest replaced by the file's pos). A button sets the
// upload window's mode members and the base picker's, opens the upload
// window ready for hand entry, closes the chooser and, for the two methods
// on an existing manifest, starts the choice of that manifest.
//
// The menu tells it the file panel and the direction (openedAs); a chooser
// opened otherwise offers an inward upload on the two-file panel. Its
// choice goes to the upload window as what that window is opened with.
// The menu's two forms of the chooser: one file, inward or outward.
enum class UploadChooserOpening { OneFileInward, OneFileOutward };

class frmDepan_bgt : public QDialog, public MenuOpenedAs<UploadChooserOpening>
{
    Q_OBJECT

public:
    explicit frmDepan_bgt(QWidget* parent = nullptr);
    ~frmDepan_bgt() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDepan_bgt& widgets() const { return *ui; }

    void cmd_rksp_Click();
    void cmd_addpos_Click();
    void cmd_cbn_Click();
    // "PECAH POS (Setelah BC 1.1)": the pos split window, for inward only.
    void cmd_pecah_Click();
    // "Load Flat File" > "Manifest": one file, inward (the upload window's
    // lookups enabled) or outward (no combining, no pos split).
    void openedAs(UploadChooserOpening how) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The upload window opened anew for the method, ready for hand entry;
    // null when it did not open (or closed again).
    frmDepan* ShowUploadWindow(ManifestUpload::Method method);

    std::unique_ptr<Ui::frmDepan_bgt> ui;
    bool m_oneFile = false;      // the one-file panel ("Load Flat File" > "Manifest")
    bool m_lookupLists = false;  // "Load Flat File" > "Manifest" > "Inward": the two F1 lists
};
