#include "arrival/jksp/frmjksp.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "shell/windownames.h"
#include "ui_frmjksp.h"

#include "common/data/documentcodes.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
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
#include "common/dialogs/entryrows.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/places/frmlistpelabuhan.h"
#include "reference/rules/referencenames.h"

#include "arrival/jksp/frmjksp_local.h"

frmJKSP::frmJKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmJKSP>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmJKSP"));

    // The stored row is not shown again while the arrival rows window keeps
    // this one disabled.
    m_rows = new EntryRows(this, rs, QStringLiteral("car"), DocumentEvents::arrival(),
                           {[this] { openRowSet(); }, [this] { ShowDocument(); },
                            [this] { return entryFlag() || !isEnabled(); },
                            {},
                            {QStringLiteral("noaju")}});
    // Its own buttons: the arrival rows ("DETIL", with the caption its form
    // gives it) and the list.
    cmdNavigasi = SetUpButtonBar(
        this, int(JkspButton::Close) + 1, m_rows,
        {[this] { AddNewDocument(); }, [this] { editClicked(); }, [this] { deleteClicked(); },
         [this] { saveClicked(); }, [this] { CancelEntry(); },
         [this](int i) {
             switch (JkspButton(i)) {
             case JkspButton::ArrivalRows:
                 openDetail();
                 break;
             case JkspButton::List:
                 listClicked();
                 break;
             case JkspButton::Close:  // closes the window itself
                 break;
             }
         }},
        {{int(JkspButton::ArrivalRows), -1}, {int(JkspButton::List), QStyle::SP_FileDialogListView}});
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmJKSP::cekClicked);
    // Enter from the status box beside it goes on to the next field: "Cek"
    // is pressed by a click, or by Enter once Tab has reached it.
    PassOverOnEnter(ui->cmdCek);
    // "Keluar" is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cmdNavigasi[int(JkspButton::Close)]->isEnabled())
            cmdNavigasi[int(JkspButton::Close)]->click();
    });

    ui->txtketerangan->hide();
    ui->txtStatus->setReadOnly(true);
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            box->setReadOnly(true);

    for (QLineEdit* box : {ui->txtFlagvoy, ui->txt_flag, ui->txtNmnahkoda, ui->txtketerangan})
        InstallUpperCaseToEnd(box);
    for (QLineEdit* box : {ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext})
        InstallCaretToEnd(box);
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtKode, ui->txtNmnahkoda, ui->txtPelasal, ui->txtPelakhir,
                           ui->txtPelbkr, ui->txtPelnext})
        InstallSelectAllOnFocus(box);
    connect(ui->cboModa, &QComboBox::editTextChanged, this, &frmJKSP::kindRule);
    connect(ui->cboModa, &QComboBox::activated, this, &frmJKSP::kindRule);
    connect(ui->cboNmkapal, &QComboBox::activated, this, &frmJKSP::shipChosen);

    // The boxes bound to the document's columns: a change writes a column
    // only when the clerk edited its box (the ship's register, GT, LOA and
    // flag follow a ship the clerk chose); every other keeps its stored
    // value. The two panels show the same columns.
    m_edits = new BoundBoxes(this);
    m_sea = new BoundBoxes(this);
    m_air = new BoundBoxes(this);
    BindArrivalBoxes(ArrivalBoxes::of(ui.get()), m_edits, m_sea, m_air);
    m_edits->bind(ui->cboModa, QStringLiteral("moda"), [](const QVariant& v) { return TransportModeText(v.toString()); });
    m_air->bind(ui->txtcarier, QStringLiteral("nmkapal"));
    // Focus, leaving and F1 go through eventFilter.
    WatchFields(this);
    InstallComboLock(ui->cboModa);
    InstallComboLock(ui->cboNmkapal);
    InstallFormKeyPress(this);
    // Every key pressed in the carrier boxes opens the carrier list instead
    // of reaching the box, but Tab and Enter, which move on; installed after
    // the key preview, so it sees the keys first.
    for (QLineEdit* box : {ui->txtcarier, ui->txtcariereg})
        InstallKeysOpenList(box, ListKeys::AllKeys, [this] { openCarrierList(); });
    // The most characters each box takes from the keyboard. A text the
    // window puts there (a stored value, a code a list hands over) stays
    // whole: a registration or a name cut silently would be stored cut. The
    // carrier boxes take no typing at all: every key opens their list.
    const struct
    {
        QLineEdit* box;
        int max;
    } maxima[] = {
        {ui->txtNoaju, 6},     {ui->txtKdkpbc, 6},   {ui->txtRegkapal, 9},  {ui->txtNmnahkoda, 30},
        {ui->txtFlagvoy, 2},   {ui->txt_flag, 2},    {ui->txtInformer, 30}, {ui->txtPelasal, 5},
        {ui->txtPelakhir, 5},  {ui->txtPelbkr, 5},   {ui->txtPelnext, 5},   {ui->txtketerangan, 100},
    };
    for (const auto& m : maxima)
        SetTypedMaximum(m.box, m.max);

    // Load.
    PlaceChildForm(this);
    ui->pic_Udara->hide();
    setMode(Mode::Browse);
    try {
        mKdagen = LoggedInAgent();
        openRowSet();
        ui->cboModa->clear();
        // The configured kind shows its panel while no document is shown.
        ui->cboModa->setEditText(TransportModeText(TransportModeFlag()));
        ui->cboModa->setEditText(QString());
        FillShipList();
        ShowDocument();
        ClearNoteLabel();
        m_rows->move(LastRow);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmJKSP::~frmJKSP()
{
    if (m_detail)
        delete m_detail.data();
}

// --- The row set

void frmJKSP::openRowSet()
{
    // The keys of every JKSP in agenda number order; a header is read when
    // the window moves to it.
    // The car completes the order. The window opens on its last JKSP: only
    // the last keys are read until it moves further back.
    rs = JkspRecord::RowSet();
}

bool frmJKSP::hasCurrent() const
{
    return m_rows->hasRow();
}

QString frmJKSP::currentText(const char* column) const
{
    return m_rows->text(QString::fromLatin1(column));
}

QString frmJKSP::currentCar() const
{
    return m_rows->key();
}

QString frmJKSP::currentNoaju() const
{
    return currentText("noaju");
}

QDate frmJKSP::currentTgaju() const
{
    return hasCurrent() ? JkspDetailRecord::ReadDate(rs.value(QStringLiteral("tgaju"))) : QDate();
}

QString frmJKSP::statusWord() const
{
    return ui->txtStatus->text();
}

QString frmJKSP::modaText() const
{
    return ui->cboModa->currentText();
}

JkspForm frmJKSP::form() const
{
    JkspForm f;
    ReadArrivalForm(ArrivalBoxes::of(ui.get()), f);
    f.isNew = m_mode == Mode::Adding;
    f.storedCar = currentCar();
    f.modaText = ui->cboModa->currentText();
    f.shipPanel = !ui->pic_laut->isHidden();
    f.airPanel = !ui->pic_Udara->isHidden();
    f.carier = ui->txtcarier->text();
    f.lblPelbkr = ui->lblPelbkr->text();
    // The boxes of a vessel document (an aircraft's fill other columns).
    if (!f.isNew) {
        ReadBoundEdits({m_edits, f.shipPanel ? m_sea : f.airPanel ? m_air : nullptr}, f);
        // The ship's columns follow a ship the clerk chose.
        if (f.shipPanel && m_sea->edited(QStringLiteral("nmkapal")))
            f.edited << QStringLiteral("regkapal") << QStringLiteral("grtkapal") << QStringLiteral("loakapal")
                     << QStringLiteral("flagvoy");
    }
    return f;
}

QString frmJKSP::DescribeCode(const QString& kind, const QString& code)
{
    try {
        return JkspRecord::DescribeCode(kind, code);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return QString();
    }
}

// --- Modes

void frmJKSP::setMode(Mode mode)
{
    m_mode = mode;
    const bool entry = mode != Mode::Browse;
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext,
                           ui->txtNmnahkoda, ui->txtFlagvoy, ui->txtcariereg, ui->txtcarier, ui->txt_flag,
                           ui->txtInformer})
        box->setReadOnly(!entry);
    ui->txtNoaju->setReadOnly(mode != Mode::Adding);
    ui->dtpTgaju->setEnabled(mode == Mode::Adding);
    // The all-agents code as the RKSP window reads it, blanks around it aside.
    ui->txtKode->setReadOnly(!entry || mKdagen.trimmed() != kAllAgents);
    SetComboLocked(ui->cboModa, !entry);
    SetComboLocked(ui->cboNmkapal, !entry);
    SetButtonBarEntry(cmdNavigasi, entry);
    ui->cmdCek->setEnabled(!entry);
}

