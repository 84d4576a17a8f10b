#include "testhome.h"
#include "guitest.h"

#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/frmabout.h"
#include "app/start/ui_frmabout.h"
#include "app/start/frmlogin.h"
#include "app/start/ui_frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "app/start/ui_frmregistrasi.h"
#include "app/start/fversion.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "common/dialogs/entryrows.h"
#include "app/start/ui_fversion.h"
#include "app/start/identitysave.h"
#include "arrival/print/printtexts.h"
#include "common/text/flatfields.h"
#include "common/data/lookups.h"
#include "common/dialogs/shownchecks.h"
#include "app/start/logincheck.h"
#include "common/data/sessioncarryover.h"
#include "app/start/mdimain.h"
#include "app/start/ui_mdimain.h"
#include "app/start/programend.h"
#include "app/start/helpcommands.h"
#include "shell/entryform.h"
#include "shell/windowregistry.h"
#include "shell/editmode.h"
#include "shell/mainmenus.h"
#include "shell/windownames.h"
#include "edi/comm/frmkom.h"
#include "edi/exchange/queuejournal.h"
#include "arrival/exchange/arrivalqueue.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include <QJsonObject>
#include "manifest/entry/frmman_hs.h"
#include "manifest/entry/ui_frmman_hs.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/upload/ui_frmdepanbgt.h"
#include "manifest/upload/frmmsg.h"
#include "reports/report.h"
#include "reports/reportlayout.h"
#include "reports/reportpreview.h"
#include "edi/comm/ui_frmkom.h"
#include "reference/places/frmkade.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/workguard.h"
#include "common/windows/frma_bar.h"
#include "common/windows/frmsetadv.h"
#include "common/windows/ui_frmsetadv.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/programfolder.h"

#include <QAction>
#include <cstring>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QSysInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QTextBrowser>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QDialog>
#include <QScopeGuard>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {
int g_ends = 0;
int g_endCode = -1;

// A child window that refuses to close while it is told to (as an entry
// window that is editing) and counts its activations.
class RefusingWindow : public QWidget
{
public:
    using QWidget::QWidget;
    bool refuse = false;
    int activations = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++activations;
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

template <typename T>
T* child(QObject* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

void addUser(TestHome& home, const QString& name, const QString& password, const QString& agent)
{
    const LoginCheck::UserRow row = LoginCheck::makeUserRow(name, password, agent);
    home.exec(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"),
              {row.myusername, row.mypassword, row.kdagen});
}

void closeMain()
{
    delete mdiMain::existing();
}

// Login windows, shown or not: the start builds one beside the database's
// open and drops it when another window (or none) comes first.
int loginWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<frmLogin*>(w) != nullptr;
    return n;
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

void fillIdentity(const frmRegistrasi* w, const QString& kind, const QString& number)
{
    auto set = [](QLineEdit* e, const QString& text) {
        e->clear();
        QTest::keyClicks(e, text);
    };
    const Ui::frmRegistrasi& ui = w->widgets();
    ui.cboIdentitas->setEditText(kind);
    set(ui.txtIdentitas, number);
    set(ui.txtCode, QStringLiteral("agx"));
    set(ui.txtName, QStringLiteral("pt samudera"));
    set(ui.txtAddress, QStringLiteral("jl pelabuhan 1"));
    set(ui.txtNotelp, QStringLiteral("021-4300"));
    set(ui.txtKota, QStringLiteral("jakarta"));
    set(ui.txtNofax, QStringLiteral("  "));
    set(ui.txtAccount, QStringLiteral("ac1"));
    set(ui.txtPemberitahu, QStringLiteral("budi"));
    set(ui.txtEdinumber, QStringLiteral("edi001"));
    set(ui.txtKdkantor, QStringLiteral("040300"));
    set(ui.txtRegistrasi, QStringLiteral("000123"));
}

bool logIn(frmLogin& login, const QString& user, const QString& password)
{
    login.widgets().txtUsername->setText(user);
    login.widgets().txtPassword->setText(password);
    return login.cmdLogin_Click();
}
}

class TestAppWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartThroughLogin();
    void startupFailures();
    void secondCopyOnOneFolder();
    void emptyLockLeftByAKill_data();
    void emptyLockLeftByAKill();
    void halfMadeLocksOfKilledStartsCleared();
    void startWarningsReachTheLogOfARelativeFolder();
    void shippedProgramStartsAndEnds_data();
    void shippedProgramStartsAndEnds();
    void startupShowsLogin();
    void login();
    void loginByAltL();
    void unfinishedQueueRecordedAtLogin();
    void identityWindowRefusals();
    void identityWithoutKind();
    void identityEnterMovesOn();
    void menuItemsByConfiguration_data();
    void menuItemsByConfiguration();
    void mainWindowSetWhileItLives();
    void exitQuestion();
    void exitQuestionNamesEveryWindowHoldingInput();
    void compaction();
    void aboutWindow_data();
    void aboutWindow();
    void versionHistory();
    void runTranslator();
    void childWindowsInMdiArea();
    void childWindowsPaintedAgainWhole();
    void closingGivesFrontToWindowUsedBefore();
    void windowOpenedAsAnotherClosesKeepsTheFront();
    void communicationRunKeepsItsWindowInFront();
    void failedLoadKeepsUploadWindowInFront();
    void codeWindowClosedLeavesTheBarsToTheEntryWindow();
    void previewKeepsChildWindowsShown();
};

void TestAppWindows::initTestCase()
{
    ProgramEnd::setHandler([](int code) {
        ++g_ends;
        g_endCode = code;
    });
}

// Each test starts the program in a folder of its own, which is gone once the
// test is over: the lock of the folder before is let go of before the
// warnings that fail a test are armed (its file can no longer be removed).
void TestAppWindows::init()
{
    AppStart::releaseProgramFolder();
    WindowTest::init();
}

void TestAppWindows::cleanup()
{
    closeMain();
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmLogin*>(w) || qobject_cast<frmRegistrasi*>(w))
            windows << w;
    qDeleteAll(windows);
    g_ends = 0;
}

void TestAppWindows::firstStartThroughLogin()
{
    // A program folder as the set-up tool lays it out.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kav"));
    QProcess setup;
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);
    qputenv("KAVRINDOLO_HOME", folder.toLocal8Bit());

    DialogScript script;
    auto* first = qobject_cast<frmRegistrasi*>(AppStart::run({}));
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmRegistrasi"));
    QCOMPARE(loginWindows(), 0);
    QCOMPARE(first->windowTitle(), QStringLiteral("Identitas User"));
    QVERIFY(first->isVisible());
    QCOMPARE(first->widgets().lblHeader->text(), QStringLiteral("User  Identification"));
    QCOMPARE(first->widgets().cboIdentitas->currentText(), QString());
    QCOMPARE(script.count(), 0);
    // The main window is not loaded before the identity is stored.
    QVERIFY(!mdiMain::existing());

    fillIdentity(first, QStringLiteral("0-NPWP (12 digit)"), QStringLiteral("01.234.567.8-901"));
    QCOMPARE(first->widgets().txtName->text(), QStringLiteral("PT SAMUDERA"));
    QCOMPARE(first->widgets().txtAccount->text(), QStringLiteral("ac1"));  // as typed
    QVERIFY(first->cmdSimpan_Click());
    QCOMPARE(script.count(), 0);
    QVERIFY(!first->isVisible());
    QCOMPARE(ReadSetting(7), QStringLiteral("0012345678901"));
    QCOMPARE(ReadSetting(22), QStringLiteral("JAKARTA"));
    QCOMPARE(ReadSetting(4), QString());
    QCOMPARE(Database::main().databaseName(), folder + QStringLiteral("/zov.mdb"));
    {
        QSqlQuery q(Database::main());
        QVERIFY(q.exec(QStringLiteral("SELECT kdnpwp, npwp, accagen FROM tblShipping")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("1"));  // NPWP of 12 digits in the agents' coding
        QCOMPARE(q.value(1).toString(), QStringLiteral("012345678901"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("ac1"));
    }

    // The login window is next; MASTER logs in with the configured first password.
    frmLogin* login = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<frmLogin*>(w); l && l->isVisible())
            login = l;
    QVERIFY(login);
    // The main window is built, hidden, once the login is painted.
    QTRY_VERIFY(mdiMain::existing());
    QVERIFY(!mdiMain::existing()->isVisible());
    QVERIFY(logIn(*login, QStringLiteral("MASTER"), QStringLiteral("KELOMBIT")));
    QVERIFY(mdiMain::existing()->isVisible());
    QCOMPARE(SessionCarryOver::instance().var_mKdagen, QStringLiteral("AGX"));

    Database::closeMain();
    qunsetenv("KAVRINDOLO_HOME");
}

