#include "manifest/upload/frmdepan.h"
#include "ui_frmdepan.h"

#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmgetrksp.h"
#include "arrival/rksp/rkspgetdata.h"
#include "common/text/datetimehelpers.h"
#include "common/text/transportmode.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/referencelookup.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/upload/frmdepanpos.h"
#include "manifest/upload/frmdepantransfer.h"
#include "manifest/record/manifestdisplay.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbmaster.h"
#include "manifest/record/manifestqueries.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QScopedValueRollback>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlRecord>

#include <iterator>

namespace {
// The upper-case cut of each header box as it is typed (box 3 keeps 2).
constexpr int kBoxLength[10] = {9, 40, 7, 2, 6, 5, 5, 5, 5, 26};

bool isF1(QEvent* e) { return static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1; }

// A code box's name into its label. A typed code missing from its table
// empties the box; a code the file or the base manifest brought is kept as
// it is (and loaded so), its label empty.
void showCodeName(const QString& table, const QString& keyColumn, const QString& descColumn, QLineEdit* b,
                  QLabel* label)
{
    if (b->isModified()) {
        GetDescription(table, keyColumn, descColumn, b, label);
        return;
    }
    bool found = false;
    const QString name = ReferenceDescription(table, keyColumn, descColumn, b->text(), &found);
    if (label)
        label->setText(found ? name : QString());
}
}

frmDepan::frmDepan(QWidget* parent, const UploadOpening& opening)
    : QWidget(parent), ui(std::make_unique<Ui::frmDepan>()), m_opening(opening)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDepan"));
    // Typed text stays as typed: Enter adds nothing to either list.
    for (QComboBox* box : {ui->cbomoda, ui->cboIdPguna}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    ui->chk_sts_asc->setChecked(true);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ui->Check1, &QCheckBox::toggled, this, &frmDepan::Check1_Click);
    connect(ui->chk_gbg, &QCheckBox::toggled, this, &frmDepan::chk_gbg_Click);
    connect(ui->chk_gabung, &QCheckBox::toggled, this, &frmDepan::chk_gabung_Click);
    connect(ui->cmd_hdr_0, &QPushButton::clicked, this, [this] { cmd_hdr_Click(0); });
    connect(ui->cmd_hdr_1, &QPushButton::clicked, this, [this] { cmd_hdr_Click(1); });
    connect(ui->cmd_hdr_3, &QPushButton::clicked, this, [this] { cmd_hdr_Click(3); });
    connect(ui->cmdOke, &QPushButton::clicked, this, &frmDepan::cmdOke_Click);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &QWidget::close);
    wireBoxes();
    InstallFormKeyPress(this);
    load();
}

frmDepan::~frmDepan() = default;

QLineEdit* frmDepan::box(int index) const
{
    QLineEdit* const boxes[] = {ui->txt_Newman_et_0, ui->txt_Newman_et_1, ui->txt_Newman_et_2, ui->txt_Newman_et_3,
                                ui->txt_Newman_et_4, ui->txt_Newman_et_5, ui->txt_Newman_et_6, ui->txt_Newman_et_7,
                                ui->txt_Newman_et_8, ui->txt_Newman_et_9};
    return index >= 0 && index < int(std::size(boxes)) ? boxes[index] : nullptr;
}

QWidget* frmDepan::fieldBox(ManifestUpload::UploadField field) const
{
    using F = ManifestUpload::UploadField;
    switch (field) {
    case F::None: return nullptr;
    case F::FileButton: return ui->cmd_hdr_3;
    case F::Nmangk: return ui->txt_Newman_et_1;
    case F::Novoy: return ui->txt_Newman_et_2;
    case F::Voyflag: return ui->txt_Newman_et_3;
    case F::Nobc10: return ui->txt_Newman_et_4;
    case F::Pelmuat: return ui->txt_Newman_et_5;
    case F::Pelbkr: return ui->txt_Newman_et_6;
    case F::Pelakhir: return ui->txt_Newman_et_7;
    case F::Pelnext: return ui->txt_Newman_et_8;
    case F::Moda: return ui->cbomoda;
    case F::Kdkpbc: return ui->txtKodeKPBC;
    case F::Kodeagen: return ui->txtKodeAgen;
    case F::Noaju: return ui->txtNoaju;
    }
    return nullptr;
}

