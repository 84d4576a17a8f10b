#include "common/windows/frmsetting.h"
#include "ui_frmsetting.h"

#include <QFocusEvent>
#include <QTimer>
#include <utility>

#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmgetdirectory.h"
#include "common/windows/frmsetadv.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/data/settingsrules.h"
#include "common/text/vbformat.h"
#include "platform/kaverror.h"

frmSetting::frmSetting(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmSetting>())
{
    ui->setupUi(this);

    for (QLineEdit* box : {ui->txtNoagenda, ui->txtNojksp, ui->txtNoPPKB, ui->txt_nomanif, ui->txtNobaybkr,
                           ui->txtKORVUDir, ui->txtNetwork, ui->txtPortEdinumber, ui->txtURL, ui->txtKota})
        box->installEventFilter(this);
    // Typed text is upper-cased; a stored value shows as it is. The
    // translator folder is not: folder names here are case-sensitive, and a
    // changed case would name another folder.
    for (QLineEdit* box : {ui->txtKota, ui->txtNetwork, ui->txtPortEdinumber})
        connect(box, &QLineEdit::textEdited, this, [box] { UpperCaseText(box); });
    m_bound = new BoundBoxes(this);
    const std::pair<QLineEdit*, int> bound[] = {
        {ui->txtNoagenda, 10}, {ui->txtNojksp, 9},       {ui->txtNoPPKB, 11},         {ui->txt_nomanif, 8},
        {ui->txtNobaybkr, 12}, {ui->txtKORVUDir, 13},    {ui->txtNetwork, 16},        {ui->txtPortEdinumber, 14},
        {ui->txtURL, 19},      {ui->txtKota, 22}};
    for (const auto& [box, number] : bound)
        m_bound->bind(box, QString::number(number));
    m_bound->bind(ui->cboNetwork, QStringLiteral("15"));
    for (QRadioButton* option : {ui->optKoneksi_0, ui->optKoneksi_1})
        connect(option, &QRadioButton::clicked, this, [this] { m_modeEdited = true; });
    connect(ui->txt_nomanif, &QLineEdit::textEdited, this, [this] { m_manifestOffered = false; });
    connect(ui->cboNetwork, &QComboBox::currentTextChanged, this, &frmSetting::cboNetwork_Change);
    connect(ui->cboNetwork, &QComboBox::activated, this, &frmSetting::cboNetwork_Change);
    connect(ui->cmdGetDir, &QPushButton::clicked, this, &frmSetting::cmdGetDir_Click);
    connect(ui->cmd_adv, &QPushButton::clicked, this, &frmSetting::cmd_adv_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmSetting::cmdSave_Click);

    PlaceChildForm(this);
    ui->cboNetwork->addItems({QStringLiteral("Tradanet"), QStringLiteral("INS"), QStringLiteral("Lainnya")});
    FillFields();
    cboNetwork_Change();
}

frmSetting::~frmSetting() = default;

bool frmSetting::holdsTypedInput() const
{
    // The counter the window offers is no typing of the clerk's.
    QVariantMap changes = m_bound->changes();
    if (m_manifestOffered)
        changes.remove(QStringLiteral("8"));
    return m_modeEdited || !changes.isEmpty();
}

void frmSetting::FillFields()
{
    // Filled in this order; an error leaves the rest empty.
    static const int order[] = {10, 9, 11, 8, 12, 13, 15, 16, 14};
    QVariantMap row;
    ui->optKoneksi_0->setAutoExclusive(false);
    ui->optKoneksi_0->setChecked(false);
    ui->optKoneksi_1->setChecked(false);
    ui->optKoneksi_0->setAutoExclusive(true);
    try {
        for (int number : order)
            row.insert(QString::number(number), ReadSetting(number));
        const QString mode = ReadSetting(18);
        const double index = Val(mode);
        if (index == 0)
            ui->optKoneksi_0->setChecked(true);
        else if (index == 1)
            ui->optKoneksi_1->setChecked(true);
        else
            throw KavError::runtime(340, mode.trimmed());
        row.insert(QStringLiteral("19"), ReadSetting(19));
        row.insert(QStringLiteral("22"), ReadSetting(22));
    } catch (const KavError& e) {
        showStored(row);
        ShowErrorMessage(e);
        return;
    }
    showStored(row);
}

void frmSetting::showStored(const QVariantMap& row)
{
    m_bound->show(row);
    m_modeEdited = false;
    m_manifestOffered = false;
    m_seen.clear();
    for (int number : {8, 9, 10, 11, 12})
        m_seen.insert(number, row.value(QString::number(number)).toString());
    // An empty manifest counter is offered as 000001, which a save stores.
    if (row.contains(QStringLiteral("8")) && row.value(QStringLiteral("8")).toString().trimmed().isEmpty()) {
        ui->txt_nomanif->setText(QStringLiteral("000001"));
        MarkBoxEdited(ui->txt_nomanif);
        m_manifestOffered = true;
    }
}

void frmSetting::cboNetwork_Change()
{
    ui->txtNetwork->setEnabled(ui->cboNetwork->currentText() == QStringLiteral("Lainnya"));
}

bool frmSetting::counterLeft(QLineEdit* box)
{
    // The rules act on typed numbers: a stored counter shows as it is.
    if (!BoxEdited(box))
        return true;
    SettingsRules::Counter counter;
    if (box == ui->txtNoagenda)
        counter = SettingsRules::Counter::Rksp;
    else if (box == ui->txtNoPPKB)
        counter = SettingsRules::Counter::Ppkb;
    else if (box == ui->txt_nomanif)
        counter = SettingsRules::Counter::Manifest;
    else if (box == ui->txtNojksp)
        counter = SettingsRules::Counter::Jksp;
    else if (box == ui->txtNobaybkr)
        counter = SettingsRules::Counter::Bayplan;
    else
        return true;
    return counterRule(box, counter, false);
}

