#include "transfer/backupwindows/backuprun.h"

#include "common/dialogs/dialogseam.h"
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
    QList<QPointer<QWidget>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                        || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                        || qobject_cast<QAbstractSpinBox*>(w);
        if (input && w->isEnabled())
            out << w;
    }
    return out;
}
}

bool BackupRun::run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString()>& work)
{
    const QList<QPointer<QWidget>> controls = enabledControls(window);
    for (const auto& w : controls)
        w->setEnabled(false);
    if (bar) {
        bar->setMaximum(qMax(documents, 1));
        bar->setValue(0);
    }
    const auto done = [&] {
        for (const auto& w : controls)
            if (w)
                w->setEnabled(true);
        if (bar)
            bar->setValue(0);
    };
    QString message;
    try {
        message = work();
    } catch (const KavError& e) {
        done();
        ShowErrorMessage(e);
        return false;
    }
    done();
    if (!message.isEmpty())
        MsgBox(message, MsgBoxFlag::Information, MsgTitle());
    return true;
}

bool BackupRun::restoreTextFile(QWidget* window, QProgressBar* bar, const QString& file, bool jksp)
{
    return run(window, bar, 0, [&] {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw KavError(53, QStringLiteral("File %1 tidak dapat dibaca.").arg(file), QStringLiteral("Restore"));
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(f.readAll(), file),
                                                        jksp ? JkspBackup::Kind::Jksp : JkspBackup::Kind::Rksp);
        return QStringLiteral("Proses Restore selesai ... \r\n%1 baris ditambahkan, %2 baris sudah ada dan dilewati.")
            .arg(r.added)
            .arg(r.skipped);
    });
}