QLabel* frmDepan::portLabel(int index) const
{
    QLabel* const labels[] = {ui->lbl_pel_0, ui->lbl_pel_1, ui->lbl_pel_2, ui->lbl_pel_3};
    return index >= 0 && index < int(std::size(labels)) ? labels[index] : nullptr;
}

void frmDepan::wireBoxes()
{
    for (QLineEdit* b : {ui->txtNoaju, ui->txtKodeKPBC, ui->txt_jm_tb})
        InstallSelectAllOnFocus(b);
    for (int i = 0; i < 10; ++i) {
        InstallSelectAllOnFocus(box(i));
        FilterTypingOnly(box(i), kBoxLength[i], UpperCaseFilter);
        box(i)->installEventFilter(this);
    }
    // What the clerk types, picks in a list box or chooses in an F1 list is
    // the window's typed input; what the file, the base document or the load
    // writes is not.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        connect(b, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    for (QComboBox* c : findChildren<QComboBox*>())
        OnEntryChosen(c, this, [this] { m_typed = true; });
    // A date stepped with the keys or picked from its calendar is typed
    // input too (typing its digits edits its text box above); the dates the
    // window sets itself are not.
    for (QDateEdit* d : findChildren<QDateEdit*>())
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_settingDate)
                m_typed = true;
        });
    FilterTypingOnly(ui->txtKodeKPBC, 6, NumericFilter);
    // The other boxes' own limits hold typing only: a stored header is
    // shown (and saved) whole.
    LimitTypingOnlyIn(this);
    // Typing stops at 20 characters; the agent's identity number is shown
    // (and stored) whole, however long it is.
    SetTypedMaximum(ui->txtNpwpPguna, 20);
    for (QLineEdit* b : {ui->txtKodeKPBC, ui->txt_jm_tb, ui->txtKodeAgen})
        b->installEventFilter(this);
}

