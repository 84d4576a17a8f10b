#include "manifest/print/manifestprint.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frma_bar.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/mainstate.h"
#include "manifest/print/manifestprintdialog.h"
#include "manifest/print/manifestprintrun.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <optional>

namespace ManifestPrint {

namespace {

// The window to hide while a print runs: the dialog's frame when it lives
// in the main window's area.
QWidget* frameOf(QWidget* dialog)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(dialog->parentWidget()))
        return sub;
    return dialog;
}

void runPrint(const QString& group, ManifestPrintDialog* dialog)
{
    Parameters& p = Parameters::instance();
    const MainState& s = MainState::instance();
    if (MsgBox(ManifestPrintRun::Question(group), MsgBoxFlag::OKCancel | MsgBoxFlag::DefaultButton1, QStringLiteral("Konfirmasi")) !=
        MsgBoxResult::OK)
        return;

    frmA_bar* bar = frmA_bar::instance(WindowRegistry::instance().mainWindow());
    bar->show();
    if (dialog) {
        frameOf(dialog)->hide();
        dialog->setEnabled(false);
    }
    SetBusyCursor(true, bar);
    QCoreApplication::processEvents();

    ManifestPrintRun::Request r;
    r.direction = s.strPJnManf;
    r.group = group;
    r.posRangeMode = s.bCetakPosTertentu;
    r.media = s.flg_media;
    if (dialog) {
        const ManifestPrintDialog::Choice c = dialog->choice();
        r.style = dialog->entryWindowPrint() ? ManifestPrintRows::Style::EntryWindow : ManifestPrintRows::Style::Dialog;
        r.source = Source::Dialog;
        // The dialog of the entry window keeps the tables of its loading; the
        // print dialog's print follows the direction of the moment.
        r.tables = dialog->entryWindowPrint() ? dialog->tables() : Tables::For(s.strPJnManf);
        r.car = c.line.right(26);
        r.agenda = c.line.left(6);
        r.nihil = c.nihil;
        r.range = c.range;
    } else {
        r.source = p.blnCetakPos ? Source::PosList : Source::BrowseList;
        r.tables = Tables::For(s.strPJnManf);
        r.car = p.listCar;
        r.posListSql = p.strCetakSql;
    }

    std::optional<Report> report;
    try {
        report = ManifestPrintRun::Prepare(r);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    SetBusyCursor(false, bar);
    bar->max_br();
    if (dialog) {
        frameOf(dialog)->show();
        dialog->setEnabled(true);
    }
    if (report) {
        try {
            ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    p.blnCetakList = false;
    p.blnCetakPos = false;
}

}  // namespace

void CetakManifesGrup(const QString& group)
{
    runPrint(group, nullptr);
}

void CetakManifesGrup(const QString& group, ManifestPrintDialog* dialog)
{
    runPrint(group, dialog);
}

}  // namespace ManifestPrint
