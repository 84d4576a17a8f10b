#include "testhome.h"
#include "guitest.h"

#include "app/start/frmuser.h"
#include "app/start/ui_frmuser.h"
#include "app/start/logincheck.h"
#include "common/data/sessioncarryover.h"
#include "app/start/userrules.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/text/shifttext.h"
#include "platform/passwordhash.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

// The user window: its checks, who may do what, and what it stores.
class TestUsers : public WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checks_data();
    void checks();
    void newUserLogsIn();
    void refusedCheckKeepsEditState();
    void answerNoCancels();
    void passwordIsNeverShown();
    void rights();
    void ownPasswordChange();
    void lastUserCannotBeDeleted();
    void duplicateName();
    void agentScope();
    void emptyList();

private:
    void addUser(const QString& name, const QString& password, const QString& code)
    {
        UserRules::addUser(name, password, code);
    }
    void login(const QString& code, const QString& user)
    {
        WriteSetting(17, code);
        SessionCarryOver::instance().userName = user;
    }
    QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QLatin1String(name)); }
    void click(frmUser& w, int index) { w.findChild<QToolButton*>(QStringLiteral("cmdNavigasi_%1").arg(index))->click(); }
    bool enabled(frmUser& w, int index)
    {
        return w.findChild<QToolButton*>(QStringLiteral("cmdNavigasi_%1").arg(index))->isEnabled();
    }
    QVariant stored(const char* column, const QString& name);

    std::unique_ptr<TestHome> home;
};

void TestUsers::init()
{
    WindowTest::init();
    home = std::make_unique<TestHome>();
    home->addSettingsRow(QStringLiteral("AG1"));
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'PT AGEN SATU'), ('AG2', 'PT DUA')"));
    login(QStringLiteral("AG1"), QStringLiteral("MASTER"));
}

void TestUsers::cleanup()
{
    SessionCarryOver::instance().userName.clear();
    home.reset();
}

QVariant TestUsers::stored(const char* column, const QString& name)
{
    return home->scalar(QStringLiteral("SELECT %1 FROM tblUser WHERE myusername = ?").arg(QLatin1String(column)),
                        {ShiftText(name)});
}

void TestUsers::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("all good") << "OPERATOR" << "RAHASIA" << "AG1" << "" << "";
    QTest::newRow("name of blanks") << "      " << "RAHASIA" << "AG1" << "Nama user/pengguna tidak boleh kosong." << "txtUser";
    QTest::newRow("name short") << "ADMIN" << "RAHASIA" << "AG1" << "Nama user/pengguna minimal 6 karakter." << "txtUser";
    QTest::newRow("leading blank counts") << " ADMIN" << "RAHASIA" << "AG1" << "" << "";
    QTest::newRow("no password") << "OPERATOR" << " " << "AG1" << "Password tidak boleh kosong." << "txtPassword";
    QTest::newRow("password short") << "OPERATOR" << "RAHAS" << "AG1" << "Password minimal 6 karakter." << "txtPassword";
    QTest::newRow("no agent") << "OPERATOR" << "RAHASIA" << "  " << "Kode agen sodravemi belum diisi." << "txtKode";
}

void TestUsers::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const auto failure = UserRules::check(name, password, code);
    QCOMPARE(failure ? failure->message : QString(), message);
    QCOMPARE(failure ? failure->focus : QString(), focus);
}