void frmDepan::load()
{
    PlaceChildForm(this);
    ui->txt_fl_0->clear();
    ui->txt_fl_1->clear();
    ui->txt_fl_3->clear();
    if (m_opening.inward) {
        ui->optInward->setChecked(true);
        ui->lblTglJam->setText(QStringLiteral("Tgl/Jam Tiba :"));
    } else {
        ui->optOutward->setChecked(true);
        ui->lblTglJam->setText(QStringLiteral("Tgl/Jam Berangkat :"));
    }
    m_modes.sts_combine = false;
    m_modes.pickManifestToAddTo = m_opening.method == ManifestUpload::Method::AddPos;
    setDateShown(ui->dt_jm_tb, QDate::currentDate());
    setDateShown(ui->dt_bc, QDate::currentDate());
    setDateShown(ui->dtpic_et, QDate::currentDate());
    m_modes.namaDetil.clear();
    m_modes.namaContainer.clear();
    m_modes.blnManual = false;
    // The transport flag shows its own failure ("Try to update !") and
    // gives "1", so the identity kinds and the agent are still filled.
    ui->cbomoda->setCurrentIndex(-1);
    ui->cbomoda->setEditText(TransportModeText(TransportModeFlag()));
    try {
        ui->cboIdPguna->clear();
        for (const QSqlRecord& kind : ManifestQueries::uploadIdentityKinds())
            ui->cboIdPguna->addItem(FieldText(kind.value(0)) + u'-' + kind.value(1).toString());
        const QString code = LoggedInAgent();
        QString nama, alamat, kdnpwp, npwp;
        if (const std::optional<QSqlRecord> agent = ManifestQueries::uploadAgent(code)) {
            nama = FieldText(agent->value(0));
            alamat = FieldText(agent->value(1));
            kdnpwp = FieldText(agent->value(2));
            npwp = FieldText(agent->value(3));
        }
        const bool allAgents = code.trimmed() == kAllAgents;
        for (QLineEdit* b : {ui->txtKodeAgen, ui->txtAlmtPguna, ui->txtNpwpPguna, ui->txtNamaPguna})
            b->setReadOnly(!allAgents);
        ui->cboIdPguna->setEnabled(allAgents);
        if (allAgents) {
            ui->txtKodeAgen->clear();
            ui->txtAlmtPguna->clear();
            ui->txtNpwpPguna->clear();
            ui->txtNamaPguna->clear();
        } else {
            ui->txtKodeAgen->setText(code);
            ui->txtAlmtPguna->setText(alamat);
            ui->txtNpwpPguna->setText(npwp);
            ui->txtNamaPguna->setText(nama);
        }
        ui->cboIdPguna->setEditText(kdnpwp + u'-' + GetUraian(QStringLiteral("05"), kdnpwp));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    Activate();
}

void frmDepan::Activate()
{
    const bool inward = ui->optInward->isChecked();
    if (inward) {
        m_tblHeader = QStringLiteral("tblinmanheader");
        m_tblDetil = QStringLiteral("tblinmandetil");
        m_tblhs = QStringLiteral("tblInManHs");
        m_tblContainer = QStringLiteral("tblinmancontainer");
        m_strTblDokMan = QStringLiteral("tblInManDokumen");
        m_colTgl = QStringLiteral("tgtiba");
        m_colJam = QStringLiteral("jamtiba");
    } else if (ui->optOutward->isChecked()) {
        m_tblHeader = QStringLiteral("tbloutmanheader");
        m_tblDetil = QStringLiteral("tbloutmandetil");
        m_tblhs = QStringLiteral("tblOutManHs");
        m_tblContainer = QStringLiteral("tbloutmancontainer");
        m_strTblDokMan = QStringLiteral("tblOutManDokumen");
        m_colTgl = QStringLiteral("tgjalan");
        m_colJam = QStringLiteral("jamjalan");
        // An outward manifest has no BC 1.0.
        box(4)->hide();
        ui->lbl_bc->hide();
        ui->dt_bc->hide();
    }
}

bool frmDepan::event(QEvent* e)
{
    // Watches the main window's child windows from the first showing on (the
    // window is in its frame by then); once, however often it is shown.
    if (e->type() == QEvent::Show) {
        if (QMdiSubWindow* frame = ChildFormFrame(this))
            if (QMdiArea* area = frame->mdiArea())
                connect(area, &QMdiArea::subWindowActivated, this, &frmDepan::childWindowActivated,
                        Qt::UniqueConnection);
    }
    return QWidget::event(e);
}

void frmDepan::childWindowActivated(QMdiSubWindow* frame)
{
    // The window becomes the active child of the main window: a modal
    // picker closing over it does not count, only a change of child.
    if (frame && frame == ChildFormFrame(this))
        Activate();
}

QCheckBox* frmDepan::addPosBox() const { return ui->chk_gbg; }

QCheckBox* frmDepan::combineBox() const { return ui->chk_gabung; }

void frmDepan::untickCombine() { ui->chk_gabung->setChecked(false); }

bool frmDepan::inwardOptionTicked() const { return ui->optInward->isChecked(); }

bool frmDepan::outwardOptionTicked() const { return ui->optOutward->isChecked(); }

void frmDepan::tickManualEntry() { ui->Check1->setChecked(true); }

void frmDepan::typeCustomsOffice(const QString& code)
{
    ui->txtKodeKPBC->setText(code);
    ui->txtKodeKPBC->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(ui->txtKodeKPBC, &tab);
}

void frmDepan::closeWithPicker() { close(); }

void frmDepan::focusFileButton() { ui->cmd_hdr_3->setFocus(); }

void frmDepan::showFilePanels(bool oneFile)
{
    ui->frm_satu->setVisible(oneFile);
    ui->frm_dua->setVisible(!oneFile);
}

void frmDepan::ShowProses(const QString& strHeaderFile, const QString& strDetilFile, const QString& strContainerFile)
{
    m_modes.namaHeader = strHeaderFile;
    m_modes.namaDetil = strDetilFile;
    m_modes.namaContainer = strContainerFile;
    move(5 / 15, 5 / 15);
    WindowRegistry::instance().showLoaded(this);
    PlaceChildForm(this);
}

void frmDepan::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmDepan::closeEvent(QCloseEvent* e)
{
    if (RefuseCloseWithTypedInput(e, holdsTypedInput()))
        return;
    m_modes.sts_plus = false;
    m_modes.pickerKeepsWindow = false;
    QWidget::closeEvent(e);
}

// --- Choosing a file

void frmDepan::cmd_hdr_Click(int index)
{
    const QString name = AskOpenFile(QString(), QString(), QString());
    if (name.isEmpty())
        return;
    if (index == 3) {
        ui->txt_fl_3->setText(name);
    } else if (index == 0) {
        ui->txt_fl_0->setText(name);
        m_modes.namaDetil = name;
    } else if (index == 1) {
        ui->txt_fl_1->setText(name);
        m_modes.namaContainer = name;
    }
    if (!name.trimmed().isEmpty())
        ReadFileHeader(name);
}

void frmDepan::ReadFileHeader(const QString& fileName)
{
    const bool readFile = !m_modes.v_chk_gbg && !m_modes.sts_combine && !ui->frm_satu->isHidden();
    const ManifestUpload::FileHeader h =
        ManifestUpload::ReadFileHeader(fileName, readFile, m_modes.sts_plus_satu, QDate::currentDate());
    if (h.boxes) {
        if (!h.moda.isEmpty())
            setTransport(h.moda);
        box(1)->setText(h.nmangk);
        box(0)->setText(h.regkapal);
        box(3)->setText(h.voyflag);
        try {
            ui->lblVoyFlagg->setText(GetFieldValue(box(3)->text(), QStringLiteral("tblCountry"),
                                                   QStringLiteral("KdCountry"), QStringLiteral("NmCountry")));
        } catch (const KavError& e) {
            LogError(QStringLiteral("frmdepan: flag name"), e);
            ui->lblVoyFlagg->clear();
        }
        box(2)->setText(h.novoy);
        box(5)->setText(h.pelmuat);
        box(6)->setText(h.pelbkr);
        box(7)->setText(h.pelakhir);
        box(8)->setText(h.pelnext);
        m_modes.uploadRegistration = h.registration;
        if (!h.version.isEmpty())
            m_modes.uploadVersion = h.version;
    }
    // A file without a header record, or whose date is not digits, stops
    // at the date: the time box, the port names and the RKSP box stay as
    // they were, for the header typed by hand.
    if (h.complete) {
        if (h.date.isValid())
            setDateShown(ui->dt_jm_tb, h.date);
        ui->txt_jm_tb->setText(h.time);
        for (int i = 5; i <= 8; ++i)
            txtNewmanLostFocus(i);
        box(9)->setText(m_modes.carBase.trimmed());
    }
    if (!h.message.isEmpty())
        MsgBox(h.message.text, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, h.message.title);
    if (h.transferEnabled)
        ui->cmdOke->setEnabled(true);
    else if (!h.message.isEmpty())
        ui->cmdOke->setEnabled(false);
    if (QWidget* w = fieldBox(h.message.focus))
        w->setFocus();
}

// --- The upload-type boxes

void frmDepan::Check1_Click(bool checked)
{
    if (!checked)
        return;
    ui->txtNoaju->setReadOnly(true);
    ClearHeaderLabels();
    ShowHeaderEntry();
    m_modes.blnManual = true;
    try {
        ui->txtNoaju->setText(DepanRules::ProposeAgendaNumber(ReadSetting(8)));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepan::chk_gbg_Click(bool checked)
{
    if (!checked)
        return;
    m_modes.sts_tipe_up = true;
    m_modes.sts_plus = true;
    look_data();
}

void frmDepan::chk_gabung_Click(bool checked)
{
    if (!checked) {
        ClearHeaderLabels();
        return;
    }
    QPointer<frmDepan> self(this);
    const frmDepanPos::Choice choice = frmDepanPos::manif(this);
    if (!self)
        return;
    if (choice.end == frmDepanPos::Choice::End::Chosen) {
        m_modes.sts_combine = true;
        m_modes.myRKSP = choice.car;
        m_modes.myRKSP_carr = choice.posCount;
        m_modes.posPecah = QStringLiteral("%1").arg(qint64(Val(choice.pos)), 4, 10, QLatin1Char('0'));
        // The pos as it stands now: "&Transfer" splits it only while that
        // number still names this row.
        m_modes.posPecahId.reset();
        m_modes.posPecahBl.reset();
        m_modes.posPecahRows.reset();
        try {
            // Picked from the pos list: the row listed then. Typed: the row
            // the number names now.
            if (const auto row = choice.listRow ? choice.listRow : DepanRules::SplitPosOf(m_modes.myRKSP, m_modes.posPecah)) {
                m_modes.posPecahId = row->id;
                m_modes.posPecahBl = row->nobl;
                m_modes.posPecahRows = ManifestUpload::SplitPosRows(m_modes.myRKSP, m_modes.posPecah);
            }
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        FillHeaderFromRKSP();
        return;
    }
    m_modes.sts_combine = false;
    ClearHeaderLabels();
    ui->chk_gabung->setChecked(false);
    // Left other than with "&Tutup" (after "Wrong Pos Number .. "): the
    // choice once more.
    if (choice.end != frmDepanPos::Choice::End::Cancelled)
        ui->chk_gabung->setChecked(true);
    if (self)
        close();
}

void frmDepan::ClearHeaderLabels()
{
    for (const char* name : {"lblTglAju", "lblAlatAngkut", "lblNamaAngkut", "lblFlag", "lblVoyFlag", "lblVoy",
                              "lblPelMuat", "lblPelBkr", "lblTglTiba"})
        if (QLabel* l = findChild<QLabel*>(QLatin1String(name)))
            l->clear();
    m_modes.sts_konsol = false;
    ui->txt_fl_0->clear();
    ui->txt_fl_1->clear();
}

void frmDepan::ShowHeaderEntry()
{
    for (int i = 1; i <= 8; ++i)
        box(i)->show();
    portLabel(0)->show();
    portLabel(1)->show();
    ui->lbl_bc->show();
    ui->cbomoda->show();
    ui->txt_jm_tb->show();
    ui->dt_jm_tb->show();
    ui->dtpic_et->show();
    ui->fraBc->show();
    // An outward upload keeps its BC 1.0 boxes hidden.
    if (ui->optOutward->isChecked()) {
        box(4)->hide();
        ui->lbl_bc->hide();
        ui->dt_bc->hide();
    }
}

// --- The base document

void frmDepan::look_data()
{
    try {
        QPointer<frmDepan> self(this);
        frmGetRKSP::Request request;
        request.mReg = m_modes.sts_tipe_up ? QStringLiteral("ALL") : QStringLiteral("PLUS");
        request.addPos = m_modes.pickManifestToAddTo;
        request.keepCallerOnClose = m_modes.pickerKeepsWindow;
        const frmGetRKSP::Choice choice = frmGetRKSP::pick(request, this, this);
        if (!self)
            return;
        m_modes.myRKSP = choice.car;
        // The list of RKSPs no manifest was made from: the load refuses the
        // base should a manifest be made from it meanwhile.
        m_modes.unusedBase = choice.picked && request.mReg == QLatin1String("PLUS") && !request.addPos
                                 ? choice.car
                                 : QString();
        if (m_modes.myRKSP.isEmpty())
            return;
        if (choice.picked)
            ui->cmdOke->setEnabled(true);
        FillHeaderFromRKSP();
    } catch (const KavError& e) {
        ShowErrorMessage(e.number(), e.description());
    }
}

void frmDepan::setDateShown(QDateEdit* box, const QDate& date)
{
    const QScopedValueRollback<bool> settingDate(m_settingDate, true);
    box->setDate(date);
}

void frmDepan::setTransport(const QString& text)
{
    ui->cbomoda->setEditText(text);
}

void frmDepan::fillFrom(const DepanRules::BaseHeader& b, bool manifest)
{
    if (manifest) {
        ui->txtNoaju->setText(b.noaju);
        ui->txtKodeKPBC->setText(b.kdkpbc);
        ui->txtKodeAgen->setText(b.kodeagen);
        ui->cboIdPguna->setEditText(b.idpguna);
        ui->txtNpwpPguna->setText(b.npwppguna);
        ui->txtNamaPguna->setText(b.namapguna);
        ui->txtAlmtPguna->setText(b.almtpguna);
    }
    const QString transport = DepanRules::TransportText(b.moda);
    if (!transport.isEmpty())
        setTransport(transport);
    box(0)->setText(b.regkapal);
    box(1)->setText(b.nmangk);
    box(3)->setText(b.voyflag);
    box(5)->setText(b.pelmuat);
    box(6)->setText(b.pelbkr);
    box(7)->setText(b.pelakhir);
    box(8)->setText(b.pelnext);
    if (manifest || b.hasArrival) {
        box(2)->setText(b.novoy);
        if (b.tanggal.isValid())
            setDateShown(ui->dt_jm_tb, b.tanggal);
        ui->txt_jm_tb->setText(b.jam);
        box(4)->setText(b.nobc10);
        setDateShown(ui->dt_bc, b.tgbc10.isValid() ? b.tgbc10 : QDate::currentDate());
    }
    for (int i = 5; i <= 8; ++i)
        txtNewmanLostFocus(i);
    box(9)->setText(m_modes.carBase);
}

void frmDepan::FillHeaderFromRKSP()
{
    ui->txtNoaju->setText(m_modes.myRKSP.right(6));
    ui->Check1->setChecked(true);
    m_modes.carBase = m_modes.myRKSP;
    QString key = m_modes.carBase;
    if (ui->chk_gabung->isChecked()) {
        key = m_modes.myRKSP;
        m_modes.blnManual = false;
        m_modes.carManif = m_modes.myRKSP;
    }
    try {
        const DepanRules::BaseHeader rksp = DepanRules::ReadRkspBase(key);
        m_modes.carManif = m_modes.myRKSP;
        if (rksp.found)
            fillFrom(rksp, false);
        if (m_modes.sts_combine || ui->chk_gbg->isChecked()) {
            const bool arrival = ui->optInward->isChecked() && !ui->optOutward->isChecked();
            const DepanRules::BaseHeader m =
                DepanRules::ReadManifestBase(m_tblHeader, m_modes.myRKSP, arrival);
            if (m.found)
                fillFrom(m, true);
            m_modes.blnManual = false;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e.number(), e.description());
    }
    if (ui->optInward->isChecked())
        box(4)->setFocus();
    txtKodeKPBCLostFocus();
}

int frmDepan::GetNewPos(const QString& car, const QString& kdgrup)
{
    return DepanRules::GetNewPos(m_tblDetil, car, kdgrup);
}

// --- Header box events

bool frmDepan::eventFilter(QObject* watched, QEvent* e)
{
    auto* b = qobject_cast<QLineEdit*>(watched);
    if (!b)
        return QWidget::eventFilter(watched, e);
    // Which of the ten header boxes it is, by the box itself.
    int index = -1;
    for (int i = 0; box(i); ++i)
        if (box(i) == b)
            index = i;
    switch (e->type()) {
    case QEvent::FocusOut:
        boxLeft(b);
        break;
    case QEvent::KeyPress:
        if (isF1(e)) {
            if (index == 1 || index == 3) {
                txtNewmanF1(index);
                return true;
            }
            if (b == ui->txtKodeAgen) {
                txtKodeAgenF1();
                return true;
            }
        }
        break;
    case QEvent::KeyRelease:
        if (isF1(e)) {
            if (index >= 5 && index <= 8) {
                txtNewmanF1(index);
                return true;
            }
            if (b == ui->txtKodeKPBC) {
                txtKodeKPBCF1();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void frmDepan::boxLeft(QLineEdit* b)
{
    for (int i = 0; box(i); ++i)
        if (box(i) == b) {
            txtNewmanLostFocus(i);
            return;
        }
    if (b == ui->txtKodeKPBC)
        txtKodeKPBCLostFocus();
    else if (b == ui->txt_jm_tb)
        txtJamLostFocus();
}

void frmDepan::leaveFocusedBox()
{
    if (auto* b = qobject_cast<QLineEdit*>(focusWidget()))
        boxLeft(b);
}

void frmDepan::txtNewmanF1(int index)
{
    try {
        if (index == 1 || index == 3) {
            // The two lists are offered only to the Inward "Load Flat File" and
            // to the add-pos method.
            if (!m_opening.v_satuflt && !m_modes.v_chk_gbg)
                return;
            if (index == 1) {
                const ReferenceTable ships = ReferenceTableOf(ReferenceList::ShipsOfAgent);
                // The ship chosen brings its own register number, as a typed
                // name brings the one of its name when the box is left: the
                // choice is not typing, so leaving the box does not look it up.
                if (const auto ship = ShowReferenceList(box(1), nullptr, ships.table, ships.keyColumn, ships.descColumn,
                                                        {ui->txtKodeAgen->text().trimmed()})) {
                    box(0)->setText(ship->column(3).trimmed());
                    m_typed = true;
                }
            } else {
                if (ShowReferenceList(box(3), ui->lblVoyFlagg, QStringLiteral("tblCountry"), QStringLiteral("KdCountry"),
                                      QStringLiteral("nmCountry")))
                    m_typed = true;
            }
        } else if (index >= 5 && index <= 8) {
            if (ShowReferenceList(box(index), portLabel(index - 5), QStringLiteral("tblpelabuhan"),
                                  QStringLiteral("kdport"), QStringLiteral("nmport")))
                m_typed = true;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepan::txtKodeAgenF1()
{
    if (ui->txtKodeAgen->isReadOnly())
        return;
    try {
        const bool chosen = ShowReferenceList(ui->txtKodeAgen, nullptr, QStringLiteral("TblShipping"),
                                              QStringLiteral("kodeagen"), QStringLiteral("namaagen"))
                                .has_value();
        // The list closed without a choice brings the company of the code
        // typed in the box, once: pressed again on that code (or on an empty
        // box) it leaves the name, number and address the clerk typed since.
        if (!chosen && (ui->txtKodeAgen->text().trimmed().isEmpty() || FilledFrom(ui->txtKodeAgen)))
            return;
        agentChosen();
        MarkFilledFrom(ui->txtKodeAgen);
        if (chosen)
            m_typed = true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepan::agentChosen()
{
    const QString code = ui->txtKodeAgen->text();
    const QString kind = ManifestDisplay::identityKindText(RkspGetData::GetData(QStringLiteral("kdnpwp"), code));
    if (!kind.isEmpty())
        ui->cboIdPguna->setEditText(kind);
    ui->txtNpwpPguna->setText(RkspGetData::GetData(QStringLiteral("NPWP"), code));
    ui->txtNamaPguna->setText(RkspGetData::GetData(QStringLiteral("Agen"), code));
    ui->txtAlmtPguna->setText(RkspGetData::GetData(QStringLiteral("Alamat"), code));
    ui->cboIdPguna->setEnabled(true);
}

void frmDepan::txtKodeKPBCF1()
{
    try {
        if (ShowReferenceList(ui->txtKodeKPBC, ui->lblKPBC, QStringLiteral("tblkpbc"), QStringLiteral("kdkpbc"),
                              QStringLiteral("URKDKPBC")))
            m_typed = true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepan::txtNewmanLostFocus(int index)
{
    QLineEdit* b = box(index);
    if (!b)
        return;
    try {
        if (index == 1) {
            // A typed name brings its register number; a name passed by Tab
            // leaves the number it came with.
            if (!b->isModified())
                return;
            for (const QVariant& regkapal : ManifestQueries::shipRegisters(b->text()))
                box(0)->setText(FieldText(regkapal));
            // The typed name has brought its register: passed again by Tab,
            // the box leaves the register the clerk may have typed since.
            b->setModified(false);
        } else if (index == 3) {
            showCodeName(QStringLiteral("tblCountry"), QStringLiteral("KdCountry"), QStringLiteral("NmCountry"), b,
                         ui->lblVoyFlagg);
            m_modes.voyflagLeft = b->text();
        } else if (index == 4) {
            // Only a typed number is zero-filled and brings its date: a box
            // passed by Tab keeps its number (or its emptiness) and date.
            if (!b->isModified())
                return;
            b->setText(DepanRules::Bc10BoxText(b->text()));
            const QDate tgbc = DepanRules::Bc10DateOf(b->text());
            setDateShown(ui->dt_bc, tgbc.isValid() ? tgbc : QDate::currentDate());
        } else if (index >= 5 && index <= 8) {
            showCodeName(QStringLiteral("tblPelabuhan"), QStringLiteral("KdPort"), QStringLiteral("NmPort"), b,
                         portLabel(index - 5));
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepan::txtJamLostFocus()
{
    // A time the clerk typed is checked; one the file or the base document
    // brought ("10:30:00" as a moved database keeps it) stays as it came.
    if (!BoxEdited(ui->txt_jm_tb))
        return;
    QString t = ui->txt_jm_tb->text();
    ValidateTimeText(t);
    ui->txt_jm_tb->setText(t);
}

void frmDepan::txtKodeKPBCLostFocus()
{
    const QString code = ui->txtKodeKPBC->text();
    if (code.trimmed().isEmpty()) {
        ui->lblKPBC->clear();
        return;
    }
    try {
        ui->lblKPBC->setText(PpkbMaster::GetMasterValue(QStringLiteral("KPBC"), code));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// --- "&Transfer"

void frmDepan::cmdOke_Click()
{
    DepanTransfer::run(this);
}