void TestAppWindows::startupFailures()
{
    // Another password in the configuration: the error's number and description, no window.
    {
        TestHome home(false);
        QFile ini(home.file(QStringLiteral("zov.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[database]\npassword=salah\n");
        ini.close();
        DialogScript script;
        QVERIFY(!AppStart::run({}));
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().kind, DialogRequest::MsgBox);
        QVERIFY(script.last().prompt.contains(QStringLiteral("-2147217843")));
        QVERIFY(script.last().prompt.contains(QStringLiteral("Kata sandi database tidak sah.")));
        QVERIFY(visibleWindows().isEmpty());
        QCOMPARE(loginWindows(), 0);
        QVERIFY(!Database::main().isOpen());
    }
    {
        TestHome home(false);
        QFile::remove(home.file(QStringLiteral("zov.mdb")));
        DialogScript script;
        QVERIFY(!AppStart::run({}));
        QCOMPARE(script.count(), 1);
        QVERIFY(script.last().prompt.contains(QStringLiteral("zov.mdb")));
        QVERIFY(visibleWindows().isEmpty());
        QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("errlog"))));
    }
    // An empty zov.mdb is a damaged file, named, not a wrong password; it
    // stays as it is.
    {
        TestHome home(false);
        QFile db(home.file(QStringLiteral("zov.mdb")));
        QVERIFY(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
        db.close();
        DialogScript script;
        QVERIFY(!AppStart::run({}));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.startsWith(QStringLiteral("3049 - File database rusak: ")
                                                 + QDir::toNativeSeparators(home.file(QStringLiteral("zov.mdb")))),
                 qPrintable(script.last().prompt));
        QVERIFY(!script.last().prompt.contains(QStringLiteral("password")));
        QCOMPARE(QFileInfo(home.file(QStringLiteral("zov.mdb"))).size(), 0);
        QVERIFY(visibleWindows().isEmpty());
    }
    // A zov.mdb the user may not write is told at the start, in words, before
    // the login window could write anything; the file stays as it was.
    {
        TestHome home(false);
        QFile db(home.file(QStringLiteral("zov.mdb")));
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray before = db.readAll();
        db.close();
        DialogScript script;
        FaultPoint::installFailure([](const char* name) { return std::strcmp(name, "open.readonly") == 0 ? 1 : 0; });
        const bool started = AppStart::run({});
        FaultPoint::installFailure(nullptr);
        QVERIFY(!started);
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.contains(QStringLiteral("File database hanya dapat dibaca: ")
                                               + QDir::toNativeSeparators(home.file(QStringLiteral("zov.mdb")))),
                 qPrintable(script.last().prompt));
        QVERIFY(!script.last().prompt.contains(QStringLiteral("UPDATE")));
        QVERIFY(visibleWindows().isEmpty());
        QCOMPARE(loginWindows(), 0);
        QVERIFY(db.open(QIODevice::ReadOnly));
        QCOMPARE(db.readAll(), before);
    }
}

// One program per program folder. The program started on a folder holds it
// until it ends: a second copy (here this process) says so and opens
// nothing, and the set-up tool leaves the folder alone. A copy that was
// killed leaves a stale lock, and the folder starts again.
void TestAppWindows::secondCopyOnOneFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kav"));
    QProcess setup;
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);

    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KAV_PROGRAM_EXE), {});
    QVERIFY(first.waitForStarted(30000));
    const QLockFile probe(folder + QStringLiteral("/kavrindolo.lock"));
    qint64 holder = 0;
    QTRY_VERIFY_WITH_TIMEOUT(probe.getLockInfo(&holder, nullptr, nullptr) && holder == first.processId(), 30000);
    QCOMPARE(first.state(), QProcess::Running);

    qputenv("KAVRINDOLO_HOME", folder.toLocal8Bit());
    DialogScript script;
    QVERIFY(!AppStart::run({}));
    QCOMPARE(script.count(), 1);
    const QString said = script.last().prompt;
    QVERIFY2(said.startsWith(QStringLiteral("Zezaz Kavrindolo sudah berjalan untuk folder program ini:\r\n")
                             + QDir::toNativeSeparators(folder)
                             + QStringLiteral("\r\n(nomor proses %1, program kavrindolo).").arg(holder)),
             qPrintable(said));
    // What to do: close it, or, when it no longer runs, delete the lock file.
    QVERIFY2(said.contains(QStringLiteral("tutup program itu")) && said.endsWith(QStringLiteral("hapus file ")
                 + QDir::toNativeSeparators(folder + QStringLiteral("/kavrindolo.lock")) + u'.'),
             qPrintable(said));
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(!Database::main().isOpen());

    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(setup.readAllStandardError()).contains(QStringLiteral("is running on this folder")));

    // Killed, the first copy's lock is stale: the folder is this process's now.
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    script.clear();
    QWidget* started = AppStart::run({});
    QVERIFY(started);
    QCOMPARE(script.count(), 0);
    QCOMPARE(started->objectName(), QStringLiteral("frmRegistrasi"));
    QVERIFY(probe.getLockInfo(&holder, nullptr, nullptr));
    QCOMPARE(holder, QCoreApplication::applicationPid());

    // While it runs, the set-up tool still leaves the folder alone.
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 1);

    Database::closeMain();
    qunsetenv("KAVRINDOLO_HOME");
}

// A start killed after it made the lock file and before its process number
// was in it (or a power cut) leaves an empty lock. Once a few seconds old it
// is stale: the program and the set-up tool take the folder over. A young
// one may be a copy starting this moment: it still blocks, saying what to do.
void TestAppWindows::emptyLockLeftByAKill_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("taken");
    QTest::newRow("two hours old") << 2 * 3600 << true;
    QTest::newRow("a minute old") << 60 << true;
    QTest::newRow("just made") << 0 << false;
}

void TestAppWindows::emptyLockLeftByAKill()
{
    QFETCH(int, age);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kav"));
    QProcess setup;
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);
    const QString lockFile = folder + QStringLiteral("/kavrindolo.lock");
    const auto leaveEmptyLock = [&] {
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.close();
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    };

    // The set-up tool first, then the program.
    leaveEmptyLock();
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    const QString setupSaid = QString::fromLocal8Bit(setup.readAllStandardError());
    QCOMPARE(setup.exitCode(), taken ? 0 : 1);
    if (!taken)
        QVERIFY2(setupSaid.contains(QStringLiteral("delete ") + lockFile), qPrintable(setupSaid));

    leaveEmptyLock();
    qputenv("KAVRINDOLO_HOME", folder.toLocal8Bit());
    DialogScript script;
    QWidget* started = AppStart::run({});
    if (taken) {
        QVERIFY(started);
        QCOMPARE(script.count(), 0);
        QCOMPARE(started->objectName(), QStringLiteral("frmRegistrasi"));
        // The lock names this process now, whole.
        qint64 holder = 0;
        QVERIFY(QLockFile(lockFile).getLockInfo(&holder, nullptr, nullptr));
        QCOMPARE(holder, QCoreApplication::applicationPid());
    } else {
        QVERIFY(!started);
        QCOMPARE(script.count(), 1);
        const QString said = script.last().prompt;
        QVERIFY2(said.contains(QStringLiteral("Tunggu beberapa detik"))
                     && said.endsWith(QStringLiteral("hapus file ") + QDir::toNativeSeparators(lockFile) + u'.'),
                 qPrintable(said));
        QVERIFY(!said.contains(QStringLiteral("nomor proses 0")));
        QVERIFY(visibleWindows().isEmpty());
        QCOMPARE(QFileInfo(lockFile).size(), 0);
    }
    // No temporary of the lock is left beside it.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("kavrindolo.lock.*")}, QDir::Files), QStringList());
    Database::closeMain();
    qunsetenv("KAVRINDOLO_HOME");
}

// A start killed before its lock was linked into place leaves the lock it
// was writing under a name of its own: the next start removes those of this
// computer whose process is gone, and keeps one whose process runs or that
// another computer is writing.
void TestAppWindows::halfMadeLocksOfKilledStartsCleared()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kav"));
    QProcess setup;
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);
    const auto goneProcess = [] {
        QProcess p;
        p.start(QStringLiteral("true"), {});
        p.waitForStarted();
        const qint64 pid = p.processId();
        p.waitForFinished();
        return pid;
    };
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const auto leave = [&](qint64 pid, const QByteArray& program, const QByteArray& host, int age) {
        const QString name = QStringLiteral("kavrindolo.lock.%1.new").arg(pid);
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && !host.isNull())
            f.write(QByteArray::number(pid) + '\n' + program + '\n' + host + '\n');
        f.close();
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime))
            return QString();
        return name;
    };
    const QString dead = leave(goneProcess(), "kavrindolo", here, 0);
    const QString emptyOld = leave(goneProcess(), QByteArray(), QByteArray(), 3600);
    const QString emptyYoung = leave(goneProcess(), QByteArray(), QByteArray(), 0);
    const QString elsewhere = leave(goneProcess(), "kavrindolo", "ANOTHER-PC", 3600);
    const QString alive = leave(running.processId(), "sleep", here, 3600);

    qputenv("KAVRINDOLO_HOME", folder.toLocal8Bit());
    DialogScript script;
    QVERIFY(AppStart::run({}));
    QStringList left = QDir(folder).entryList({QStringLiteral("kavrindolo.lock.*")}, QDir::Files);
    left.sort();
    QStringList kept{emptyYoung, elsewhere, alive};
    kept.sort();
    QCOMPARE(left, kept);
    QVERIFY(!dead.isEmpty() && !emptyOld.isEmpty());
    running.kill();
    running.waitForFinished();
    Database::closeMain();
    qunsetenv("KAVRINDOLO_HOME");
}

