#include "bayplan/windows/frmbkrbayplan.h"
#include "ui_frmbkrbayplan.h"

#include "common/data/documentcodes.h"
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlRecord>

#include "arrival/lists/bc10pickerquery.h"
#include "arrival/lists/frmgetbc10.h"
#include "bayplan/windows/bayplanactivation.h"
#include "bayplan/record/bayplanflatfile.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanrefusal.h"
#include "bayplan/record/bayplanstatus.h"
#include "bayplan/windows/frmdetilbayplan.h"
#include "common/data/caridata.h"
#include "common/data/sessioncarryover.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/boundrow.h"
#include "common/dialogs/shownchecks.h"
#include "common/dialogs/shownotice.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");

void openDetilWindow(QWidget* parent, const QString& noaju, const QString& tgaju, const QString& cell)
{
    frmDetilBayplan w(parent);
    w.ShowDetil(noaju, tgaju, cell);
}

Bc10Pick pickBc10(QWidget* parent)
{
    return frmGetBC10::pickRow(QStringLiteral("ALL"), parent);
}

bool isDigits(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

frmBkrBayplan::DetilOpener g_detil = &openDetilWindow;
frmBkrBayplan::Bc10Picker g_bc10 = &pickBc10;
}  // namespace

void frmBkrBayplan::setDetilOpener(DetilOpener opener)
{
    g_detil = opener ? opener : &openDetilWindow;
}

void frmBkrBayplan::setBc10Picker(Bc10Picker picker)
{
    g_bc10 = picker ? picker : &pickBc10;
}

frmBkrBayplan::frmBkrBayplan(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmBkrBayplan>())
{
    ui->setupUi(this);
    QPushButton* nav[] = {ui->cmdNavigasi_0, ui->cmdNavigasi_1, ui->cmdNavigasi_2, ui->cmdNavigasi_3,
                          ui->cmdNavigasi_4, ui->cmdNavigasi_5, ui->cmdNavigasi_6, ui->cmdNavigasi_7,
                          ui->cmdNavigasi_8, ui->cmdNavigasi_9};
    for (int i = 0; i < 10; ++i)
        connect(nav[i], &QPushButton::clicked, this, [this, i] { navigate(i); });
    m_bar = QList<QPushButton*>(std::begin(nav), std::end(nav));
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmBkrBayplan::Cek);
    // "Cek" stands beside the BC 1.0 date: Enter from the date goes on to the
    // terminal operator, so the next field's text and Enter never press it.
    PassOverOnEnter(ui->cmdCek);
    connect(ui->cmdDetil_0, &QPushButton::clicked, this, &frmBkrBayplan::addDetil);
    connect(ui->cmdDetil_1, &QPushButton::clicked, this, &frmBkrBayplan::deleteDetil);
    connect(ui->lvDetil, &QTreeWidget::itemDoubleClicked, this, &frmBkrBayplan::openDetil);

    // Each box bound once to its column: a stored value is shown whole and
    // trimmed, and a save of a stored bay plan writes what the clerk edited.
    // The box lengths limit typing only.
    m_bound = new BoundBoxes(this);
    const QStringList columns{QStringLiteral("noaju"),   QStringLiteral("tgaju"),    QStringLiteral("nobc10"),
                              QStringLiteral("tgbc10"),  QStringLiteral("kdto"),     QStringLiteral("regkapal"),
                              QStringLiteral("nmkapal"), QStringLiteral("novoy"),    QStringLiteral("bendera"),
                              QStringLiteral("kdagen"),  QStringLiteral("nmagen"),   QStringLiteral("pelasal"),
                              QStringLiteral("pelnext"), QStringLiteral("tgtiba"),   QStringLiteral("jamtiba"),
                              QStringLiteral("tgjalan"), QStringLiteral("jamjalan")};
    const QList<QLineEdit*> bound = boxes();
    for (int i = 0; i < bound.size(); ++i) {
        m_bound->bind(bound[i], columns[i], [](const QVariant& v) { return FieldText(v); });
        InstallSelectAllOnFocus(bound[i]);
        bound[i]->installEventFilter(this);
    }
    for (QLineEdit* b : {ui->txtNoaju, ui->txtNoRKSP, ui->txtTO, ui->txtRegkapal, ui->txtNmkapal, ui->txtNovoy,
                         ui->txtNmagen, ui->txtBendera, ui->txtKdagen, ui->txtPelasal, ui->txtPelnext})
        InstallUpperCase(b);
    for (QLineEdit* b : {ui->txtTgaju, ui->txtTgRKSP, ui->txtTgtiba, ui->txtTgjalan})
        InstallDateBoxPickerOnly(b);

    openRecordset();
    LockFields(true);
    navigate(3);
    // Another window may have queued, cancelled or deleted the shown bay
    // plan: activated, the window shows what is stored now.
    BayplanActivation::install(this, [this] { RefreshShown(); });
    // The bay plan whose header is being changed here is known to the other
    // windows: the generation window does not queue it meanwhile.
    new DocumentWatch(this, BayplanRecord::Family(),
                      {[this] {
                           // A new bay plan being added is not stored yet.
                           if (m_editing && !ui->txtNoaju->isReadOnly())
                               return QString();
                           return BayplanRecord::DocumentKey(ui->txtNoaju->text(), ui->txtTgaju->text());
                       },
                       [this] { return m_editing; }, [this] { RefreshShown(); }});
}

