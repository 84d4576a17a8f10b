/*
 * Drives the user window by clicking its buttons and typing in its boxes, then checks what tblUser
 * holds and whether the login accepts it. Each test works on a home of its own that init() sets
 * up, together with a signed-in agent code and user name that decide which users the window lists
 * and what may be done to them. A DialogScript takes the place of the person at the message boxes:
 * it records each prompt and gives queued answers, so an answer or action has to be queued before
 * the click that needs it. Users needed beforehand are stored directly through UserRules, and a
 * test that signs in as someone else does so before it builds its window.
 */
#include "testhome.h"
#include "guitest.h"

#include "app/start/frmuser.h"
#include "app/start/ui_frmuser.h"
#include "app/start/logincheck.h"
#include "common/data/sessioncarryover.h"
#include "app/start/userrules.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/passwordhash.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

using Field = UserRules::Field;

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
    void refusedCheckFocusesItsBox();
    void answerNoCancels();
    void passwordIsNeverShown();
    void rights();
    void ownPasswordChange();
    void lastUserCannotBeDeleted();
    void duplicateName();
    void twinNamesKeepTheirPasswordChange();
    void userReplacedElsewhereIsNotTouched();
    void changeStartsFromTheStoredUser();
    void agentScope();
    void agentCodesStoredWithBlanksOrOtherLetters();
    void agentSearchWritesOnlyItsChoice();
    void emptyList();
    void frameCloseAsksWhileEditing();

private:
    // Stores a user past the window, without its question or messages. It takes a name that is
    // already there, which twinNamesKeepTheirPasswordChange() needs.
    void addUser(const QString& name, const QString& password, const QString& code)
    {
        UserRules::addUser(name, password, code);
    }
    // Sets who is signed in without checking a password or looking for the user in the table:
    // init() signs in MASTER while no user has been added yet.
    void login(const QString& code, const QString& user)
    {
        LogInAs(code);
        SessionCarryOver::instance().userName = user;
    }
    QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QLatin1String(name)); }
    // Goes through the real button, so a disabled one does nothing, just as for the person at the
    // window.
    void click(frmUser& w, UserButton b) { w.button(b)->click(); }
    bool enabled(frmUser& w, UserButton b) { return w.button(b)->isEnabled(); }
    QVariant stored(const char* column, const QString& name);

    // The running test's database and settings; made new in init() and given up in cleanup(), so
    // no test sees another's users.
    std::unique_ptr<TestHome> home;
};

void TestUsers::init()
{
    // Hides the base class's init(), so that one has to be called here by name.
    WindowTest::init();
    home = std::make_unique<TestHome>();
    home->addSettingsRow(QStringLiteral("AG1"));
    // The name given to AG1 here differs from the "PT CONTOH" of the settings, so a test can tell
    // from the label which of the two the window read.
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'PT AGEN SATU'), ('AG2', 'PT DUA')"));
    // The signed-in code equals the installation's, which gives the right to add and delete. Tests
    // that need another right sign in again.
    login(QStringLiteral("AG1"), QStringLiteral("MASTER"));
}

void TestUsers::cleanup()
{
    // The carry-over is one object shared by the whole program and outlives the test, so the name
    // is taken out by hand.
    SessionCarryOver::instance().userName.clear();
    home.reset();
}

QVariant TestUsers::stored(const char* column, const QString& name)
{
    // A column name cannot be bound as a value and is put into the statement itself. The user name
    // is bound, in the shifted form in which the table keeps it; a value read from kdagen comes
    // back shifted too.
    return home->scalar(QStringLiteral("SELECT %1 FROM tblUser WHERE myusername = ?").arg(QLatin1String(column)),
                        {ShiftText(name)});
}