void TestUsers::newUserLogsIn()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    // A user of one agent adds users of the installation's agent, named as the settings name it.
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblNama"))->text(), QStringLiteral("PT CONTOH"));
    QVERIFY(!enabled(w, 9));
    ui.txtUser->setText(QStringLiteral("OPERATOR1"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    click(w, 7);
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(script.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(script.last().buttons, (QStringList{"Ya", "Tidak"}));
    QVERIFY(enabled(w, 9));
    QVERIFY(!enabled(w, 7));
    // The first row of the list is shown again.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));

    const QString hash = stored("mypassword", QStringLiteral("OPERATOR1")).toString();
    QVERIFY(PasswordHash::verify(QStringLiteral("RAHASIA1"), hash));
    QVERIFY(!hash.contains(QStringLiteral("RAHASIA1")));
    QCOMPARE(UnshiftText(stored("kdagen", QStringLiteral("OPERATOR1")).toString()), QStringLiteral("AG1"));
    // As the login finds it.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("OPERATOR1"), QStringLiteral("RAHASIA1")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("OPERATOR1"), QStringLiteral("RAHASIA2")));
}

void TestUsers::refusedCheckKeepsEditState()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    ui.txtUser->setText(QStringLiteral("ABC"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    click(w, 7);
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", "Nama user/pengguna minimal 6 karakter."}));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QVERIFY(enabled(w, 7));
    QCOMPARE(ui.txtUser->text(), QStringLiteral("ABC"));
    QCOMPARE(UserRules::userCount(), 1);
}

void TestUsers::answerNoCancels()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("KEDUAX"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    ui.txtUser->setText(QStringLiteral("OPERATOR1"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    script.answer(1);
    click(w, 7);
    QCOMPARE(UserRules::userCount(), 2);
    QVERIFY(enabled(w, 4));
    QVERIFY(ui.txtUser->isReadOnly());
    // After a cancel the last row is shown.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("KEDUAX"));
}

void TestUsers::passwordIsNeverShown()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    QCOMPARE(ui.txtPassword->text(), QString());
    QCOMPARE(ui.txtPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblNama"))->text(), QStringLiteral("PT AGEN SATU"));
    DialogScript script;
    click(w, 5);
    QCOMPARE(ui.txtPassword->text(), QString());
    QVERIFY(!ui.txtPassword->isReadOnly());
    QVERIFY(ui.txtUser->isReadOnly());
    QVERIFY(ui.txtKode->isReadOnly());
}

void TestUsers::rights()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    // An all-agents user of an installation of agent AG1.
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    click(w, 6);
    QCOMPARE(script.prompts(), (QStringList{"Anda tidak berhak menambahkan data baru.", "Anda tidak berhak menghapus data ini."}));
    QCOMPARE(script.last().icon, 3);
    QCOMPARE(UserRules::userCount(), 2);
    // Another user's password is not his to change.
    click(w, 0);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    script.clear();
    click(w, 5);
    QCOMPARE(script.prompts(), QStringList{"Anda tidak berhak mengubah password user ini."});
    QVERIFY(enabled(w, 4));
    QVERIFY(PasswordHash::verify(QStringLiteral("MASTER1"), stored("mypassword", QStringLiteral("MASTER")).toString()));
}

void TestUsers::ownPasswordChange()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("OPERATOR"), QStringLiteral("LAMA123"), QStringLiteral("QAV"));
    login(QStringLiteral("QAV"), QStringLiteral("OPERATOR"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("OPERATOR"));
    DialogScript script;
    click(w, 5);
    QVERIFY(script.prompts().isEmpty());
    // The length check holds for a new password too.
    ui.txtPassword->setText(QStringLiteral("BARU"));
    click(w, 7);
    QCOMPARE(script.prompts().last(), QStringLiteral("Password minimal 6 karakter."));
    ui.txtPassword->setText(QStringLiteral("BARU123"));
    click(w, 7);
    QCOMPARE(UserRules::userCount(), 2);
    const QString hash = stored("mypassword", QStringLiteral("OPERATOR")).toString();
    QVERIFY(PasswordHash::verify(QStringLiteral("BARU123"), hash));
    QVERIFY(!PasswordHash::verify(QStringLiteral("LAMA123"), hash));
    QVERIFY(LoginCheck::checkUser(QStringLiteral("OPERATOR"), QStringLiteral("BARU123")));

    // A user with the right to add and delete may change the others' passwords.
    addUser(QStringLiteral("KASIR01"), QStringLiteral("LAMA123"), QStringLiteral("AG1"));
    login(QStringLiteral("AG1"), QStringLiteral("MASTER"));
    frmUser admin;
    QCOMPARE(admin.widgets().txtUser->text(), QStringLiteral("KASIR01"));
    script.clear();
    click(admin, 5);
    admin.widgets().txtPassword->setText(QStringLiteral("RESET99"));
    click(admin, 7);
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QVERIFY(LoginCheck::checkUser(QStringLiteral("KASIR01"), QStringLiteral("RESET99")));
}

void TestUsers::lastUserCannotBeDeleted()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    {
        frmUser w;
        DialogScript script;
        click(w, 6);
        QCOMPARE(script.prompts(), QStringList{"User terakhir tidak boleh dihapus."});
        QCOMPARE(UserRules::userCount(), 1);
    }
    addUser(QStringLiteral("OPERATOR"), QStringLiteral("RAHASIA"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("OPERATOR"));
    DialogScript script;
    script.answer(1);  // "Tidak"
    click(w, 6);
    QCOMPARE(UserRules::userCount(), 2);
    click(w, 6);  // "Ya"
    QCOMPARE(script.prompts(), (QStringList{"Anda yakin mau menghapus data ini ?", "Anda yakin mau menghapus data ini ?"}));
    QCOMPARE(UserRules::userCount(), 1);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    QVERIFY(!UserRules::deleteUser(home->scalar(QStringLiteral("SELECT rowid FROM tblUser")).toLongLong()));
}

void TestUsers::duplicateName()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    ui.txtUser->setText(QStringLiteral("MASTER"));
    ui.txtPassword->setText(QStringLiteral("LAINNYA"));
    click(w, 7);
    QCOMPARE(script.prompts().last(), QStringLiteral("Nama user ini sudah ada."));
    QCOMPARE(UserRules::userCount(), 1);
    QVERIFY(enabled(w, 7));
}

void TestUsers::agentScope()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("ORANGDUA"), QStringLiteral("MASTER1"), QStringLiteral("AG2"));
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    QCOMPARE(UserRules::openRows(QStringLiteral("AG1")).RecordCount(), 1);
    QCOMPARE(UserRules::openRows(QStringLiteral("AG2")).RecordCount(), 1);
    QCOMPARE(UserRules::openRows(QStringLiteral("QAV")).RecordCount(), 3);
    // A "QAV" user may give a new user any agent.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, 4);
    QVERIFY(!ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtKode->text(), QString());
    ui.txtUser->setText(QStringLiteral("ORANGTIGA"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA"));
    ui.txtKode->setText(QStringLiteral("ZZ9"));
    click(w, 7);
    QCOMPARE(UnshiftText(stored("kdagen", QStringLiteral("ORANGTIGA")).toString()), QStringLiteral("ZZ9"));
    QVERIFY(ui.txtKode->isReadOnly());
}

void TestUsers::emptyList()
{
    addUser(QStringLiteral("ORANGDUA"), QStringLiteral("MASTER1"), QStringLiteral("AG2"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QString());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblNama"))->text(), QString());
    DialogScript script;
    for (int i = 0; i <= 3; ++i)
        click(w, i);
    click(w, 5);
    QCOMPARE(script.prompts(), QStringList{"Data is empty .. "});
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
}

QTEST_MAIN(TestUsers)
#include "test_users.moc"