// The program started with KAVRINDOLO_HOME a relative name, without
// XDG_RUNTIME_DIR: Qt's warning while the application is built reaches the
// error log of that folder, and the folder stays the one named from the
// working folder of the start, whatever the login does to the working
// folder.
void TestAppWindows::startWarningsReachTheLogOfARelativeFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("t10m"));
    QProcess setup;
    setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), QStringLiteral("t10m"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(KAV_PROGRAM_EXE), {});
    QVERIFY(program.waitForStarted(30000));
    const QLockFile probe(folder + QStringLiteral("/kavrindolo.lock"));
    qint64 holder = 0;
    QTRY_VERIFY_WITH_TIMEOUT(probe.getLockInfo(&holder, nullptr, nullptr) && holder == program.processId(), 30000);
    const auto logged = [&folder] {
        QFile log(folder + QStringLiteral("/errlog/kavrindolo.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged().contains("QStandardPaths: XDG_RUNTIME_DIR not set"), 30000);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/t10m")));
    program.kill();
    QVERIFY(program.waitForFinished(30000));
}

// The program as it ships (linked from the libraries' objects, with its own
// zlib entry, where the tests load the shared libraries) starts on a program
// folder, shows its first window and ends cleanly: exit code 0, the folder's
// lock let go of, no complaint of Qt about a thread or the database in the
// error log.
void TestAppWindows::shippedProgramStartsAndEnds_data()
{
    QTest::addColumn<bool>("registered");
    QTest::newRow("fresh folder") << false;
    QTest::newRow("registered") << true;
}

void TestAppWindows::shippedProgramStartsAndEnds()
{
    QFETCH(bool, registered);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("kav"));
    std::optional<TestHome> home;
    if (registered) {
        // A folder whose identity is stored: the password checked, the login.
        home.emplace(true);
        home->addSettingsRow();
        Database::closeMain();
        folder = home->path();
    } else {
        QProcess setup;
        setup.start(QStringLiteral(KAV_SETUP_EXE), {folder});
        QVERIFY(setup.waitForFinished(30000));
        QCOMPARE(setup.exitCode(), 0);
    }

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KAVRINDOLO_START_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("KAVRINDOLO_END_AFTER_START"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KAV_PROGRAM_EXE), {});
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(said));

    // The start-up's steps, in their order, to the end of the event loop.
    QStringList steps;
    for (const QString& line : said.split(u'\n'))
        if (line.startsWith(QLatin1String("start-trace ")))
            steps << line.mid(12).section(u' ', 1, -1, QString::SectionSkipEmpty);
    const QStringList expected{QStringLiteral("program folder taken"), QStringLiteral("database open, marks read"),
                               registered ? QStringLiteral("first window shown: login")
                                          : QStringLiteral("first window shown: identity"),
                               QStringLiteral("end")};
    QStringList met;
    for (const QString& step : steps)
        if (expected.contains(step))
            met << step;
    QCOMPARE(met, expected);

    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/kavrindolo.lock")));
    QFile log(folder + QStringLiteral("/errlog/kavrindolo.log"));
    if (log.open(QIODevice::ReadOnly)) {
        const QString logged = QString::fromLocal8Bit(log.readAll());
        QVERIFY2(!logged.contains(QLatin1String("thread"), Qt::CaseInsensitive)
                     && !logged.contains(QLatin1String("QSql")) && !logged.contains(QLatin1String("database")),
                 qPrintable(logged));
    }
}

void TestAppWindows::startupShowsLogin()
{
    TestHome home(false);
    {
        Database::openMain();
        home.addSettingsRow();
        // A database of an earlier build: the start upgrades it, behind the
        // please-wait panel, which is gone again with the wait cursor when
        // the login shows.
        QSqlQuery(Database::main())
            .exec(QStringLiteral("DELETE FROM kav_meta WHERE key = 'script:098_manifest_print_keys.sql'"));
        Database::closeMain();
    }
    DialogScript script;
    auto* first = qobject_cast<frmLogin*>(AppStart::run({}));
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmLogin"));
    QVERIFY(first->isVisible());
    QVERIFY(!frmA_bar::openInstance());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(Database::upgradeSchema(Database::main()).isEmpty());
    QVERIFY(QFileInfo(home.file(QStringLiteral("errlog"))).isDir());
    // The login is shown before the main window is built; once it is
    // painted, the main window is loaded, hidden, behind it.
    QVERIFY(!mdiMain::existing());
    QTRY_VERIFY(mdiMain::existing());
    QVERIFY(!mdiMain::existing()->isVisible());
    QCOMPARE(script.count(), 0);
    first->widgets().cmdCancel->click();
    QCOMPARE(g_ends, 1);
}

void TestAppWindows::login()
{
    TestHome home;
    home.addSettingsRow();
    addUser(home, QStringLiteral("ANI"), QStringLiteral("RAHASIA"), QStringLiteral("AG7"));
    WriteSetting(17, QStringLiteral("PREV"));
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("PREV");
    DialogScript script;
    frmLogin login;
    login.show();
    QTRY_VERIFY(mdiMain::existing());
    mdiMain* main = mdiMain::existing();
    QCOMPARE(main->panelText(2), QStringLiteral("User Name:"));
    QCOMPARE(main->panelText(5), QStringLiteral("Time Log-in:"));
    QCOMPARE(main->panelText(8), QStringLiteral("Date:"));

    QVERIFY(!logIn(login, QStringLiteral("ANI"), QStringLiteral("SALAH")));
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Nama user atau password salah."));
    QCOMPARE(script.last().title, MsgTitle());
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    QCOMPARE(ReadSetting(17), QStringLiteral("PREV"));
    QVERIFY(login.isVisible());
    QVERIFY(!main->isVisible());

    // Typed in lower case, the boxes upper-case their text.
    QLineEdit* user = login.widgets().txtUsername;
    QLineEdit* password = login.widgets().txtPassword;
    user->clear();
    QTest::keyClicks(user, QStringLiteral("ani"));
    QCOMPARE(user->text(), QStringLiteral("ANI"));
    password->setText(QStringLiteral("rahasia"));
    // Enter in the password box upper-cases it and logs in.
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(script.count(), 1);
    QVERIFY(!login.isVisible());
    QVERIFY(main->isVisible());
    QCOMPARE(ReadSetting(17), QStringLiteral("AG7"));
    QCOMPARE(SessionCarryOver::instance().var_mKdagen, QStringLiteral("AG7"));
    QCOMPARE(main->panelText(3), QStringLiteral("ANI"));
    for (int panel : {4, 5, 6})
        QVERIFY(!main->isPanelVisible(panel));
    QVERIFY(main->isPanelVisible(3));
    QCOMPARE(main->panelText(9), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(QDir::currentPath(), QDir(home.path()).canonicalPath());
}

// Enter in a box of "Identitas User" moves on to the next box as Tab does
// (the kind's list too), and never presses "&Simpan" on the way; Enter on
// "&Simpan" itself saves.
void TestAppWindows::identityEnterMovesOn()
{
    InstallKeyboardRules();
    TestHome home;
    DialogScript script;
    frmRegistrasi window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.widgets().cboIdentitas->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 12; ++i) {
        // Typed at a clerk's pace: a character, then Enter.
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order.join(u' '), QStringLiteral("cboIdentitas txtIdentitas txtCode txtName txtAddress txtNotelp txtNofax "
                                              "txtAccount txtPemberitahu txtEdinumber txtKdkantor txtRegistrasi "
                                              "cmdSimpan"));
    window.widgets().txtKota->setFocus();
    QTest::keyClick(window.widgets().txtKota, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window.widgets().cmdSimpan);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 0);
    QVERIFY(window.isVisible());
}

// The program was killed after the translator queued an RKSP and before the
// answer was recorded. The next start records it at login, before any window
// can change the document: "Ubah" then finds it queued. Left for the next
// queue run, the RKSP changed first (still READY) was marked queued under the
// message that holds it as it was, and the change never went out.
void TestAppWindows::unfinishedQueueRecordedAtLogin()
{
    TestHome home;
    home.addSettingsRow();
    addUser(home, QStringLiteral("ANI"), QStringLiteral("RAHASIA"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '1' WHERE code = '004'"));
    LoadConfigMarks();
    ArrivalQueue::registerQueueRecorder();
    const QString car = QStringLiteral("04030012345620240115000123");
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen, moda) "
                             "VALUES (?, '000123', '2024-01-15', '781', '01', 'AG1', '1')"),
              {car});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000123', '2024-01-15')"), {car});
    QueueJournal::Begin(QStringLiteral("DOKRKSP"), QJsonObject{{QStringLiteral("car"), car}, {QStringLiteral("kind"), 1}});
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("TRENVIK"))));
    const QList<QPair<QString, QByteArray>> left = {
        {QStringLiteral("TRENVIK/STDQ.STA"), "0\r\n"},
        {QStringLiteral("TRENVIK/STDQ.LOG"), "20/01/2024 10:15 00000042 DOKRKSP OUT QUEUED\r\n"}};
    for (const auto& [name, bytes] : left) {
        QFile f(home.file(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recorded the answer of an unfinished queue run")));
    DialogScript script;
    frmLogin login;
    login.show();
    QTRY_VERIFY(mdiMain::existing());
    QVERIFY(logIn(login, QStringLiteral("ANI"), QStringLiteral("RAHASIA")));
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '/' || snrf || '/' || tgkirim FROM tblHeaderPKK")).toString(),
             QStringLiteral("02/00000042/20/01/2024"));
    QVERIFY(Database::metaValue(QueueJournal::NoteKey()).isEmpty());
    frmRKSP rksp;
    rksp.findChild<QPushButton*>(QStringLiteral("cmdNavigasi_5"))->click();
    QVERIFY(!rksp.entryMode());
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Dokumen sudah tidak dapat diubah lagi.")});
}

// "&Login" pressed by Alt+L while the focus is still in a box: the texts
// typed in lower case are compared upper-cased, as leaving the boxes would
// have made them.
void TestAppWindows::loginByAltL()
{
    TestHome home;
    home.addSettingsRow();
    addUser(home, QStringLiteral("BUDIMAN"), QStringLiteral("RAHASIA"), QStringLiteral("AG7"));
    DialogScript script;
    frmLogin login;
    login.show();
    QApplication::setActiveWindow(&login);
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QTRY_VERIFY(mdiMain::existing());
    QApplication::setActiveWindow(&login);
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QLineEdit* password = login.widgets().txtPassword;
    login.widgets().txtUsername->setFocus();
    QTest::keyClicks(login.widgets().txtUsername, QStringLiteral("budiman"));
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("rahasia"));
    QCOMPARE(QApplication::focusWidget(), password);
    QCOMPARE(QApplication::activeWindow(), &login);
    QTest::keyClick(password, Qt::Key_L, Qt::AltModifier);
    // The button's shortcut clicks it a moment later.
    QTRY_VERIFY(!login.isVisible());
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(ReadSetting(17), QStringLiteral("AG7"));
    QCOMPARE(mdiMain::existing()->panelText(3), QStringLiteral("BUDIMAN"));
}