void TestUsers::checks_data()
{
    // An empty message means that the check must pass; the focus column is then filled only
    // because each row needs a value.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");
    QTest::newRow("all good") << "OPERATOR" << "RAHASIA" << "AG1" << "" << Field::User;
    // Six blanks would satisfy the length of 6, yet the name counts as empty: emptiness is judged
    // without the blanks, and before the length.
    QTest::newRow("name of blanks") << "      " << "RAHASIA" << "AG1" << "Nama user/pengguna tidak boleh kosong." << Field::User;
    // Five letters, one short of the limit.
    QTest::newRow("name short") << "ADMIN" << "RAHASIA" << "AG1" << "Nama user/pengguna minimal 6 karakter." << Field::User;
    // The same five letters with a blank before them make 6 and pass, so the length is taken with
    // the blanks in it.
    QTest::newRow("leading blank counts") << " ADMIN" << "RAHASIA" << "AG1" << "" << Field::User;
    // One blank is both empty and too short; the message shows that the empty check comes first.
    QTest::newRow("no password") << "OPERATOR" << " " << "AG1" << "Password tidak boleh kosong." << Field::Password;
    QTest::newRow("password short") << "OPERATOR" << "RAHAS" << "AG1" << "Password minimal 6 karakter." << Field::Password;
    // Name and password are good here, so the agent code alone is refused; blanks do not fill it.
    QTest::newRow("no agent") << "OPERATOR" << "RAHASIA" << "  " << "Kode agen sodravemi belum diisi." << Field::Kode;
}

void TestUsers::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto failure = UserRules::check(name, password, code);
    // A passed check is compared as an empty message, so a check that passes or fails against its
    // row shows up here, before the focus is looked at.
    QCOMPARE(failure ? failure->message : QString(), message);
    if (failure)
        QCOMPARE(failure->focus, focus);
}

// A refused check says why and puts the focus in the box it names.
void TestUsers::refusedCheckFocusesItsBox()
{
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    // A "QAV" user types the agent code himself.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    // One refusal: the values typed, the message and icon expected, and the box that must get the
    // focus.
    struct Case
    {
        QString name, password, code, message;
        int icon;
        QLineEdit* Ui::frmUser::* box;  // the box that gets the focus
    };
    // Each case spoils one value and leaves the other two good: a name of 3 letters, a password of
    // 5, an empty agent code. The refusal can then come from that value only.
    const Case cases[] = {
        {"ABC", "RAHASIA1", "AG1", "Nama user/pengguna minimal 6 karakter.", 4, &Ui::frmUser::txtUser},
        {"OPERATOR", "RAHAS", "AG1", "Password minimal 6 karakter.", 4, &Ui::frmUser::txtPassword},
        {"OPERATOR", "RAHASIA1", "", "Kode agen sodravemi belum diisi.", 3, &Ui::frmUser::txtKode},
    };
    for (const Case& c : cases) {
        // A new window for each case, so the focus and texts of the last refusal do not carry
        // over.
        frmUser w;
        const auto& ui = w.widgets();
        w.show();
        // The application has a focus widget only while one of its windows is active, so the focus
        // checks below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DialogScript script;
        click(w, UserButton::Add);
        ui.txtUser->setText(c.name);
        ui.txtPassword->setText(c.password);
        ui.txtKode->setText(c.code);
        // The case holds a pointer to a member, not a box, since the window did not exist yet when
        // the table was built. Here it is resolved in this window.
        QLineEdit* expected = ui.*c.box;
        // The focus starts in another box than the one refused.
        (expected == ui.txtUser ? ui.txtPassword : ui.txtUser)->setFocus();
        click(w, UserButton::Save);
        // The save's own question comes before the refusal, hence the last prompt.
        QCOMPARE(script.prompts().last(), c.message);
        QCOMPARE(script.last().icon, c.icon);
        QCOMPARE(QApplication::focusWidget(), expected);
        // Save still enabled shows that the window stays in editing, ready for a corrected value.
        QVERIFY(enabled(w, UserButton::Save));
    }
}