bool frmSetting::counterRule(QLineEdit* box, SettingsRules::Counter counter, bool forSave)
{
    // An empty counter is the save's own check ("... belum diisi.").
    if (forSave && box->text().trimmed().isEmpty())
        return true;
    const SettingsRules::CounterCheck check = SettingsRules::checkCounter(counter, box->text());
    if (check.shown != box->text())
        box->setText(check.shown);
    if (check.refusal.isEmpty())
        return true;
    // The click on "Simpan" leaves the box first: its refusal has just been
    // told then, and the save does not tell it twice.
    const bool toldJustNow = forSave && m_refusalTold == box && m_refusalText == box->text();
    if (!toldJustNow)
        ShowMBox(check.refusal, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
    m_refusalTold = forSave ? nullptr : box;
    m_refusalText = box->text();
    moveFocus(box);
    return false;
}

bool frmSetting::countersAccepted()
{
    const std::pair<QLineEdit*, SettingsRules::Counter> counters[] = {
        {ui->txtNoagenda, SettingsRules::Counter::Rksp}, {ui->txtNojksp, SettingsRules::Counter::Jksp},
        {ui->txtNoPPKB, SettingsRules::Counter::Ppkb}, {ui->txt_nomanif, SettingsRules::Counter::Manifest},
        {ui->txtNobaybkr, SettingsRules::Counter::Bayplan}};
    for (const auto& [box, counter] : counters) {
        if (BoxEdited(box) && !counterRule(box, counter, true))
            return false;
    }
    m_refusalTold = nullptr;
    return true;
}

void frmSetting::moveFocus(QWidget* to)
{
    m_movingFocus = true;
    to->setFocus();
    m_movingFocus = false;
}

bool frmSetting::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (box != ui->txtKota)
            // After the click that brought the focus has placed the caret.
            SelectAllOnceFocused(box, [box] { SelectAllText(box); });
    } else if (event->type() == QEvent::FocusOut) {
        // Focus that goes to another window or a popup is not a leave.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_movingFocus || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (box == ui->txtURL)
            moveFocus(ui->txtKota);
        else if (box == ui->txtKota)
            moveFocus(ui->cmdSave);
        else
            counterLeft(box);
    }
    return QWidget::eventFilter(watched, event);
}

void frmSetting::cmdGetDir_Click()
{
    const QString folder = frmGetDirectory::GetDirectory(this);
    if (!folder.isEmpty()) {
        ui->txtKORVUDir->setText(folder);
        MarkBoxEdited(ui->txtKORVUDir);
    }
}

void frmSetting::cmd_adv_Click()
{
    if (frmSetAdv* open = FindOpenWindow<frmSetAdv>()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // A window of its own beside this one: it stays when this one closes.
    auto* adv = new frmSetAdv(parentWidget());
    adv->setAttribute(Qt::WA_DeleteOnClose);
    adv->setWindowFlag(Qt::Window);
    adv->show();
}

void frmSetting::cmdSave_Click()
{
    // The counters' rules hold for the save as for leaving a box: a refused
    // counter is never saved.
    if (!countersAccepted())
        return;
    const int answer = ShowMBox(QStringLiteral("Anda ingin menyimpan setting ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
    if (answer != MBoxAnswer::Ya)
        return;

    SettingsForm form;
    form.noagenda = ui->txtNoagenda->text();
    form.nojksp = ui->txtNojksp->text();
    form.noppkb = ui->txtNoPPKB->text();
    form.nomanif = ui->txt_nomanif->text();
    form.nobaybkr = ui->txtNobaybkr->text();
    form.korvudir = ui->txtKORVUDir->text();
    form.network = ui->cboNetwork->currentText();
    form.nmnetwork = ui->txtNetwork->text();
    form.portedinum = ui->txtPortEdinumber->text();
    form.leasedLine = ui->optKoneksi_0->isChecked();
    form.url = ui->txtURL->text();
    form.kota = ui->txtKota->text();
    for (const QString& column : m_bound->changes().keys())
        form.edited.insert(column.toInt());
    if (m_modeEdited)
        form.edited.insert(18);
    form.seen = m_seen;

    const SettingsCheck check = CheckSettingsForm(form);
    if (!check.ok()) {
        ShowMBox(check.message, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        if (QWidget* field = box(check.field))
            field->setFocus();
        return;
    }
    QString refusal;
    try {
        refusal = SaveSettingsForm(form);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!refusal.isEmpty()) {
        // The counters now stored are what the next save is checked against.
        m_seen = form.seen;
        // The 000001 offered for an empty manifest counter was never the
        // clerk's: once a manifest has taken a number, the box shows the
        // stored counter and the next save leaves it alone.
        if (m_manifestOffered && !m_seen.value(8).trimmed().isEmpty()) {
            ui->txt_nomanif->setText(m_seen.value(8));
            ClearBoxEdited(ui->txt_nomanif);
            m_manifestOffered = false;
        }
        ShowMBox(refusal, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        return;
    }
    close();
}

QWidget* frmSetting::box(SettingsCheck::Field field) const
{
    using F = SettingsCheck::Field;
    switch (field) {
    case F::None: return nullptr;
    case F::Noppkb: return ui->txtNoPPKB;
    case F::Nomanif: return ui->txt_nomanif;
    case F::Nobaybkr: return ui->txtNobaybkr;
    case F::Korvudir: return ui->txtKORVUDir;
    case F::Nmnetwork: return ui->txtNetwork;
    case F::Portedinum: return ui->txtPortEdinumber;
    case F::Url: return ui->txtURL;
    }
    return nullptr;
}