QPushButton* frmBkrBayplan::detailButton(BayplanDetailButton b) const
{
    return b == BayplanDetailButton::Add ? ui->cmdDetil_0 : ui->cmdDetil_1;
}

frmBkrBayplan::~frmBkrBayplan() = default;

QList<QLineEdit*> frmBkrBayplan::boxes() const
{
    return {ui->txtNoaju,   ui->txtTgaju,    ui->txtNoRKSP, ui->txtTgRKSP,  ui->txtTO,      ui->txtRegkapal,
            ui->txtNmkapal, ui->txtNovoy,    ui->txtBendera, ui->txtKdagen, ui->txtNmagen,  ui->txtPelasal,
            ui->txtPelnext, ui->txtTgtiba,   ui->txtJamtiba, ui->txtTgjalan, ui->txtJamjalan};
}

void frmBkrBayplan::info(const QString& text)
{
    ShowMBox(text, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, kInfo);
}

bool frmBkrBayplan::IsFilled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

void frmBkrBayplan::openRecordset()
{
    m_rows.clear();
    m_pos = -1;
    try {
        m_agent = LoggedInAgent();
        m_rows = BayplanRecord::BrowseRows(m_agent, ReadSetting(0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

BayplanHeader frmBkrBayplan::header() const
{
    BayplanHeader h;
    h.noaju = ui->txtNoaju->text();
    h.tgaju = ui->txtTgaju->text();
    h.nobc10 = ui->txtNoRKSP->text();
    h.tgbc10 = ui->txtTgRKSP->text();
    h.kdto = ui->txtTO->text();
    h.regkapal = ui->txtRegkapal->text();
    h.nmkapal = ui->txtNmkapal->text();
    h.novoy = ui->txtNovoy->text();
    h.bendera = ui->txtBendera->text();
    h.kdagen = ui->txtKdagen->text();
    h.nmagen = ui->txtNmagen->text();
    h.pelasal = ui->txtPelasal->text();
    h.pelnext = ui->txtPelnext->text();
    h.tgtiba = ui->txtTgtiba->text();
    h.jamtiba = ui->txtJamtiba->text();
    h.tgjalan = ui->txtTgjalan->text();
    h.jamjalan = ui->txtJamjalan->text();
    return h;
}

frmBkrBayplan::StoredKey frmBkrBayplan::storedKey() const
{
    if (!m_bound->hasStored())
        return {ui->txtNoaju->text(), ui->txtTgaju->text()};
    return {m_bound->stored(QStringLiteral("noaju")).toString(), m_bound->stored(QStringLiteral("tgaju")).toString()};
}

void frmBkrBayplan::setHeader(const BayplanHeader& h)
{
    const std::pair<QLineEdit*, QString> values[] = {
        {ui->txtNoaju, h.noaju},       {ui->txtTgaju, h.tgaju},       {ui->txtNoRKSP, h.nobc10},
        {ui->txtTgRKSP, h.tgbc10},     {ui->txtTO, h.kdto},           {ui->txtRegkapal, h.regkapal},
        {ui->txtNmkapal, h.nmkapal},   {ui->txtNovoy, h.novoy},       {ui->txtBendera, h.bendera},
        {ui->txtKdagen, h.kdagen},     {ui->txtNmagen, h.nmagen},     {ui->txtPelasal, h.pelasal},
        {ui->txtPelnext, h.pelnext},   {ui->txtTgtiba, h.tgtiba},     {ui->txtJamtiba, h.jamtiba},
        {ui->txtTgjalan, h.tgjalan},   {ui->txtJamjalan, h.jamjalan}};
    // The arrival import: what it changes is the clerk's choice.
    for (const auto& [box, value] : values) {
        if (box->text() == value)
            continue;
        box->setText(value);
        MarkBoxEdited(box);
    }
    for (QLineEdit* b : {ui->txtTO, ui->txtBendera, ui->txtPelasal, ui->txtPelnext})
        refreshLabel(b);
}

void frmBkrBayplan::refreshLabel(QLineEdit* box)
{
    if (box == ui->txtTO)
        ui->lblTO->setText(GetLookupValue(QStringLiteral("Partner"), box->text()));
    else if (box == ui->txtBendera)
        ui->lblBendera->setText(GetLookupValue(QStringLiteral("Bendera"), box->text()));
    else if (box == ui->txtPelasal)
        ui->lblPelasal->setText(GetLookupValue(QStringLiteral("Pelabuhan"), box->text()));
    else if (box == ui->txtPelnext)
        ui->lblPelnext->setText(GetLookupValue(QStringLiteral("Pelabuhan"), box->text()));
}

void frmBkrBayplan::ClearFields()
{
    m_bound->showNone();
    for (QLabel* l : {ui->lblTO, ui->lblBendera, ui->lblPelasal, ui->lblPelnext, ui->lblStatus})
        l->clear();
    ui->lvDetil->clear();
    m_seen.clear();
}

void frmBkrBayplan::ShowBayplan()
{
    // The row is read from the store each time it is shown, so the window
    // never offers an action on a status that has moved on; a bay plan that
    // is gone leaves the navigation.
    while (m_pos >= 0 && m_pos < m_rows.size()) {
        const QVariantMap& cached = m_rows.at(m_pos);
        QVariantMap stored;
        try {
            // By the number and date as stored: an older database stored
            // some with blanks around them.
            stored = BayplanRecord::StoredRow(cached.value(QStringLiteral("noaju")).toString(),
                                              cached.value(QStringLiteral("tgaju")).toString());
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            showRow(cached);
            return;
        }
        if (!stored.isEmpty()) {
            m_rows[m_pos] = stored;
            showRow(stored);
            return;
        }
        m_rows.removeAt(m_pos);
        m_pos = qMin(m_pos, int(m_rows.size()) - 1);
    }
    m_pos = -1;
    ClearFields();
}

namespace {
// The header of a stored row, each column through FieldText.
BayplanHeader storedHeader(const QVariantMap& r)
{
    auto f = [&r](const char* c) { return FieldText(r.value(QString::fromLatin1(c))); };
    BayplanHeader h;
    h.noaju = f("noaju");
    h.tgaju = f("tgaju");
    h.nobc10 = f("nobc10");
    h.tgbc10 = f("tgbc10");
    h.kdto = f("kdto");
    h.regkapal = f("regkapal");
    h.nmkapal = f("nmkapal");
    h.novoy = f("novoy");
    h.bendera = f("bendera");
    h.kdagen = f("kdagen");
    h.nmagen = f("nmagen");
    h.pelasal = f("pelasal");
    h.pelnext = f("pelnext");
    h.tgtiba = f("tgtiba");
    h.jamtiba = f("jamtiba");
    h.tgjalan = f("tgjalan");
    h.jamjalan = f("jamjalan");
    return h;
}
}  // namespace

void frmBkrBayplan::showRow(const QVariantMap& r)
{
    const QString noaju = r.value(QStringLiteral("noaju")).toString(), tgaju = r.value(QStringLiteral("tgaju")).toString();
    try {
        m_seen = BayplanRecord::Seen(noaju, tgaju);
    } catch (const KavError&) {
        // The store failing now is told by the read that shows the row, and
        // by the cargo action that needs it.
        m_seen.clear();
    }
    m_bound->show(r);
    for (QLineEdit* b : {ui->txtTO, ui->txtBendera, ui->txtPelasal, ui->txtPelnext})
        refreshLabel(b);
    ui->lblStatus->setText(GetStatusBayplan(FieldText(r.value(QStringLiteral("status")))));
    ShowDetilList(noaju, tgaju);
}

void frmBkrBayplan::ShowDetilList(const QString& noaju, const QString& tgaju)
{
    ui->lvDetil->clear();
    try {
        for (const BayplanRecord::CargoLine& l : BayplanRecord::CargoLines(noaju, tgaju)) {
            auto* item = new QTreeWidgetItem(ui->lvDetil, {l.cell, l.goods, l.loading, l.discharge, l.delivery, l.owner});
            item->setData(0, Qt::UserRole, l.storedCell);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmBkrBayplan::LockFields(bool locked)
{
    m_editing = !locked;
    for (QLineEdit* b : boxes())
        b->setReadOnly(locked);
    SetButtonBarEntry(m_bar, !locked);
    // The cargo rows are added and deleted only while browsing.
    ui->cmdDetil_0->setEnabled(locked);
    ui->cmdDetil_1->setEnabled(locked);
}

bool frmBkrBayplan::ShowDocument(const QString& noaju, const QString& tgaju)
{
    if (m_editing) {
        info(SaveOrCancelFirstMessage());
        return false;
    }
    const int at = rowOf(noaju, tgaju);
    if (at < 0)
        return false;
    m_pos = at;
    ShowBayplan();
    return true;
}

int frmBkrBayplan::rowOf(const QString& noaju, const QString& tgaju) const
{
    // The row stored under the number and date as given; else the one that
    // shows them (an older database stored some with blanks around them).
    int shown = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant n = m_rows.at(i).value(QStringLiteral("noaju")), d = m_rows.at(i).value(QStringLiteral("tgaju"));
        if (n.toString() == noaju && d.toString() == tgaju)
            return i;
        if (shown < 0 && FieldText(n) == noaju.trimmed() && FieldText(d) == tgaju.trimmed())
            shown = i;
    }
    return shown;
}

void frmBkrBayplan::RefreshShown()
{
    if (m_editing)
        return;
    const auto [noaju, tgaju] = storedKey();
    if (!IsFilled(noaju) || !IsFilled(tgaju)) {
        ShowBayplan();
        return;
    }
    if (const int at = rowOf(noaju, tgaju); at >= 0) {
        m_pos = at;
        ShowBayplan();
        return;
    }
    // A bay plan saved as new here, not yet in the navigation.
    QVariantMap stored;
    try {
        stored = BayplanRecord::StoredRow(noaju, tgaju);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (stored.isEmpty())
        ShowBayplan();
    else
        showRow(stored);
}

void frmBkrBayplan::navigate(int index)
{
    // While a header is being edited the window stays on it.
    if (m_editing && index <= 3)
        return;
    switch (index) {
    case 4: AddBayplan(); return;
    case 5: EditBayplan(); return;
    case 6: DeleteBayplan(); return;
    case 7: SaveBayplan(); return;
    case 8: CancelEdit(); return;
    case 9: close(); return;
    default: break;
    }
    if (m_rows.isEmpty())
        return;
    const int last = int(m_rows.size()) - 1;
    if (index == 0)
        m_pos = 0;
    else if (index == 1)
        m_pos = qMax(0, m_pos - 1);
    else if (index == 2)
        m_pos = qMin(last, m_pos + 1);
    else
        m_pos = last;
    ShowBayplan();
}

void frmBkrBayplan::AddBayplan()
{
    ClearFields();
    LockFields(false);
    if (!BayplanRecord::SeesAllAgents(m_agent)) {
        // The code without the blanks a login stored around it: the box
        // takes three characters.
        ui->txtKdagen->setText(m_agent.trimmed());
        ui->txtNmagen->setText(GetLookupValue(QStringLiteral("Name"), m_agent));
        ui->txtKdagen->setReadOnly(true);
        ui->txtNmagen->setReadOnly(true);
    }
    ui->lblStatus->setText(QStringLiteral("EDIT"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    try {
        ui->txtNoaju->setText(BayplanRecord::OfferAgendaNumber(today));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->txtTgaju->setText(today);
    ui->txtNoaju->setFocus();
}

bool frmBkrBayplan::refusedAsStored(bool (*allowed)(const QString& word), const QString& message)
{
    // The stored row decides, not what the window showed earlier.
    const QString noaju = ui->txtNoaju->text(), tgaju = ui->txtTgaju->text();
    RefreshShown();
    const bool same = ui->txtNoaju->text() == noaju && ui->txtTgaju->text() == tgaju;
    if (same && allowed(ui->lblStatus->text()))
        return false;
    info(message);
    return true;
}

void frmBkrBayplan::EditBayplan()
{
    if (!IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    if (refusedAsStored(&BayplanRecord::CanEdit, QStringLiteral("Dokumen ini tidak dapat diedit.")))
        return;
    LockFields(false);
    ui->txtNoaju->setReadOnly(true);
    ui->txtTgaju->setReadOnly(true);
    ui->txtNoRKSP->setFocus();
}

void frmBkrBayplan::DeleteBayplan()
{
    if (!IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    // The bay plan as the clerk saw it when he chose to delete it: one that
    // another program changed, or deleted and stored anew, since it was shown
    // is shown again as stored, not deleted behind the question.
    const QVariantMap seen = m_bound->stored();
    if (refusedAsStored(&BayplanRecord::CanDelete, QStringLiteral("Dokumen ini tidak dapat dihapus.")))
        return;
    if (m_bound->stored() != seen) {
        info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
        return;
    }
    const auto [noaju, tgaju] = storedKey();
    // The bay plan the question is answered for: the window, activated as
    // the question closes, shows what another program stored meanwhile.
    const QVariantMap asked = m_bound->stored(), askedRow = m_seen;
    QString askedCargo;
    try {
        askedCargo = BayplanRecord::CargoRows(noaju, tgaju);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    const int answer = ShowMBox(QStringLiteral("Anda yakin akan menghapus data ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::WasteBin, kConfirm, MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    try {
        // The status is read again where the rows are removed: it may have
        // moved on while the question was open.
        const BayplanRecord::Guarded g = BayplanRecord::DeleteIfDeletable(noaju, tgaju, asked, askedRow, askedCargo);
        if (g.changedElsewhere) {
            // Not the bay plan the clerk saw: the one stored now is shown.
            openRecordset();
            RefreshShown();
            info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
            return;
        }
        if (!g.done) {
            info(QStringLiteral("Dokumen ini tidak dapat dihapus."));
            RefreshShown();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    openRecordset();
    navigate(3);
    if (m_rows.isEmpty())
        ClearFields();
}

void frmBkrBayplan::SaveBayplan()
{
    if (!IsFilled(ui->txtNoaju->text())) {
        info(QStringLiteral("Nomor agenda pengajuan tidak boleh kosong."));
        ui->txtNoaju->setFocus();
        return;
    }
    if (!IsFilled(ui->txtTgaju->text())) {
        info(QStringLiteral("Tanggal agenda pengajuan tidak boleh kosong."));
        ui->txtTgaju->setFocus();
        return;
    }
    const BayplanHeader h = header();
    const bool isNew = !ui->txtNoaju->isReadOnly();
    // A stored bay plan is written under its number and date as stored.
    const StoredKey key = isNew ? StoredKey{h.noaju, h.tgaju} : storedKey();
    const QString noaju = key.noaju, tgaju = key.tgaju;
    QStringList missing;
    Notices lookups;
    const QString noCargo = QStringLiteral("- Belum ada detil barang.");
    try {
        missing = BayplanRecord::CheckBayplan(h, lookups);
        // The cargo as stored now: the list was read when the edit began,
        // and cells may have been deleted in another window since.
        if (!BayplanRecord::HasCargo(noaju, tgaju))
            missing << noCargo;
    } catch (const KavError& e) {
        ShowNotices(lookups);
        ShowErrorMessage(e);
        return;
    }
    ShowNotices(lookups);
    const QString word = missing.isEmpty() ? QStringLiteral("READY") : QStringLiteral("EDIT");
    // The header row the edit began on, taken before the question: the save
    // writes into that bay plan only, not into one another program stored
    // under its number and date meanwhile.
    const QVariantMap seen = m_seen;
    const int answer = ShowMBox(missing.isEmpty() ? QStringLiteral("Apakah Anda yakin mau menyimpan data ini ?")
                               : QStringLiteral("Data belum lengkap. Apakah Anda yakin mau menyimpannya ?"),
             MBoxStyle::System, MBoxButtons::YaTidakBatal, MBoxIcon::Computer, kConfirm, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Tidak) {
        CancelEdit();
        return;
    }
    if (answer != MBoxAnswer::Ya)
        return;
    // What the stored bay plan's files cannot hold keeps it in EDIT: judged
    // and written in the save's own transaction, so a failure there takes
    // the save back and never leaves it READY while an error is told.
    QString shownWord = word;
    Notices storedLookups;
    const auto keepEditWhenStoredIncomplete = [&] {
        if (word != u"READY")
            return;
        // The header as stored now: only the boxes typed here are written,
        // and a box left alone keeps what a second program on the same
        // database stored since the edit began (a name emptied there leaves
        // the bay plan incomplete).
        QStringList problems =
            BayplanRecord::CheckBayplan(storedHeader(BayplanRecord::StoredRow(noaju, tgaju)), storedLookups);
        // The last cell deleted while the question was open leaves no cargo:
        // EDIT, as a save without cargo stores it. (A cell deleted after this
        // save takes READY back to EDIT itself.)
        const QString problem =
            !BayplanRecord::HasCargo(noaju, tgaju) ? noCargo : BayplanFlatFile::Problem(noaju, tgaju);
        if (!problem.isEmpty())
            problems << (problem == noCargo ? problem : QStringLiteral("- ") + problem);
        if (!problems.isEmpty()) {
            BayplanRecord::SetStatus(noaju, tgaju, GetKodeStatusBayplan(QStringLiteral("EDIT")));
            shownWord = QStringLiteral("EDIT");
            missing << problems;
        }
    };
    try {
        if (isNew) {
            try {
                BayplanRecord::Insert(h, GetKodeStatusBayplan(word), keepEditWhenStoredIncomplete);
            } catch (const BayplanRefusal& r) {
                // The number is held by another bay plan: the window stays
                // in editing with what was typed.
                ShowMBox(r.description(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kInfo);
                ui->txtNoaju->setFocus();
                return;
            }
        } else if (const BayplanRecord::Guarded g = BayplanRecord::UpdateColumnsIfEditable(
                       noaju, tgaju, m_bound->changes(), GetKodeStatusBayplan(word), m_bound->stored(),
                       keepEditWhenStoredIncomplete, seen);
                   !g.done) {
            // A box typed over whose column another program changed since
            // the edit began, the header saved there, or a bay plan stored
            // anew under this number: nothing written, the typing stays for
            // the clerk to compare.
            if (g.changedElsewhere) {
                info(BoundRowRefusal(BoundRowResult::ChangedElsewhere));
                return;
            }
            // Deleted since the edit began (by another copy of the program,
            // whose delete does not see this window): nothing to write into,
            // and the typing stays until "Batal".
            if (!g.found) {
                info(BoundRowRefusal(BoundRowResult::Gone, BoundRowNext::PressBatal));
                return;
            }
            // Queued or sent since the edit began: the store keeps
            // its row and the window shows it.
            info(QStringLiteral("Dokumen ini tidak dapat diedit."));
            LockFields(true);
            RefreshShown();
            return;
        }
    } catch (const KavError& e) {
        // Nothing of the save is stored: the typing stays.
        ShowNotices(storedLookups);
        ShowErrorMessage(e);
        return;
    }
    ShowNotices(storedLookups);
    LockFields(true);
    // The bay plan as this save stored it: the window's next action goes
    // to it.
    RefreshShown();
    ui->lblStatus->setText(shownWord);
    if (shownWord == u"EDIT")
        ShowStatusText(BayplanRecord::StatusReport(missing, 21, QStringLiteral("Status dokumen = EDIT")));
}

void frmBkrBayplan::CancelEdit()
{
    LockFields(true);
    ShowBayplan();
}

void frmBkrBayplan::Cek()
{
    if (ui->lblStatus->text() != u"EDIT" || !IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    Notices lookups;
    try {
        // While a header is typed the check judges the boxes and only
        // reports: the save decides the stored status. Browsing, it judges
        // the stored row, never what the boxes show of it.
        BayplanHeader h = header();
        const StoredKey key = storedKey();
        const QString noaju = key.noaju, tgaju = key.tgaju;
        if (!m_editing) {
            const QVariantMap stored = BayplanRecord::StoredRow(noaju, tgaju);
            if (stored.isEmpty()) {
                RefreshShown();
                return;
            }
            h = storedHeader(stored);
        }
        QStringList missing = BayplanRecord::CheckBayplan(h, lookups);
        ShowNotices(lookups);
        lookups.clear();
        // A stored bay plan is READY only when its files can be built.
        if (missing.isEmpty() && !m_editing) {
            const QString problem = BayplanFlatFile::Problem(noaju, tgaju);
            if (!problem.isEmpty())
                missing << QStringLiteral("- ") + problem;
        }
        if (!missing.isEmpty()) {
            ShowStatusText(BayplanRecord::StatusReport(missing, 31, QStringLiteral("Status Dokumen = EDIT")));
            return;
        }
        if (m_editing) {
            // A new bay plan not saved yet shows READY; a stored one being
            // changed keeps its stored status until it is saved.
            if (!ui->txtNoaju->isReadOnly())
                ui->lblStatus->setText(QStringLiteral("READY"));
            else
                info(QStringLiteral("Data bayplan sudah lengkap. Status READY diberikan saat dokumen disimpan."));
            return;
        }
        // Judged again where READY is written: a header or cargo another
        // copy of the program stored since the check above is not made
        // READY unseen.
        const BayplanRecord::Guarded g = BayplanRecord::SetReadyIfEdit(noaju, tgaju, [&] {
            const QVariantMap now = BayplanRecord::StoredRow(noaju, tgaju);
            QStringList lacking = BayplanRecord::CheckBayplan(storedHeader(now), lookups);
            if (lacking.isEmpty())
                if (const QString problem = BayplanFlatFile::Problem(noaju, tgaju); !problem.isEmpty())
                    lacking << QStringLiteral("- ") + problem;
            return lacking;
        });
        ShowNotices(lookups);
        lookups.clear();
        if (g.done) {
            ui->lblStatus->setText(QStringLiteral("READY"));
        } else {
            RefreshShown();  // the stored row moved on: show it
            if (!g.missing.isEmpty())
                ShowStatusText(BayplanRecord::StatusReport(g.missing, 31, QStringLiteral("Status Dokumen = EDIT")));
        }
    } catch (const KavError& e) {
        ShowNotices(lookups);
        ShowErrorMessage(e);
    }
}

void frmBkrBayplan::FillFromBC10(const QString& choice, const QString& nodatang, const QString& car)
{
    BayplanHeader h = header();
    Notices lookups;
    try {
        const bool taken = BayplanRecord::FillFromBC10(choice, h, lookups, nodatang, car);
        ShowNotices(lookups);
        if (taken)
            setHeader(h);
    } catch (const KavError& e) {
        ShowNotices(lookups);
        ShowErrorMessage(e);
    }
}

void frmBkrBayplan::addDetil()
{
    if (!IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    // A bay plan sent since it was shown keeps its cargo: said before the
    // clerk types a row the store would refuse.
    const auto [noaju, tgaju] = storedKey();
    try {
        if (const QString locked = BayplanRecord::CargoLocked(noaju, tgaju, m_seen);
            !locked.isEmpty()) {
            info(locked);
            RefreshShown();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    g_detil(this, noaju, tgaju, QString());
    // The rows and the status as stored now (a row its message file cannot
    // hold takes a READY bay plan back to EDIT).
    ShowDetilList(noaju, tgaju);
    RefreshShown();
}

void frmBkrBayplan::deleteDetil()
{
    if (!IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    const QTreeWidgetItem* item = ui->lvDetil->currentItem();
    if (!item || !item->isSelected())
        return;
    // The bay plan and the cell (as stored: the line shows it without its
    // blanks) of the line chosen, taken before the question: the window
    // shows what is stored anew when it is activated, its lines with it.
    const auto [noaju, tgaju] = storedKey();
    const QString cell = item->data(0, Qt::UserRole).toString();
    const BayplanRecord::CargoLine shown{item->text(0), item->text(1), item->text(2), item->text(3),
                                         item->text(4), item->text(5), cell};
    // The bay plan as shown when the line was chosen: the window, activated
    // as the question closes, shows another stored meanwhile under the
    // number and date, and the line chosen was not of that one.
    const QVariantMap seen = m_seen;
    // And the rows the delete takes with the cell, as they are now.
    QString rows;
    try {
        rows = BayplanRecord::CellRows(noaju, tgaju, cell);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    const int answer = ShowMBox(QStringLiteral("Anda yakin menghapus detil barang ini beserta detil terkait lainnya ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::WasteBin,
             kConfirm, MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    try {
        if (!BayplanRecord::DeleteCell(noaju, tgaju, cell, shown, seen, rows))
            info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
    } catch (const BayplanRefusal& r) {
        // Sent since it was shown: the cargo stays as it was sent.
        info(r.description());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The list and the status as stored now (the last cell gone takes a
    // READY bay plan back to EDIT).
    RefreshShown();
}

void frmBkrBayplan::openDetil()
{
    QTreeWidgetItem* item = ui->lvDetil->currentItem();
    if (!item || !IsFilled(ui->txtNoaju->text()) || !IsFilled(ui->txtTgaju->text()))
        return;
    // The cell of the bay plan shown, not of another stored since under its
    // number and date.
    const auto [noaju, tgaju] = storedKey();
    try {
        if (const QString changed = BayplanRecord::ChangedSince(noaju, tgaju, m_seen);
            !changed.isEmpty()) {
            info(changed);
            RefreshShown();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    g_detil(this, noaju, tgaju, item->data(0, Qt::UserRole).toString());
    ShowDetilList(noaju, tgaju);
    RefreshShown();
}

void frmBkrBayplan::portLookup(QLineEdit* box)
{
    // The chosen port's code goes into the box and its name beside it;
    // closed without a port, nothing is written.
    const std::optional<CariChoice> choice = ShowCariData(0, this);
    if (choice && !choice->code.isEmpty()) {
        box->setText(choice->code);
        MarkBoxEdited(box);
        refreshLabel(box);
    }
}

bool frmBkrBayplan::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        !box->isReadOnly()) {
        if (box == ui->txtNoRKSP) {
            // Closed without a choice, the number and date keep what they held.
            const Bc10Pick picked = g_bc10(this);
            const QString& choice = picked.choice;
            if (!choice.isEmpty()) {
                const Bc10Choice parts = Bc10Choice::split(choice, picked.car);
                ui->txtNoRKSP->setText(parts.nobc);
                ui->txtTgRKSP->setText(parts.tgbc);
                MarkBoxEdited(ui->txtNoRKSP);
                MarkBoxEdited(ui->txtTgRKSP);
                FillFromBC10(choice, picked.nodatang, picked.car);
            }
        } else if (box == ui->txtPelasal || box == ui->txtPelnext) {
            portLookup(box);
        }
    } else if (event->type() == QEvent::FocusOut && !box->isReadOnly() && BoxEdited(box)) {
        // The rules act on what the clerk typed: a stored value passed by
        // Tab or a click, or shown in a locked box, stays as it is (the cargo
        // buttons and "Ubah" take the stored number from the box).
        if (box == ui->txtNoaju)
            box->setText(BayplanRecord::ZeroFilled(box->text(), 10));
        else if (box == ui->txtNoRKSP)
            box->setText(BayplanRecord::ZeroFilled(box->text(), 6));
        else if (box == ui->txtKdagen && isDigits(box->text().trimmed()))
            // Only numeric codes are zero-filled: a lettered agent code such
            // as "QAV" would otherwise become "000" and leave its agent.
            box->setText(BayplanRecord::ZeroFilled(box->text(), 3));
        else if (box == ui->txtTO || box == ui->txtBendera || box == ui->txtPelasal || box == ui->txtPelnext)
            refreshLabel(box);
        else if (box == ui->txtJamtiba || box == ui->txtJamjalan) {
            QString t = box->text();
            const bool ok = ValidateTimeText(t);
            box->setText(t);
            if (!ok)
                box->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBkrBayplan::closeEvent(QCloseEvent* event)
{
    // While a header is being edited the window stays until it is saved or
    // cancelled; the user is told why.
    if (RefuseCloseWhileEditing(event, m_editing)) {
        MsgBox(QStringLiteral("Status Dokumen sedang dalam Editing ! "), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    QWidget::closeEvent(event);
}