void TestAppWindows::identityWindowRefusals()
{
    TestHome home;
    DialogScript script;
    frmRegistrasi window;
    window.show();
    fillIdentity(&window, QStringLiteral("5-NPWP (15 digit)"), QStringLiteral("01.234.567.8-901.2345"));
    QVERIFY(!window.cmdSimpan_Click());
    QCOMPARE(script.count(), 1);
    const DialogRequest& r = script.last();
    QCOMPARE(r.kind, DialogRequest::MBox);
    QCOMPARE(r.prompt, QStringLiteral("Penulisan NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901.000"));
    QCOMPARE(r.style, 7);
    QCOMPARE(r.buttonSet, 0);
    QCOMPARE(r.icon, 3);
    QCOMPARE(r.title, QStringLiteral("Informasi"));
    QCOMPARE(window.widgets().txtNofax->text(), QStringLiteral("  "));  // nothing changed
    // Tab goes through the fields in screen order, then "&Simpan" and
    // "&Batal"; the city comes last, and leaving it goes on to "&Simpan".
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.widgets().cboIdentitas->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order.join(u' '), QStringLiteral("cboIdentitas txtIdentitas txtCode txtName txtAddress txtNotelp txtNofax "
                                              "txtAccount txtPemberitahu txtEdinumber txtKdkantor txtRegistrasi "
                                              "cmdSimpan cmdBatal txtKota cmdSimpan cmdBatal"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser")).toInt(), 0);
    QVERIFY(window.isVisible());

    // A failing save says why in words with what to do, never in SQLite's
    // own, and writes nothing.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, npwp) VALUES ('ZZZ', '012345678901234')"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, npwp) VALUES ('AGX', 'P1')"));
    window.widgets().txtIdentitas->setText(QStringLiteral("01.234.567.8-901.234"));
    QVERIFY(!window.cmdSimpan_Click());
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Data tidak disimpan: "))
                 && script.last().prompt.endsWith(QStringLiteral("lalu simpan lagi."))
                 && !script.last().prompt.contains(QStringLiteral("constraint")),
             qPrintable(script.last().prompt));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 0);
    QVERIFY(window.isVisible());

    window.widgets().cboIdentitas->setEditText(QStringLiteral("5-NPWP (15 digit)"));

    // "&Batal" and Escape end the program.
    window.widgets().cmdBatal->click();
    QCOMPARE(g_ends, 1);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(g_ends, 2);

    // A main window that cannot be built after the save: the identity stays
    // stored, the failure is told and logged as a failed start is, and the
    // program ends with a failure's code instead of running on with no window.
    g_ends = 0;
    home.exec(QStringLiteral("DELETE FROM tblShipping"));
    home.exec(QStringLiteral("DROP TABLE tblconfigurasi"));
    closeMain();
    window.widgets().txtIdentitas->setText(QStringLiteral("01.234.567.8-901.234"));
    script.clear();
    QVERIFY(window.cmdSimpan_Click());
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("tblconfigurasi")), qPrintable(script.last().prompt));
    QFile log(home.file(QStringLiteral("errlog/kavrindolo.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("tblconfigurasi"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT code FROM tblSetting")).toString(), QStringLiteral("AGX"));
    QVERIFY(!window.isVisible());
    QCOMPARE(g_ends, 1);
    QCOMPARE(g_endCode, 1);
}

void TestAppWindows::identityWithoutKind()
{
    TestHome home;
    DialogScript script;
    frmRegistrasi window;
    window.show();
    // No kind chosen: the agent is stored with the kind "other", so the
    // identity keeps its number whole in the prints and the flat files.
    fillIdentity(&window, QString(), QStringLiteral("a1234567"));
    QVERIFY(window.cmdSimpan_Click());
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdnpwp || '/' || npwp FROM tblShipping")).toString(),
             QStringLiteral("5/A1234567"));
    const QString identity = GetLookupValue(QStringLiteral("ID"), QStringLiteral("AGX"));
    QCOMPARE(identity, QStringLiteral("5A1234567"));
    QCOMPARE(PrintTexts::npwpText(identity), QStringLiteral("A1234567"));
    QCOMPARE(FormatNPWP(identity), QStringLiteral("A1234567"));
}

void TestAppWindows::menuItemsByConfiguration_data()
{
    QTest::addColumn<QString>("mark003");
    QTest::addColumn<QString>("mark001");
    QTest::addColumn<bool>("kapal");
    QTest::addColumn<bool>("pesawat");
    QTest::addColumn<bool>("gateway");
    QTest::newRow("sea, gateway") << "1" << "1" << true << false << true;
    QTest::newRow("air, client") << "2" << "2" << false << true << false;
    QTest::newRow("other mark") << "3" << " 2 " << true << true << false;
    QTest::newRow("no rows") << "" << "" << true << true << true;
    QTest::newRow("not a number") << "x" << "" << true << true << true;
}

