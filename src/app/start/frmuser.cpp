/*
 * Shows the stored users one at a time and lets the clerk add one, change a password or delete
 * one. Toolbar clicks go through cmdNavigasi_Click, which tells the KavErrors its handlers let
 * through. m_rows holds the rows and the current position, and m_pending says whether an entry is
 * under way; SetUserLocks is switched together with it, so moving about and saving exclude each
 * other. AddUser and EditUser start an entry, SaveCurrentEditing or CancelUserEdit ends it. Rows
 * are read again around changes, because other windows may write the same users.
 */
#include "app/start/frmuser.h"
#include "ui_frmuser.h"

#include "shell/maintoolbar.h"
#include "common/dialogs/fieldrules.h"
#include "common/data/sessioncarryover.h"
#include "app/start/userrules.h"
#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>

namespace {
// Indexed by int(UserButton), as m_bar is, so the order here has to follow the values of that
// enum.
const char* const kPictures[] = {"Top", "Previous", "Next", "Bottom", "New", "Edit", "Delete", "Save", "Undo", "close"};

void inform(const QString& text, int icon) { ShowMBox(text, MBoxStyle::System, MBoxButtons::OK, icon, QStringLiteral("Informasi")); }

// Upper-cases a box as it is typed, the caret put at the end.
void upperAsTyped(QLineEdit* box)
{
    // textEdited is raised by the user's editing and not by setText, so writing the upper-cased
    // text back does not call this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text)
            box->setText(upper);
        box->setCursorPosition(int(box->text().size()));
    });
}
}