// Adds a user through the window and follows him into the table and through the login, so that
// what the window stores is also what the login reads.
void TestUsers::newUserLogsIn()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    // A user of one agent adds users of the installation's agent, named as the settings name it.
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(ui.lblNama->text(), QStringLiteral("PT CONTOH"));
    // Close is off while a user is being added and comes back after the save, which is checked
    // below.
    QVERIFY(!enabled(w, UserButton::Close));
    ui.txtUser->setText(QStringLiteral("OPERATOR1"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    click(w, UserButton::Save);
    // No answer was queued, and the script answered with "Ya": the save went through with this one
    // prompt.
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(script.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(script.last().buttons, (QStringList{"Ya", "Tidak"}));
    QVERIFY(enabled(w, UserButton::Close));
    QVERIFY(!enabled(w, UserButton::Save));
    // The first row of the list is shown again.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));

    const QString hash = stored("mypassword", QStringLiteral("OPERATOR1")).toString();
    QVERIFY(PasswordHash::verify(QStringLiteral("RAHASIA1"), hash));
    // The typed password must not stand in the stored value, not even as a part of it.
    QVERIFY(!hash.contains(QStringLiteral("RAHASIA1")));
    // The agent code is stored shifted and can be read back, unlike the password, which can only
    // be verified against its hash.
    QCOMPARE(UnshiftText(stored("kdagen", QStringLiteral("OPERATOR1")).toString()), QStringLiteral("AG1"));
    // As the login finds it.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("OPERATOR1"), QStringLiteral("RAHASIA1")));
    // The counterpart with one character changed: without it, a login that took any password for a
    // known name would pass too.
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("OPERATOR1"), QStringLiteral("RAHASIA2")));
}

