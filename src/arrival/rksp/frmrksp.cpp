#include "arrival/rksp/frmrksp.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "shell/windownames.h"
#include "common/data/documentcodes.h"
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
#include "arrival/rksp/arrivalfields.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "arrival/print/arrivalprint.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/fieldrules.h"
#include "common/data/referencelookup.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include "arrival/rksp/frmrksp_local.h"

namespace {
std::function<void(const QString&, const QString&)>& gatewaySend()
{
    static std::function<void(const QString&, const QString&)> send;
    return send;
}
}

void frmRKSP::setGatewaySend(std::function<void(const QString& car, const QString& status)> send)
{
    gatewaySend() = std::move(send);
}

frmRKSP::frmRKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmRKSP>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);

    // A document being entered, or its BC 1.0 number, keeps what is typed.
    m_rows = new EntryRows(this, rs, QStringLiteral("car"), DocumentEvents::arrival(),
                           {[this] { openList(); }, [this] { ShowFields(); },
                            [this] { return blnEntryMode || bc10Open() || m_rows->newRow(); },
                            {},
                            {QStringLiteral("tgaju"), QStringLiteral("noaju")}});
    // Its own buttons: the browse list and the BC 1.0 number.
    cmdNavigasi = SetUpButtonBar(
        this, int(RkspButton::Close) + 1, m_rows,
        {[this] { addNew(); }, [this] { editDocument(); }, [this] { deleteDocument(); }, [this] { saveDocument(); },
         [this] { cancelEntry(); },
         [this](int i) {
             switch (RkspButton(i)) {
             case RkspButton::List:
                 showList();
                 break;
             case RkspButton::Bc10:
                 startBc10();
                 break;
             case RkspButton::Close:  // closes the window itself
                 break;
             }
         }},
        {{int(RkspButton::List), QStyle::SP_FileDialogListView}, {int(RkspButton::Bc10), QStyle::SP_DialogApplyButton}});
    connect(ui->Command1, &QPushButton::clicked, this, &frmRKSP::showMemo);
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmRKSP::cmdCek_Click);
    connect(ui->cmd_gate, &QPushButton::clicked, this, &frmRKSP::cmd_gate_Click);

    // Every box and combo starts locked; the BC 1.0 boxes also disabled.
    for (QLineEdit* box : textBoxes(this))
        box->setReadOnly(true);
    SetComboLocked(ui->cbomoda, true, false);
    SetComboLocked(ui->cboNmkapal, true);
    ui->txtNoBC->setEnabled(false);
    ui->txtTgBC->setEnabled(false);
    ui->dtpTgbc->hide();
    ui->dtpTgbc->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));

    // Typing rules.
    for (QLineEdit* box : {ui->txtNmnahkoda, ui->txtNovoy, ui->txtFlagvoy, ui->txtInformer, ui->txtkapalmabur,
                           ui->txtcariereg, ui->txt_arv, ui->txt_dep, ui->txt_flag})
        InstallUpperCaseToEnd(box);
    for (QLineEdit* box : {ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext})
        InstallCaretToEnd(box);
    // Berth codes are upper-cased as they are typed. Typing stops at four
    // characters, but a code the berth list hands over or a stored one stays
    // whole and as stored: a code cut to four would name another berth, and
    // "Simpan" would store that one.
    connect(ui->txtKade, &QLineEdit::textEdited, this, [this] { UpperCaseText(ui->txtKade); });
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtNmnahkoda, ui->txtHaluan, ui->txtBuritan, ui->txtKade, ui->txtNovoy,
                           ui->txtnovoy_dep, ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext,
                           ui->txtJamtiba, ui->txtJamjalan})
        InstallSelectAllOnFocus(box);
    connect(ui->cbomoda, &QComboBox::editTextChanged, this, &frmRKSP::cbomoda_Change);
    connect(ui->cboNmkapal, &QComboBox::activated, this, &frmRKSP::cboNmkapal_Click);
    connect(ui->cboNmkapal, &QComboBox::editTextChanged, this, &frmRKSP::cboNmkapal_Change);

    // The boxes bound to the document's columns: a change writes a column
    // only when the clerk edited its box (the ship's register, GT, LOA and
    // flag follow a ship the clerk chose); every other keeps its stored
    // value. The two panels show the same columns.
    m_edits = new BoundBoxes(this);
    m_sea = new BoundBoxes(this);
    m_air = new BoundBoxes(this);
    BindArrivalBoxes(ArrivalBoxes::of(ui.get()), m_edits, m_sea, m_air);
    m_edits->bind(ui->cbomoda, QStringLiteral("moda"), [](const QVariant& v) { return TransportModeText(v.toString()); });
    for (DateBox* box : {ui->dtpTgtiba, ui->dtpTgjalan})
        // An empty date shows today, as the picker always holds a date.
        m_edits->bind(box, box == ui->dtpTgtiba ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan"),
                      [box](const QVariant& v) {
                          const QDate date = RkspRecord::ReadDate(v);
                          return (date.isValid() ? date : QDate::currentDate()).toString(box->displayFormat());
                      });
    m_edits->bind(ui->txtJamtiba, QStringLiteral("jamtiba"), &RkspRecord::ReadTime);
    m_edits->bind(ui->txtJamjalan, QStringLiteral("jamjalan"), &RkspRecord::ReadTime);
    const struct { BoundBoxes* set; QLineEdit* box; const char* column; } panels[] = {
        {m_sea, ui->txtKade, "kade"},       {m_sea, ui->txtNovoy, "novoy"}, {m_sea, ui->txtnovoy_dep, "novoydep"},
        {m_air, ui->txtkapalmabur, "nmkapal"}, {m_air, ui->txt_arv, "novoy"}, {m_air, ui->txt_dep, "novoydep"}};
    for (const auto& b : panels)
        b.set->bind(b.box, QString::fromLatin1(b.column));

    // Focus, leaving and F1 go through eventFilter.
    WatchFields(this);
    cmdNavigasi[SaveButton]->installEventFilter(this);
    cmdNavigasi[CancelButton]->installEventFilter(this);
    InstallComboLock(ui->cbomoda);
    InstallComboLock(ui->cboNmkapal);
    InstallFormKeyPress(this);
    // The most characters each box takes from the keyboard; installed after
    // the form's key handling, so they see the keys first.
    const struct
    {
        QLineEdit* box;
        int max;
    } maxima[] = {
        {ui->txtNoaju, 6},     {ui->txtKdkpbc, 6},   {ui->txtKode, 3},      {ui->txtRegkapal, 9},
        {ui->txtNmnahkoda, 30}, {ui->txtHaluan, 4},  {ui->txtBuritan, 4},   {ui->txtKade, 4},
        {ui->txtNovoy, 7},     {ui->txtnovoy_dep, 7}, {ui->txtFlagvoy, 2},   {ui->txtPelasal, 5},
        {ui->txtPelakhir, 5},  {ui->txtPelbkr, 5},   {ui->txtPelnext, 5},   {ui->txtJamtiba, 5},
        {ui->txtJamjalan, 5},  {ui->txtInformer, 30}, {ui->txtcariereg, 4},  {ui->txt_arv, 7},
        {ui->txt_dep, 7},      {ui->txt_flag, 2},    {ui->txtNoBC, 6},
    };
    for (const auto& m : maxima)
        SetTypedMaximum(m.box, m.max);
    // Every character typed into the carrier box opens the carrier list instead.
    InstallKeysOpenList(ui->txtkapalmabur, ListKeys::CharactersOnly, [this] { openCarrierList(); });

    // Load.
    PlaceChildForm(this);
    ui->dtpTgaju->setDate(QDate::currentDate());
    ui->dtpTgtiba->setDate(QDate::currentDate());
    ShowSeaPanel(false);
    ShowAirPanel(false);
    SetEntryControls(false);
    try {
        mKdagen = LoggedInAgent();
        openList();
        {
            QSignalBlocker block(ui->cbomoda);
            ui->cbomoda->clear();
            ui->cbomoda->setEditText(QString());
        }
        blnEntryMode = false;
        ClearFieldHint();
        if (!rs.isEmpty())
            rs.MoveLast();
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmRKSP::~frmRKSP() = default;

// --- The record list

void frmRKSP::openList()
{
    // The keys of every RKSP arrival row in agenda order (the car and the
    // arrival number complete it); a row is read when the window moves to it.
    // The window opens on the last row: only the last keys are read until it
    // moves further back.
    rs = RkspRecord::RowSet();
}

bool frmRKSP::hasCurrent() const
{
    return m_rows->newRow() || m_rows->hasRow();
}

QString frmRKSP::currentText(const char* column) const
{
    return m_rows->text(QString::fromLatin1(column));
}

QString frmRKSP::currentCar() const
{
    return m_rows->key();
}

QString frmRKSP::GetData(const QString& tData, const QString& tValue)
{
    return RkspGetData::GetData(tData, tValue);
}

bool frmRKSP::RkspExists(const QString& car)
{
    try {
        return RkspRecord::RkspExists(car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmRKSP::ShowFields()
{
    for (QLineEdit* box : textBoxes(this))
        box->clear();
    for (QLabel* label : {ui->lblDesKPBC, ui->lblNmAgen, ui->lblCountry, ui->lblflg, ui->lblKade, ui->lblPelasal,
                          ui->lblPelakhir, ui->lblPelBkr, ui->lblPelnext})
        label->clear();
    ui->cbomoda->setEditText(QString());
    ui->cboNmkapal->setEditText(QString());
    for (DateBox* d : {ui->dtpTgaju, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setDate(QDate::currentDate());
    if (!m_rows->hasRow()) {
        for (BoundBoxes* set : {m_edits, m_sea, m_air})
            set->showNone();
        for (DateBox* d : {ui->dtpTgtiba, ui->dtpTgjalan})
            d->setDate(QDate::currentDate());
        return;
    }

    ui->txtNoaju->setText(rs.text(QStringLiteral("noaju")));
    ui->txtNoBC->setText(rs.text(QStringLiteral("nobc")));
    const QDate tgbc = RkspRecord::ReadDate(rs.value(QStringLiteral("tgbc")));
    ui->txtTgBC->setText(tgbc.isValid() ? tgbc.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    const QDate tgaju = RkspRecord::ReadDate(rs.value(QStringLiteral("tgaju")));
    if (tgaju.isValid())
        ui->dtpTgaju->setDate(tgaju);
    // The mode first: it shows its panel and empties the other's boxes.
    m_edits->show(rs);
    // Both panels show the same columns; the mode decides which one is
    // visible. A document without a mode shows no carrier.
    for (BoundBoxes* panel : {m_sea, m_air}) {
        if (rs.text(QStringLiteral("moda")).isEmpty())
            panel->showNone();
        else
            panel->show(rs);
    }
    ui->txtStatus->setText(RkspRecord::StatusWord(rs.text(QStringLiteral("status"))));

    DescribeArrivalCodes(ArrivalBoxes::of(ui.get()), [this](const QString& kind, const QString& code) { return GetData(kind, code); });
    ui->lblNmAgen->setText(GetData(QStringLiteral("Agen"), ui->txtKode->text()));
    ui->lblPelasal->setText(GetData(QStringLiteral("Port"), ui->txtPelasal->text()));
    ui->lblPelnext->setText(GetData(QStringLiteral("Port"), ui->txtPelnext->text()));
    ui->lblPelBkr->setText(GetData(QStringLiteral("Port"), ui->txtPelbkr->text()));
    // The berth's name as leaving its box gives it, so a shown document names
    // its berth too; a code no berth has leaves the name empty.
    if (!ui->txtKade->text().trimmed().isEmpty()) {
        try {
            ui->lblKade->setText(ReferenceDescription(QStringLiteral("tbltambat"), QStringLiteral("kd_tambat"),
                                                      QStringLiteral("nm_tambat"), ui->txtKade->text(), nullptr));
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
}

QWidget* frmRKSP::fieldWidget(RkspRecord::Field field) const
{
    switch (field) {
    case RkspRecord::Field::Noaju:
        return ui->txtNoaju;
    case RkspRecord::Field::Tgaju:
        return ui->dtpTgaju;
    case RkspRecord::Field::Kode:
        return ui->txtKode;
    case RkspRecord::Field::None:
        break;
    }
    return nullptr;
}

QDate frmRKSP::heldDate(bool arrival) const
{
    // A date box always holds a date: it shows today for a date the stored
    // row lacks.
    const DateBox* box = arrival ? ui->dtpTgtiba : ui->dtpTgjalan;
    const QString column = arrival ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan");
    if (ui->txtNoaju->isReadOnly() && m_edits->hasStored() && !m_edits->edited(box)
        && !RkspRecord::ReadDate(m_edits->stored(column)).isValid())
        return QDate();
    return box->date();
}

RkspForm frmRKSP::form() const
{
    RkspForm f;
    ReadArrivalForm(ArrivalBoxes::of(ui.get()), f);
    f.isNew = !ui->txtNoaju->isReadOnly();
    f.oldCar = currentCar();
    f.oldNodatang = f.isNew ? QString() : currentText("nodatang");
    f.statusAtEdit = m_statusAtEdit;
    f.modaText = ui->cbomoda->currentText();
    f.kade = ui->txtKade->text();
    f.novoy = ui->txtNovoy->text();
    f.novoydep = ui->txtnovoy_dep->text();
    f.kapalmabur = ui->txtkapalmabur->text();
    f.arv = ui->txt_arv->text();
    f.dep = ui->txt_dep->text();
    f.lblPelasal = ui->lblPelasal->text();
    f.lblPelBkr = ui->lblPelBkr->text();
    // A date the stored row lacks is missing for the check.
    f.tgtiba = heldDate(true);
    f.jamtiba = ui->txtJamtiba->text();
    f.tgjalan = heldDate(false);
    f.jamjalan = ui->txtJamjalan->text();
    // A change: the boxes of the panel the mode shows (an aircraft's boxes
    // fill the same columns as a vessel's).
    if (!f.isNew) {
        ReadBoundEdits({m_edits, f.seaPanel() ? m_sea : f.airPanel() ? m_air : nullptr}, f);
        // The ship's columns follow a ship the clerk chose.
        if (f.seaPanel() && m_sea->edited(QStringLiteral("nmkapal")))
            f.edited << QStringLiteral("regkapal") << QStringLiteral("grtkapal") << QStringLiteral("loakapal")
                     << QStringLiteral("flagvoy");
    }
    return f;
}

// --- Modes

void frmRKSP::SetEntryControls(bool entry)
{
    for (QLineEdit* box : {ui->txtNoaju, ui->txtKdkpbc, ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr,
                           ui->txtPelnext, ui->txtJamtiba, ui->txtJamjalan, ui->txtKade, ui->txtHaluan,
                           ui->txtBuritan, ui->txtFlagvoy, ui->txtNovoy, ui->txtnovoy_dep, ui->txtNmnahkoda,
                           ui->txtInformer, ui->txtkapalmabur, ui->txtcariereg, ui->txt_arv, ui->txt_dep,
                           ui->txt_flag})
        box->setReadOnly(!entry);
    // The mode is never typed: its text comes from the document or the configuration.
    SetComboLocked(ui->cbomoda, !entry, false);
    SetComboLocked(ui->cboNmkapal, !entry);
    for (DateBox* d : {ui->dtpTgaju, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setEnabled(entry);
    SetButtonBarEntry(cmdNavigasi, entry);
    ui->cmdCek->setEnabled(!entry);
    ui->cmd_gate->setEnabled(!entry);
    ui->txtKode->setReadOnly(true);
}

void frmRKSP::setMainBarsEnabled(bool enabled)
{
    setToolbarEnabled(this, enabled);
    EnableMainMenus(enabled);
}

void frmRKSP::ShowFieldHint(const QString& hint)
{
    if (blnEntryMode)
        ui->lblKeterangan->setText(hint);
}

void frmRKSP::ClearFieldHint()
{
    ui->lblKeterangan->clear();
}

// --- Buttons

void frmRKSP::addNew()
{
    // The counter holds the number the next new RKSP shows; a number once
    // shown is not given back. Taken before the entry opens: when the
    // counter cannot be read or advanced the error is shown and the window
    // stays on the document it showed, instead of opening a new document
    // with that document's boxes and agenda number.
    const QString number = RkspRecord::TakeAgendaNumber();
    blnNewDoc = true;
    setMainBarsEnabled(false);
    ui->dtpTgaju->setDate(QDate::currentDate());
    ui->dtpTgtiba->setDate(QDate::currentDate());
    m_rows->beginNew();
    blnEntryMode = true;
    SetEntryControls(true);
    ui->txtStatus->setText(QStringLiteral("EDIT"));
    ui->txtNoaju->setText(number);

    ShowSeaPanel(false);
    ShowAirPanel(false);
    for (QLabel* label : {ui->lblDesKPBC, ui->lblCountry, ui->lblPelasal, ui->lblPelakhir, ui->lblPelBkr,
                          ui->lblPelnext})
        label->clear();
    for (DateBox* d : {ui->dtpTgaju, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setDate(QDate::currentDate());
    ui->txtJamtiba->clear();
    ui->txtJamjalan->clear();

    if (mKdagen.trimmed() == kAllAgents) {
        ui->txtKode->clear();
        ui->lblNmAgen->clear();
        ui->txtNmnahkoda->clear();
        ui->txtKode->setReadOnly(false);
    } else {
        ui->txtKode->setText(mKdagen);
        ui->lblNmAgen->setText(GetData(QStringLiteral("Agen"), mKdagen));
        ui->txtNmnahkoda->setText(GetData(QStringLiteral("Pemberitahu"), mKdagen));
        FillAgentShipList(mKdagen.trimmed());
    }

    ui->cboNmkapal->setEditText(QString());
    ui->cbomoda->setEditText(QString());
    ui->txtKade->clear();
    // A new document has no BC 1.0 yet: the one of the document shown before goes.
    ui->txtNoBC->clear();
    ui->txtTgBC->clear();
    ui->txtKdkpbc->setFocus();

    ui->cbomoda->clear();
    ui->cbomoda->setEditText(TransportModeText(TransportModeFlag()));
    blnNewDoc = false;
}

void frmRKSP::editDocument()
{
    if (m_rows->refuseAction(RkspRecord::EditRefusal(ui->txtStatus->text(), currentText("status")),
                             storedGate(&RkspRecord::EditRefusal, QStringLiteral("Data Tidak Bisa Diubah"))))
        return;
    // The edit starts from the stored document: a carrier the list wrote
    // while browsing only showed, and is not saved; what another program
    // changed since the document was shown is shown.
    if (!m_rows->showStoredForChange())
        return;
    m_statusAtEdit = currentText("status");
    setMainBarsEnabled(false);
    blnEntryMode = true;
    SetEntryControls(true);
    // Agenda number and date stay as they are in an edit.
    ui->txtNoaju->setReadOnly(true);
    ui->dtpTgaju->setEnabled(false);
    if (mKdagen.trimmed() == kAllAgents)
        ui->txtKode->setReadOnly(false);
    // An empty time gets the current one, which the save stores as typed.
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    for (QLineEdit* box : {ui->txtJamtiba, ui->txtJamjalan})
        if (box->text().isEmpty()) {
            box->setText(now);
            MarkBoxEdited(box);
        }
    ui->txtKdkpbc->setFocus();
}

void frmRKSP::deleteDocument()
{
    // Waiting at the gateway: refused before the question (the deletion
    // itself looks again).
    if (m_rows->refuseAction(RkspRecord::DeleteRefusal(ui->txtStatus->text(), currentText("status")),
                             storedGate(&RkspRecord::DeleteRefusal, QStringLiteral("Data Tidak Bisa Dihapus"))))
        return;
    // The document asked about is the one deleted: the window may read its
    // rows again while the question is open (a notice) and stand on another.
    const QString car = currentCar();
    const QString shownWord = ui->txtStatus->text();
    // The header as shown: the delete compares it with what is stored then.
    const QVariantMap shown = ShownHeader({m_edits, m_sea, m_air}, rs);
    QString arrivals;
    try {
        arrivals = RkspRecord::ArrivalRows(car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!ConfirmDelete())
        return;
    if (m_rows->refuse(RkspRecord::DeleteRksp(car, shownWord, shown, arrivals)))
        return;
    m_rows->announce({car});
    m_rows->showLast();
}

void frmRKSP::saveDocument()
{
    if (bc10Open()) {
        saveBc10();
        return;
    }
    // Whatever happens below, the main menus and toolbar come back.
    const auto enableBars = qScopeGuard([this] { setMainBarsEnabled(true); });
    if (!ConfirmSave()) {
        cancelEntrySteps();
        return;
    }
    if (ui->txtKode->text().isEmpty()) {
        MsgBox(QStringLiteral("Kode Agen Tidak Boleh Kosong"), MsgBoxFlag::OKOnly, MsgTitle());
        ui->txtKode->setFocus();
        return;
    }
    const RkspForm f = form();
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    ShowNotices(out.notices);
    if (out.gone) {
        // Deleted or given a new agenda number since the edit began (another
        // copy of the program is not asked first): nothing was written, and
        // what was typed stays on screen until "Batal".
        ShowMBox(out.stale.message, MBoxStyle::System, MBoxButtons::OK, out.stale.icon, kInfo);
        return;
    }
    if (out.stale.refused()) {
        // Queued, sent or gone since the edit began: the save wrote nothing,
        // and the window shows what is stored now.
        ShowMBox(out.stale.message, MBoxStyle::System, MBoxButtons::OK, out.stale.icon, kInfo);
        cancelEntrySteps();
        m_rows->showStored();
        return;
    }
    if (out.refusal.refused())
        ShowMBox(out.refusal.message, MBoxStyle::System, MBoxButtons::OK, out.refusal.icon, kInfo);
    if (out.failure)
        ShowErrorMessage(*out.failure);
    if (out.checked)
        ui->txtStatus->setText(QStringLiteral("EDIT"));
    if (!out.stored) {
        if (QWidget* w = fieldWidget(out.focus))
            w->setFocus();
        return;
    }
    try {
        m_rows->storedAs(out.car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    SetEntryControls(false);
    ClearFieldHint();
    blnEntryMode = false;
    // The boxes show the document as stored, so that a next change
    // starts from what the rows now hold.
    try {
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The check runs only on a document that was stored, and judges it as
    // stored: the boxes now show the rows, not what was typed (a blank berth
    // is stored empty; a panel's boxes emptied by a change of mode and left
    // untouched keep their stored columns).
    const RkspRecord::CekOutcome cek = RkspRecord::Cek(out.car, ui->txtStatus->text(), form());
    ShowNotices(cek.notices);
    showCekResult(cek.word);
    m_rows->announce({out.car});
}

void frmRKSP::cancelEntry()
{
    setMainBarsEnabled(true);
    if (bc10Open()) {
        cancelBc10(true);
        return;
    }
    cancelEntrySteps();
}

void frmRKSP::cancelEntrySteps()
{
    // Cancelling never fails visibly: each step runs whatever the one before did.
    m_rows->dropNew();
    SetEntryControls(false);
    ClearFieldHint();
    blnEntryMode = false;
    try {
        ShowFields();
    } catch (const KavError& e) {
        // Cancelling never fails visibly: the boxes keep what they showed.
        LogError(QStringLiteral("frmRKSP.cancelEntrySteps"), e);
    }
}

void frmRKSP::showList()
{
    if (const auto chosen = ChooseFromList(ui->txtNoaju->text(), WindowNames::frmListPKK, QString(DocumentCode::Rksp),
                                           mKdagen, true))
        strCar = *chosen;
}

void frmRKSP::showMemo()
{
    if (!hasCurrent()) {
        MsgBox(QStringLiteral("No RKSP DATA..."), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    const QString car = currentCar();
    if (car.isEmpty()) {
        MsgBox(QStringLiteral("Create RKSP First"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // The number as stored: one an older database stored with blanks around
    // it names its row only so.
    frmRksp_memo memo(this);
    memo.showFor(car);
}

void frmRKSP::get_selection()
{
    m_rows->showChosen(strCar);
}

void frmRKSP::cmdCek_Click()
{
    if (!hasCurrent())
        return;
    const QString car = currentCar();
    const QString before = ui->txtStatus->text();
    const RkspRecord::CekOutcome cek = RkspRecord::Cek(car, before, form());
    ShowNotices(cek.notices);
    if (cek.stale.refused()) {
        m_rows->showStored();
        return;
    }
    showCekResult(cek.word);
    if (cek.word != before)
        m_rows->announce({car});
}

void frmRKSP::showCekResult(const QString& word)
{
    ui->txtStatus->setText(word);
    // The row in the list follows what the check stored, so the document
    // shows the same status when the user comes back to it.
    if (m_rows->hasRow()) {
        if (word == QLatin1String("READY"))
            rs.setValue(QStringLiteral("status"), QString(DocStatus::Ready));
        else if (word == QLatin1String("EDIT"))
            rs.setValue(QStringLiteral("status"), QString(DocStatus::Edit));
    }
}

void frmRKSP::cmd_gate_Click()
{
    if (gatewaySend())
        gatewaySend()(currentCar(), ui->txtStatus->text());
}

void frmRKSP::activated()
{
    ui->cmd_gate->setVisible(GatewayClientFlag());
}

std::function<RkspRecord::Refusal()> frmRKSP::storedGate(const RkspRecord::Gate& gate, const QString& atGateway) const
{
    return [this, gate, atGateway] {
        const QString car = currentCar();
        const RkspRecord::Refusal refusal = RkspRecord::StaleRefusal(car, ui->txtStatus->text(), gate);
        if (refusal.refused() || atGateway.isEmpty() || !RkspRecord::WaitingAtGateway(car))
            return refusal;
        return RkspRecord::AtGatewayRefusal(atGateway);
    };
}

bool frmRKSP::event(QEvent* e)
{
    // A window already closed (its deletion pending) can still be activated
    // by the window system; it is not refreshed then: reading the settings
    // lets pending events run, its own deletion among them.
    if ((e->type() == QEvent::WindowActivate && isVisible()) || e->type() == QEvent::Show)
        activated();
    return QWidget::event(e);
}

void frmRKSP::closeEvent(QCloseEvent* e)
{
    // The window has no close box: while a document or a BC 1.0 number is
    // entered only "Simpan" and "Batal" end that, and they give the main
    // menus and toolbar back. A close by the window system is refused then,
    // and the user is told why.
    if (RefuseCloseWhileEditing(e, blnEntryMode || bc10Open())) {
        MsgBox(QStringLiteral("Status Dokumen sedang dalam Editing ! "), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    QWidget::closeEvent(e);
}

void frmRKSP::PrintDocument()
{
    // The print finds the document by a number rebuilt from these boxes.
    // The date box shows today for an agenda date the stored row lacks; the
    // date is then the one the document's number holds (none when it holds
    // none), never today's.
    QString tgaju = ui->dtpTgaju->text();
    if (m_rows->hasRow() && ui->txtNoaju->isReadOnly()
        && !RkspRecord::ReadDate(rs.value(QStringLiteral("tgaju"))).isValid()) {
        // form: the document number's yyyyMMdd
        const QDate held = QDate::fromString(currentCar().mid(12, 8), QStringLiteral("yyyyMMdd"));
        tgaju = held.isValid() ? held.toString(ui->dtpTgaju->displayFormat()) : QString();
    }
    ArrivalPrint::PrintRksp({.strCetakNoaju = ui->txtNoaju->text(),
                             .strCetakTgaju = tgaju,
                             .strCetakAgen = ui->txtKode->text(),
                             .strCetakKpbc = ui->txtKdkpbc->text()});
}
