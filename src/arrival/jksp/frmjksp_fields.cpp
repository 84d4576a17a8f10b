// The JKSP entry window's field rules: the boxes' rules as they are left, F1 lookups and the carrier list.
#include "arrival/jksp/frmjksp.h"
#include "ui_frmjksp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QTimer>

#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/arrivalfields.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/places/frmlistpelabuhan.h"

#include "arrival/jksp/frmjksp_local.h"

// --- Field rules

void frmJKSP::describeBox(QLineEdit* box, const char* table, const char* key, const char* desc, QLabel* label)
{
    try {
        GetDescription(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(desc), box, label);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmJKSP::agendaLeft()
{
    if (entryFlag())
        AgendaNumberLeft(ui->txtNoaju);
}

void frmJKSP::flagLeft(QLineEdit* box)
{
    if (!entryFlag() || IsCariDataOpen())
        return;
    // Upper-cased after typing only: a stored flag is shown and saved as
    // stored (showing a row clears the box's modified mark).
    if (!BoxEdited(box)) {
        // A stored flag is only described; the check names an unknown one.
        (box == ui->txtFlagvoy ? ui->lblCountry : ui->lblflg)->setText(DescribeCode(QStringLiteral("Country"), box->text()));
        return;
    }
    if (box == ui->txtFlagvoy) {
        const QString upper = box->text().toUpper();
        if (upper != box->text())
            box->setText(upper);
    } else {
        ui->txtFlagvoy->setText(box->text().toUpper());
    }
    QLabel* label = box == ui->txtFlagvoy ? ui->lblCountry : ui->lblflg;
    label->setText(DescribeCode(QStringLiteral("Country"), box->text()));
    if (!box->text().trimmed().isEmpty() && label->text().isEmpty())
        ShowMBox(QStringLiteral("Tidak ada kode negara tersebut."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, kInfo);
}

void frmJKSP::agentLeft()
{
    const QString code = ui->txtKode->text();
    // A stored agent passed by Tab keeps its notifier and ship.
    // An agent whose notifier and ship were brought already, passed again,
    // keeps what the clerk typed or chose in them since.
    if (code.isEmpty() || !BoxEdited(ui->txtKode) || FilledFrom(ui->txtKode))
        return;
    ui->lblNmagen->setText(DescribeCode(QStringLiteral("Agen"), code));
    // The notifier follows the agent the clerk typed, and is stored with it.
    ui->txtNmnahkoda->setText(DescribeCode(QStringLiteral("Pemberitahu"), code));
    MarkBoxEdited(ui->txtNmnahkoda);
    MarkFilledFrom(ui->txtKode);
    if (ui->lblNmagen->text().isEmpty()) {
        ShowMBox(QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kInfo);
        ui->txtKode->clear();
    }
    // A ship of another agent goes with the agent the clerk typed, and the
    // save stores it so.
    const QString ship = ui->cboNmkapal->currentText();
    FillAgentShipList(ui->txtKode->text());
    if (ui->cboNmkapal->currentText() != ship)
        MarkBoxEdited(ui->cboNmkapal);
}

void frmJKSP::leaving(QObject* w)
{
    if (w == ui->txtNoaju)
        agendaLeft();
    else if (w == ui->txtKdkpbc)
        describeBox(ui->txtKdkpbc, "tblkpbc", "kdkpbc", "urkdkpbc", ui->lblDesKPBC);
    else if (w == ui->txtPelasal)
        describeBox(ui->txtPelasal, "Tblpelabuhan", "kdPort", "nmPort", ui->lblPelasal);
    else if (w == ui->txtPelakhir)
        describeBox(ui->txtPelakhir, "Tblpelabuhan", "kdPort", "nmPort", ui->lblPelakhir);
    else if (w == ui->txtPelbkr)
        describeBox(ui->txtPelbkr, "Tblpelabuhan", "kdPort", "nmPort", ui->lblPelbkr);
    else if (w == ui->txtPelnext)
        describeBox(ui->txtPelnext, "Tblpelabuhan", "kdPort", "nmPort", ui->lblPelnext);
    else if (w == ui->txtFlagvoy || w == ui->txt_flag)
        flagLeft(static_cast<QLineEdit*>(w));
    else if (w == ui->txtKode)
        agentLeft();
    else if (w == ui->txtNmnahkoda || w == ui->txtRegkapal) {
        auto* box = static_cast<QLineEdit*>(w);
        const QString upper = box->text().toUpper();
        if (box->isModified() && upper != box->text())
            box->setText(upper);
    }
}

void frmJKSP::pickPort(QLineEdit* box, QLabel* label)
{
    SetBusyCursor(true, this);
    const auto restore = qScopeGuard([this] { SetBusyCursor(false, this); });
    frmListPelabuhan picker(this);
    // Closed without a port, the box and its label keep what they held.
    const QString port = picker.GetPortCode(QStringLiteral("ALL"));
    if (port.isEmpty())
        return;
    SetPickedText(box, port);
    label->setText(picker.ket);
}

void frmJKSP::f1(QObject* w)
{
    if (w == ui->txtKode) {
        if (ui->txtKode->isReadOnly())
            return;
        // Only an agent chosen in this search is written; closed without
        // one, the box keeps what it held.
        if (const std::optional<CariChoice> choice = ShowCariData(8, this); choice && !choice->code.isEmpty())
            SetPickedText(ui->txtKode, choice->code);
        return;
    }
    if (!entryFlag())
        return;
    if (w == ui->txtKdkpbc) {
        // The office code into the box, code and name beside it; closed
        // without a choice, both stay as they were.
        if (const std::optional<CariChoice> choice = ShowCariData(3, this); choice && !choice->code.isEmpty()) {
            SetPickedText(ui->txtKdkpbc, choice->name);
            ui->lblDesKPBC->setText(choice->code);
        }
    } else if (w == ui->txtPelasal)
        pickPort(ui->txtPelasal, ui->lblPelasal);
    else if (w == ui->txtPelakhir)
        pickPort(ui->txtPelakhir, ui->lblPelakhir);
    else if (w == ui->txtPelbkr)
        pickPort(ui->txtPelbkr, ui->lblPelbkr);
    else if (w == ui->txtPelnext)
        pickPort(ui->txtPelnext, ui->lblPelnext);
}

void frmJKSP::openCarrierList()
{
    OpenCarrierList(ui->txtcarier, ui->txtcariereg, ui->txt_flag);
}

bool frmJKSP::eventFilter(QObject* watched, QEvent* e)
{
    // The editor inside a combo box stands for the combo box.
    QObject* control = watched;
    if (watched->parent() == ui->cboModa || watched->parent() == ui->cboNmkapal)
        control = watched->parent();
    switch (e->type()) {
    case QEvent::FocusOut:
        if (LeavesField(e))
            leaving(control);
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1)
            f1(control);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