void TestUsers::refusedCheckKeepsEditState()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    ui.txtUser->setText(QStringLiteral("ABC"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    click(w, UserButton::Save);
    // The question comes first and the checks run after "Ya", so a refused save shows two prompts
    // in this order.
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", "Nama user/pengguna minimal 6 karakter."}));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QVERIFY(enabled(w, UserButton::Save));
    QCOMPARE(ui.txtUser->text(), QStringLiteral("ABC"));
    // Only MASTER, stored at the start, is there: the refused user was not written.
    QCOMPARE(UserRules::userCount(), 1);
}

void TestUsers::answerNoCancels()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    // A second user makes the first and the last row differ; with MASTER alone, the text checked
    // at the end would prove nothing.
    addUser(QStringLiteral("KEDUAX"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    ui.txtUser->setText(QStringLiteral("OPERATOR1"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA1"));
    // Answers go by button position, so 1 is "Tidak". Here it drops the new user instead of
    // returning to the boxes, unlike a refused check.
    script.answer(1);
    click(w, UserButton::Save);
    QCOMPARE(UserRules::userCount(), 2);
    QVERIFY(enabled(w, UserButton::Add));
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
    // The box is empty although the user has a password.
    QCOMPARE(ui.txtPassword->text(), QString());
    QCOMPARE(ui.txtPassword->echoMode(), QLineEdit::Password);
    // While browsing, the label takes the agent's name from tblShipping; newUserLogsIn() shows it
    // taken from the settings while adding.
    QCOMPARE(ui.lblNama->text(), QStringLiteral("PT AGEN SATU"));
    DialogScript script;
    click(w, UserButton::Edit);
    // Editing does not fill the password box either. Only that box opens for typing; the name and
    // the agent code stay closed.
    QCOMPARE(ui.txtPassword->text(), QString());
    QVERIFY(!ui.txtPassword->isReadOnly());
    QVERIFY(ui.txtUser->isReadOnly());
    QVERIFY(ui.txtKode->isReadOnly());
}

void TestUsers::rights()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    // This user sees every agent's users but is not of the installation's agent, so he may neither
    // add nor delete.
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    // An all-agents user of an installation of agent AG1.
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    click(w, UserButton::Delete);
    // The refusals are the only prompts: the right is checked before "Hapus" would ask its
    // question.
    QCOMPARE(script.prompts(), (QStringList{"Anda tidak berhak menambahkan data baru.", "Anda tidak berhak menghapus data ini."}));
    QCOMPARE(script.last().icon, 3);
    QCOMPARE(UserRules::userCount(), 2);
    // Another user's password is not his to change.
    click(w, UserButton::First);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    // Empties the record, so that the next comparison sees only what the click on Edit brings up.
    script.clear();
    click(w, UserButton::Edit);
    QCOMPARE(script.prompts(), QStringList{"Anda tidak berhak mengubah password user ini."});
    // Add is still enabled, so the refused Edit did not put the window into editing.
    QVERIFY(enabled(w, UserButton::Add));
    QVERIFY(PasswordHash::verify(QStringLiteral("MASTER1"), stored("mypassword", QStringLiteral("MASTER")).toString()));
}

void TestUsers::ownPasswordChange()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("OPERATOR"), QStringLiteral("LAMA123"), QStringLiteral("QAV"));
    // Signed in as the user whose password is changed. In rights() the same agent code may not
    // change someone else's, so it is the name that makes the difference here.
    login(QStringLiteral("QAV"), QStringLiteral("OPERATOR"));
    frmUser w;
    const auto& ui = w.widgets();
    // The window opens on the last user of its list, which is why the user to be shown is added
    // last in these tests.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("OPERATOR"));
    DialogScript script;
    click(w, UserButton::Edit);
    QVERIFY(script.prompts().isEmpty());
    // The length check holds for a new password too.
    ui.txtPassword->setText(QStringLiteral("BARU"));
    click(w, UserButton::Save);
    // "BARU" has 4 characters. The window stays in editing after the refusal, so the next text is
    // saved without another click on Edit.
    QCOMPARE(script.prompts().last(), QStringLiteral("Password minimal 6 karakter."));
    ui.txtPassword->setText(QStringLiteral("BARU123"));
    click(w, UserButton::Save);
    QCOMPARE(UserRules::userCount(), 2);
    const QString hash = stored("mypassword", QStringLiteral("OPERATOR")).toString();
    QVERIFY(PasswordHash::verify(QStringLiteral("BARU123"), hash));
    // The old password must stop working, not just the new one start.
    QVERIFY(!PasswordHash::verify(QStringLiteral("LAMA123"), hash));
    QVERIFY(LoginCheck::checkUser(QStringLiteral("OPERATOR"), QStringLiteral("BARU123")));

    // A user with the right to add and delete may change the others' passwords.
    addUser(QStringLiteral("KASIR01"), QStringLiteral("LAMA123"), QStringLiteral("AG1"));
    login(QStringLiteral("AG1"), QStringLiteral("MASTER"));
    // A second window, built after the new login. Its list is agent AG1's, so it opens on KASIR01.
    frmUser admin;
    QCOMPARE(admin.widgets().txtUser->text(), QStringLiteral("KASIR01"));
    script.clear();
    click(admin, UserButton::Edit);
    admin.widgets().txtPassword->setText(QStringLiteral("RESET99"));
    click(admin, UserButton::Save);
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QVERIFY(LoginCheck::checkUser(QStringLiteral("KASIR01"), QStringLiteral("RESET99")));
}

void TestUsers::lastUserCannotBeDeleted()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    {
        frmUser w;
        DialogScript script;
        // With one user left the refusal comes at once, without the question whether to delete.
        click(w, UserButton::Delete);
        QCOMPARE(script.prompts(), QStringList{"User terakhir tidak boleh dihapus."});
        QCOMPARE(UserRules::userCount(), 1);
    }
    addUser(QStringLiteral("OPERATOR"), QStringLiteral("RAHASIA"), QStringLiteral("AG1"));
    // Built after the second user was stored, so that its list holds both.
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("OPERATOR"));
    DialogScript script;
    script.answer(1);  // "Tidak"
    click(w, UserButton::Delete);
    QCOMPARE(UserRules::userCount(), 2);
    // With nothing queued the script takes "Ya", although Enter would answer this question with
    // "Tidak". The script does not follow the Enter answer, so a test that wants "Tidak" must
    // queue it.
    click(w, UserButton::Delete);  // "Ya"
    QCOMPARE(script.prompts(), (QStringList{"Anda yakin mau menghapus data ini ?", "Anda yakin mau menghapus data ini ?"}));
    QCOMPARE(UserRules::userCount(), 1);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    // The rule also holds below the window: deleteUser() itself refuses the last row. One user is
    // left, so the query can only give his.
    QVERIFY(!UserRules::deleteUser(home->scalar(QStringLiteral("SELECT rowid FROM tblUser")).toLongLong()));
}