void TestAppWindows::menuItemsByConfiguration()
{
    QFETCH(QString, mark003);
    QFETCH(QString, mark001);
    QFETCH(bool, kapal);
    QFETCH(bool, pesawat);
    QFETCH(bool, gateway);
    TestHome home;
    DialogScript script;
    for (const auto& [code, mark] : {std::pair{QStringLiteral("003"), mark003}, std::pair{QStringLiteral("001"), mark001}}) {
        if (mark.isEmpty())
            home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code = ?"), {code});
        else
            home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = ?"), {mark, code});
    }
    mdiMain* main = mdiMain::instance();
    auto visible = [main](const char* name) { return child<QAction>(main, name)->isVisible(); };
    QCOMPARE(visible("mnuShowKapal"), kapal);
    QCOMPARE(visible("mnuMasterKapal"), pesawat);
    QCOMPARE(visible("mngateWay"), gateway);
    QCOMPARE(visible("mn_get_sts"), !gateway);
    QCOMPARE(SessionCarryOver::instance().flg_media, mark003 == QLatin1String("2") ? TransportMedia::Air : TransportMedia::Sea);
    QCOMPARE(script.count(), 0);
    QCOMPARE(main->objectName(), QStringLiteral("mdiMain"));
    for (QToolBar* bar : {main->widgets().Toolbar1, main->widgets().tbEditing, main->widgets().tbNavigasi})
        QVERIFY2(!bar->actions().isEmpty(), qPrintable(bar->objectName()));
    QCOMPARE(child<QAction>(main, "mnuKeluar")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

// The main window is the one every layer reaches while it lives, and none
// once it is gone (its child windows going with it see none either).
void TestAppWindows::mainWindowSetWhileItLives()
{
    TestHome home;
    DialogScript script;
    QVERIFY(!MainWindowWidget());
    mdiMain* main = mdiMain::instance();
    QCOMPARE(MainWindowWidget(), main);
    QCOMPARE(WindowRegistry::instance().mainWindow(), main);
    QPointer<QWidget> seenByChild = main;
    auto* child = new QObject(main);
    connect(child, &QObject::destroyed, [&seenByChild] { seenByChild = MainWindowWidget(); });
    closeMain();
    QVERIFY(!seenByChild);
    QVERIFY(!MainWindowWidget());
    QVERIFY(!WindowRegistry::instance().mainWindow());
}

void TestAppWindows::exitQuestion()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->show();
    DialogScript script;
    script.answer(int(MsgBoxResult::No));
    QVERIFY(!main->close());
    QVERIFY(main->isVisible());
    QCOMPARE(g_ends, 0);
    QCOMPARE(script.count(), 1);
    const DialogRequest& r = script.last();
    QCOMPARE(r.prompt, QStringLiteral("Anda ingin keluar dari Zezaz Kavrindolo?"));
    QCOMPARE(r.title, MsgTitle());
    QCOMPARE(r.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    QCOMPARE(r.style & MsgBoxFlag::DefaultButton2, int(MsgBoxFlag::DefaultButton2));
    QCOMPARE(r.icon, int(MsgBoxFlag::Information));

    // A child window that holds typed input is named before the question,
    // as the window itself answers; one that holds none is not.
    struct Typing : QWidget, TypedInputHolder
    {
        bool holds = true;
        bool holdsTypedInput() const override { return holds; }
    };
    auto* typing = new Typing;
    typing->setWindowTitle(QStringLiteral("Container"));
    auto* idle = new Typing;
    idle->holds = false;
    idle->setWindowTitle(QStringLiteral("Dokumen Pabean"));
    main->widgets().mdiClient->addSubWindow(typing)->show();
    main->widgets().mdiClient->addSubWindow(idle)->show();
    script.answer(int(MsgBoxResult::No));
    main->mnuKeluar_Click();
    QCOMPARE(g_ends, 0);
    QCOMPARE(script.last().prompt, QStringLiteral("Data belum disimpan pada jendela:\n- Container\n\n"
                                                  "Anda ingin keluar dari Zezaz Kavrindolo?"));
    QCOMPARE(script.last().style & MsgBoxFlag::DefaultButton2, int(MsgBoxFlag::DefaultButton2));
    delete typing->parentWidget();
    delete idle->parentWidget();
    script.answer(int(MsgBoxResult::Yes));
    main->mnuKeluar_Click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda ingin keluar dari Zezaz Kavrindolo?"));
    QCOMPARE(g_ends, 1);
    script.answer(int(MsgBoxResult::Yes));
    main->close();
    QCOMPARE(g_ends, 2);

    // While a run holds the guard, the close (and "Keluar") is refused in
    // words naming the run; nothing is asked and the program goes on.
    {
        const WorkGuard run(QStringLiteral("Backup"));
        script.clear();
        script.answer(int(MsgBoxResult::Yes));
        QVERIFY(!main->close());
        main->mnuKeluar_Click();
        QCOMPARE(script.prompts(), QStringList(2, WorkGuard::RefusalText(QStringLiteral("Backup"))));
        QCOMPARE(g_ends, 2);
    }
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    main->close();
    QCOMPARE(g_ends, 3);
}

// The program's windows as they hold typed input: a ship and an agent being
// added, an RKSP being added, a configuration code typed. Each answers the
// one question, and the exit question names each; a window only browsing
// is not named.
void TestAppWindows::exitQuestionNamesEveryWindowHoldingInput()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    WriteSetting(17, QStringLiteral("AG1"));
    AppWiring::install();
    mdiMain* main = mdiMain::instance();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    QStringList expected;
    for (const char* name : {"frmKapal", "frmShipping", "frmRKSP", "frmBkrBayplan"}) {
        QWidget* w = registry.show(QString::fromLatin1(name), true);
        QVERIFY2(w, name);
        QVERIFY2(!HoldsTypedInput(w), name);
        auto* add = w->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_4"));
        QVERIFY2(add && add->isEnabled(), name);
        add->click();
        QVERIFY2(HoldsTypedInput(w), name);
        expected << QStringLiteral("- ") + w->windowTitle();
    }
    auto* adv = qobject_cast<frmSetAdv*>(registry.show(WindowNames::frmSetAdv, true));
    QVERIFY(adv);
    QVERIFY(!HoldsTypedInput(adv));
    adv->widgets().txt_ad_0->setFocus();
    QTest::keyClicks(adv->widgets().txt_ad_0, QStringLiteral("009"));
    QVERIFY(HoldsTypedInput(adv));
    expected << QStringLiteral("- ") + adv->windowTitle();
    // An HS code typed into the master list.
    auto* hs = qobject_cast<frmman_hs*>(registry.show(WindowNames::frmman_hs, true));
    QVERIFY(hs && !HoldsTypedInput(hs));
    QTest::keyClicks(hs->widgets().txt_hs_0, QStringLiteral("0101"));
    QVERIFY(HoldsTypedInput(hs));
    expected << QStringLiteral("- ") + hs->windowTitle();
    // A JKSP arrival row being added.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen, moda) "
                             "VALUES ('04030012345620210303700001', '700001', '2021-03-03', '957', '00', 'AG1', '1')"));
    auto* jksp = qobject_cast<frmJKSP*>(registry.show(WindowNames::frmJKSP, true));
    QVERIFY(jksp && jksp->hasCurrent());
    frmDetJKSP* arrivalRows = jksp->openDetail();
    QVERIFY(arrivalRows && !HoldsTypedInput(arrivalRows));
    arrivalRows->button(DetJkspButton::Add)->click();
    QVERIFY(HoldsTypedInput(arrivalRows));
    // The JKSP window keeps its document while its arrival rows window is
    // open, and is named with it.
    expected << QStringLiteral("- ") + arrivalRows->windowTitle() << QStringLiteral("- ") + jksp->windowTitle();
    // Only browsing: not named.
    QWidget* kade = registry.show(WindowNames::frmKade, true);
    QVERIFY(kade && !HoldsTypedInput(kade));

    script.clear();
    script.answer(int(MsgBoxResult::No));
    main->mnuKeluar_Click();
    QCOMPARE(g_ends, 0);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data belum disimpan pada jendela:\n")));
    QStringList named = script.last().prompt.section(u'\n', 1).section(QStringLiteral("\n\n"), 0, 0).split(u'\n');
    named.sort();
    expected.sort();
    QCOMPARE(named, expected);
    QVERIFY(script.last().prompt.endsWith(QStringLiteral("Anda ingin keluar dari Zezaz Kavrindolo?")));

    // An upload that lists its failures disables the main window meanwhile;
    // closing it from the task bar names the same windows, and a window
    // closed by its frame still asks before it drops its typed row.
    {
        QPointer<frm_msg> failures = frm_msg::showEntries({QStringLiteral("Baris 3 : kode kemasan salah")}, QString());
        QVERIFY(!main->isEnabled());
        script.clear();
        script.answer(int(MsgBoxResult::No));
        QVERIFY(!main->close());
        QCOMPARE(g_ends, 0);
        QStringList again = script.last().prompt.section(u'\n', 1).section(QStringLiteral("\n\n"), 0, 0).split(u'\n');
        again.sort();
        QCOMPARE(again, expected);
        QWidget* ship = registry.window(WindowNames::frmKapal);
        script.answer(int(MBoxAnswer::Tidak));
        QVERIFY(!ship->close());
        QCOMPARE(script.prompts().last(), QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"));
        QVERIFY(HoldsTypedInput(ship));
        failures->close();
        QVERIFY(main->isEnabled());
    }

    // The entries are dropped ("Batal"), and nothing is named any more.
    for (const char* name : {"frmKapal", "frmShipping", "frmRKSP"}) {
        QWidget* w = registry.window(QString::fromLatin1(name));
        auto* cancel = w->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_8"));
        QVERIFY2(cancel && cancel->isEnabled(), name);
        script.answer(0);
        cancel->click();
        QVERIFY2(!HoldsTypedInput(w), name);
    }
    QWidget* bayplan = registry.window(WindowNames::frmBkrBayplan);
    bayplan->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_8"))->click();  // cancelled without a question
    QVERIFY(!HoldsTypedInput(bayplan));
    adv->widgets().cmd_add->click();
    QVERIFY(!HoldsTypedInput(adv));
    // The HS code stored: nothing is held any more.
    QTest::keyClicks(hs->widgets().txt_hs_1, QStringLiteral("KUDA"));
    hs->widgets().cmd_isi->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT hs || '|' || Description FROM tbl_hs")).toString(), QStringLiteral("0101|KUDA"));
    QVERIFY(!HoldsTypedInput(hs));
    arrivalRows->button(DetJkspButton::Cancel)->click();
    QVERIFY(!HoldsTypedInput(arrivalRows));
    arrivalRows->close();
    QVERIFY(!HoldsTypedInput(jksp));
    script.clear();
    script.answer(int(MsgBoxResult::No));
    main->mnuKeluar_Click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda ingin keluar dari Zezaz Kavrindolo?"));
    const QList<QMdiSubWindow*> frames = main->widgets().mdiClient->subWindowList();
    for (QMdiSubWindow* frame : frames)
        frame->close();
}

void TestAppWindows::compaction()
{
    TestHome home;
    home.addSettingsRow();
    for (int i = 0; i < 50; ++i)
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES (?, ?)"),
                  {QStringLiteral("A%1").arg(i), QString(200, QChar(u'x'))});
    home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen LIKE 'A1%'"));
    const int rows = home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblShipping")).toInt();
    mdiMain* main = mdiMain::instance();
    DialogScript script;
    main->mnuCompact_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Proses Compact DataBase berhasil !!!"));
    QCOMPARE(script.last().title, MsgTitle());
    // The progress window is gone before the answer is shown.
    QVERIFY(!frmA_bar::openInstance());
    QVERIFY(Database::main().isOpen());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblShipping")).toInt(), rows);
    QCOMPARE(ReadSetting(0), QStringLiteral("AG1"));
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Vuzu.mdb"))));

    // A compaction that cannot write its copy: the error box, and work goes on.
    // SQLite's words go to the error log (through Qt's log); the box says
    // what to do, in the program's words.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Vuzu.mdb/x")));
    script.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^compaction: VACUUM INTO .*Vuzu\\.mdb: ")));
    main->mnuCompact_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QVERIFY2(script.last().prompt.contains(QStringLiteral("lalu ulangi"))
                 && !script.last().prompt.contains(QStringLiteral("unable to open")),
             qPrintable(script.last().prompt));
    QVERIFY(!frmA_bar::openInstance());
    QVERIFY(!script.prompts().contains(QStringLiteral("Proses Compact DataBase berhasil !!!")));
    QVERIFY(QFileInfo::exists(home.file(QStringLiteral("zov.mdb"))));
    QVERIFY(Database::main().isOpen());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblShipping")).toInt(), rows);
    WriteSetting(1, QStringLiteral("MASIH JALAN"));
    QCOMPARE(ReadSetting(1), QStringLiteral("MASIH JALAN"));
}

