/*
 * Runs backup or restore work synchronously while its window is locked, then reports the outcome.
 * The main run() takes a WorkGuard, disables the inputs and hands the work a Step callback that
 * moves the bar and lets the window repaint. The work returns a message or throws KavError, and
 * one closing lambda undoes the lock on both paths. The other run() adapts work that reports no
 * steps, and restoreTextFile() builds on it with a progress window and its own failure handler.
 */
#include "transfer/backupwindows/backuprun.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"
#include "common/windows/frma_bar.h"
#include "platform/kaverror.h"
#include "transfer/backup/jkspbackup.h"
#include "transfer/backup/jkspbackupfile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QProgressBar>

namespace {
// The window's input controls that are enabled now.
QList<QPointer<QWidget>> enabledControls(QWidget* window)
{
    // QPointer turns null if a control is destroyed during the run, so the list can be walked
    // again afterwards.
    QList<QPointer<QWidget>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                        || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                        || qobject_cast<QAbstractSpinBox*>(w);
        // Controls already disabled are left out, so the end of the run does not enable something
        // the window had turned off itself.
        if (input && w->isEnabled())
            out << w;
    }
    return out;
}
}

bool BackupRun::run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString(const Step&)>& work,
                    const Options& options)
{
    // Nothing starts while other work runs, and nothing else starts while
    // this one runs.
    const WorkGuard guard(window->windowTitle().isEmpty() ? QStringLiteral("Backup") : window->windowTitle());
    // A refused run returns false before the bar or controls are touched, and neither the work nor
    // options.failure is called.
    if (!guard)
        return false;
    const QList<QPointer<QWidget>> controls = enabledControls(window);
    for (const auto& w : controls)
        w->setEnabled(false);
    if (bar) {
        // With both ends at 0 a QProgressBar shows a busy animation, so a call with 0 documents
        // gets the range 0 to 1.
        bar->setMaximum(qMax(documents, 1));
        bar->setValue(0);
    }
    SetBusyCursor(true, window);
    const Step step = [bar] {
        // Clamped because QProgressBar ignores a value out of range: with 3 documents, a fourth
        // step leaves the bar at 3.
        if (bar)
            bar->setValue(qMin(bar->value() + 1, bar->maximum()));
        // The window repaints; what the user does meanwhile is dropped.
        LetEventsThrough();
    };
    const auto done = [&](bool ok) {
        for (const auto& w : controls)
            if (w)
                w->setEnabled(true);
        if (bar && !(ok && options.barKeepsLastValue))
            bar->setValue(0);
        SetBusyCursor(false, window);
    };
    QString message;
    try {
        message = work(step);
    } catch (const KavError& e) {
        done(false);
        if (options.failure)
            options.failure(e);
        else
            ShowErrorMessage(e);
        return false;
    }
    // The controls come back before the message box opens, while the guard is held until this
    // function returns.
    done(true);
    if (!message.isEmpty())
        MsgBox(message, MsgBoxFlag::Information, MsgTitle());
    return true;
}

bool BackupRun::run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString()>& work,
                    const Options& options)
{
    // The step is ignored, so the bar stays at 0 for the whole run. Capturing work by reference is
    // enough, as the call ends before this function does.
    return run(window, bar, documents, std::function<QString(const Step&)>([&work](const Step&) { return work(); }),
               options);
}

void BackupRun::ShowNumberAndDescription(const KavError& error, const QString& title)
{
    // Error 53 with the description "abc" reads "53 - abc".
    MsgBox(QStringLiteral("%1 - %2").arg(error.number()).arg(error.description()), MsgBoxFlag::OKOnly, title);
}

void BackupRun::ShowDescription(const KavError& error, const QString& title)
{
    MsgBox(error.description(), MsgBoxFlag::OKOnly, title);
}

bool BackupRun::restoreTextFile(QWidget* window, QProgressBar* bar, const QString& file, bool jksp)
{
    // Refused before the progress window shows.
    if (WorkGuard::Running()) {
        const WorkGuard refused{QString()};
        return false;
    }
    // The progress window stands while the file is read and put back.
    frmA_bar* progress = frmA_bar::instance(window->window());
    progress->show();
    // Looks the window up at each call instead of keeping the pointer, because a successful
    // restore comes here twice: inside the work and again after the run.
    const auto closeProgress = [] {
        if (frmA_bar* p = frmA_bar::openInstance())
            p->max_br();
    };
    Options options;
    // The progress window goes first, so that it does not stand beside the failure box.
    options.failure = [&closeProgress](const KavError& e) {
        closeProgress();
        ShowNumberAndDescription(e);
    };
    const bool ok = run(window, bar, 0, [&] {
        // Opened without the Text flag, so the line ends reach JkspBackupFile::read as they are in
        // the file.
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw KavError(53, QStringLiteral("File %1 tidak dapat dibaca.").arg(file), QStringLiteral("Restore"));
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(f.readAll(), file),
                                                        jksp ? JkspBackup::Kind::Jksp : JkspBackup::Kind::Rksp);
        // Closed before returning, since run() shows the returned message as soon as the work is
        // over.
        closeProgress();
        // A restore that put back every line says nothing; lines passed over
        // because the database holds them already are told.
        QStringList told;
        // With 12 lines added and 3 skipped the box says 12 and 3; with none skipped, the added
        // count is not told either.
        if (r.skipped > 0)
            told << QStringLiteral("%1 baris ditambahkan, %2 baris sudah ada dan dilewati.").arg(r.added).arg(r.skipped);
        if (!r.otherKind.isEmpty())
            told << QStringLiteral("Dokumen berikut tidak di-restore, karena nomornya sudah dipakai dokumen jenis lain "
                                   "(%1) di database: %2")
                        .arg(jksp ? QStringLiteral("RKSP") : QStringLiteral("JKSP"), r.otherKind.join(QStringLiteral(", ")));
        if (!r.withoutHeader.isEmpty())
            told << QStringLiteral("Dokumen berikut tidak di-restore, karena data kedatangannya sudah ada di database "
                                   "tanpa header: %1")
                        .arg(r.withoutHeader.join(QStringLiteral(", ")));
        // With nothing told the join is empty, and run() then shows no box.
        return told.join(QStringLiteral("\r\n"));
    }, options);
    // Also covers a run refused by its guard, where neither the work nor the failure handler had a
    // chance to close the window.
    closeProgress();
    return ok;
}
