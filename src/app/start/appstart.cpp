#include "app/start/appstart.h"

#include "app/start/frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "app/start/startup.h"
#include "app/start/starttrace.h"
#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frma_bar.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/passwordhash.h"
#include "platform/plaindatabase.h"
#include "platform/programfolder.h"
#include "platform/startahead.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWindow>
#include <QWidget>

#include <exception>

namespace {
// An upgrade of the database that runs for seconds (one that indexes every
// stored document, say) shows the please-wait panel and the wait cursor, so
// the program is seen at work; a panel some other work opened is left to it.
void showUpgradeRunning(bool running)
{
    static bool ours = false;
    if (running) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ours = !frmA_bar::openInstance();
        if (ours) {
            // The upgrade holds the program until it ends: the panel is
            // painted before it starts, once the window system shows it.
            frmA_bar* bar = frmA_bar::instance();
            bar->show();
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 500 && !(bar->windowHandle() && bar->windowHandle()->isExposed()))
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            bar->repaint();
        }
        QApplication::processEvents();
        return;
    }
    if (ours) {
        if (frmA_bar* bar = frmA_bar::openInstance())
            bar->max_br();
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

// What the start-up does ahead while the application connects to the window
// system (StartAhead): the program folder's lock, then the working
// database's password checked ahead (the slow part of its open), so the open
// that follows finds the answer ready. Nothing here is shown or decided: the
// lock's state is told on the main thread, and the open checks the password
// as it always did, taking this answer only for the very password and hash it
// meets there. The file is read through a plain reader of its own, no Qt
// connection.
struct FolderTaken
{
    QString folder;
    bool folderThere = false;
    std::unique_ptr<FolderLock> lock;
};

void checkPasswordAhead(const QString& file)
{
    // Read as the file lies, without a lock or a write beside it: a file
    // that cannot be read so is left to the open, which says why.
    QString stored;
    {
        const std::unique_ptr<ReadOnlyPlainFile> db = ReadOnlyPlainFile::open(file);
        if (!db)
            return;
        ReadOnlyPlainFile::Statement& q =
            db->statement(QStringLiteral("SELECT value FROM kav_meta WHERE key = 'dbpassword'"));
        q.run();
        if (q.next())
            stored = q.value(0).toString();
    }
    if (!stored.isEmpty())
        PasswordHash::verifyAhead(Database::passwordFor(file), stored);
}

FolderTaken takeFolder(const QString& folder, bool checkAhead)
{
    FolderTaken taken;
    taken.folder = folder;
    // A folder that is not there holds no program and no database: the
    // start goes on to say that the database is missing.
    taken.folderThere = QFileInfo(folder).isDir();
    if (!taken.folderThere)
        return taken;
    taken.lock = std::make_unique<FolderLock>(folder);
    // Before the lock is held the database is not touched.
    if (checkAhead && taken.lock->state() == FolderLock::State::Held) {
        try {
            checkPasswordAhead(Paths::join(folder, QStringLiteral("zov.mdb")));
        } catch (const std::exception&) {
            // The open meets the same trouble and reports it.
        }
    }
    return taken;
}

StartAhead<FolderTaken>& takenEarly()
{
    static StartAhead<FolderTaken> taking;
    return taking;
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

// Keeps the program folder for this process; a second copy on the same
// folder says so and does not start.
bool keepProgramFolder(FolderTaken taken)
{
    if (!taken.folderThere)
        return true;
    std::unique_ptr<FolderLock>& lock = taken.lock;
    const QString folder = QDir::toNativeSeparators(taken.folder);
    switch (lock->state()) {
    case FolderLock::State::Held:
        heldFolder() = std::move(lock);
        return true;
    case FolderLock::State::HeldElsewhere:
        MsgBox(folderHeldText(*lock, folder), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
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

// Takes the program folder for this process: what the early thread took when
// it took this very folder, else the lock now, here.
bool takeProgramFolder()
{
    heldFolder().reset();
    const QString folder = ProgramFolder::path();
    StartAhead<FolderTaken>& early = takenEarly();
    if (early.pending()) {
        FolderTaken taken = early.take();
        // Another folder than the application names (it cannot be told
        // apart before the application is made): its lock is let go of.
        if (taken.folder == folder)
            return keepProgramFolder(std::move(taken));
    }
    return keepProgramFolder(takeFolder(folder, false));
}

// Where ProgramFolder::path() will be once the application is made, or
// empty when that cannot be told yet: the folder named by KAVRINDOLO_HOME,
// else the folder of the program file.
QString folderBeforeApplication()
{
    if (!qEnvironmentVariableIsEmpty("KAVRINDOLO_HOME"))
        return ProgramFolder::path();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (!self.isSymLink())
        return QString();
    QString folder = QFileInfo(self.canonicalFilePath()).absolutePath();
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// The font configuration read ahead: the fonts' list is read once, on the
// first window's first text, and most of that is fontconfig reading its
// configuration files and caches. That needs no window system, so it is
// read while the application connects to one, and the list is then read
// from a configuration already loaded.
StartAhead<void>& fontConfigurationAhead()
{
    static StartAhead<void> reading;
    return reading;
}
}  // namespace

void AppStart::beginEarly()
{
    if (!fontConfigurationAhead().pending())
        fontConfigurationAhead() = StartAhead<void>(StartAheadWork::readFontConfiguration);
    const QString folder = folderBeforeApplication();
    if (folder.isEmpty() || takenEarly().pending())
        return;
    takenEarly() = StartAhead<FolderTaken>([folder] { return takeFolder(folder, true); });
}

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
    // The first window is built: the font configuration was read by then.
    if (fontConfigurationAhead().pending())
        fontConfigurationAhead().take();
    // A start that failed ends the program: the folder is let go of at once.
    if (!first)
        heldFolder().reset();
    return first;
}

namespace {
// The login window built before the database is opened, so that the
// password's check begun ahead ends while it is built; a start that shows
// another window (or none) drops it unshown and puts back the working
// folder it set.
class EarlyLogin
{
public:
    EarlyLogin() : m_folder(QDir::currentPath()) {}
    ~EarlyLogin() { drop(); }
    EarlyLogin(const EarlyLogin&) = delete;
    EarlyLogin& operator=(const EarlyLogin&) = delete;

    void build() { m_login = std::make_unique<frmLogin>(); }
    void drop()
    {
        if (!m_login)
            return;
        m_login.reset();
        QDir::setCurrent(m_folder);
    }
    frmLogin* take()
    {
        if (!m_login)
            m_login = std::make_unique<frmLogin>();
        return m_login.release();
    }

private:
    QString m_folder;
    std::unique_ptr<frmLogin> m_login;
};

QWidget* startProgram(const QStringList& arguments)
{
    // Before the database is touched: two copies on one folder would queue
    // the same document twice and lock each other's saves.
    if (!takeProgramFolder())
        return nullptr;
    StartTrace::mark("program folder taken");
    Database::setUpgradeNotice(showUpgradeRunning);
    EarlyLogin login;
    if (QFileInfo::exists(Database::workingFile()))
        login.build();
    StartTrace::mark("login window built");
    // The connection is opened on this thread, the one that uses it: Qt SQL
    // allows a connection only in the thread that made it. Its slow part,
    // the password's check, was begun ahead with the folder's lock.
    QWidget* first = nullptr;
    bool fresh = false;
    try {
        Startup::openWorkingDatabase(arguments);
        StartTrace::mark("database open, marks read");
        fresh = Startup::isFreshInstallation();
        if (fresh) {
            login.drop();
            auto* identity = new frmRegistrasi;
            identity->setAttribute(Qt::WA_DeleteOnClose);
            first = identity;
        } else {
            Startup::ensureErrlog();
            frmLogin* shown = login.take();
            shown->setAttribute(Qt::WA_DeleteOnClose);
            first = shown;
        }
    } catch (const KavError& e) {
        delete first;
        login.drop();
        showFatal(e);
        Database::closeMain();
        return nullptr;
    }
    first->show();
    StartTrace::mark(fresh ? "first window shown: identity" : "first window shown: login");
    return first;
}
}  // namespace
