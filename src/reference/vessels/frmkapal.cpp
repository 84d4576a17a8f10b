#include "reference/vessels/frmkapal.h"
#include "ui_frmkapal.h"

#include "common/dialogs/fieldrules.h"
#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/vessels/frmlistkapal.h"
#include "reference/rules/referencenames.h"
#include "common/dialogs/dialogseam.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"
#include "reference/rules/referencequeries.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
}

frmKapal::frmKapal(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmKapal>())
{
    ui->setupUi(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(KapalButton::First), int(KapalButton::Close));
    m_numbers = {ui->txtGrtkapal, ui->txtLoakapal, ui->txtHaluan, ui->txtBuritan, ui->txtDwt};
    for (QLineEdit* box : {ui->txtKode, ui->txtRegkapal, ui->txtNmkapal, ui->txtNamaPem, ui->txtVoyFlag}) {
        InstallUpperCase(box);
        InstallSelectAllOnFocus(box);
    }
    for (QLineEdit* box : m_numbers)
        box->installEventFilter(this);
    ui->txtKode->installEventFilter(this);
    ui->txtVoyFlag->installEventFilter(this);
    InstallFormKeyPress(this);
    // After the window's key hook, so a typed key over the limit is refused
    // before that hook inserts it upper-cased.
    LimitTypingOnlyIn(this);
    // Enter in the flag field goes on to "Simpan" while editing.
    QWidget* order[] = {ui->txtKode,     ui->txtRegkapal, ui->txtNmkapal,  ui->txtNamaPem,  ui->txtGrtkapal,
                        ui->txtLoakapal, ui->txtHaluan,   ui->txtBuritan,  ui->txtDwt,      ui->cboJnsKapal,
                        ui->cboStsKapal, ui->cboJnsPlyr,  ui->cboStsPlyr,  ui->txtVoyFlag,
                        button(KapalButton::Save),     button(KapalButton::Cancel), button(KapalButton::First),
                        button(KapalButton::Previous), button(KapalButton::Next),   button(KapalButton::Last),
                        button(KapalButton::Add),      button(KapalButton::Edit),   button(KapalButton::Delete),
                        button(KapalButton::List),     button(KapalButton::Close)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The four moves are the row set's own moves, first to last.
    for (KapalButton b : {KapalButton::First, KapalButton::Previous, KapalButton::Next, KapalButton::Last})
        connect(button(b), &QPushButton::clicked, this, [this, b] { Navigate(int(b)); });
    connect(button(KapalButton::Add), &QPushButton::clicked, this, &frmKapal::AddKapal);
    connect(button(KapalButton::Edit), &QPushButton::clicked, this, &frmKapal::EditKapal);
    connect(button(KapalButton::Delete), &QPushButton::clicked, this, &frmKapal::DeleteKapal);
    connect(button(KapalButton::Save), &QPushButton::clicked, this, &frmKapal::SaveKapal);
    connect(button(KapalButton::Cancel), &QPushButton::clicked, this, &frmKapal::CancelKapal);
    connect(button(KapalButton::List), &QPushButton::clicked, this, &frmKapal::ListKapal);
    connect(button(KapalButton::Close), &QPushButton::clicked, this, &QWidget::close);

    // Loading: each step goes on after a failure of its own.
    PlaceChildForm(this);
    bolNew = false;
    try {
        mKdagen = ReadSetting(17);
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmKapal: setting 17"), e);
    }
    OpenRows();
    const struct { QComboBox* box; const QStringList& entries; } lists[] = {
        {ui->cboJnsKapal, ShipRules::shipTypes()},
        {ui->cboStsKapal, ShipRules::shipStatuses()},
        {ui->cboJnsPlyr, ShipRules::voyageKinds()},
        {ui->cboStsPlyr, ShipRules::voyageStatuses()},
    };
    for (const auto& l : lists) {
        l.box->clear();
        l.box->addItem(QString());
        l.box->addItems(l.entries);
        l.box->setCurrentText(QString());
    }
    LockKapal(true);
    ShowKapal();
    Navigate(3);
}

frmKapal::~frmKapal() = default;

void frmKapal::OpenRows()
{
    try {
        if (mKdagen == kAllAgents)
            adoKapal = std::make_unique<Recordset>(Database::main(), ReferenceQueries::shipRows(true));
        else
            adoKapal = std::make_unique<Recordset>(Database::main(),
                                                   ReferenceQueries::shipRows(false),
                                                   QVariantList{mKdagen});
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmKapal.OpenRows"), e);
        adoKapal = std::make_unique<Recordset>();
    }
}

bool frmKapal::HasCurrentRow() const
{
    return adoKapal && !adoKapal->BOF() && !adoKapal->EOF_();
}

QString frmKapal::AgentName(const QString& code) const
{
    try {
        return ReferenceNames::agentName(code);
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmKapal.AgentName"), e);
        return QString();
    }
}

QString frmKapal::CountryName(const QString& code) const
{
    try {
        return ReferenceNames::countryName(code);
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmKapal.CountryName"), e);
        return QString();
    }
}

void frmKapal::ShowKapal()
{
    for (QLineEdit* box : {ui->txtKode, ui->txtRegkapal, ui->txtNmkapal, ui->txtNamaPem, ui->txtVoyFlag})
        box->clear();
    ui->lblNmAgen->clear();
    ui->lblVoyFlag->clear();
    for (QLineEdit* box : m_numbers)
        box->setText(QStringLiteral("0.00"));
    for (QComboBox* box : {ui->cboJnsKapal, ui->cboStsKapal, ui->cboJnsPlyr, ui->cboStsPlyr})
        box->setCurrentText(QString());
    // A new row is empty until it is saved.
    if (bolNew || !HasCurrentRow())
        return;
    const Recordset& r = *adoKapal;
    ui->txtKode->setText(r.text(QStringLiteral("kdagen")));
    ui->txtRegkapal->setText(r.text(QStringLiteral("regkapal")));
    ui->txtNmkapal->setText(r.text(QStringLiteral("nmkapal")));
    ui->txtNamaPem->setText(r.text(QStringLiteral("pemilikkapal")));
    ui->txtGrtkapal->setText(ShipRules::showNumber(r.value(QStringLiteral("grtkapal"))));
    ui->txtLoakapal->setText(ShipRules::showNumber(r.value(QStringLiteral("loakapal"))));
    ui->txtHaluan->setText(ShipRules::showNumber(r.value(QStringLiteral("haluan"))));
    ui->txtBuritan->setText(ShipRules::showNumber(r.value(QStringLiteral("buritan"))));
    ui->txtDwt->setText(ShipRules::showNumber(r.value(QStringLiteral("dwtkapal"))));
    ui->txtVoyFlag->setText(r.text(QStringLiteral("flag")));
    ui->lblVoyFlag->setText(CountryName(ui->txtVoyFlag->text()));
    ui->lblNmAgen->setText(AgentName(ui->txtKode->text()));
    ui->cboJnsKapal->setCurrentText(ShipRules::entryFor(ShipRules::shipTypes(), r.text(QStringLiteral("jnskapal"))));
    ui->cboStsKapal->setCurrentText(ShipRules::entryFor(ShipRules::shipStatuses(), r.text(QStringLiteral("stskapal"))));
    ui->cboJnsPlyr->setCurrentText(ShipRules::entryFor(ShipRules::voyageKinds(), r.text(QStringLiteral("jnsplyr"))));
    ui->cboStsPlyr->setCurrentText(ShipRules::entryFor(ShipRules::voyageStatuses(), r.text(QStringLiteral("stsplyr"))));
}

void frmKapal::LockKapal(bool locked)
{
    for (QLineEdit* box : {ui->txtKode, ui->txtRegkapal, ui->txtNmkapal, ui->txtNamaPem, ui->txtVoyFlag})
        box->setReadOnly(locked);
    for (QLineEdit* box : m_numbers)
        box->setReadOnly(locked);
    for (QComboBox* box : {ui->cboJnsKapal, ui->cboStsKapal, ui->cboJnsPlyr, ui->cboStsPlyr})
        box->setEnabled(!locked);
    for (KapalButton b : {KapalButton::First, KapalButton::Previous, KapalButton::Next, KapalButton::Last,
                          KapalButton::Add, KapalButton::Edit, KapalButton::Delete, KapalButton::List, KapalButton::Close})
        button(b)->setEnabled(locked);
    button(KapalButton::Save)->setEnabled(!locked);
    button(KapalButton::Cancel)->setEnabled(!locked);
}

void frmKapal::Navigate(int index)
{
    if (!HasCurrentRow())
        return;
    adoKapal->Navigate(index);
    ShowKapal();
}

void frmKapal::AddKapal()
{
    LockKapal(false);
    bolNew = true;
    ShowKapal();
    if (mKdagen != kAllAgents) {
        ui->txtKode->setText(mKdagen);
        ui->lblNmAgen->setText(AgentName(mKdagen));
        ui->txtKode->setReadOnly(true);
        ui->txtRegkapal->setFocus();
    } else {
        ui->txtKode->setFocus();
    }
}

void frmKapal::EditKapal()
{
    if (ui->txtRegkapal->text().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Tidak ada data siap diubah."));
        return;
    }
    if (ui->txtKode->text() != mKdagen && mKdagen != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak mengubah data ini."));
        return;
    }
    m_editRowid = RowidRows::rowid(*adoKapal);
    LockKapal(false);
    ui->txtRegkapal->setReadOnly(true);
    ui->txtKode->setFocus();
}

void frmKapal::DeleteKapal()
{
    if (ui->txtRegkapal->text().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Tidak ada data siap dihapus."));
        return;
    }
    if (ui->txtKode->text() != mKdagen && mKdagen != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak menghapus data ini."));
        return;
    }
    if (RefUi::ask(QStringLiteral("Anda yakin mau menghapus data kapal ini ?"), MBoxButtons::YaTidak, MBoxIcon::WasteBin, MBoxDefault::Tidak) != MBoxAnswer::Ya)
        return;
    try {
        ShipRules::remove(RowidRows::rowid(*adoKapal));
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    OpenRows();
    ShowKapal();
    Navigate(3);
}

ShipEntry frmKapal::Entry() const
{
    ShipEntry e;
    e.kdagen = ui->txtKode->text();
    e.regkapal = ui->txtRegkapal->text();
    e.nmkapal = ui->txtNmkapal->text();
    e.pemilikkapal = ui->txtNamaPem->text();
    e.grt = ui->txtGrtkapal->text();
    e.loa = ui->txtLoakapal->text();
    e.haluan = ui->txtHaluan->text();
    e.buritan = ui->txtBuritan->text();
    e.dwt = ui->txtDwt->text();
    e.jnskapal = ui->cboJnsKapal->currentText();
    e.stskapal = ui->cboStsKapal->currentText();
    e.jnsplyr = ui->cboJnsPlyr->currentText();
    e.stsplyr = ui->cboStsPlyr->currentText();
    e.flag = ui->txtVoyFlag->text();
    e.agentName = ui->lblNmAgen->text();
    e.isNew = bolNew;
    return e;
}

void frmKapal::SaveKapal()
{
    const int answer = RefUi::ask(QStringLiteral("Anda yakin menyimpan data ini ?"), MBoxButtons::YaTidakBatal, MBoxIcon::Computer, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Batal) {
        ui->txtNmkapal->setFocus();
        return;
    }
    if (answer != MBoxAnswer::Ya) {
        CancelKapal();
        return;
    }
    try {
        const ShipEntry e = Entry();
        const QString refused = ShipRules::check(e);
        if (!refused.isEmpty()) {
            RefUi::info(refused);
            return;
        }
        if (bolNew)
            ShipRules::insert(e);
        else
            ShipRules::update(m_editRowid, e);
    } catch (const KavError& e) {
        // Nothing was written: the window stays with the pending row.
        RefUi::error(e);
        return;
    }
    OpenRows();
    bolNew = false;
    LockKapal(true);
    ShowKapal();
}

void frmKapal::CancelKapal()
{
    bolNew = false;
    LockKapal(true);
    ShowKapal();
}

void frmKapal::ListKapal()
{
    if (!HasCurrentRow())
        return;
    frmListKapal picker(this);
    const QString reg = picker.GetMyShip(mKdagen);
    if (reg.isEmpty())
        return;
    if (reg != adoKapal->text(QStringLiteral("regkapal")))
        adoKapal->Find([&reg](const Recordset& r) { return r.text(QStringLiteral("regkapal")) == reg; }, true);
    ShowKapal();
}

void frmKapal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (button(KapalButton::Close)->isEnabled())
            button(KapalButton::Close)->click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        QWidget* focus = focusWidget();
        if (!ui->txtKode->isReadOnly())
            ReferenceLookup(focus, this);
        else if (focus == ui->txtVoyFlag && !ui->txtVoyFlag->isReadOnly())
            ShowReferenceList(ui->txtVoyFlag, ui->lblVoyFlag, QStringLiteral("tblCountry"), QStringLiteral("kdcountry"),
                              QStringLiteral("nmcountry"));
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmKapal::closeEvent(QCloseEvent* event)
{
    // Closing while a ship is being added or changed drops what is typed:
    // only after the user agrees (Enter answers "Tidak" and keeps the window).
    if (button(KapalButton::Save)->isEnabled()) {
        const int answer = RefUi::ask(QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"),
                                      MBoxButtons::YaTidak, MBoxIcon::Question, MBoxDefault::Tidak);
        if (answer != MBoxAnswer::Ya) {
            event->ignore();
            return;
        }
        CancelKapal();
    }
    QWidget::closeEvent(event);
}

bool frmKapal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txtKode) {
            ui->lblNmAgen->setText(AgentName(ui->txtKode->text()));
        } else if (watched == ui->txtVoyFlag) {
            // Upper-cased after typing only: a stored flag is shown and
            // saved as stored (showing a row clears the modified mark).
            if (ui->txtVoyFlag->isModified())
                ui->txtVoyFlag->setText(ui->txtVoyFlag->text().toUpper());
            const QString flag = ui->txtVoyFlag->text();
            ui->lblVoyFlag->setText(flag.trimmed().isEmpty() ? QString() : CountryName(flag));
        } else if (auto* box = qobject_cast<QLineEdit*>(watched); box && m_numbers.contains(box)) {
            if (!box->isReadOnly())
                box->setText(ShipRules::leaveNumber(box->text()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

ReferenceKind frmKapal::ReferenceFor(const QWidget* control, ReferenceBox* box) const
{
    if (control == ui->txtKode) {
        *box = {ui->txtKode, ui->lblNmAgen, ReferenceList::Agents};
        return ReferenceKind::Listed;
    }
    if (control == ui->txtVoyFlag) {
        *box = {ui->txtVoyFlag, ui->lblVoyFlag, ReferenceList::Countries};
        return ReferenceKind::Listed;
    }
    return ReferenceKind::Unlisted;
}
