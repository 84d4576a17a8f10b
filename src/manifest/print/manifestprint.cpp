#include "manifest/print/manifestprint.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/windows/frma_bar.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"
#include "common/data/sessioncarryover.h"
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

// A print of the dialog, or else of the list.
void runPrint(const QString& group, ManifestPrintDialog* dialog, const ListPrint& list)
{
    // The dialog's own direction and pos-range mode; a list prints whole
    // groups of its own direction.
    const ManifestDirection direction = dialog ? dialog->opening().direction : list.direction;
    const QString directionText =
        direction == ManifestDirection::Outward ? QStringLiteral("OUT") : QStringLiteral("IN");
    if (MsgBox(ManifestPrintRun::Question(group), MsgBoxFlag::OKCancel | MsgBoxFlag::DefaultButton1, QStringLiteral("Konfirmasi")) !=
        MsgBoxResult::OK)
        return;
    // The print fills its scratch tables while the progress window lets
    // events through: no other work starts inside it, and none runs it
    // inside another.
    const WorkGuard work(QStringLiteral("Cetak Manifes"));
    if (!work)
        return;

    frmA_bar* bar = frmA_bar::instance(WindowRegistry::instance().mainWindow());
    bar->show();
    if (dialog) {
        frameOf(dialog)->hide();
        dialog->setEnabled(false);
    }
    SetBusyCursor(true, bar);
    LetEventsThrough();

    ManifestPrintRun::Request r;
    r.direction = directionText;
    r.group = group;
    r.posRangeMode = dialog && dialog->opening().posRange;
    r.media = SessionCarryOver::instance().flg_media;
    r.progress = &LetEventsThrough;
    if (dialog) {
        const ManifestPrintDialog::Choice c = dialog->choice();
        r.style = dialog->entryWindowPrint() ? ManifestPrintRows::Style::EntryWindow : ManifestPrintRows::Style::Dialog;
        r.source = Source::Dialog;
        // The dialog of the entry window keeps the tables of its loading; the
        // print dialog's print those of the direction it is opened for.
        r.tables = dialog->entryWindowPrint() ? dialog->tables() : Tables::For(directionText);
        r.car = c.car;
        r.agenda = c.line.left(6);
        r.nihil = c.nihil;
        r.range = c.range;
    } else {
        r.source = list.fromPosList ? Source::PosList : Source::BrowseList;
        r.tables = Tables::For(directionText);
        r.car = list.car;
        r.posListSql = list.posListSql;
    }

    std::optional<Report> report;
    Notices told;
    bool nilWithPos = false;
    try {
        // The preview shows its first page once its rows are formed; the
        // others are formed behind it.
        report = ManifestPrintRun::Prepare(r, told, QDateTime::currentDateTime(), ManifestPrintRun::Rows::AsLaidOut);
    } catch (const ManifestPrintRun::NilWithPos&) {
        nilWithPos = true;
    } catch (const KavError& e) {
        told << Notice::errorBox(e);
    }
    // The progress window and the hourglass go before anything is told.
    SetBusyCursor(false, bar);
    bar->max_br();
    ShowNotices(told);
    if (dialog) {
        frameOf(dialog)->show();
        dialog->setEnabled(true);
        // The groups it carries now, for a choice.
        if (nilWithPos)
            dialog->ChooseManifest();
    }
    if (report) {
        try {
            ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
}

}  // namespace

void CetakManifesGrup(const ListPrint& print)
{
    runPrint(print.group, nullptr, print);
}

void CetakManifesGrup(const QString& group, ManifestPrintDialog* dialog)
{
    runPrint(group, dialog, ListPrint());
}

}  // namespace ManifestPrint