void TestAppWindows::aboutWindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("operatorLine");
    QTest::newRow("npwp15") << "AG1" << "5012345678901234" << "(01.234.567.8-901.234)" << false;
    QTest::newRow("npwp12") << "AG1" << "0012345678901" << "(01.234.567.8-901)" << false;
    QTest::newRow("empty") << "QAV" << "" << "()" << true;
    QTest::newRow("passport") << "qav" << "3A123" << "(3A123)" << false;
}

void TestAppWindows::aboutWindow()
{
    QFETCH(QString, code);
    QFETCH(QString, identity);
    QFETCH(QString, line);
    QFETCH(bool, operatorLine);
    TestHome home;
    home.addSettingsRow(code);
    WriteSetting(7, identity);
    mdiMain* main = mdiMain::instance();
    DialogScript script;
    QString npwp, company, address, version, release;
    bool operatorShown = false;
    script.act([&](QObject* w) {
        auto* about = qobject_cast<frmAbout*>(w);
        QVERIFY(about);
        npwp = about->widgets().lblNPWP->text();
        company = about->widgets().lblPerusahaan->text();
        address = about->widgets().lblAlamat->text();
        version = about->widgets().lblVersi->text();
        release = about->widgets().lblRilis->text();
        operatorShown = !about->widgets().lblOperator->isHidden();
    });
    main->mnuAbout_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::Modal);
    QCOMPARE(npwp, line);
    QCOMPARE(company, QStringLiteral("PT CONTOH"));
    QCOMPARE(address, QStringLiteral("JL CONTOH 1"));
    QCOMPARE(version, QStringLiteral("Versi 5.0.0"));
    QVERIFY(release.startsWith(QStringLiteral("Tgl. Rilis ")));
    QCOMPARE(operatorShown, operatorLine);
}

void TestAppWindows::versionHistory()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->show();
    DialogScript script;
    // No history in the program folder: the one shipped with the program.
    QCOMPARE(HelpCommands::versionHistoryFile(), QStringLiteral(":/help/VERSION.TXT"));
    main->mnuHistory_Click();
    QCOMPARE(script.count(), 0);
    QVERIFY(main->historyWindow());
    QVERIFY(main->historyWindow()->history().startsWith(QStringLiteral("Zezaz Kavrindolo - Riwayat Versi\n")));
    QVERIFY(main->historyWindow()->history().contains(QStringLiteral("Versi 5.0.0")));
    main->historyWindow()->close();
    QTRY_VERIFY(!main->historyWindow());

    QFile f(home.file(QStringLiteral("version.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Versi 5.0.0\r\n- Perbaikan \xe9kspor\r\n");
    f.close();
    main->mnuHistory_Click();
    fVersion* history = main->historyWindow();
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QCOMPARE(history->history(), QStringLiteral("Versi 5.0.0\n- Perbaikan \u00e9kspor\n"));
    QVERIFY(!main->widgets().Toolbar1->isEnabled());
    QVERIFY(main->widgets().tbEditing->isEnabled());
    history->widgets().cmdOK->click();
    QTRY_VERIFY(!main->historyWindow());
    QVERIFY(main->widgets().Toolbar1->isEnabled());

    // Two holders of the bar: the history window, then the RKSP window adding
    // a document. The history's "&Tutup" leaves the bar off while the RKSP is
    // being added (its "JKSP" button would open the JKSP window mid-entry);
    // it comes on when the last holder lets go.
    home.addSettingsRow();
    main->mnuHistory_Click();
    QVERIFY(main->historyWindow());
    {
        frmRKSP rksp;
        rksp.findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(int(AddButton)))->click();
        main->historyWindow()->widgets().cmdOK->click();
        QTRY_VERIFY(!main->historyWindow());
        QVERIFY(!main->widgets().Toolbar1->isEnabled());
    }
    QVERIFY(main->widgets().Toolbar1->isEnabled());
}

void TestAppWindows::runTranslator()
{
    TestHome home;
    home.addSettingsRow();
    mdiMain* main = mdiMain::instance();
    DialogScript script;
    // No translator in the folder of setting 13.
    main->mnuRunKORVU_Click();
    QCOMPARE(script.count(), 1);
    const DialogRequest& r = script.last();
    QCOMPARE(r.kind, DialogRequest::MBox);
    QCOMPARE(r.prompt, QStringLiteral("Setting direktori Trenvik salah."));
    QCOMPARE(r.style, 7);
    QCOMPARE(r.icon, 4);
    QCOMPARE(r.title, QStringLiteral("Informasi"));

    const QString folder = home.file(QStringLiteral("Korvu Dir"));
    QVERIFY(QDir().mkpath(folder));
    QFile exe(folder + QStringLiteral("/trenvik"));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.write("#!/bin/sh\npwd > ran.txt\n");
    exe.close();
    exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner);
    WriteSetting(13, folder + QStringLiteral("\\"));
    script.clear();
    main->mnuRunKORVU_Click();
    // A run that ends tells nothing.
    QCOMPARE(script.count(), 0);
    QFile ran(folder + QStringLiteral("/ran.txt"));
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(ran.readAll().trimmed(), QDir(folder).canonicalPath().toLocal8Bit());
    QCOMPARE(QDir::currentPath(), QDir(home.path()).canonicalPath());

    // A program that cannot be started says why.
    exe.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    script.clear();
    main->mnuRunKORVU_Click();
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Trenvik tidak dapat dijalankan.\r\n"))
                 && script.last().prompt.size() > 33,
             qPrintable(script.last().prompt));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(QDir::currentPath(), QDir(home.path()).canonicalPath());

    // With no manual of the transport mark: the guide shipped with the
    // program, in a child window.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '' WHERE code = '003'"));
    LoadConfigMarks();
    script.clear();
    main->mnuUserGuide_Click();
    QCOMPARE(script.count(), 0);
    auto* guide = qobject_cast<QTextBrowser*>(main->userGuideWindow());
    QVERIFY(guide);
    QVERIFY(guide->toPlainText().contains(QStringLiteral("RKSP pertama, langkah demi langkah")));
    QVERIFY(guide->toPlainText().contains(QStringLiteral("Transfer EDI")));
    QVERIFY(ChildFormFrame(guide));
    main->mnuUserGuide_Click();
    QCOMPARE(main->userGuideWindow(), guide);
}

namespace {
// A child window that counts how often it is painted.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        QWidget::paintEvent(e);
    }
};
}

// A child window brought to the front or closed has the whole client area
// painted again, the windows behind it included: nothing of another window
// is left standing inside a frame until the next click.
void TestAppWindows::childWindowsPaintedAgainWhole()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    WindowRegistry& registry = WindowRegistry::instance();
    for (const char* name : {"frmPaintA", "frmPaintB", "frmPaintC"})
        registry.registerWindow(QLatin1String(name), [](QWidget* parent) {
            auto* w = new PaintCounter(parent);
            w->resize(300, 200);
            return w;
        });
    auto* a = static_cast<PaintCounter*>(registry.show(QStringLiteral("frmPaintA"), true));
    auto* b = static_cast<PaintCounter*>(registry.show(QStringLiteral("frmPaintB"), true));
    auto* c = static_cast<PaintCounter*>(registry.show(QStringLiteral("frmPaintC"), true));
    QVERIFY(a && b && c);
    // Overlapping, each partly in view.
    ChildFormFrame(a)->move(0, 0);
    ChildFormFrame(b)->move(60, 60);
    ChildFormFrame(c)->move(120, 120);
    QTest::qWait(50);
    // Bringing A to the front paints B and C again too.
    a->paints = b->paints = c->paints = 0;
    main->mdiArea()->setActiveSubWindow(ChildFormFrame(a));
    QTest::qWait(50);
    QVERIFY(a->paints > 0);
    QVERIFY(b->paints > 0);
    QVERIFY(c->paints > 0);
    // Scrolling the area to a window past its edge paints them all again.
    ChildFormFrame(c)->move(main->mdiArea()->viewport()->width() - 50, 120);
    QTest::qWait(50);
    QVERIFY(main->mdiArea()->horizontalScrollBar()->maximum() > 0);
    a->paints = b->paints = c->paints = 0;
    main->mdiArea()->horizontalScrollBar()->setValue(main->mdiArea()->horizontalScrollBar()->maximum());
    QTest::qWait(50);
    QVERIFY(a->paints > 0);
    QVERIFY(b->paints > 0);
    // Closing A paints what stays.
    b->paints = c->paints = 0;
    a->close();
    QTest::qWait(50);
    QVERIFY(b->paints > 0);
    QVERIFY(c->paints > 0);
    b->close();
    c->close();
    QTest::qWait(10);
}