void frmJKSP::ClearNoteLabel()
{
    ui->lblKeterangan->clear();
}

// --- Display

void frmJKSP::clearFields()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")) && box != ui->txtketerangan)
            box->clear();
    for (QLabel* label : {ui->lblDesKPBC, ui->lblNmagen, ui->lblCountry, ui->lblflg, ui->lblPelasal, ui->lblPelakhir,
                          ui->lblPelbkr, ui->lblPelnext})
        label->clear();
    ui->dtpTgaju->setDate(QDate::currentDate());
    ui->cboModa->setEditText(QString());
    // No ship chosen: the list's arrow keys start again at its first entry.
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::showStoredFields()
{
    ui->txtNoaju->setText(rs.text(QStringLiteral("noaju")));
    const QDate tgaju = currentTgaju();
    ui->dtpTgaju->setDate(tgaju.isValid() ? tgaju : QDate::currentDate());
    for (BoundBoxes* set : {m_edits, m_sea, m_air})
        set->show(rs);
    // A draft left blank was stored as 0 and shows so.
    for (QLineEdit* box : {ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
}

void frmJKSP::ShowDocument()
{
    clearFields();
    if (!hasCurrent()) {
        for (BoundBoxes* set : {m_edits, m_sea, m_air})
            set->showNone();
        return;
    }
    try {
        showStoredFields();
        setKindText(rs.text(QStringLiteral("moda")));
        ui->txtStatus->setText(JkspRecord::StatusWord(rs.text(QStringLiteral("status"))));
        DescribeArrivalCodes(ArrivalBoxes::of(ui.get()), [this](const QString& kind, const QString& code) { return DescribeCode(kind, code); });
        ui->lblNmagen->setText(DescribeCode(QStringLiteral("Agen"), ui->txtKode->text()));
        ui->lblPelbkr->setText(DescribeCode(QStringLiteral("Port"), ui->txtPelbkr->text()));
        describeBox(ui->txtPelasal, "tblPelabuhan", "KdPort", "NmPort", ui->lblPelasal);
        describeBox(ui->txtPelnext, "tblPelabuhan", "KdPort", "NmPort", ui->lblPelnext);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmJKSP::setKindText(const QString& code)
{
    // Another code leaves the kind box empty and the panels as they were.
    const QString text = TransportModeText(code);
    if (text.isEmpty()) {
        QSignalBlocker block(ui->cboModa);
        ui->cboModa->setEditText(QString());
        return;
    }
    ui->cboModa->setEditText(text);
}

void frmJKSP::kindRule()
{
    const QString kind = ui->cboModa->currentText().left(1);
    if (kind == QLatin1String("1")) {
        ui->pic_laut->show();
        ui->pic_Udara->hide();
    } else if (kind == QLatin1String("2")) {
        ui->pic_laut->hide();
        ui->pic_Udara->show();
    } else if (kind == QLatin1String("3")) {
        ui->pic_laut->hide();
        ui->pic_Udara->hide();
    }
}

// --- Ship lists

void frmJKSP::FillShipList()
{
    QSignalBlocker block(ui->cboNmkapal);
    ui->cboNmkapal->clear();
    try {
        // Either code stored with blanks around it, or in other letters, is
        // the same code.
        const bool allShips = ReferenceNames::isInstallationAgent(mKdagen, ReadSetting(0));
        ui->cboNmkapal->addItems(QStringList{QString()} + ShipChoices(allShips ? QString() : mKdagen, false));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::FillAgentShipList(const QString& agent)
{
    QSignalBlocker block(ui->cboNmkapal);
    // The ship already chosen stays when it is one of the agent's: moving
    // through the agent box (Enter walks through it on the way to "Simpan")
    // never empties the ship its list filled, while register, flag and GRT
    // stay beside it. Another agent's ship is taken away.
    const QString chosen = ui->cboNmkapal->currentText();
    bool keep = false;
    ui->cboNmkapal->clear();
    try {
        ui->cboNmkapal->addItems(ShipChoices(agent.isNull() ? QStringLiteral("") : agent, false));
        keep = !chosen.trimmed().isEmpty() && !agent.trimmed().isEmpty() && JkspRecord::IsAgentShip(agent, chosen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(keep ? chosen : QString());
}

void frmJKSP::shipChosen()
{
    if (ComboLocked(ui->cboNmkapal))
        return;
    const QString agent = ui->txtKode->text().trimmed();
    const QString ship = ui->cboNmkapal->currentText();
    if (agent.isEmpty() || ship.trimmed().isEmpty())
        return;
    bool agentShip = false;
    try {
        agentShip = JkspRecord::IsAgentShip(agent, ship);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (agentShip) {
        ShowShip(agent, ship);
        return;
    }
    ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfo);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::ShowShip(const QString& agent, const QString& shipText)
{
    try {
        const std::optional<QSqlRecord> ship = JkspRecord::FindShip(agent, shipText);
        if (!ship) {
            ui->cboNmkapal->setEditText(QString());
            for (QLineEdit* box : {ui->txtRegkapal, ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan,
                                   ui->txtFlagvoy})
                box->clear();
            ui->lblCountry->clear();
            return;
        }
        const QString flag = ship->value(QStringLiteral("flag")).toString();
        ui->txtRegkapal->setText(ship->value(QStringLiteral("regkapal")).toString());
        ui->txtGrt->setText(Format(ship->value(QStringLiteral("grtkapal")), QStringLiteral("#0.00")));
        ui->txtLOA->setText(Format(ship->value(QStringLiteral("loakapal")), QStringLiteral("#0.00")));
        ui->txtFlagvoy->setText(flag);
        ui->lblCountry->setText(DescribeCode(QStringLiteral("Country"), flag));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// --- Buttons

void frmJKSP::AddNewDocument()
{
    m_rows->beginNew();
    setMode(Mode::Adding);
    clearFields();
    ui->txtStatus->setText(QStringLiteral("EDIT"));
    try {
        // A number once offered is not given back, even when the entry is cancelled.
        ui->txtNoaju->setText(JkspRecord::OfferAgendaNumber());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->dtpTgaju->setDate(QDate::currentDate());
    if (mKdagen.trimmed() != kAllAgents) {
        ui->txtKode->setText(mKdagen);
        ui->lblNmagen->setText(DescribeCode(QStringLiteral("Agen"), mKdagen));
        const QString informer = DescribeCode(QStringLiteral("Pemberitahu"), mKdagen);
        ui->txtNmnahkoda->setText(informer);
        ui->txtInformer->setText(informer);
    }
    ui->cboNmkapal->setEditText(QString());
    ui->pic_laut->hide();
    ui->pic_Udara->hide();
    ui->txtNoaju->setFocus();
    ui->cboModa->clear();
    setKindText(TransportModeFlag());
}

void frmJKSP::EditCurrentRecord()
{
    // The edit starts from the stored document: a carrier the list wrote
    // while browsing only showed, and is not saved; what another program
    // changed since the document was shown is shown.
    if (!m_rows->showStoredForChange())
        return;
    setMode(Mode::Editing);
    ui->txtKdkpbc->setFocus();
}

void frmJKSP::editClicked()
{
    if (m_rows->refuseAction(JkspRecord::EditRefusal(ui->txtStatus->text(), currentText("status")),
                             storedGate(&JkspRecord::EditRefusal)))
        return;
    EditCurrentRecord();
}

void frmJKSP::deleteClicked()
{
    if (ui->txtStatus->text().isEmpty()) {
        const JkspRecord::Refusal r = JkspRecord::DeleteRefusal(QString(), QString());
        ShowMBox(r.message, MBoxStyle::System, MBoxButtons::OK, r.icon, kInfo);
        return;
    }
    if (!hasCurrent())
        return;
    if (m_rows->refuseAction(JkspRecord::DeleteRefusal(ui->txtStatus->text(), currentText("status")),
                             storedGate(&JkspRecord::DeleteRefusal)))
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
    try {
        if (m_rows->refuse(JkspRecord::DeleteDocument(car, shownWord, shown, arrivals)))
            return;
        m_rows->announce({car});
        m_rows->showLast();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmJKSP::saveClicked()
{
    if (!ConfirmSave()) {
        CancelEntry();
        return;
    }
    SaveDocument();
}

QWidget* frmJKSP::fieldWidget(JkspRecord::Field field) const
{
    switch (field) {
    case JkspRecord::Field::Noaju:
        return ui->txtNoaju;
    case JkspRecord::Field::Kdkpbc:
        return ui->txtKdkpbc;
    case JkspRecord::Field::Kode:
        return ui->txtKode;
    case JkspRecord::Field::None:
        break;
    }
    return nullptr;
}

void frmJKSP::SaveDocument()
{
    const JkspForm f = form();
    JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(f);
    if (out.incomplete) {
        const int answer = AskNotice(JkspRecord::IncompleteQuestion());
        if (answer == MBoxAnswer::Batal)
            out.focus = JkspRecord::IncompleteFocus(f);
        if (answer == MBoxAnswer::Ya)
            out = JkspRecord::SaveDocument(f, JkspRecord::Incomplete::Keep);
    }
    ShowNotices(out.notices);
    // Deleted or given a new agenda number since the edit began (another
    // copy of the program is not asked first): nothing was written, and what
    // was typed stays on screen until "Batal".
    if (out.gone)
        return;
    if (out.stale.refused()) {
        // Queued, sent or gone since the edit began: nothing was written,
        // and the window shows what is stored now.
        CancelEntry();
        m_rows->showStored();
        return;
    }
    if (!out.stored) {
        if (QWidget* w = fieldWidget(out.focus))
            w->setFocus();
        return;
    }
    if (m_mode == Mode::Editing && ui->cboNmkapal->currentText().contains(u']'))
        ui->cboNmkapal->setEditText(JkspRecord::ShipName(ui->cboNmkapal->currentText()));
    try {
        m_rows->storedAs(out.car);
        if (hasCurrent())
            showStoredFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The box shows the status just stored, so that "Cek" and the arrival
    // rows window go by what the document now is.
    ui->txtStatus->setText(JkspRecord::StatusWord(out.status));
    setMode(Mode::Browse);
    ClearNoteLabel();
    if (out.status == DocStatus::Edit)
        ShowStatusText(JkspRecord::StatusReport(QStringLiteral("EDIT"), out.missing));
    m_rows->announce({out.car});
}

void frmJKSP::CancelEntry()
{
    m_rows->dropNew();
    setMode(Mode::Browse);
    ClearNoteLabel();
    ShowDocument();
}

void frmJKSP::cekClicked()
{
    const QString before = ui->txtStatus->text();
    const JkspRecord::CekOutcome cek = JkspRecord::Cek(form(), before, currentCar());
    ShowNotices(cek.notices);
    if (cek.stale.refused()) {
        m_rows->showStored();
        return;
    }
    const QString& word = cek.word;
    if (word == before)
        return;
    m_rows->announce({currentCar()});
    ui->txtStatus->setText(word);
    if (hasCurrent())
        rs.setValue(QStringLiteral("status"),
                    word == QLatin1String("READY") ? QString(DocStatus::Ready) : QString(DocStatus::Edit));
}

void frmJKSP::listClicked()
{
    // The list brings the window to its choice itself.
    ChooseFromList(ui->txtNoaju->text(), WindowNames::frmListJKSP, JkspRecord::DocumentKind(), mKdagen);
}

frmDetJKSP* frmJKSP::openDetail()
{
    if (!hasCurrent()) {
        MsgBox(QStringLiteral("Data Is Empty"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return nullptr;
    }
    auto* detail = new frmDetJKSP(this, parentWidget());
    detail->setAttribute(Qt::WA_DeleteOnClose);
    m_detail = detail;
    detail->show();
    return detail;
}

void frmJKSP::get_selection()
{
    m_rows->showChosen(strCar);
}

std::function<JkspRecord::Refusal()> frmJKSP::storedGate(const RkspRecord::Gate& gate) const
{
    return [this, gate] { return RkspRecord::StaleRefusal(currentCar(), ui->txtStatus->text(), gate); };
}

void frmJKSP::closeEvent(QCloseEvent* event)
{
    // The close box closes in every mode, asking nothing: a document being
    // entered is dropped as "Batal" drops it, nothing is stored.
    if (entryFlag())
        CancelEntry();
    m_rows->dropNew();
    QWidget::closeEvent(event);
}
