#include "manifest/upload/frmdepantransfer.h"

#include "shell/entryform.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/shownchecks.h"
#include "manifest/upload/frmdepan.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/upload/frmmsg.h"
#include "manifest/upload/frmvalid.h"
#include "ui_frmdepan.h"
#include "common/dialogs/workguard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace DepanTransfer {

namespace {
void setProgress(frmDepan* w, int value) { w->controls().pg_br_upl->setValue(value); }
}

ManifestUpload::UploadRequest request(const frmDepan* w)
{
    using ManifestUpload::Method;
    ManifestUpload::UploadRequest r;
    // The mode comes from the window's members and boxes: a split when
    // "Combine Pos" holds a target, pos added when "Add Pos" chose a
    // manifest, else a new manifest.
    const UploadWindowModes& m = w->modes();
    const Ui::frmDepan& ui = w->controls();
    if (ui.chk_gabung->isChecked() && m.sts_combine)
        r.method = Method::SplitPos;
    else if (m.v_chk_gbg || ui.chk_gbg->isChecked())
        r.method = Method::AddPos;
    else
        r.method = Method::NewManifest;
    r.direction = ui.optOutward->isChecked() && !ui.optInward->isChecked() ? ManifestDirection::Outward
                                                                            : ManifestDirection::Inward;
    // The load reads the one file of the one-file panel. While the two-file
    // panel is shown instead, that box is out of sight and a name it still
    // holds from an earlier choice is not taken: no file is chosen.
    if (!ui.frm_satu->isHidden())
        r.filePath = ui.txt_fl_3->text().trimmed();
    // The manifest chosen in this window, none when it chose none.
    r.carManif = m.carManif;
    r.unusedBase = m.unusedBase;
    r.posPecah = m.posPecah;
    r.posPecahId = m.posPecahId;
    r.posPecahBl = m.posPecahBl;
    r.posPecahRows = m.posPecahRows;
    r.manual = m.blnManual;
    r.registration = m.uploadRegistration;
    r.voyflagLeft = m.voyflagLeft;
    r.version = m.uploadVersion;
    ManifestUpload::HeaderBoxes& h = r.header;
    h.noaju = ui.txtNoaju->text();
    h.agendaDate = ui.dtpic_et->date();
    h.kdkpbc = ui.txtKodeKPBC->text();
    h.kodeagen = ui.txtKodeAgen->text();
    h.idpguna = ui.cboIdPguna->currentText();
    h.npwppguna = ui.txtNpwpPguna->text();
    h.namapguna = ui.txtNamaPguna->text();
    h.almtpguna = ui.txtAlmtPguna->text();
    h.moda = ui.cbomoda->currentText();
    h.regkapal = ui.txt_Newman_et_0->text();
    h.nmangk = ui.txt_Newman_et_1->text();
    h.novoy = ui.txt_Newman_et_2->text();
    h.voyflag = ui.txt_Newman_et_3->text();
    h.nobc10 = ui.txt_Newman_et_4->text();
    h.tgbc10 = ui.dt_bc->date();
    h.pelmuat = ui.txt_Newman_et_5->text();
    h.pelbkr = ui.txt_Newman_et_6->text();
    h.pelakhir = ui.txt_Newman_et_7->text();
    h.pelnext = ui.txt_Newman_et_8->text();
    h.carBase = ui.txt_Newman_et_9->text();
    h.date = ui.dt_jm_tb->date();
    h.time = ui.txt_jm_tb->text();
    r.now = QDateTime::currentDateTime();
    return r;
}

void showMessage(const ManifestUpload::Message& m)
{
    if (m.isEmpty())
        return;
    if (m.box == ManifestUpload::MessageBox::Platform) {
        ShowMBox(m.text, MBoxStyle::System, MBoxButtons::OK, m.warning ? 2 : 4, m.title);
        return;
    }
    const int icon = m.warning ? MsgBoxFlag::Exclamation : MsgBoxFlag::Information;
    MsgBox(m.text, MsgBoxFlag::OKOnly | icon, m.title.isEmpty() ? MsgTitle() : m.title);
}