void TestUsers::duplicateName()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    ui.txtUser->setText(QStringLiteral("MASTER"));
    ui.txtPassword->setText(QStringLiteral("LAINNYA"));
    // The name is taken, and the window keeps the typed user in editing; the second part of the
    // test goes on from there.
    click(w, UserButton::Save);
    QCOMPARE(script.prompts().last(), QStringLiteral("Nama user ini sudah ada."));
    QCOMPARE(UserRules::userCount(), 1);
    QVERIFY(enabled(w, UserButton::Save));

    // The name taken in a second user window while the save's question is open.
    frmUser other;
    ui.txtUser->setText(QStringLiteral("KASIR01"));
    script.clear();
    // Runs while the first window's question is still open. The second window asks its own
    // question inside it and is answered first, so its user is stored before the first save goes
    // on.
    script.meanwhile([&] {
        click(other, UserButton::Add);
        other.widgets().txtUser->setText(QStringLiteral("KASIR01"));
        other.widgets().txtPassword->setText(QStringLiteral("KASIR11"));
        click(other, UserButton::Save);
    });
    click(w, UserButton::Save);
    // The name was free when Save was clicked. The refusal shows that it is looked up after the
    // question is answered, so moving that check before the question would break this.
    QCOMPARE(script.prompts().last(), QStringLiteral("Nama user ini sudah ada."));
    QCOMPARE(UserRules::userCount(), 2);
    // The password is the second window's; the "LAINNYA" still typed in the first one was not
    // stored.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("KASIR01"), QStringLiteral("KASIR11")));
}

// Two users of one name (an older database held them): "Ubah" changes the
// shown one's password, and only that row; the name cannot be edited there.
void TestUsers::twinNamesKeepTheirPasswordChange()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("MASTER"), QStringLiteral("KEDUA22"), QStringLiteral("AG1"));
    frmUser w;
    DialogScript script;
    // The window opens on the last row, so the second of the two users is the one changed.
    click(w, UserButton::Edit);
    w.widgets().txtPassword->setText(QStringLiteral("BARU123"));
    click(w, UserButton::Save);
    // No message about a name already taken, although the name is there twice: that refusal must
    // not stop a change of password.
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QVERIFY(!enabled(w, UserButton::Save));
    // In row order, so that the first hash belongs to the user added first. A lookup by name could
    // not tell the two apart.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT mypassword FROM tblUser ORDER BY rowid"));
    QStringList hashes;
    while (q.next())
        hashes << q.value(0).toString();
    QCOMPARE(hashes.size(), 2);
    // The first user's password still verifies; a change written by name instead of by row would
    // have replaced it as well.
    QVERIFY(PasswordHash::verify(QStringLiteral("MASTER1"), hashes[0]));
    QVERIFY(PasswordHash::verify(QStringLiteral("BARU123"), hashes[1]));
}

