#include "arrival/rksp/frmrksp_memo.h"
#include "ui_frmrksp_memo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>

#include "arrival/rksp/rkspmemo.h"
#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownotice.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmRksp_memo::frmRksp_memo(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmRksp_memo>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->Picture1->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(20, 20));
    ui->Picture1->installEventFilter(this);
    // The box knows whether the clerk typed into it: a note saved untouched
    // stays exactly as stored (Windows line ends the box shows as its own, a
    // Null).
    // Tab leaves the note as it leaves every field.
    ui->txt_memo->setTabChangesFocus(true);
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txt_memo, QStringLiteral("description"));
    connect(ui->cmd_edt, &QPushButton::clicked, this, &frmRksp_memo::cmd_edt_Click);
    connect(ui->cmd_sv, &QPushButton::clicked, this, &frmRksp_memo::cmd_sv_Click);
    connect(ui->cmd_ccl, &QPushButton::clicked, this, &frmRksp_memo::cmd_ccl_Click);
    connect(ui->cmd_ext, &QPushButton::clicked, this, &QDialog::reject);
    m_editable = true;
    kondisi(QStringLiteral("Normal"));
}

frmRksp_memo::~frmRksp_memo() = default;

void frmRksp_memo::kondisi(const QString& mode)
{
    if (mode == QLatin1String("edit"))
        m_editable = true;
    else if (mode == QLatin1String("Normal"))
        m_editable = false;
    else
        return;
    ui->cmd_edt->setVisible(!m_editable);
    ui->cmd_ext->setVisible(!m_editable);
    ui->cmd_ccl->setVisible(m_editable);
    ui->cmd_sv->setVisible(m_editable);
    // Typing reaches the note only while it is editable.
    ui->txt_memo->setReadOnly(!m_editable);
}

void frmRksp_memo::showFor(const QString& car)
{
    car_memo = car;
    Form_Load();
    ui->cmd_ext->setFocus();
    DialogSeam::runModal(this, [this] { exec(); });
    // However the window was left, it forgets its document.
    car_memo = QStringLiteral("0");
    m_restore.clear();
}

void frmRksp_memo::Form_Load()
{
    m_restore.clear();
    CenterFormBelowToolbar(this);
    LoadMemo();
    ui->lbl_car->setText(car_memo.trimmed());
}

bool frmRksp_memo::LoadMemo()
{
    try {
        const std::optional<QVariant> note = RkspMemo::Stored(car_memo);
        if (!note)
            throw KavError::runtime(3021, QString(), QStringLiteral("LoadMemo"));
        m_bound->show({{QStringLiteral("description"), *note}});
        edt_var = note->isNull() ? QString(QStringLiteral("")) : note->toString();
        return true;
    } catch (const KavError&) {
        MsgBox(QStringLiteral("Wait for a while then try to insert Memo again"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information);
        return false;
    }
}

void frmRksp_memo::cmd_edt_Click()
{
    // The note as stored now, not yet typed into: another copy of the
    // program may have changed it since the window read it, and a change
    // begun on the old text would be refused at "Simpan".
    if (!LoadMemo())
        return;
    kondisi(QStringLiteral("edit"));
    m_restore = edt_var;
}

void frmRksp_memo::cmd_sv_Click()
{
    try {
        // Not while the RKSP's file waits in the gateway's outbox: the
        // gateway would register the note it took. Read where the note is
        // written; the typed note stays in the box.
        // Nothing written: told once the transaction has ended, so that no
        // box waits for the clerk while the write lock is held.
        Notices refused;
        {
            Transaction tx;
            if (RkspRecord::WaitingAtGateway(car_memo))
                refused << RkspRecord::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")).notice();
            else if (m_bound->edited(ui->txt_memo)
                     && !RkspMemo::Change(car_memo, m_bound->stored(QStringLiteral("description")),
                                          ui->txt_memo->toPlainText()))
                refused << Notice::msgBox(QStringLiteral("Catatan RKSP ini telah diubah atau dihapus di tempat lain "
                                                         "sejak ditampilkan; tidak disimpan.\r\nTutup, lalu buka "
                                                         "catatan lagi."),
                                          MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
            else
                tx.commit();
        }
        if (!refused.isEmpty()) {
            ShowNotices(refused);
            return;
        }
    } catch (const KavError& e) {
        // The typed note stays in the box, still editable.
        ShowErrorMessage(e);
        return;
    }
    kondisi(QStringLiteral("Normal"));
    LoadMemo();
}

void frmRksp_memo::cmd_ccl_Click()
{
    kondisi(QStringLiteral("Normal"));
    // The note as it was when "Ubah" was pressed, untouched.
    m_bound->show(m_bound->stored());
}

bool frmRksp_memo::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Picture1 && e->type() == QEvent::MouseButtonRelease) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmRksp_memo::keyPressEvent(QKeyEvent* e)
{
    // Escape is "Tutup", which is not offered while the note is edited: it
    // must not drop the typed text.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && m_editable) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmRksp_memo::done(int result)
{
    car_memo = QStringLiteral("0");
    m_restore.clear();
    QDialog::done(result);
}
