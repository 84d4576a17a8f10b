// The RKSP entry window's BC 1.0 number entry.
#include "arrival/rksp/frmrksp.h"
#include "ui_frmrksp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include "arrival/rksp/frmrksp_local.h"

// --- BC 1.0 number entry

bool frmRKSP::bc10Open() const
{
    // The box's read-only flag is itself the mode: startBc10 clears it and closeBc10Controls sets
    // it, so no separate flag has to be kept in step.
    return !ui->txtNoBC->isReadOnly();
}

void frmRKSP::startBc10()
{
    // The same rule is asked of what the window shows and, through storedGate, of what is stored;
    // there a missing number counts as an empty one. A refusal returns before any control has
    // changed, so nothing needs undoing.
    if (m_rows->refuseAction(
            RkspRecord::Bc10Refusal(ui->txtStatus->text(), currentText("status"), ui->txtNoBC->text()),
            storedGate([this](const QString& word, const QString& code) {
                // The number of the arrival shown: another arrival's number,
                // received as a response, leaves this one without.
                return RkspRecord::Bc10Refusal(
                    word, code, RkspRecord::StoredNobc(currentCar(), currentText("nodatang")).value_or(QString()));
            })))
        return;
    // Both switches are needed: a disabled box cannot take the focus set below, and a read-only
    // one takes no typing.
    ui->txtNoBC->setEnabled(true);
    ui->txtNoBC->setReadOnly(false);
    // A document without a number has no stored date: today is offered.
    ui->dtpTgbc->setDate(QDate::currentDate());
    ui->dtpTgbc->show();
    SetButtonBarEntry(cmdNavigasi, true);
    ui->cmdCek->setEnabled(false);
    ui->txtNoBC->setFocus();
}

// Reverses the control changes of startBc10 but leaves the number's text, the toolbar and the main
// menus to the callers.
void frmRKSP::closeBc10Controls()
{
    ui->txtNoBC->setEnabled(false);
    ui->txtNoBC->setReadOnly(true);
    ui->dtpTgbc->hide();
    SetButtonBarEntry(cmdNavigasi, false);
    ui->cmdCek->setEnabled(true);
}

void frmRKSP::saveBc10()
{
    // Any answer but Ya drops the typed number and ends the entry.
    if (ShowMBox(QStringLiteral("Apakah data nomor BC 1.0 akan disimpan ?"), MBoxStyle::System, MBoxButtons::YaTidak,
                 MBoxIcon::Computer, kConfirm, MBoxDefault::Ya)
        != MBoxAnswer::Ya) {
        cancelBc10(false);
        return;
    }
    // Spaces alone count as empty. The entry stays open, so the number can still be typed.
    if (ui->txtNoBC->text().trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Nomor BC 1.0 belum diisi."), MBoxStyle::System, MBoxButtons::OKCancel, MBoxIcon::NoEntry, kInfo, MBoxDefault::First);
        return;
    }
    const QString car = currentCar();
    try {
        // StoreBc10 can fail in two ways: a refusal ends the entry and drops the number, while a
        // KavError leaves the box open with its text, so saving can be tried again.
        const RkspRecord::Refusal stale =
            RkspRecord::StoreBc10(car, currentText("nodatang"), ui->txtStatus->text(), ui->txtNoBC->text(),
                                  ui->dtpTgbc->date());
        if (stale.refused()) {
            ui->txtNoBC->clear();
            closeBc10Controls();
            setToolbarEnabled(this, true);
            EnableMainMenus(true);
            m_rows->refuse(stale);
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // Reached only once the number is stored, so a refused or failed save announces nothing.
    m_rows->announce({car});
    closeBc10Controls();
    // A separate try, because the number is already stored here: a failed reload is only reported,
    // and the toolbar still comes back.
    try {
        // The list read again shows its first document. A set opened from
        // its end holds only its last keys: its first row is not the list's.
        openList();
        if (!rs.isEmpty())
            rs.MoveFirst();
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    setToolbarEnabled(this, true);
}

void frmRKSP::cancelBc10(bool fromCancelButton)
{
    ui->txtNoBC->clear();
    closeBc10Controls();
    try {
        // Shows the current row again in place of the abandoned input. An error is caught here so
        // that the steps below still run.
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    setToolbarEnabled(this, true);
    if (fromCancelButton)
        EnableMainMenus(true);
}