void TestAppWindows::childWindowsInMdiArea()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    WindowRegistry& registry = WindowRegistry::instance();
    // One window places itself as it loads, one is placed by its opener.
    registry.registerWindow(QStringLiteral("frmChildA"), [](QWidget* parent) {
        auto* w = new RefusingWindow(parent);
        w->resize(400, 300);
        PlaceChildForm(w);
        return w;
    });
    registry.registerWindow(QStringLiteral("frmChildB"), [](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(300, 200);
        return w;
    });
    auto* a = static_cast<RefusingWindow*>(registry.show(QStringLiteral("frmChildA"), false));
    QWidget* b = registry.show(QStringLiteral("frmChildB"), true);
    QVERIFY(a && b);
    QCOMPARE(main->mdiArea()->subWindowList().size(), 2);
    for (QWidget* w : {static_cast<QWidget*>(a), b}) {
        QMdiSubWindow* frame = ChildFormFrame(w);
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), main->mdiArea());
        QVERIFY(!w->isWindow());
        QVERIFY(w->isVisible());
        // The frame holds the window at its size.
        QCOMPARE(frame->size(), w->size().grownBy(frame->contentsMargins()));
        // Centred across the main window, a quarter of the free height less
        // 450 twips down the client area.
        const QSize m = main->frameGeometry().size();
        const QPoint want((m.width() - frame->width()) / 2,
                          int(std::floor((m.height() - frame->height()) / 4.0 - 30)));
        QCOMPARE(frame->pos(), want);
    }
    QCOMPARE(a->size(), QSize(400, 300));

    // The toolbars work on the current child window; a click on the main
    // window's own bars leaves it current and in view.
    QCOMPARE(registry.activeChild(), b);
    const int before = a->activations;
    main->mdiArea()->setActiveSubWindow(ChildFormFrame(a));
    QCOMPARE(registry.activeChild(), static_cast<QWidget*>(a));
    QVERIFY(a->activations > before);
    QTest::mouseClick(main->widgets().Toolbar1, Qt::LeftButton);
    QTest::mouseClick(main->mdiArea()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(registry.activeChild(), static_cast<QWidget*>(a));
    QVERIFY(a->isVisible());

    // A window that refuses to close keeps its frame.
    a->refuse = true;
    QVERIFY(!ChildFormFrame(a)->close());
    QVERIFY(a->isVisible());
    QVERIFY(ChildFormFrame(a)->isVisible());
    // Closed through its frame, it is unloaded with the frame; closed by
    // itself, it takes its frame along.
    a->refuse = false;
    QPointer<QMdiSubWindow> frameA = ChildFormFrame(a);
    QPointer<QWidget> gone = a;
    QVERIFY(frameA->close());
    QPointer<QMdiSubWindow> frameB = ChildFormFrame(b);
    QVERIFY(b->close());
    // The window goes first, its frame after it.
    QTRY_VERIFY(!gone && !frameA && !frameB);
    QVERIFY(main->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!registry.window(QStringLiteral("frmChildA")));

    // A window made a window of its own after it was placed stays in its
    // frame; a borderless window gets a borderless frame.
    registry.registerWindow(QStringLiteral("frmChildC"), [](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->setWindowFlag(Qt::FramelessWindowHint);
        w->resize(250, 150);
        PlaceChildForm(w);
        w->setWindowFlag(Qt::Window);
        return w;
    });
    QWidget* c = registry.show(QStringLiteral("frmChildC"), false);
    QVERIFY(ChildFormFrame(c));
    QVERIFY(!c->isWindow());
    QVERIFY(c->isVisible());
    QVERIFY(ChildFormFrame(c)->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(ChildFormFrame(c)->size(), QSize(250, 150));
    c->close();
    // A window that names its caption's buttons gets only those.
    registry.registerWindow(QStringLiteral("frmChildD"), [](QWidget* parent) {
        auto* w = new QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        w->resize(250, 150);
        return w;
    });
    QWidget* d = registry.show(QStringLiteral("frmChildD"), true);
    QVERIFY(ChildFormFrame(d));
    QVERIFY(ChildFormFrame(d)->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(ChildFormFrame(d)->windowFlags() & Qt::WindowMaximizeButtonHint));
    d->close();

    // Dialogs stay dialogs owned by the main window; without a main window a
    // window stays a window of its own.
    {
        frmAbout about(main);
        QVERIFY(!ChildFormFrame(&about));
        QVERIFY(about.isWindow());
    }
    closeMain();
    QWidget alone;
    alone.resize(200, 100);
    PlaceChildForm(&alone);
    QVERIFY(!ChildFormFrame(&alone));
    QVERIFY(alone.isWindow());
}

namespace {
// A child window with two buttons, "Memo" and "Tutup", which closes it.
QWidget* buttonWindow(const QString& name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* layout = new QVBoxLayout(w);
    for (const char* caption : {"Memo", "Tutup"}) {
        auto* b = new QPushButton(QLatin1String(caption), w);
        b->setObjectName(name + QLatin1String(caption));
        layout->addWidget(b);
        if (QLatin1String(caption) == QLatin1String("Tutup"))
            QObject::connect(b, &QPushButton::clicked, w, &QWidget::close);
    }
    w->resize(300, 160);
    return w;
}

// The child window in front of the main window's client area.
QWidget* front(mdiMain* main)
{
    QMdiSubWindow* frame = main->mdiArea()->currentSubWindow();
    return frame ? frame->widget() : nullptr;
}

// The focus is in the window or on its frame.
bool focusIn(const QWidget* w)
{
    const QWidget* focus = QApplication::focusWidget();
    return w && focus && (focus == ChildFormFrame(w) || w->isAncestorOf(focus) || focus == w);
}
}

// Three child windows, used in another order than they were opened: each
// closed in turn gives the front to the window used before it, shown and
// active with the focus in it, wherever the focus moves as it goes.
void TestAppWindows::closingGivesFrontToWindowUsedBefore()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    QHash<QString, QPointer<QWidget>> w;
    for (const char* n : {"frmFrontA", "frmFrontB", "frmFrontC"}) {
        const QString name = QLatin1String(n);
        registry.registerWindow(name, [name](QWidget* parent) { return buttonWindow(name, parent); });
        w[name] = registry.show(name, true);
        QVERIFY(ChildFormFrame(w[name]));
    }
    auto use = [&](const char* n) {
        const QString name = QLatin1String(n);
        QTest::mouseClick(w[name]->findChild<QPushButton*>(name + QLatin1String("Memo")), Qt::LeftButton);
        QCOMPARE(front(main), w[name].data());
    };
    // Used C, A, B: B closed gives the front to A, though C was opened after B.
    use("frmFrontC");
    use("frmFrontA");
    use("frmFrontB");
    for (const auto& [closed, next] : {std::pair{"frmFrontB", "frmFrontA"}, std::pair{"frmFrontA", "frmFrontC"}}) {
        QVERIFY(focusIn(w[closed]));
        QTest::mouseClick(w[closed]->findChild<QPushButton*>(QLatin1String(closed) + QLatin1String("Tutup")), Qt::LeftButton);
        QTRY_VERIFY(!w[closed]);
        QTRY_COMPARE(front(main), w[next].data());
        QVERIFY(w[next]->isVisible());
        QTRY_VERIFY2(focusIn(w[next]), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
        QCOMPARE(registry.activeChild(), w[next].data());
    }
    w["frmFrontC"]->close();
    QTRY_VERIFY(main->mdiArea()->subWindowList().isEmpty());
}

// A window that closes while another opens in the same step (a menu item
// that opens a window anew in another mode): the window opened stays in
// front, whether it is a new window or the closed one shown again; the window
// used before does not come back over it.
void TestAppWindows::windowOpenedAsAnotherClosesKeepsTheFront()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    QHash<QString, QPointer<QWidget>> w;
    for (const char* n : {"frmAgainA", "frmAgainB", "frmAgainC"}) {
        const QString name = QLatin1String(n);
        registry.registerWindow(name, [name](QWidget* parent) { return buttonWindow(name, parent); });
    }
    for (const char* n : {"frmAgainA", "frmAgainB"}) {
        const QString name = QLatin1String(n);
        w[name] = registry.show(name, true);
        QTest::mouseClick(w[name]->findChild<QPushButton*>(name + QLatin1String("Memo")), Qt::LeftButton);
        QCOMPARE(front(main), w[name].data());
    }
    // B closes and C opens in one step. Under X with a window manager the
    // focus passes from the closed window to the one used before it (A) in
    // between, before C is shown, and A came back over C; the offscreen
    // platform moves the focus nowhere, so it is moved here as X moved it.
    QVERIFY(focusIn(w["frmAgainB"]));
    QVERIFY(registry.unload(QStringLiteral("frmAgainB")));
    w["frmAgainA"]->findChild<QPushButton*>(QStringLiteral("frmAgainAMemo"))->setFocus(Qt::OtherFocusReason);
    w["frmAgainC"] = registry.show(QStringLiteral("frmAgainC"), true);
    QTRY_VERIFY(!w["frmAgainB"]);
    QTest::qWait(50);
    QCOMPARE(front(main), w["frmAgainC"].data());
    QCOMPARE(registry.activeChild(), w["frmAgainC"].data());

    // C closes and opens anew in one step.
    QVERIFY(focusIn(w["frmAgainC"]));
    QVERIFY(registry.unload(QStringLiteral("frmAgainC")));
    w["frmAgainC"] = registry.show(QStringLiteral("frmAgainC"), true);
    QTest::qWait(50);
    QCOMPARE(front(main), w["frmAgainC"].data());
    QCOMPARE(registry.activeChild(), w["frmAgainC"].data());

    for (const char* n : {"frmAgainA", "frmAgainC"})
        w[n]->close();
    QTRY_VERIFY(main->mdiArea()->subWindowList().isEmpty());
}

