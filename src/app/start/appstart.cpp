#include "app/start/appstart.h"

#include "app/start/frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "app/start/startup.h"
#include "app/start/starttrace.h"
#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/workguard.h"
#include "common/windows/frma_bar.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>


namespace {
// An upgrade of the database that runs for seconds (one that indexes every
// stored document, say) shows the please-wait panel and the wait cursor, so
// the program is seen at work, and holds the run guard as every work that
// shows the panel does; a panel some other work opened is left to it.
void showUpgradeRunning(bool running)
{
    static bool ours = false;
    static std::unique_ptr<WorkGuard> guard;
    if (running) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ours = !frmA_bar::openInstance();
        if (ours) {
            guard = std::make_unique<WorkGuard>(QStringLiteral("Upgrade database"), true);
            // The upgrade holds the program until it ends: the panel is
            // painted before it starts.
            frmA_bar::instance()->showPainted();
        }
        return;
    }
    if (ours) {
        if (frmA_bar* bar = frmA_bar::openInstance())
            bar->max_br();
        guard.reset();
        ours = false;
    }
    QApplication::restoreOverrideCursor();
}

void showFatal(const KavError& e)
{
    // SQLite's own words of a file's trouble go to the error log; the box
    // says what the trouble is and what to do.
    if (Database::isFileTrouble(e.number()) || e.source().startsWith(QStringLiteral("Database: ")))
        LogError(QStringLiteral("Start"), e);
    MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, AppTitle());
}

// The program folder's lock, held until the process ends.
std::unique_ptr<FolderLock>& heldFolder()
{
    static std::unique_ptr<FolderLock> held;
    return held;
}

// Who holds the program folder and what the user can do about it.
QString folderHeldText(const FolderLock& lock, const QString& folder)
{
    const QString file = QDir::toNativeSeparators(lock.file());
    if (lock.holderUnknown())
        return QStringLiteral("Folder program ini sedang dipakai oleh Zezaz Kavrindolo atau kavrindolo-setup yang baru "
                              "dijalankan:\r\n")
            + folder + QStringLiteral("\r\n(file kunci ") + file
            + QStringLiteral(" belum berisi nomor proses).\r\n\r\nTunggu beberapa detik, lalu jalankan program "
                             "kembali. Bila program tetap tidak dapat dijalankan dan tidak ada Zezaz Kavrindolo yang "
                             "berjalan untuk folder ini, hapus file ")
            + file + u'.';
    QString who = QStringLiteral("nomor proses %1").arg(lock.holderPid());
    if (!lock.holderProgram().isEmpty())
        who += QStringLiteral(", program ") + lock.holderProgram();
    if (lock.heldFromAnotherHost())
        who += QStringLiteral(" di komputer ") + lock.holderHost();
    QString text = QStringLiteral("Zezaz Kavrindolo sudah berjalan untuk folder program ini:\r\n") + folder
        + QStringLiteral("\r\n(") + who + QStringLiteral(").\r\n\r\n")
        + QStringLiteral("Program tidak dijalankan dua kali pada folder yang sama. Gunakan program yang sudah "
                         "berjalan, atau tutup program itu lebih dulu.");
    if (lock.heldFromAnotherHost())
        text += QStringLiteral("\r\nBila program di komputer itu pasti sudah tidak berjalan, hapus file ") + file
            + u'.';
    else
        text += QStringLiteral("\r\nBila tidak ada program dengan nomor proses itu yang berjalan, hapus file ") + file
            + u'.';
    return text;
}

// Takes the program folder for this process; a second copy on the same
// folder says so and does not start. A folder that is not there holds no
// program and no database: the start goes on to say that the database is
// missing.
bool takeProgramFolder()
{
    heldFolder().reset();
    const QString folder = ProgramFolder::path();
    if (!QFileInfo(folder).isDir())
        return true;
    auto lock = std::make_unique<FolderLock>(folder);
    switch (lock->state()) {
    case FolderLock::State::Held:
        heldFolder() = std::move(lock);
        return true;
    case FolderLock::State::HeldElsewhere:
        MsgBox(folderHeldText(*lock, QDir::toNativeSeparators(folder)), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation,
               MsgTitle());
        return false;
    case FolderLock::State::Failed:
        break;
    }
    MsgBox(QStringLiteral("File kunci %1 tidak dapat dibuat: folder program tidak dapat ditulis.\r\n"
                          "Zezaz Kavrindolo tidak dijalankan.")
               .arg(QDir::toNativeSeparators(lock->file())),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
    return false;
}
}  // namespace

void AppStart::releaseProgramFolder()
{
    heldFolder().reset();
}

namespace {
QWidget* startProgram(const QStringList& arguments);
}

QWidget* AppStart::run(const QStringList& arguments)
{
    QWidget* first = startProgram(arguments);
    // A start that failed ends the program: the folder is let go of at once.
    if (!first)
        heldFolder().reset();
    return first;
}

namespace {
QWidget* startProgram(const QStringList& arguments)
{
    // Before the database is touched: two copies on one folder would queue
    // the same document twice and lock each other's saves.
    if (!takeProgramFolder())
        return nullptr;
    StartTrace::mark("program folder taken");
    Database::setUpgradeNotice(showUpgradeRunning);
    QWidget* first = nullptr;
    bool fresh = false;
    try {
        Startup::openWorkingDatabase(arguments);
        StartTrace::mark("database open, marks read");
        fresh = Startup::isFreshInstallation();
        if (fresh) {
            first = new frmRegistrasi;
        } else {
            Startup::ensureErrlog();
            first = new frmLogin;
        }
        first->setAttribute(Qt::WA_DeleteOnClose);
    } catch (const KavError& e) {
        delete first;
        showFatal(e);
        Database::closeMain();
        return nullptr;
    }
    first->show();
    StartTrace::mark(fresh ? "first window shown: identity" : "first window shown: login");
    return first;
}
}  // namespace
