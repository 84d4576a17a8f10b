#include "reference/vessels/frmkapal.h"
#include "ui_frmkapal.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/data/boundrow.h"
#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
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
    mKdagen = LoggedInAgent();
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
    BindBoxes();
    LockKapal(true);
    ShowKapal();
    Navigate(3);
}

frmKapal::~frmKapal() = default;

void frmKapal::OpenRows()
{
    try {
        if (mKdagen.trimmed() == kAllAgents)
            adoKapal = RowidRows::open(ReferenceQueries::shipRows(true));
        else
            adoKapal = RowidRows::open(ReferenceQueries::shipRows(false), {mKdagen});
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

void frmKapal::BindBoxes()
{
    m_boxes = new BoundBoxes(this);
    const struct { QLineEdit* box; const char* column; } texts[] = {
        {ui->txtKode, "kdagen"}, {ui->txtRegkapal, "regkapal"}, {ui->txtNmkapal, "nmkapal"},
        {ui->txtNamaPem, "pemilikkapal"}, {ui->txtVoyFlag, "flag"}};
    for (const auto& t : texts)
        m_boxes->bind(t.box, QString::fromLatin1(t.column));
    // The numbers are shown with two decimals; a box left as shown keeps
    // the stored value with all its decimals.
    const auto read = [](const QString& t) -> QVariant { return ShipRules::toNumber(t); };
    const struct { QLineEdit* box; const char* column; } numbers[] = {
        {ui->txtGrtkapal, "grtkapal"}, {ui->txtLoakapal, "loakapal"}, {ui->txtHaluan, "haluan"},
        {ui->txtBuritan, "buritan"}, {ui->txtDwt, "dwtkapal"}};
    for (const auto& n : numbers)
        m_boxes->bind(n.box, QString::fromLatin1(n.column), &ShipRules::showNumber, read);
    // The lists show the entry of the stored code (none for a code they do
    // not hold, which is kept unless another entry is chosen).
    const auto code = [](const QString& t) -> QVariant { return ShipRules::codeOf(t); };
    const struct { QComboBox* box; const char* column; const QStringList& entries; } lists[] = {
        {ui->cboJnsKapal, "jnskapal", ShipRules::shipTypes()},
        {ui->cboStsKapal, "stskapal", ShipRules::shipStatuses()},
        {ui->cboJnsPlyr, "jnsplyr", ShipRules::voyageKinds()},
        {ui->cboStsPlyr, "stsplyr", ShipRules::voyageStatuses()},
    };
    for (const auto& l : lists) {
        const QStringList& entries = l.entries;
        m_boxes->bind(l.box, QString::fromLatin1(l.column),
                      [&entries](const QVariant& v) { return ShipRules::entryFor(entries, v.isNull() ? QString() : v.toString()); },
                      code);
    }
}

void frmKapal::ShowKapal()
{
    ui->lblNmAgen->clear();
    ui->lblVoyFlag->clear();
    // A new row is empty until it is saved.
    if (bolNew || !HasCurrentRow()) {
        QVariantMap zero;
        for (const char* column : {"grtkapal", "loakapal", "haluan", "buritan", "dwtkapal"})
            zero.insert(QString::fromLatin1(column), 0.0);
        if (bolNew)
            m_boxes->showNew(zero);
        else
            m_boxes->showNone();
        for (QLineEdit* box : m_numbers)
            box->setText(QStringLiteral("0.00"));
        return;
    }
    m_boxes->show(*adoKapal);
    ui->lblVoyFlag->setText(CountryName(ui->txtVoyFlag->text()));
    ui->lblNmAgen->setText(AgentName(ui->txtKode->text()));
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
    if (mKdagen.trimmed() != kAllAgents) {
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
    if (HasCurrentRow()
        && !RefUi::showStoredRow(*adoKapal, [this]() -> Recordset& { OpenRows(); return *adoKapal; },
                                 [this] { ShowKapal(); }))
        return;
    if (!ReferenceNames::sameAgent(ui->txtKode->text(), mKdagen) && mKdagen.trimmed() != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak mengubah data ini."));
        return;
    }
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
    if (!ReferenceNames::sameAgent(ui->txtKode->text(), mKdagen) && mKdagen.trimmed() != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak menghapus data ini."));
        return;
    }
    if (RefUi::ask(QStringLiteral("Anda yakin mau menghapus data kapal ini ?"), MBoxButtons::YaTidak, MBoxIcon::WasteBin, MBoxDefault::Tidak) != MBoxAnswer::Ya)
        return;
    // The ship as the window shows it, alone: a vessel download may have
    // given it to another agent or rewritten it since.
    const qint64 shown = RowidRows::rowid(*adoKapal);
    BoundRowResult result = BoundRowResult::Written;
    try {
        result = DeleteBoundRow({QStringLiteral("tblKapal"), QStringLiteral("rowid = ?"), {shown}, m_boxes->stored(), {}});
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    OpenRows();
    if (result != BoundRowResult::Written) {
        // The ship as stored now while it is still in this window's rows,
        // else the last ship, as after a delete.
        const bool found = !adoKapal->isEmpty()
            && adoKapal->Find([shown](const Recordset& r) { return RowidRows::rowid(r) == shown; }, true);
        if (!found && !adoKapal->isEmpty())
            adoKapal->MoveLast();
        ShowKapal();
        RefUi::info(BoundRowDeleteRefusal(result, found));
        return;
    }
    ShowKapal();
    Navigate(3);
}

QString frmKapal::EntryText(const QString& column) const
{
    if (m_boxes->isNew() || m_boxes->edited(column))
        return m_boxes->text(column);
    // A box left as shown stands for the stored value itself.
    const QVariant v = m_boxes->stored(column);
    auto* box = qobject_cast<QLineEdit*>(m_boxes->box(column));
    if (box && m_numbers.contains(box)) {
        // A stored number with all its decimals (0.004 shown as "0.00" is
        // no zero); anything else as the box shows it: Null shows "0.00", a
        // text "1,234.5" the number it reads as (one that reads as no number
        // is kept, see Entry).
        const int type = v.typeId();
        if (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int)
            return QString::number(v.toDouble(), 'g', 17);
        return box->text();
    }
    if (v.isNull())
        return QString();
    return v.toString();
}

ShipEntry frmKapal::Entry() const
{
    ShipEntry e;
    e.kdagen = EntryText(QStringLiteral("kdagen"));
    e.regkapal = EntryText(QStringLiteral("regkapal"));
    e.nmkapal = EntryText(QStringLiteral("nmkapal"));
    e.pemilikkapal = EntryText(QStringLiteral("pemilikkapal"));
    e.grt = EntryText(QStringLiteral("grtkapal"));
    e.loa = EntryText(QStringLiteral("loakapal"));
    e.haluan = EntryText(QStringLiteral("haluan"));
    e.buritan = EntryText(QStringLiteral("buritan"));
    e.dwt = EntryText(QStringLiteral("dwtkapal"));
    e.jnskapal = EntryText(QStringLiteral("jnskapal"));
    e.stskapal = EntryText(QStringLiteral("stskapal"));
    e.jnsplyr = EntryText(QStringLiteral("jnsplyr"));
    e.stsplyr = EntryText(QStringLiteral("stsplyr"));
    e.flag = EntryText(QStringLiteral("flag"));
    // A measure left as stored that holds no number (an older database's
    // text) is kept as it is, as a list code no entry holds is: the save
    // writes only what the clerk edited, and does not judge it.
    const struct { const char* column; const char* field; } measures[] = {
        {"grtkapal", "grt"}, {"loakapal", "loa"}, {"haluan", "haluan"}, {"buritan", "buritan"}, {"dwtkapal", "dwt"}};
    for (const auto& m : measures) {
        const QString column = QString::fromLatin1(m.column);
        const QVariant v = m_boxes->stored(column);
        if (!m_boxes->isNew() && !m_boxes->edited(column) && v.typeId() == QMetaType::QString
            && !TrimBlanks(v.toString()).isEmpty() && !IsNumeric(v))
            e.keptAsStored << QString::fromLatin1(m.field);
    }
    e.agentName = AgentName(e.kdagen);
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
        // A new ship is checked where it is written.
        const QString refused = bolNew ? ShipRules::insertChecked(e) : ShipRules::check(e);
        if (!refused.isEmpty()) {
            RefUi::info(refused);
            return;
        }
        if (!bolNew) {
            // Only the columns the clerk edited are written, and only while
            // the row holds what the window showed (a vessel download may
            // have rewritten it meanwhile); refused, the row set takes the
            // stored row, which "Batal" then shows.
            const BoundRowResult result =
                RowidRows::updateShown(*adoKapal, QStringLiteral("tblKapal"), m_boxes->stored(), m_boxes->changes());
            if (result != BoundRowResult::Written) {
                RefUi::info(BoundRowRefusal(result));
                return;
            }
        }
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
    // The line chosen, by its row: two agents' rows may share a register
    // number. A ship added elsewhere since the rows were read is read anew.
    const qint64 chosen = picker.chosenRow();
    const auto isChosen = [chosen](const Recordset& r) { return RowidRows::rowid(r) == chosen; };
    if (!isChosen(*adoKapal) && !adoKapal->Find(isChosen, true)) {
        OpenRows();
        adoKapal->Find(isChosen, true);
    }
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

// "Simpan" is on while a row is entered; asked of the window itself, so the
// answer holds while the main window is disabled (an upload listing its
// failures disables it).
bool frmKapal::holdsTypedInput() const { return button(KapalButton::Save)->isEnabledTo(this); }

void frmKapal::closeEvent(QCloseEvent* event)
{
    // Closing while a ship is being added or changed drops what is typed:
    // only after the user agrees (Enter answers "Tidak" and keeps the window).
    if (holdsTypedInput()) {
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
            if (BoxEdited(ui->txtVoyFlag))
                ui->txtVoyFlag->setText(ui->txtVoyFlag->text().toUpper());
            const QString flag = ui->txtVoyFlag->text();
            ui->lblVoyFlag->setText(flag.trimmed().isEmpty() ? QString() : CountryName(flag));
        } else if (auto* box = qobject_cast<QLineEdit*>(watched); box && m_numbers.contains(box)) {
            if (!box->isReadOnly() && BoxEdited(box))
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