frmUser::frmUser(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmUser>())
{
    ui->setupUi(this);
    LimitTypingOnlyIn(this);
    setWindowFlag(Qt::Window);
    // button() looks a tool button up here by int(UserButton). A button put in another place would
    // get the wrong picture, action and lock.
    m_bar = {ui->cmdNavigasi_0, ui->cmdNavigasi_1, ui->cmdNavigasi_2, ui->cmdNavigasi_3, ui->cmdNavigasi_4,
             ui->cmdNavigasi_5, ui->cmdNavigasi_6, ui->cmdNavigasi_7, ui->cmdNavigasi_8, ui->cmdNavigasi_9};
    for (UserButton b : {UserButton::First, UserButton::Previous, UserButton::Next, UserButton::Last, UserButton::Add,
                         UserButton::Edit, UserButton::Delete, UserButton::Save, UserButton::Cancel, UserButton::Close}) {
        button(b)->setIcon(MainToolbar::picture(QLatin1String(kPictures[int(b)])));
        button(b)->setIconSize(QSize(24, 24));
        // b is captured by value, since the loop variable is gone by the time a button is clicked.
        connect(button(b), &QToolButton::clicked, this, [this, b] { cmdNavigasi_Click(b); });
    }
    for (QLineEdit* box : {ui->txtUser, ui->txtPassword, ui->txtKode}) {
        InstallSelectAllOnFocus(box);
        upperAsTyped(box);
    }
    for (QLineEdit* box : {ui->txtUser, ui->txtPassword})
        connect(box, &QLineEdit::editingFinished, box, [box] { box->setText(box->text().toUpper()); });
    // Fetches the agent's name once the code is complete, on Enter or on leaving the box. The
    // read-only test keeps a mere pass through the locked box from starting a lookup.
    connect(ui->txtKode, &QLineEdit::editingFinished, this, [this] {
        if (!ui->txtKode->isReadOnly() && !ui->txtKode->text().isEmpty()) {
            try {
                ui->lblNama->setText(UserRules::agentName(ui->txtKode->text()));
            } catch (const KavError& e) {
                ShowErrorMessage(e);
            }
        }
    });

    // The agent code is fetched first because both SetUserLocks and ReadRows work from it.
    // ShowUserRow comes before the move to the last user because navigate does nothing without
    // rows, and the boxes would then keep their design texts.
    try {
        m_loggedCode = LoggedInAgent();
        SetUserLocks(true);
        ReadRows();
        ShowUserRow();
        navigate(UserButton::Last);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmUser::~frmUser() = default;

QToolButton* frmUser::button(UserButton b) const { return m_bar[int(b)]; }

// Replaces the whole row set, so the earlier position no longer counts. Callers follow it with
// FindValue, navigate or ShowUserRow to bring the boxes back in step with m_rows.
void frmUser::ReadRows() { m_rows = UserRules::openRows(m_loggedCode); }

// The boxes are cleared before the position is tested, so an empty set or a position off either
// end leaves them blank instead of showing the previous user.
void frmUser::ShowUserRow()
{
    ui->txtUser->clear();
    ui->txtPassword->clear();
    ui->txtKode->clear();
    ui->lblNama->clear();
    if (m_rows.BOF() || m_rows.EOF_())
        return;
    // The password is kept only as a hash: there is nothing to show.
    ui->txtUser->setText(UserRules::storedName(m_rows.value(QStringLiteral("myusername"))));
    ui->txtKode->setText(UserRules::storedAgent(m_rows.value(QStringLiteral("kdagen"))));
    if (!ui->txtKode->text().isEmpty())
        ui->lblNama->setText(UserRules::agentName(ui->txtKode->text()));
}

// True is for looking, false for entering: Save and Cancel are enabled exactly when the other
// eight buttons are not. The code box follows only when the logged-in user stands for all agents;
// for others its state is left as it was.
void frmUser::SetUserLocks(bool locked)
{
    ui->txtUser->setReadOnly(locked);
    ui->txtPassword->setReadOnly(locked);
    if (UserRules::isAllAgents(m_loggedCode))
        ui->txtKode->setReadOnly(locked);
    for (UserButton b : {UserButton::First, UserButton::Previous, UserButton::Next, UserButton::Last, UserButton::Add,
                         UserButton::Edit, UserButton::Delete, UserButton::Close})
        button(b)->setEnabled(locked);
    for (UserButton b : {UserButton::Save, UserButton::Cancel})
        button(b)->setEnabled(!locked);
}

// Returns without touching the boxes when there are no rows. Callers that may have emptied the set
// therefore call ShowUserRow themselves to blank them.
void frmUser::navigate(UserButton b)
{
    if (m_rows.isEmpty() || (m_rows.BOF() && m_rows.EOF_()))
        return;
    // The button's number is passed on as the kind of move, so the values of First, Previous, Next
    // and Last must remain the ones Navigate takes.
    m_rows.Navigate(int(b));
    ShowUserRow();
}

// The right to add or delete is checked here, before the work starts. The right to edit depends on
// which user is concerned, so EditUser checks it after reading the rows again.
void frmUser::cmdNavigasi_Click(UserButton b)
{
    try {
        switch (b) {
        case UserButton::First:
        case UserButton::Previous:
        case UserButton::Next:
        case UserButton::Last:
            navigate(b);
            break;
        case UserButton::Add:
            if (!UserRules::mayAddOrDelete(ReadSetting(0), m_loggedCode)) {
                inform(QStringLiteral("Anda tidak berhak menambahkan data baru."), MBoxIcon::NoEntry);
                return;
            }
            AddUser();
            break;
        case UserButton::Edit:
            EditUser();
            break;
        case UserButton::Delete:
            if (!UserRules::mayAddOrDelete(ReadSetting(0), m_loggedCode)) {
                inform(QStringLiteral("Anda tidak berhak menghapus data ini."), MBoxIcon::NoEntry);
                return;
            }
            DeleteUser();
            break;
        case UserButton::Save:
            // Any answer other than Ya drops the entry; it does not lead back to the typing.
            if (ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question,
                         QStringLiteral("Konfirmasi"), MBoxDefault::Ya)
                == MBoxAnswer::Ya)
                SaveCurrentEditing();
            else
                CancelUserEdit();
            break;
        case UserButton::Cancel:
            CancelUserEdit();
            break;
        case UserButton::Close:
            close();
            break;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmUser::AddUser()
{
    // SaveCurrentEditing chooses between inserting a user and setting a password by this value,
    // and closeEvent takes it as the sign that something would be lost.
    m_pending = Pending::Add;
    SetUserLocks(false);
    ui->txtUser->clear();
    ui->txtPassword->clear();
    ui->txtKode->clear();
    ui->lblNama->clear();
    // A user of one agent adds users of the installation's own agent only.
    if (!UserRules::isAllAgents(m_loggedCode)) {
        // Without the blanks stored around it: the box takes three
        // characters, and " AG1" cut to them would name another agent.
        ui->txtKode->setText(ReadSetting(0).trimmed());
        ui->lblNama->setText(ReadSetting(1));
    }
    ui->txtUser->setFocus();
}

void frmUser::EditUser()
{
    if (m_rows.isEmpty() || m_rows.BOF() || m_rows.EOF_()) {
        MsgBox(QStringLiteral("Data is empty .. "), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, AppTitle());
        return;
    }
    // The change starts from the user as stored now: another window or
    // another copy of the program may have deleted him since he was shown,
    // or added a user that took his row number.
    const qint64 shown = m_rows.value(QStringLiteral("rowid")).toLongLong();
    ReadRows();
    if (!m_rows.FindValue(QStringLiteral("rowid"), shown)) {
        // The user is gone, so the last remaining one is shown in his place; with no rows left
        // ShowUserRow blanks the boxes.
        if (!m_rows.isEmpty())
            m_rows.MoveLast();
        ShowUserRow();
        inform(QStringLiteral("Data ini sudah tidak ada lagi."), MBoxIcon::Information);
        return;
    }
    ShowUserRow();
    // Judged by the name just read, not by what the boxes showed before the rows were read again.
    const QString user = UserRules::storedName(m_rows.value(QStringLiteral("myusername")));
    if (!UserRules::mayChangePassword(user, SessionCarryOver::instance().userName, ReadSetting(0), m_loggedCode)) {
        inform(QStringLiteral("Anda tidak berhak mengubah password user ini."), MBoxIcon::NoEntry);
        return;
    }
    m_pending = Pending::Edit;
    SetUserLocks(false);
    // SetUserLocks(false) has just opened the name box, and for a user of all agents the code box
    // too. Both are locked again because an edit hands only the password to be written.
    ui->txtUser->setReadOnly(true);
    ui->txtKode->setReadOnly(true);
    // A new password is typed; the old one cannot be shown.
    ui->txtPassword->clear();
    ui->txtPassword->setFocus();
}

void frmUser::DeleteUser()
{
    // With a single user left, 1 <= 1 refuses before the question is even asked. Without a current
    // row the count is not looked at, and the test after the question keeps anything from being
    // deleted.
    if (!m_rows.isEmpty() && !m_rows.BOF() && !m_rows.EOF_() && UserRules::userCount() <= 1) {
        inform(QStringLiteral("User terakhir tidak boleh dihapus."), MBoxIcon::NoEntry);
        return;
    }
    const int answer = ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"),
             MBoxDefault::Tidak);
    if (answer == MBoxAnswer::Ya && !m_rows.isEmpty() && !m_rows.BOF() && !m_rows.EOF_()) {
        // Deleted only while the row holds the user shown: another window may
        // have deleted him and added a user that took his row number.
        const qint64 own = m_rows.value(QStringLiteral("rowid")).toLongLong();
        // No result means the last user was refused, although the count was tested above: others
        // can be deleted while the question stands open.
        const std::optional<BoundRowResult> result = UserRules::deleteUser(own, UserRules::shownColumns(m_rows));
        if (!result) {
            inform(QStringLiteral("User terakhir tidak boleh dihapus."), MBoxIcon::NoEntry);
        } else if (*result == BoundRowResult::ChangedElsewhere) {
            inform(BoundRowDeleteRefusal(*result), MBoxIcon::NoEntry);
            // Leaves early to keep the changed user on screen with his present values; the code
            // below would go to the last user.
            ShowRowAgain(own);
            return;
        } else if (*result == BoundRowResult::Gone) {
            inform(BoundRowDeleteRefusal(*result), MBoxIcon::NoEntry);
        }
    }
    // Reached after a deletion, after a refusal that did not return above, and also when the
    // question was answered with Tidak. In each case the last user is shown.
    ReadRows();
    navigate(UserButton::Last);
    if (m_rows.isEmpty())
        ShowUserRow();
}

// Finds the user by row number in freshly read rows and falls back to the last one if he is gone.
// The closing test blanks the boxes when no rows are left, as navigate would not.
void frmUser::ShowRowAgain(qint64 rowId)
{
    ReadRows();
    if (!m_rows.FindValue(QStringLiteral("rowid"), rowId))
        navigate(UserButton::Last);
    else
        ShowUserRow();
    if (m_rows.isEmpty())
        ShowUserRow();
}

QLineEdit* frmUser::box(UserRules::Field field) const
{
    switch (field) {
    case UserRules::Field::User: return ui->txtUser;
    case UserRules::Field::Password: return ui->txtPassword;
    case UserRules::Field::Kode: return ui->txtKode;
    }
    // Reached only by a value outside the three cases above; the name box then stands in, so
    // callers get a box they can focus.
    return ui->txtUser;
}

bool frmUser::SaveCurrentEditing()
{
    if (m_pending == Pending::None)
        return false;
    const QString name = ui->txtUser->text();
    const QString password = ui->txtPassword->text();
    const QString code = ui->txtKode->text();
    // A refused entry stays open: m_pending and the locks are unchanged, and the focus goes to the
    // box at fault so that the clerk can correct it and save again.
    if (const auto failure = UserRules::check(name, password, code)) {
        inform(failure->message, failure->focus == UserRules::Field::Kode ? 3 : 4);
        box(failure->focus)->setFocus();
        return false;
    }
    try {
        // A new user has no row yet, so -1 is passed where an edit has its row number.
        const qint64 own = m_pending == Pending::Edit ? m_rows.value(QStringLiteral("rowid")).toLongLong() : -1;
        // A change keeps the name (its box is locked): only a new user can
        // take a name another user holds. Two users of one name stored
        // earlier still get their passwords changed.
        if (m_pending == Pending::Add && UserRules::nameTaken(name, own)) {
            inform(QStringLiteral("Nama user ini sudah ada."), MBoxIcon::NoEntry);
            ui->txtUser->setFocus();
            return false;
        }
        if (m_pending == Pending::Add) {
            // Checked again where it is written: another copy of the program
            // may have added the name since.
            if (!UserRules::addUserWithFreeName(name, password, code)) {
                inform(QStringLiteral("Nama user ini sudah ada."), MBoxIcon::NoEntry);
                ui->txtUser->setFocus();
                return false;
            }
        } else if (const BoundRowResult result = UserRules::setPassword(own, UserRules::shownColumns(m_rows), password);
                   result != BoundRowResult::Written) {
            // The shown user was deleted or replaced meanwhile: nothing is
            // written; the window shows what is stored now.
            m_pending = Pending::None;
            // Unlike the refusals above, this one ends the entry: the user it was meant for is no
            // longer there as shown, so saving again could not succeed.
            SetUserLocks(true);
            ShowRowAgain(own);
            inform(BoundRowRefusal(result, BoundRowNext::ShownAgain), MBoxIcon::NoEntry);
            return false;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    // The write has succeeded, so the entry ends before the rows are read again. If that reading
    // fails the error is told, but the result is still true and the same user cannot be saved
    // twice.
    m_pending = Pending::None;
    SetUserLocks(true);
    try {
        ReadRows();
        ShowUserRow();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    return true;
}

void frmUser::CancelUserEdit()
{
    // The entry is ended and the boxes locked before the rows are read, so a failed read still
    // leaves the window out of entry. Afterwards the last user is shown, not the one being edited.
    m_pending = Pending::None;
    SetUserLocks(true);
    try {
        ReadRows();
        navigate(UserButton::Last);
        if (m_rows.isEmpty())
            ShowUserRow();
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, AppTitle());
    }
}

void frmUser::pickAgent()
{
    // Only an agent chosen in this search is written; closed without one
    // (or "Ok" on an empty list), the box keeps what it held.
    const std::optional<CariChoice> choice = ShowCariData(8, this);
    if (!choice || choice->code.isEmpty())
        return;
    ui->txtKode->setText(choice->code);
    try {
        // setText raises no editingFinished, so the name is fetched here instead of waiting for
        // the clerk to leave the box.
        ui->lblNama->setText(UserRules::agentName(ui->txtKode->text()));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Goes by the entry, not by the boxes: an Add just started counts although nothing has been typed.
bool frmUser::holdsTypedInput() const { return m_pending != Pending::None; }

void frmUser::closeEvent(QCloseEvent* event)
{
    // "Keluar" is off while a user or a password is being entered; the
    // window's frame asks before it drops the entry.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { CancelUserEdit(); }))
        return;
    QWidget::closeEvent(event);
}

void frmUser::keyPressEvent(QKeyEvent* event)
{
    // In an unlocked code box Escape opens the agent search; elsewhere it closes the window, but
    // only while the Close button is enabled. During an Add with the focus in the name box it
    // therefore does nothing, and the typing stays. The key is accepted in each case, so it goes
    // no further.
    if (event->key() == Qt::Key_Escape) {
        if (focusWidget() == ui->txtKode && !ui->txtKode->isReadOnly())
            pickAgent();
        else if (button(UserButton::Close)->isEnabled())
            cmdNavigasi_Click(UserButton::Close);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