// The communication run with the RKSP window open behind it, the code-table
// window of the quays closed by Escape before: the boxes of the run are real
// modal windows, and after each the window manager gives the front back to
// the main window. The communication window stays in front through the run
// and after it (the window the toolbar works on), and the closed window
// stays closed.
void TestAppWindows::communicationRunKeepsItsWindowInFront()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerWindow(WindowNames::frmKom, [](QWidget* parent) { return new frmKom(parent); });
    registry.registerWindow(WindowNames::frmKade, [](QWidget* parent) { return new frmKade(parent); });
    registry.registerWindow(QStringLiteral("frmFrontRksp"),
                            [](QWidget* parent) { return buttonWindow(QStringLiteral("frmFrontRksp"), parent); });

    QStringList fronts;
    DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
        QDialog box(main);
        box.setWindowTitle(r.title);
        box.setModal(true);
        QTimer::singleShot(20, &box, [&] {
            fronts << (front(main) ? front(main)->objectName() : QString());
            box.accept();
        });
        box.exec();
        QApplication::setActiveWindow(main);
        if (r.kind == DialogRequest::MBox && r.buttonSet == MBoxButtons::YaTidak)
            return MBoxAnswer::Ya;
        return MsgBoxResult::OK;
    });
    const auto restore = qScopeGuard([] { DialogSeam::setBackend({}); });

    MainMenus::trigger(main, QStringLiteral("mnuKade"));
    QPointer<QWidget> kade = registry.window(WindowNames::frmKade);
    QVERIFY(kade && kade->isVisible());
    QTest::keyClick(kade->focusWidget() ? kade->focusWidget() : kade.data(), Qt::Key_Escape);
    QTRY_VERIFY(!kade);

    QWidget* rksp = registry.show(QStringLiteral("frmFrontRksp"), true);
    QTest::mouseClick(rksp->findChild<QPushButton*>(QStringLiteral("frmFrontRkspMemo")), Qt::LeftButton);
    MainMenus::trigger(main, QStringLiteral("mnuKomunikasi"));
    auto* kom = qobject_cast<frmKom*>(registry.window(WindowNames::frmKom));
    QVERIFY(kom);
    QCOMPARE(front(main), kom);
    QTest::mouseClick(kom->widgets().cmdProses, Qt::LeftButton);
    QVERIFY(fronts.size() >= 2);
    QCOMPARE(fronts, QStringList(fronts.size(), QStringLiteral("frmKom")));
    QVERIFY(kom->isEnabled());
    QTest::qWait(50);
    QCOMPARE(front(main), kom);
    QVERIFY(focusIn(kom));
    QCOMPARE(registry.activeChild(), kom);
    QVERIFY(!registry.window(WindowNames::frmKade));
    for (QWidget* w : main->findChildren<QWidget*>())
        QVERIFY2(!w->isVisible() || !qobject_cast<frmKade*>(w), "a closed window came back");
    kom->close();
    QTRY_COMPARE(front(main), rksp);
    rksp->close();
}

// The upload window opened over the manifest header, a load that fails: the
// entries' window of its own disables the main window, and its closing says
// "Data gagal di load....." in a real box. The upload window stays in front,
// with the focus, where the file can be corrected and sent again.
void TestAppWindows::failedLoadKeepsUploadWindowInFront()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    WriteSetting(17, QStringLiteral("AG1"));
    AppWiring::install();
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    QHash<QString, QPointer<QWidget>> w;
    {
        DialogScript script;
        MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
        w[QStringLiteral("manifest")] = registry.window(WindowNames::frmManifest);
        MainMenus::trigger(main, QStringLiteral("upload_in_satu"));
        // A new manifest from the converted file: the upload window.
        auto* chooser = qobject_cast<frmDepan_bgt*>(registry.window(WindowNames::frmDepan_bgt));
        QVERIFY(chooser);
        QTest::mouseClick(chooser->widgets().cmd_rksp, Qt::LeftButton);
        w[QStringLiteral("upload")] = registry.window(WindowNames::frmDepan);
    }
    QVERIFY(w[QStringLiteral("manifest")] && w[QStringLiteral("upload")]);
    QWidget* upload = w[QStringLiteral("upload")];
    // The clerk works in the upload window.
    QTest::mouseClick(ChildFormFrame(upload), Qt::LeftButton, {}, QPoint(ChildFormFrame(upload)->width() / 2, 8));
    QTRY_COMPARE(front(main), upload);
    QTest::qWait(50);
    QCOMPARE(front(main), upload);
    QStringList said;
    DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
        said << r.prompt;
        QDialog box(main);
        box.setWindowTitle(r.title);
        box.setModal(true);
        box.show();
        QTimer::singleShot(20, &box, &QDialog::accept);
        box.exec();
        return MsgBoxResult::OK;
    });
    const auto restore = qScopeGuard([] { DialogSeam::setBackend({}); });
    QPointer<frm_msg> entries = frm_msg::showEntries({QStringLiteral("Baris 3 : kode kemasan salah")}, QString());
    QVERIFY(QTest::qWaitForWindowActive(entries));
    QVERIFY(!main->isEnabled());
    QTest::keyClick(entries->focusWidget() ? entries->focusWidget() : entries.data(), Qt::Key_Escape);
    QTRY_VERIFY(!entries);
    QCOMPARE(said, QStringList{QStringLiteral("Data gagal di load..... ")});
    QVERIFY(main->isEnabled());
    QApplication::setActiveWindow(main);
    QTRY_VERIFY(QApplication::activeWindow() == main);
    QTest::qWait(50);
    QCOMPARE(front(main), upload);
    QTRY_VERIFY(focusIn(upload));
    QCOMPARE(registry.activeChild(), upload);
    for (const auto& window : std::as_const(w))
        window->close();
    QTRY_VERIFY(main->mdiArea()->subWindowList().isEmpty());
}

// The response window opened over the RKSP window, its notice previewed in
// a window of its own, maximised as the notice's layout asks: both child
// windows stay shown in the main window, in their order, while the preview
// is open, and the response window has the front back when it closes.
void TestAppWindows::previewKeepsChildWindowsShown()
{
    TestHome home;
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    QHash<QString, QPointer<QWidget>> w;
    for (const char* n : {"frmFrontRksp", "frmFrontRespon"}) {
        const QString name = QLatin1String(n);
        registry.registerWindow(name, [name](QWidget* parent) { return buttonWindow(name, parent); });
        w[name] = registry.show(name, true);
        QTest::mouseClick(w[name]->findChild<QPushButton*>(name + QLatin1String("Memo")), Qt::LeftButton);
    }
    QWidget* respon = w[QStringLiteral("frmFrontRespon")];
    QCOMPARE(front(main), respon);
    Report notice(ReportLayout::fromJson(QByteArray(R"({"name": "rptRespon", "title": "Respon BC 1.0", "maximized": true,
        "sections": [{ "name": "Detil", "kind": "detail", "height": 400, "controls": [
          { "type": "field", "name": "txtNo", "field": "no", "width": 1000, "height": 240 } ]}]})")));
    notice.setRows({QVariantMap{{"no", 1}}});
    QPointer<ReportPreview> preview = ReportPreview::showReport(notice, main);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QTest::qWait(50);
    const auto shown = [&] {
        QStringList out;
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList(QMdiArea::StackingOrder))
            if (frame->isVisible() && !frame->isMinimized() && frame->widget() && frame->widget()->isVisible())
                out << frame->widget()->objectName();
        return out;
    };
    QCOMPARE(shown(), (QStringList{QStringLiteral("frmFrontRksp"), QStringLiteral("frmFrontRespon")}));
    QVERIFY(main->isVisible() && !main->isMinimized());
    QCOMPARE(registry.activeChild(), respon);
    preview->close();
    QTRY_VERIFY(!preview);
    QApplication::setActiveWindow(main);
    QTest::qWait(50);
    QCOMPARE(shown(), (QStringList{QStringLiteral("frmFrontRksp"), QStringLiteral("frmFrontRespon")}));
    QTRY_COMPARE(front(main), respon);
    QTRY_VERIFY(focusIn(respon));
    for (const auto& window : std::as_const(w))
        window->close();
    QTRY_VERIFY(main->mdiArea()->subWindowList().isEmpty());
}

QTEST_MAIN(TestAppWindows)
#include "test_app_windows.moc"

// The manifest entry window and a code window share the editing and
// navigation toolbars. Closing the customs offices or a code table window
// while the manifest window is still open leaves it its bars (a manifest
// being entered keeps its "Simpan"), and the header page its "loadrksp",
// which the code tables hide while they are in front.
void TestAppWindows::codeWindowClosedLeavesTheBarsToTheEntryWindow()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    AppWiring::install();
    mdiMain* main = mdiMain::instance();
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    QToolBar* editing = main->widgets().tbEditing;
    QAction* loadRksp = EditMode::instance().button(EditingButton::LoadRksp);
    MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
    QPointer<QWidget> manifest = registry.window(WindowNames::frmManifest);
    QVERIFY(manifest);
    QVERIFY(editing->isVisible() && loadRksp->isVisible());
    for (const char* command : {"mnuKPBC", "mnuPelabuhan"}) {
        MainMenus::trigger(main, QLatin1String(command));
        QPointer<QWidget> code = registry.activeChild();
        QVERIFY(code && code != manifest);
        QTRY_COMPARE(front(main), code.data());
        QVERIFY(editing->isVisible());
        code->close();
        QTRY_VERIFY(!code);
        QTRY_COMPARE(front(main), manifest.data());
        QVERIFY2(editing->isVisible(), command);
        QTRY_VERIFY2(loadRksp->isVisible(), command);
    }
    manifest->close();
    QTRY_VERIFY(!manifest);
    QVERIFY(!editing->isVisible());
}
