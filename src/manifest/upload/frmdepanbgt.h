#pragma once
#include <QDialog>
#include <memory>

#include "shell/menuopenedwindow.h"

namespace Ui { class frmDepan_bgt; }

// The upload method chooser: "BARU" (a new manifest), "PENGGABUNGAN" (pos
// added to an existing manifest) and "PECAH POS (Sebelum Kirim)" (one pos of
// an unsent inward manifest replaced by the file's pos). A button sets the
// upload window's mode members and the base picker's, opens the upload
// window ready for hand entry, closes the chooser and, for the two methods
// on an existing manifest, starts the choice of that manifest.
//
// What outlives it (the method chosen, the one-file panel the menu asked
// for) is in the upload's carry-over (UploadWindowCarryOver).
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
    void SetUploadDirection();
    // The upload window, opened (and loaded) when it was not.
    QWidget* ShowUploadWindow();

    std::unique_ptr<Ui::frmDepan_bgt> ui;
};
