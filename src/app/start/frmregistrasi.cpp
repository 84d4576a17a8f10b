#include "app/start/frmregistrasi.h"
#include "ui_frmregistrasi.h"

#include "app/start/frmlogin.h"
#include "app/start/mdimain.h"
#include "app/start/identitysave.h"
#include "app/start/programend.h"
#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/kaverror.h"

frmRegistrasi::frmRegistrasi(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmRegistrasi>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setFixedSize(size());
    // Every box starts empty, the kind included.
    ui->cboIdentitas->setCurrentIndex(-1);
    ui->cboIdentitas->setEditText(QString());

    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->parentWidget() == ui->cboIdentitas)
            continue;
        InstallSelectAllOnFocus(box);
    }
    for (QLineEdit* box : {ui->txtIdentitas, ui->txtCode, ui->txtName, ui->txtAddress, ui->txtNotelp, ui->txtKota,
                           ui->txtPemberitahu, ui->txtEdinumber, ui->txtKdkantor, ui->txtRegistrasi})
        InstallUpperCase(box);

    connect(ui->cmdSimpan, &QPushButton::clicked, this, [this] { cmdSimpan_Click(); });
    connect(ui->cmdBatal, &QPushButton::clicked, this, &frmRegistrasi::cmdBatal_Click);
}

frmRegistrasi::~frmRegistrasi() = default;

bool frmRegistrasi::focusNextPrevChild(bool next)
{
    if (next && focusWidget() == ui->txtKota) {
        ui->cmdSimpan->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

IdentityForm frmRegistrasi::form() const
{
    IdentityForm f;
    f.kind = ui->cboIdentitas->currentText();
    f.number = ui->txtIdentitas->text();
    f.code = ui->txtCode->text();
    f.name = ui->txtName->text();
    f.address = ui->txtAddress->text();
    f.phone = ui->txtNotelp->text();
    f.city = ui->txtKota->text();
    f.fax = ui->txtNofax->text();
    f.account = ui->txtAccount->text();
    f.notifier = ui->txtPemberitahu->text();
    f.ediNumber = ui->txtEdinumber->text();
    f.officeCode = ui->txtKdkantor->text();
    f.registration = ui->txtRegistrasi->text();
    return f;
}

bool frmRegistrasi::cmdSimpan_Click()
{
    const IdentityForm f = form();
    const QString refusal = IdentitySave::check(f);
    if (!refusal.isEmpty()) {
        ShowMBox(refusal, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return false;
    }
    // Optional boxes of blanks only are emptied before the save.
    const IdentityForm cleaned = IdentitySave::withOptionalBlanksEmptied(f);
    ui->txtNofax->setText(cleaned.fax);
    ui->txtAccount->setText(cleaned.account);
    ui->txtKota->setText(cleaned.city);
    try {
        IdentitySave::save(cleaned);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    bool loginShown = false;
    try {
        // The main window first: one that cannot load leaves no login.
        mdiMain::instance();
        auto* login = new frmLogin;
        login->setAttribute(Qt::WA_DeleteOnClose);
        login->show();
        loginShown = true;
    } catch (const KavError& e) {
        tellStartFailure(e);
    } catch (const std::exception& e) {
        tellStartFailure(KavError(0, QString::fromLocal8Bit(e.what()), QStringLiteral("Start")));
    }
    // Hidden, not closed: closing this window is its cancel.
    hide();
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
    // With no window left the program ends, rather than run on unseen, with
    // a failure's exit code.
    if (!loginShown)
        ProgramEnd::now(1);
    return true;
}

void frmRegistrasi::tellStartFailure(const KavError& e)
{
    // The identity is stored, but the program cannot go on: told as every
    // failed start is told, and written to the error log.
    LogError(QStringLiteral("Start"), e);
    MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, AppTitle());
}

void frmRegistrasi::cmdBatal_Click() { ProgramEnd::now(0); }

void frmRegistrasi::reject() { cmdBatal_Click(); }