void run(frmDepan* w)
{
    // A second "&Transfer" (or any other work) while this one checks and
    // loads is refused; the clicks meanwhile are dropped.
    const WorkGuard work(QStringLiteral("Upload"));
    if (!work)
        return;
    w->leaveFocusedBox();
    QPointer<frmDepan> window(w);
    // The load has stored its rows: the window closes, and the next upload
    // starts without the add-pos method and without a split target. A load
    // refused keeps them, so that "&Transfer" again does what was chosen
    // (a split, pos added) and not a new manifest under the target's header.
    const auto methodDone = [&] {
        if (!window)
            return;
        window->modes().v_chk_gbg = false;
        window->modes().sts_plus_satu = false;
        window->modes().sts_combine = false;
    };
    ManifestUpload::UploadRequest r = request(w);
    // A split takes the pos away and moves the later pos up: a manifest
    // whose entry (its header, a pos, a pos's documents, containers or HS
    // codes) is open in another window waits, or what is typed there would
    // be refused or go under another pos.
    if (r.method == ManifestUpload::Method::SplitPos && RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), r.carManif))
        return;
    r.progress = &LetEventsThrough;
    SetBusyCursor(true, w);
    const ManifestUpload::TransferCheck check = ManifestUpload::CheckTransfer(r);
    SetBusyCursor(false, w);
    if (!check.version.isEmpty())
        w->modes().uploadVersion = check.version;
    if (!check.proceed()) {
        showMessage(check.stop);
        if (QWidget* c = w->fieldBox(check.stop.focus))
            c->setFocus();
        return;
    }
    // The findings only warn: the load follows when their window is closed.
    if (!check.findingsText.isEmpty())
        frmValid::showFindings(ManifestUpload::FindingsWindowText(r.filePath, check.findingsText), w);
    if (!window)
        return;
    SetBusyCursor(true, w);
    // The load takes the text the check read: what was checked is loaded,
    // even when the file changed while the findings were shown.
    ManifestUpload::UploadRequest load = request(w);
    if (load.filePath == r.filePath)
        load.lines = check.lines;
    const ManifestUpload::UploadResult result = ManifestUpload::ImportFlatFile(load);
    SetBusyCursor(false, w);
    if (!result.version.isEmpty() && window)
        window->modes().uploadVersion = result.version;
    if (!result.timeStamp.isEmpty() && window)
        window->modes().v_now = result.timeStamp;
    if (result.ok) {
        setProgress(w, 100);
        // Success has the information picture; the error picture is kept
        // for a load that failed.
        ShowMBox(result.message.text, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, result.message.title);
        // The entry window shows the new rows when it is opened again; one
        // that holds a typed header or pos (as it answers itself, whatever the
        // toolbars show for this window) is not closed: it comes forward and
        // says to save or cancel first, and reads the rows again after that.
        if (QWidget* manifest = WindowRegistry::instance().window(WindowNames::frmManifest))
            if (!RefuseHandOverWhileTyping(manifest, HoldsTypedInput(manifest)))
                manifest->close();
        methodDone();
        if (window) {
            window->typedInputStored();
            window->close();
        }
        return;
    }
    if (!result.findings.isEmpty()) {
        // Nothing was stored: the entries, their log, and the window stays
        // open; the bar does not claim a finished load.
        setProgress(w, 0);
        if (result.message.warning)  // their log could not be written
            showMessage(result.message);
        frm_msg::showEntries(result.findings, result.errorLog);
        return;
    }
    // A failure of the load itself: nothing was stored.
    if (!result.agendaProposal.isEmpty() && window)
        window->controls().txtNoaju->setText(result.agendaProposal);
    showMessage(result.message);
    if (!window)
        return;
    setProgress(w, 0);
    // The box the refusal names (the agent, the agenda number, the BC 1.0
    // number) takes the focus, as a refusal of the check's does.
    if (QWidget* c = w->fieldBox(result.message.focus))
        c->setFocus();
}
}