// The shown user deleted in another window and another user added there,
// which takes the freed row number: "Ubah" + "Simpan" and "Hapus" refuse,
// and neither the new user's password nor the user himself is touched.
void TestUsers::userReplacedElsewhereIsNotTouched()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("KASIR01"), QStringLiteral("KASIR11"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("KASIR01"));
    // Deletes one user and adds another with the password GUDANG11. The last check makes sure that
    // he got the freed row number; without that the test would pass even if the window compared
    // row numbers alone.
    const auto replace = [this](const QString& gone, const QString& next) {
        const QVariant row = home->scalar(QStringLiteral("SELECT rowid FROM tblUser WHERE myusername = ?"), {ShiftText(gone)});
        QVERIFY(UserRules::deleteUser(row.toLongLong()));
        addUser(next, QStringLiteral("GUDANG11"), QStringLiteral("AG1"));
        QCOMPARE(home->scalar(QStringLiteral("SELECT rowid FROM tblUser WHERE myusername = ?"), {ShiftText(next)}), row);
    };
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; ubah lagi bila perlu.");

    DialogScript script;
    click(w, UserButton::Edit);
    ui.txtPassword->setText(QStringLiteral("BARU123"));
    // Replaced while the save's question is open.
    script.meanwhile([&] { replace(QStringLiteral("KASIR01"), QStringLiteral("GUDANG01")); });
    // The user is exchanged between the click and the write, so what the window read before its
    // question is out of date when it saves.
    click(w, UserButton::Save);
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", changed}));
    // The new user's own password still opens the login, so "BARU123" was not written to the row
    // he took over.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("GUDANG01"), QStringLiteral("GUDANG11")));
    QVERIFY(!enabled(w, UserButton::Save));
    // After the refusal the window has left editing and shows what the row holds now.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("GUDANG01"));

    // The question of "Hapus" answered after the shown user was replaced.
    script.meanwhile([&] { replace(QStringLiteral("GUDANG01"), QStringLiteral("GUDANG02")); });
    click(w, UserButton::Delete);
    // The script was not cleared, so the two prompts of the save are skipped.
    QCOMPARE(script.prompts().mid(2),
             (QStringList{"Anda yakin mau menghapus data ini ?",
                          "Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                          "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu."}));
    QVERIFY(LoginCheck::checkUser(QStringLiteral("GUDANG02"), QStringLiteral("GUDANG11")));
    // MASTER and GUDANG02: the delete confirmed for GUDANG01 took away nobody.
    QCOMPARE(UserRules::userCount(), 2);
}

// "Ubah" after the shown user was replaced in another window (a user that
// took his row number) shows the user stored now before the new password is
// typed, and changes his; a user deleted meanwhile is refused and the
// window shows the last user.
void TestUsers::changeStartsFromTheStoredUser()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("KASIR01"), QStringLiteral("KASIR11"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QStringLiteral("KASIR01"));
    const QVariant row = home->scalar(QStringLiteral("SELECT rowid FROM tblUser WHERE myusername = ?"), {ShiftText("KASIR01")});
    // Exchanged while the window is only browsing: it still shows KASIR01 when Edit is clicked.
    QVERIFY(UserRules::deleteUser(row.toLongLong()));
    addUser(QStringLiteral("GUDANG01"), QStringLiteral("GUDANG11"), QStringLiteral("AG1"));
    // The same row number again, so the window can notice the exchange only by reading the user
    // anew.
    QCOMPARE(home->scalar(QStringLiteral("SELECT rowid FROM tblUser WHERE myusername = ?"), {ShiftText("GUDANG01")}), row);

    DialogScript script;
    // Edit reads the row before it opens the password box, so the person sees whose password he is
    // about to type.
    click(w, UserButton::Edit);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("GUDANG01"));
    QVERIFY(enabled(w, UserButton::Save));
    ui.txtPassword->setText(QStringLiteral("BARU123"));
    click(w, UserButton::Save);
    // No message about a change elsewhere: the save compares with what Edit showed, and that was
    // already the new user.
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QVERIFY(LoginCheck::checkUser(QStringLiteral("GUDANG01"), QStringLiteral("BARU123")));

    click(w, UserButton::Last);
    QCOMPARE(ui.txtUser->text(), QStringLiteral("GUDANG01"));
    // Deleted straight in the table, behind the window's back; no one takes the row number this
    // time.
    home->exec(QStringLiteral("DELETE FROM tblUser WHERE myusername = ?"), {ShiftText("GUDANG01")});
    script.clear();
    click(w, UserButton::Edit);
    QCOMPARE(script.prompts(), QStringList{"Data ini sudah tidak ada lagi."});
    QVERIFY(!enabled(w, UserButton::Save));
    // The window falls back to the last user still stored and stays out of editing.
    QCOMPARE(ui.txtUser->text(), QStringLiteral("MASTER"));
    QVERIFY(LoginCheck::checkUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1")));
}

void TestUsers::agentScope()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("ORANGDUA"), QStringLiteral("MASTER1"), QStringLiteral("AG2"));
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    // One user for each agent, and all three for "QAV", including the all-agents user himself.
    QCOMPARE(UserRules::openRows(QStringLiteral("AG1")).RecordCount(), 1);
    QCOMPARE(UserRules::openRows(QStringLiteral("AG2")).RecordCount(), 1);
    QCOMPARE(UserRules::openRows(QStringLiteral("QAV")).RecordCount(), 3);
    // A "QAV" user may give a new user any agent.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    QVERIFY(!ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtKode->text(), QString());
    ui.txtUser->setText(QStringLiteral("ORANGTIGA"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA"));
    // Not one of the agents that init() stores: a code typed here is saved without having to be in
    // that list.
    ui.txtKode->setText(QStringLiteral("ZZ9"));
    click(w, UserButton::Save);
    QCOMPARE(UnshiftText(stored("kdagen", QStringLiteral("ORANGTIGA")).toString()), QStringLiteral("ZZ9"));
    QVERIFY(ui.txtKode->isReadOnly());
}

// A user's agent code, the logged-in code and the installation's code that
// another installation stored with blanks around them or in other letters
// name the agent: the agent's users are his to see, the rights of the
// installation's own agent hold, and a new user gets the installation's
// code whole. "QAV" stored with blanks is still the all-agents user; user
// names and passwords stay as exact as the login takes them.
void TestUsers::agentCodesStoredWithBlanksOrOtherLetters()
{
    // Three spellings of AG1 and one AG12. The last begins with the same letters and must stay
    // out, so codes have to be compared whole.
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    addUser(QStringLiteral("KASIR01"), QStringLiteral("MASTER1"), QStringLiteral(" AG1"));
    addUser(QStringLiteral("KASIR02"), QStringLiteral("MASTER1"), QStringLiteral("ag1"));
    addUser(QStringLiteral("LAINNYA"), QStringLiteral("MASTER1"), QStringLiteral("AG12"));
    // Each spelling of the code asked for finds the same three users, so blanks and letter case
    // are evened out on both sides.
    for (const QString& code : {QStringLiteral("AG1"), QStringLiteral("AG1 "), QStringLiteral(" ag1")})
        QCOMPARE(UserRules::openRows(code).RecordCount(), 3);
    QCOMPARE(UserRules::openRows(QStringLiteral(" QAV ")).RecordCount(), 4);
    QVERIFY(UserRules::mayAddOrDelete(QStringLiteral(" AG1"), QStringLiteral("ag1 ")));
    QVERIFY(!UserRules::mayAddOrDelete(QStringLiteral("AG1"), QStringLiteral("AG12")));
    QVERIFY(UserRules::mayAddOrDelete(QStringLiteral("QAV"), QStringLiteral(" QAV")));
    // An agent coded "qav" is no all-agents user: he adds no users of an
    // all-agents installation, who would see every agent.
    QVERIFY(!UserRules::mayAddOrDelete(QStringLiteral("QAV"), QStringLiteral("qav")));
    QVERIFY(!UserRules::mayAddOrDelete(QStringLiteral("qav"), QStringLiteral("QAV")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("kasir01"), QStringLiteral("MASTER1")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("KASIR01 "), QStringLiteral("MASTER1")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("KASIR01"), QStringLiteral("master1")));

    // The blank now stands in the installation's own code. Add must still be allowed, and the box
    // must show the code without it.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = ' AG1'"));
    login(QStringLiteral("AG1"), QStringLiteral("MASTER"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    QVERIFY(script.prompts().isEmpty());
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QVERIFY(ui.txtKode->isReadOnly());
    // Ends the adding in this window before the installation's code is changed under it.
    click(w, UserButton::Cancel);
    // The all-agents login stored with blanks types its users' codes.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    login(QStringLiteral(" QAV "), QStringLiteral("MASTER"));
    frmUser all;
    click(all, UserButton::Add);
    QVERIFY(!all.widgets().txtKode->isReadOnly());
    QCOMPARE(all.widgets().txtKode->text(), QString());
}

// Escape in the agent box opens the agents search: only an agent chosen in
// it is written. An earlier search (of ports here) is never taken for it.
void TestUsers::agentSearchWritesOnlyItsChoice()
{
    addUser(QStringLiteral("SUPERVISOR"), QStringLiteral("MASTER1"), QStringLiteral("QAV"));
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    login(QStringLiteral("QAV"), QStringLiteral("SUPERVISOR"));
    DialogScript script;
    // Makes an action for the search window: type the text, Return in the box to search, Return in
    // the list to take the row. The text is captured by value, because the action runs long after
    // this call has returned.
    auto choose = [](const QString& data) {
        return [data](QObject* window) {
            // Fails when some other window has opened in place of the search.
            auto* search = qobject_cast<frmCariData*>(window);
            QVERIFY(search);
            search->widgets().txtData->setText(data);
            QTest::keyClick(search->widgets().txtData, Qt::Key_Return);
            QTest::keyClick(search->widgets().lvData, Qt::Key_Return);
        };
    };
    // Queued before the search is opened, since the call below does not return until the search
    // has been dealt with.
    script.act(choose(QStringLiteral("BALIKPAPAN")));
    QVERIFY(ShowCariData(0));

    frmUser w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    click(w, UserButton::Add);
    ui.txtUser->setText(QStringLiteral("ORANGTIGA"));
    ui.txtPassword->setText(QStringLiteral("RAHASIA"));
    ui.txtKode->setFocus();
    // Leaves the search without a choice. The port chosen before must not turn up in the agent
    // box, which is checked to be still empty.
    script.act([](QObject* window) { qobject_cast<QDialog*>(window)->reject(); });
    QTest::keyClick(ui.txtKode, Qt::Key_Escape);
    QCOMPARE(ui.txtKode->text(), QString());
    script.act(choose(QStringLiteral("AG2")));
    QTest::keyClick(ui.txtKode, Qt::Key_Escape);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    QCOMPARE(ui.lblNama->text(), QStringLiteral("PT DUA"));
    // Left again without a choice, this time with a code in the box: the earlier choice has to
    // stay.
    script.act([](QObject* window) { qobject_cast<QDialog*>(window)->reject(); });
    QTest::keyClick(ui.txtKode, Qt::Key_Escape);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    script.answer(0);
    click(w, UserButton::Save);
    QCOMPARE(UnshiftText(stored("kdagen", QStringLiteral("ORANGTIGA")).toString()), QStringLiteral("AG2"));
    // Nothing queued is left over, so each Escape really opened a search. Without this, the checks
    // that the box stayed unchanged would also pass if none had opened.
    QCOMPARE(script.pending(), 0);
}

void TestUsers::emptyList()
{
    // The table is not empty, but its one user belongs to AG2 and the login is for AG1, so the
    // window's list is.
    addUser(QStringLiteral("ORANGDUA"), QStringLiteral("MASTER1"), QStringLiteral("AG2"));
    frmUser w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtUser->text(), QString());
    QCOMPARE(ui.lblNama->text(), QString());
    DialogScript script;
    // Moving about in an empty list must do nothing and say nothing: the one prompt found below
    // comes from Edit.
    for (UserButton b : {UserButton::First, UserButton::Previous, UserButton::Next, UserButton::Last})
        click(w, b);
    click(w, UserButton::Edit);
    QCOMPARE(script.prompts(), QStringList{"Data is empty .. "});
    // This message comes through the platform box, not through the program's own message box.
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
}

// "Keluar" is off while a user is being added, but the window's frame can
// still close it: it asks before the typed user goes ("Tidak" on Enter keeps
// it); browsing, it closes unasked.
void TestUsers::frameCloseAsksWhileEditing()
{
    addUser(QStringLiteral("MASTER"), QStringLiteral("MASTER1"), QStringLiteral("AG1"));
    frmUser w;
    const auto& ui = w.widgets();
    DialogScript script;
    click(w, UserButton::Add);
    ui.txtUser->setText(QStringLiteral("OPERATOR1"));
    script.answer(int(MBoxAnswer::Tidak));
    // close() returns false when the window refuses to close, which is what the answer "Tidak" has
    // to bring about.
    QVERIFY(!w.close());
    QCOMPARE(script.prompts(), QStringList{"Data belum disimpan.\r\nTutup tanpa menyimpan ?"});
    // The default button is a position, so it is looked up among the captions the box was shown
    // with.
    QCOMPARE(script.last().buttons.value(script.last().defaultButton), QStringLiteral("Tidak"));
    QCOMPARE(ui.txtUser->text(), QStringLiteral("OPERATOR1"));
    script.answer(int(MBoxAnswer::Ya));
    QVERIFY(w.close());
    // Closing with "Ya" drops the typed user; only MASTER is stored.
    QCOMPARE(UserRules::userCount(), 1);
    script.clear();
    // The window object still exists after being closed, and editing has ended, so this second
    // close must ask nothing.
    QVERIFY(w.close());
    QCOMPARE(script.count(), 0);
}

// These tests show real windows and use keyboard focus, so they need the full GUI application.
QTEST_MAIN(TestUsers)
#include "test_users.moc"
