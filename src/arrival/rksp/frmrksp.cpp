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
#include <QSqlQuery>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include "app/windowregistry.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rksprecord.h"
#include "common/caridata.h"
#include "common/datetimehelpers.h"
#include "common/dialogseam.h"
#include "common/documentevents.h"
#include "common/fieldrules.h"
#include "common/inputbehaviour.h"
#include "common/mdlreferences.h"
#include "common/settings.h"
#include "common/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
const char* const kListSql =
    "SELECT tblHeaderPKK.*, b.car AS car_b, b.nodatang, b.tgdatang, b.nobc, b.tgbc, b.novoy, b.tgvoy, b.jamvoy, "
    "b.tgtiba, b.jamtiba, b.tgjalan, b.jamjalan, b.tgrespon, b.jamrespon, b.carrespon, b.note1, b.note2, "
    "b.novoydep AS novoydep, b.tgdepvoy AS tgdepvoy "
    "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
    "WHERE tblHeaderPKK.kddok = '781' "
    "ORDER BY tblHeaderPKK.tgaju, tblHeaderPKK.noaju";

const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");

std::function<void(frmRKSP*)>& gatewaySend()
{
    static std::function<void(frmRKSP*)> send;
    return send;
}

QWidget* mainToolbar()
{
    QWidget* main = MainWindowWidget();
    return main ? main->findChild<QWidget*>(QStringLiteral("Toolbar1")) : nullptr;
}

void setToolbarEnabled(bool enabled)
{
    if (QWidget* bar = mainToolbar())
        bar->setEnabled(enabled);
}

bool toolbarEnabled()
{
    QWidget* bar = mainToolbar();
    return !bar || bar->isEnabled();
}

// The window's own text boxes (not the editors inside its pickers and combos).
QList<QLineEdit*> textBoxes(const QWidget* window)
{
    QList<QLineEdit*> out;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            out << box;
    return out;
}
}

void frmRKSP::setGatewaySend(std::function<void(frmRKSP*)> send)
{
    gatewaySend() = std::move(send);
}

frmRKSP::frmRKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmRKSP>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);

    static const QStyle::StandardPixmap pictures[12] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward,  QStyle::SP_FileIcon,          QStyle::SP_FileDialogDetailedView,
        QStyle::SP_TrashIcon,         QStyle::SP_DialogSaveButton,  QStyle::SP_DialogCancelButton,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogApplyButton, QStyle::SP_DialogCloseButton,
    };
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(i));
        b->setIcon(style()->standardIcon(pictures[i]));
        cmdNavigasi << b;
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(i); });
    }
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
    // A stored berth code of five characters shows its first four, locked or not.
    InstallLimitTextInput(ui->txtKade, true, 4);
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtNmnahkoda, ui->txtHaluan, ui->txtBuritan, ui->txtKade, ui->txtNovoy,
                           ui->txtnovoy_dep, ui->txtPelasal, ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext,
                           ui->txtJamtiba, ui->txtJamjalan})
        InstallSelectAllOnFocus(box);
    connect(ui->cbomoda, &QComboBox::editTextChanged, this, &frmRKSP::cbomoda_Change);
    connect(ui->cboNmkapal, &QComboBox::activated, this, &frmRKSP::cboNmkapal_Click);
    connect(ui->cboNmkapal, &QComboBox::editTextChanged, this, &frmRKSP::cboNmkapal_Change);

    // Focus, leaving, F1 and the carrier list go through eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);
    cmdNavigasi[7]->installEventFilter(this);
    cmdNavigasi[8]->installEventFilter(this);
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
        {ui->txtNmnahkoda, 30}, {ui->txtHaluan, 4},  {ui->txtBuritan, 4},   {ui->txtKade, 5},
        {ui->txtNovoy, 7},     {ui->txtnovoy_dep, 7}, {ui->txtFlagvoy, 2},   {ui->txtPelasal, 5},
        {ui->txtPelakhir, 5},  {ui->txtPelbkr, 5},   {ui->txtPelnext, 5},   {ui->txtJamtiba, 5},
        {ui->txtJamjalan, 5},  {ui->txtInformer, 30}, {ui->txtcariereg, 4},  {ui->txt_arv, 7},
        {ui->txt_dep, 7},      {ui->txt_flag, 2},    {ui->txtNoBC, 6},
    };
    for (const auto& m : maxima)
        SetTypedMaximum(m.box, m.max);
    // Every character typed into the carrier box opens the carrier list instead.
    InstallKeysOpenList(ui->txtkapalmabur, ListKeys::CharactersOnly, [this] { openCarrierList(); });

    // Documents changed by a generation, a cancel or a communication run,
    // or while the user was in another window, are shown again as stored.
    m_watch = new DocumentWatch(this, DocumentEvents::arrival(),
                                {[this] { return currentCar(); },
                                 [this] { return blnEntryMode || bc10Open() || m_newRow; },
                                 [this] { showStoredRow(); }});

    // Load.
    PlaceChildForm(this);
    ui->dtpTgaju->setDate(QDate::currentDate());
    ui->dtpTgtiba->setDate(QDate::currentDate());
    ShowSeaPanel(false);
    ShowAirPanel(false);
    SetEntryControls(false);
    try {
        mKdagen = ReadSetting(17);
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
    const QString keys = QStringLiteral(
        "SELECT tblHeaderPKK.car AS car, b.nodatang AS nodatang "
        "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' ORDER BY ");
    rs = Recordset::keyedFromEnd(
        Database::main(),
        keys + QStringLiteral("tblHeaderPKK.tgaju, tblHeaderPKK.noaju, tblHeaderPKK.car, b.nodatang"), {},
        keys + QStringLiteral("tblHeaderPKK.tgaju DESC, tblHeaderPKK.noaju DESC, tblHeaderPKK.car DESC, "
                              "b.nodatang DESC LIMIT ?"),
        QString::fromLatin1(kListSql).section(QStringLiteral(" ORDER BY "), 0, 0)
            + QStringLiteral(" AND tblHeaderPKK.car = ? AND b.nodatang = ?"));
}

bool frmRKSP::hasCurrent() const
{
    return m_newRow || (!rs.BOF() && !rs.EOF_());
}

QString frmRKSP::currentText(const char* column) const
{
    if (m_newRow || rs.BOF() || rs.EOF_())
        return QString();
    return rs.text(QString::fromLatin1(column));
}

QString frmRKSP::currentCar() const
{
    return currentText("car");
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
    if (m_newRow || rs.BOF() || rs.EOF_())
        return;

    ui->txtNoaju->setText(rs.text(QStringLiteral("noaju")));
    ui->txtKdkpbc->setText(rs.text(QStringLiteral("kdkpbc")));
    ui->txtNoBC->setText(rs.text(QStringLiteral("nobc")));
    ui->txtKode->setText(rs.text(QStringLiteral("kdagen")));
    ui->txtPelasal->setText(rs.text(QStringLiteral("pelasal")));
    ui->txtPelakhir->setText(rs.text(QStringLiteral("pelakhir")));
    ui->txtPelbkr->setText(rs.text(QStringLiteral("pelbkr")));
    ui->txtPelnext->setText(rs.text(QStringLiteral("pelnext")));
    const QDate tgbc = RkspRecord::ReadDate(rs.value(QStringLiteral("tgbc")));
    ui->txtTgBC->setText(tgbc.isValid() ? tgbc.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    const struct
    {
        DateBox* picker;
        const char* column;
    } dates[] = {{ui->dtpTgaju, "tgaju"}, {ui->dtpTgtiba, "tgtiba"}, {ui->dtpTgjalan, "tgjalan"}};
    for (const auto& d : dates) {
        const QDate date = RkspRecord::ReadDate(rs.value(QString::fromLatin1(d.column)));
        if (date.isValid())
            d.picker->setDate(date);
    }
    ui->txtJamtiba->setText(RkspRecord::ReadTime(rs.value(QStringLiteral("jamtiba"))));
    ui->txtJamjalan->setText(RkspRecord::ReadTime(rs.value(QStringLiteral("jamjalan"))));

    const QString moda = rs.text(QStringLiteral("moda"));
    if (!moda.isEmpty()) {
        ui->cbomoda->setEditText(TransportModeText(moda));
        // Both panels show the same columns; the mode decides which one is visible.
        const QString nmkapal = rs.text(QStringLiteral("nmkapal"));
        const QString regkapal = rs.text(QStringLiteral("regkapal"));
        const QString flag = rs.text(QStringLiteral("flagvoy"));
        const QString informer = rs.text(QStringLiteral("nmnahkoda"));
        const QString novoy = rs.text(QStringLiteral("novoy"));
        const QString novoydep = rs.text(QStringLiteral("novoydep"));
        ui->cboNmkapal->setEditText(nmkapal);
        ui->txtRegkapal->setText(regkapal);
        ui->txtFlagvoy->setText(flag);
        ui->txtNmnahkoda->setText(informer);
        ui->txtNovoy->setText(novoy);
        ui->txtnovoy_dep->setText(novoydep);
        ui->txtGrt->setText(CStr(rs.value(QStringLiteral("grtkapal"))));
        ui->txtLOA->setText(CStr(rs.value(QStringLiteral("loakapal"))));
        ui->txtHaluan->setText(CStr(rs.value(QStringLiteral("haluan"))));
        ui->txtBuritan->setText(CStr(rs.value(QStringLiteral("buritan"))));
        ui->txtKade->setText(rs.text(QStringLiteral("kade")));
        ui->txt_arv->setText(novoy);
        ui->txt_dep->setText(novoydep);
        ui->txtInformer->setText(informer);
        ui->txtcariereg->setText(regkapal);
        ui->txtkapalmabur->setText(nmkapal);
        ui->txt_flag->setText(flag);
    }
    ui->txtStatus->setText(RkspRecord::StatusWord(rs.text(QStringLiteral("status"))));

    ui->lblDesKPBC->setText(GetData(QStringLiteral("Partner"), ui->txtKdkpbc->text()));
    ui->lblCountry->setText(GetData(QStringLiteral("Country"), ui->txtFlagvoy->text()));
    ui->lblflg->setText(GetData(QStringLiteral("Country"), ui->txt_flag->text()));
    ui->lblNmAgen->setText(GetData(QStringLiteral("Agen"), ui->txtKode->text()));
    ui->lblPelasal->setText(GetData(QStringLiteral("Port"), ui->txtPelasal->text()));
    ui->lblPelnext->setText(GetData(QStringLiteral("Port"), ui->txtPelnext->text()));
    ui->lblPelakhir->setText(GetData(QStringLiteral("Port"), ui->txtPelakhir->text()));
    ui->lblPelBkr->setText(GetData(QStringLiteral("Port"), ui->txtPelbkr->text()));
}

RkspForm frmRKSP::form() const
{
    RkspForm f;
    f.isNew = !ui->txtNoaju->isReadOnly();
    f.oldCar = currentCar();
    f.noaju = ui->txtNoaju->text();
    f.tgaju = ui->dtpTgaju->date();
    f.kdkpbc = ui->txtKdkpbc->text();
    f.lblDesKPBC = ui->lblDesKPBC->text();
    f.kode = ui->txtKode->text();
    f.modaText = ui->cbomoda->currentText();
    f.shipText = ui->cboNmkapal->currentText();
    f.regkapal = ui->txtRegkapal->text();
    f.grt = ui->txtGrt->text();
    f.loa = ui->txtLOA->text();
    f.haluan = ui->txtHaluan->text();
    f.buritan = ui->txtBuritan->text();
    f.kade = ui->txtKade->text();
    f.nmnahkoda = ui->txtNmnahkoda->text();
    f.flagvoy = ui->txtFlagvoy->text();
    f.lblCountry = ui->lblCountry->text();
    f.novoy = ui->txtNovoy->text();
    f.novoydep = ui->txtnovoy_dep->text();
    f.informer = ui->txtInformer->text();
    f.kapalmabur = ui->txtkapalmabur->text();
    f.cariereg = ui->txtcariereg->text();
    f.arv = ui->txt_arv->text();
    f.dep = ui->txt_dep->text();
    f.flag = ui->txt_flag->text();
    f.pelasal = ui->txtPelasal->text();
    f.lblPelasal = ui->lblPelasal->text();
    f.pelakhir = ui->txtPelakhir->text();
    f.pelbkr = ui->txtPelbkr->text();
    f.lblPelBkr = ui->lblPelBkr->text();
    f.pelnext = ui->txtPelnext->text();
    f.tgtiba = ui->dtpTgtiba->date();
    f.jamtiba = ui->txtJamtiba->text();
    f.tgjalan = ui->dtpTgjalan->date();
    f.jamjalan = ui->txtJamjalan->text();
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
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        cmdNavigasi[i]->setEnabled(!entry);
    cmdNavigasi[7]->setEnabled(entry);
    cmdNavigasi[8]->setEnabled(entry);
    ui->cmdCek->setEnabled(!entry);
    ui->cmd_gate->setEnabled(!entry);
    ui->txtKode->setReadOnly(true);
}

void frmRKSP::setMainBarsEnabled(bool enabled)
{
    setToolbarEnabled(enabled);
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

void frmRKSP::navigate(int index)
{
    try {
        switch (index) {
        case 0: moveFirst(); break;
        case 1: movePrevious(); break;
        case 2: moveNext(); break;
        case 3: moveLast(); break;
        case 4: addNew(); break;
        case 5: editDocument(); break;
        case 6: deleteDocument(); break;
        case 7: saveDocument(); break;
        case 8: cancelEntry(); break;
        case 9: showList(); break;
        case 10: startBc10(); break;
        case 11: close(); break;
        default: break;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::moveFirst()
{
    if (!hasCurrent() || m_newRow)
        return;
    rs.MoveFirst();
    ShowFields();
}

void frmRKSP::movePrevious()
{
    if (!hasCurrent() || m_newRow)
        return;
    rs.MovePrevious();
    if (rs.BOF())
        rs.MoveFirst();
    ShowFields();
}

void frmRKSP::moveNext()
{
    if (!hasCurrent() || m_newRow)
        return;
    rs.MoveNext();
    if (rs.EOF_())
        rs.MoveLast();
    ShowFields();
}

void frmRKSP::moveLast()
{
    if (!hasCurrent() || m_newRow)
        return;
    rs.MoveLast();
    ShowFields();
}

void frmRKSP::addNew()
{
    blnNewDoc = true;
    setMainBarsEnabled(false);
    ui->dtpTgaju->setDate(QDate::currentDate());
    ui->dtpTgtiba->setDate(QDate::currentDate());
    m_prevPos = rs.AbsolutePosition();
    m_newRow = true;
    blnEntryMode = true;
    SetEntryControls(true);
    ui->txtStatus->setText(QStringLiteral("EDIT"));

    // The counter holds the number the next new RKSP shows; a number once
    // shown is not given back.
    ui->txtNoaju->setText(RkspRecord::TakeAgendaNumber());

    ShowSeaPanel(false);
    ShowAirPanel(false);
    for (QLabel* label : {ui->lblDesKPBC, ui->lblCountry, ui->lblPelasal, ui->lblPelakhir, ui->lblPelBkr,
                          ui->lblPelnext})
        label->clear();
    for (DateBox* d : {ui->dtpTgaju, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setDate(QDate::currentDate());
    ui->txtJamtiba->clear();
    ui->txtJamjalan->clear();

    if (mKdagen.trimmed() == QLatin1String("QAV")) {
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
    ui->txtTgBC->clear();
    ui->txtKdkpbc->setFocus();

    ui->cbomoda->clear();
    ReadConfigFlag(1);
    ui->cbomoda->setEditText(TransportModeText(strCfgModa));
    blnNewDoc = false;
}

void frmRKSP::editDocument()
{
    const RkspRecord::Refusal r = RkspRecord::EditRefusal(ui->txtStatus->text(), currentText("status"));
    if (r.refused()) {
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (refuseStale(&RkspRecord::EditRefusal))
        return;
    setMainBarsEnabled(false);
    blnEntryMode = true;
    SetEntryControls(true);
    // Agenda number and date stay as they are in an edit.
    ui->txtNoaju->setReadOnly(true);
    ui->dtpTgaju->setEnabled(false);
    if (mKdagen.trimmed() == QLatin1String("QAV"))
        ui->txtKode->setReadOnly(false);
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    if (ui->txtJamtiba->text().isEmpty())
        ui->txtJamtiba->setText(now);
    if (ui->txtJamjalan->text().isEmpty())
        ui->txtJamjalan->setText(now);
    ui->txtKdkpbc->setFocus();
}

void frmRKSP::deleteDocument()
{
    const RkspRecord::Refusal r = RkspRecord::DeleteRefusal(ui->txtStatus->text(), currentText("status"));
    if (r.refused()) {
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (refuseStale(&RkspRecord::DeleteRefusal))
        return;
    ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), 7, 4, 9, kConfirm);
    if (intMBoxButton != 0)
        return;
    const QString car = currentCar();
    const RkspRecord::Refusal stale = RkspRecord::DeleteRksp(car, ui->txtStatus->text());
    if (stale.refused()) {
        m_watch->refuse(stale.message, stale.icon);
        return;
    }
    m_watch->announce({car});
    openList();
    if (!rs.isEmpty())
        rs.MoveLast();
    ShowFields();
}

void frmRKSP::saveDocument()
{
    if (bc10Open()) {
        saveBc10();
        return;
    }
    // Whatever happens below, the main menus and toolbar come back.
    const auto enableBars = qScopeGuard([this] { setMainBarsEnabled(true); });
    ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), 7, 4, 5, kConfirm);
    if (intMBoxButton != 0) {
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
    if (out.stale.refused()) {
        // Queued, sent or gone since the edit began: the save wrote nothing,
        // and the window shows what is stored now.
        cancelEntrySteps();
        showStoredRow();
        return;
    }
    if (out.checked)
        ui->txtStatus->setText(QStringLiteral("EDIT"));
    if (!out.stored) {
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return;
    }
    m_newRow = false;
    try {
        openList();
        rs.FindValue(QStringLiteral("car"), out.car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    SetEntryControls(false);
    ClearFieldHint();
    blnEntryMode = false;
    // The check runs only on a document that was stored.
    showCekResult(RkspRecord::Cek(out.car, ui->txtStatus->text(), f));
    m_watch->announce({out.car});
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
    if (m_newRow) {
        m_newRow = false;
        rs.setAbsolutePosition(m_prevPos);
    }
    SetEntryControls(false);
    ClearFieldHint();
    blnEntryMode = false;
    try {
        ShowFields();
    } catch (const KavError&) {
    }
}

void frmRKSP::showList()
{
    if (ui->txtNoaju->text().trimmed().isEmpty())
        return;
    QWidget* list = WindowRegistry::instance().load(QStringLiteral("frmListPKK"));
    if (!list)
        return;
    list->setProperty("rksp_chl", true);
    QString chosen;
    if (QMetaObject::invokeMethod(list, "GetMyCar", Q_RETURN_ARG(QString, chosen), Q_ARG(QString, QStringLiteral("781")),
                                  Q_ARG(QString, mKdagen)))
        strCar = chosen;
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
    frmRksp_memo memo(this);
    memo.showFor(car.trimmed());
}

void frmRKSP::get_selection()
{
    QCoreApplication::processEvents();
    if (strCar.isEmpty())
        return;
    // A document being entered (or its BC 1.0 number) is never replaced by
    // the list's choice: "Simpan" would write the typed values over it.
    if (RefuseSelectionWhileEditing(blnEntryMode || bc10Open() || m_newRow))
        return;
    SetBusyCursor(true, this);
    const auto restore = qScopeGuard([this] { SetBusyCursor(false, this); });
    try {
        m_newRow = false;
        // The chosen document as stored now, not as the list was read earlier.
        openList();
        rs.MoveFirst();
        if (rs.isEmpty() || rs.text(QStringLiteral("car")).compare(strCar, Qt::CaseInsensitive) != 0)
            rs.FindValue(QStringLiteral("car"), strCar);
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::cmdCek_Click()
{
    if (!hasCurrent())
        return;
    const QString car = currentCar();
    const QString before = ui->txtStatus->text();
    RkspRecord::Refusal stale;
    const QString word = RkspRecord::Cek(car, before, form(), &stale);
    if (stale.refused()) {
        showStoredRow();
        return;
    }
    showCekResult(word);
    if (word != before)
        m_watch->announce({car});
}

void frmRKSP::showCekResult(const QString& word)
{
    ui->txtStatus->setText(word);
    // The row in the list follows what the check stored, so the document
    // shows the same status when the user comes back to it.
    if (!m_newRow && !rs.BOF() && !rs.EOF_()) {
        if (word == QLatin1String("READY"))
            rs.setValue(QStringLiteral("status"), QStringLiteral("01"));
        else if (word == QLatin1String("EDIT"))
            rs.setValue(QStringLiteral("status"), QStringLiteral("00"));
    }
}

void frmRKSP::cmd_gate_Click()
{
    if (gatewaySend())
        gatewaySend()(this);
}

void frmRKSP::activated()
{
    ui->cmd_gate->setVisible(ReadConfigFlag(0));
}

void frmRKSP::showStoredRow()
{
    if (blnEntryMode || bc10Open() || m_newRow)
        return;
    const QString car = currentCar();
    // An empty window (no document, or a choice that found none) stays so.
    if (car.isEmpty())
        return;
    try {
        openList();
        if (!rs.isEmpty() && !rs.FindValue(QStringLiteral("car"), car))
            rs.MoveLast();
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool frmRKSP::refuseStale(const RkspRecord::Gate& gate)
{
    try {
        const RkspRecord::Refusal r = RkspRecord::StaleRefusal(currentCar(), ui->txtStatus->text(), gate);
        return m_watch->refuse(r.message, r.icon);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    return true;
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
    // menus and toolbar back. A close by the window system is refused then.
    if (blnEntryMode || bc10Open()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// --- BC 1.0 number entry

bool frmRKSP::bc10Open() const
{
    return !ui->txtNoBC->isReadOnly();
}

void frmRKSP::startBc10()
{
    const RkspRecord::Refusal r =
        RkspRecord::Bc10Refusal(ui->txtStatus->text(), currentText("status"), ui->txtNoBC->text());
    if (r.refused()) {
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (refuseStale([this](const QString& word, const QString& code) {
            return RkspRecord::Bc10Refusal(word, code, RkspRecord::StoredNobc(currentCar()));
        }))
        return;
    ui->txtNoBC->setEnabled(true);
    ui->txtNoBC->setReadOnly(false);
    // A document without a number has no stored date: today is offered.
    ui->dtpTgbc->setDate(QDate::currentDate());
    ui->dtpTgbc->show();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        cmdNavigasi[i]->setEnabled(false);
    cmdNavigasi[7]->setEnabled(true);
    cmdNavigasi[8]->setEnabled(true);
    ui->cmdCek->setEnabled(false);
    ui->txtNoBC->setFocus();
}

void frmRKSP::closeBc10Controls()
{
    ui->txtNoBC->setEnabled(false);
    ui->txtNoBC->setReadOnly(true);
    ui->dtpTgbc->hide();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        cmdNavigasi[i]->setEnabled(true);
    cmdNavigasi[7]->setEnabled(false);
    cmdNavigasi[8]->setEnabled(false);
    ui->cmdCek->setEnabled(true);
}

void frmRKSP::saveBc10()
{
    ShowMBox(QStringLiteral("Apakah data nomor BC 1.0 akan disimpan ?"), 7, 4, 5, kConfirm);
    if (intMBoxButton != 0) {
        cancelBc10(false);
        return;
    }
    if (ui->txtNoBC->text().trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Nomor BC 1.0 belum diisi."), 7, 3, 3, kInfo);
        return;
    }
    const QString car = currentCar();
    try {
        const RkspRecord::Refusal stale =
            RkspRecord::StoreBc10(car, ui->txtStatus->text(), ui->txtNoBC->text(), ui->dtpTgbc->date());
        if (stale.refused()) {
            ui->txtNoBC->clear();
            closeBc10Controls();
            setToolbarEnabled(true);
            EnableMainMenus(true);
            m_watch->refuse(stale.message, stale.icon);
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    m_watch->announce({car});
    closeBc10Controls();
    try {
        openList();
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    setToolbarEnabled(true);
}

void frmRKSP::cancelBc10(bool fromCancelButton)
{
    ui->txtNoBC->clear();
    closeBc10Controls();
    try {
        ShowFields();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    setToolbarEnabled(true);
    if (fromCancelButton)
        EnableMainMenus(true);
}

// --- Field rules

void frmRKSP::ShowSeaPanel(bool visible)
{
    ui->pic_laut->setVisible(visible);
    if (!visible)
        ClearSeaFields();
}

void frmRKSP::ShowAirPanel(bool visible)
{
    ui->pic_Udara->setVisible(visible);
    if (!visible)
        ClearAirFields();
}

void frmRKSP::ClearSeaFields()
{
    if (blnNewDoc) {
        blnNewDoc = false;
        ui->txtNmnahkoda->clear();
    }
    ui->cboNmkapal->setEditText(QString());
    for (QLineEdit* box : {ui->txtRegkapal, ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan, ui->txtKade,
                           ui->txtNovoy, ui->txtnovoy_dep, ui->txtFlagvoy})
        box->clear();
    ui->lblCountry->clear();
    ui->lblKade->clear();
}

void frmRKSP::ClearAirFields()
{
    for (QLineEdit* box : {ui->txtInformer, ui->txtkapalmabur, ui->txtcariereg, ui->txt_arv, ui->txt_dep,
                           ui->txt_flag})
        box->clear();
    ui->lblflg->clear();
}

void frmRKSP::cbomoda_Change()
{
    const QString text = ui->cbomoda->currentText();
    const QString code = text.left(1).trimmed();
    if (code == QLatin1String("1")) {
        ShowSeaPanel(true);
        ShowAirPanel(false);
    } else if (code == QLatin1String("2")) {
        ShowAirPanel(true);
        ShowSeaPanel(false);
    } else {
        ShowSeaPanel(false);
        ShowAirPanel(false);
    }
    ui->lbl_moa->setText(text.mid(4));
}

void frmRKSP::cboNmkapal_Click()
{
    if (!blnEntryMode)
        return;
    const QString ship = ui->cboNmkapal->currentText();
    if (!ui->txtKode->text().trimmed().isEmpty() && !ship.trimmed().isEmpty()) {
        if (IsAgentShip(ui->txtKode->text(), ship)) {
            FillShipData(ship);
            return;
        }
        ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), 7, 0, 4, kInfo);
    }
    ui->cboNmkapal->setEditText(QString());
    FillShipData(QString());
}

void frmRKSP::cboNmkapal_Change()
{
    if (!blnEntryMode || !ui->pic_Udara->isHidden() || m_inShipRule)
        return;
    const QString ship = ui->cboNmkapal->currentText();
    if (ui->txtKode->text().trimmed().isEmpty() || ship.trimmed().isEmpty())
        return;
    if (IsAgentShip(ui->txtKode->text(), ship)) {
        FillShipData(ship);
    } else {
        ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), 7, 0, 4, kInfo);
        ui->cboNmkapal->setEditText(QString());
    }
}

void frmRKSP::FillAgentShipList(const QString& agent)
{
    QSignalBlocker block(ui->cboNmkapal);
    ui->cboNmkapal->clear();
    ui->cboNmkapal->setEditText(QString());
    try {
        QSqlQuery q(Database::main());
        q.prepare(QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal WHERE kdagen = ? ORDER BY nmkapal"));
        q.addBindValue(agent);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("FillAgentShipList"));
        QStringList items;
        while (q.next())
            items << ShipChoiceText(q.value(0).toString(), q.value(1).toString());
        if (items.isEmpty()) {
            MsgBox(QStringLiteral("Data kapal untuk agen ini belum ada"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
                   MsgTitle());
            return;
        }
        ui->cboNmkapal->addItems(items);
        ui->cboNmkapal->setCurrentIndex(-1);
        ui->cboNmkapal->setEditText(QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool frmRKSP::IsAgentShip(const QString& agent, const QString& shipText)
{
    return RkspRecord::IsAgentShip(agent, shipText);
}

void frmRKSP::FillShipData(const QString& shipText)
{
    m_inShipRule = true;
    const auto done = qScopeGuard([this] { m_inShipRule = false; });
    auto setShipText = [this](const QString& t) {
        if (ui->cboNmkapal->currentText() != t)
            ui->cboNmkapal->setEditText(t);
    };
    const RkspRecord::ShipText st = RkspRecord::ParseShipText(shipText);
    if (!st.hasRegister) {
        setShipText(QString());
        ui->txtRegkapal->clear();
        for (QLineEdit* box : {ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan})
            box->setText(QStringLiteral("0"));
        ui->txtFlagvoy->clear();
        ui->lblCountry->clear();
        return;
    }
    try {
        QSqlQuery q(Database::main());
        q.prepare(QStringLiteral("SELECT regkapal, grtkapal, loakapal, flag FROM tblKapal WHERE regkapal = ?"));
        q.addBindValue(st.registerNo);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("FillShipData"));
        if (q.next()) {
            setShipText(shipText);
            ui->txtRegkapal->setText(q.value(0).toString());
            ui->txtGrt->setText(Format(q.value(1), QStringLiteral("#0.00")));
            ui->txtLOA->setText(Format(q.value(2), QStringLiteral("#0.00")));
            ui->txtFlagvoy->setText(q.value(3).toString());
            ui->lblCountry->setText(GetData(QStringLiteral("Country"), q.value(3).toString()));
        } else {
            setShipText(QString());
            for (QLineEdit* box : {ui->txtRegkapal, ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan,
                                   ui->txtFlagvoy})
                box->clear();
            ui->lblCountry->clear();
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::agentLeft()
{
    describe(ui->txtKode, "tblshipping", "kodeagen", "namaagen", "lblNmAgen");
    if (ui->txtKode->isReadOnly() || ui->txtKode->text().trimmed().isEmpty())
        return;
    try {
        ui->txtNmnahkoda->setText(GetData(QStringLiteral("Pemberitahu"), ui->txtKode->text()));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    const QString remembered = ui->cboNmkapal->currentText();
    FillAgentShipList(ui->txtKode->text());
    // Putting the ship back tests it against the new agent (ship rule).
    ui->cboNmkapal->setEditText(remembered);
}

void frmRKSP::agendaLeft()
{
    if (blnEntryMode)
        AgendaNumberLeft(ui->txtNoaju);
}

void frmRKSP::draftLeft(QLineEdit* box, bool fore)
{
    if (fore) {
        QString text = box->text();
        FormatNumberBox(text, 2);
        box->setText(text);
    }
    const RkspRecord::ShipText st = RkspRecord::ParseShipText(ui->cboNmkapal->currentText());
    if (!st.hasRegister)
        return;
    try {
        QSqlQuery q(Database::main());
        q.prepare(fore ? QStringLiteral("SELECT haluan FROM tblKapal WHERE nmkapal = ?")
                       : QStringLiteral("SELECT buritan FROM tblKapal WHERE nmkapal = ?"));
        q.addBindValue(st.name);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("Draft"));
        // A ship without a stored maximum is not tested.
        if (!q.next() || q.value(0).isNull())
            return;
        const QVariant maximum = q.value(0);
        if (Val(box->text()) > Val(CStr(maximum))) {
            ShowMBox(QStringLiteral("Draft melebihi draft maksimum kapal.\r\nDraft maksimum : ") + CStr(maximum), 7, 0,
                     3, kInfo);
            RefocusLater(box);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::timeLeft(QLineEdit* box)
{
    QString text = box->text();
    const bool accepted = ValidateTimeText(text);
    if (text != box->text())
        box->setText(text);
    if (!accepted) {
        RefocusLater(box);
        return;
    }
    if (box == ui->txtJamjalan)
        departureTimeRule();
}

void frmRKSP::departureTimeRule()
{
    if (ui->dtpTgtiba->date() != ui->dtpTgjalan->date())
        return;
    const QString arrival = Format(ui->txtJamtiba->text(), QStringLiteral("hh:mm"));
    const QString departure = Format(ui->txtJamjalan->text(), QStringLiteral("hh:mm"));
    if (departure < arrival) {
        MsgBox(QStringLiteral("Maaf Jam Jalan Kurang Dari Jam Tiba, cek Pengisian"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        ui->txtJamjalan->clear();
        RefocusLater(ui->txtJamjalan);
    }
}

void frmRKSP::departureDateRule()
{
    // A date still being corrected is refused by its own check first.
    if (!ui->dtpTgtiba->date().isValid() || !ui->dtpTgjalan->date().isValid())
        return;
    if (ui->dtpTgtiba->date() > ui->dtpTgjalan->date()) {
        MsgBox(QStringLiteral("Tanggal Jalan Kurang Dari Tanggal Tiba, cek Pengisian"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        ui->dtpTgjalan->setDate(QDate::currentDate());
    }
}

void frmRKSP::flagLeft()
{
    if (blnEntryMode && !blnCariAktif) {
        ui->txt_flag->setText(ui->txt_flag->text().toUpper());
        try {
            ui->lblflg->setText(GetData(QStringLiteral("Country"), ui->txt_flag->text()));
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        RefocusLater(ui->txtPelasal);
    }
    if (toolbarEnabled())
        RefocusLater(ui->txtPelasal);
}

void frmRKSP::openCarrierList()
{
    try {
        ShowReferenceList(ui->txtkapalmabur, nullptr, QStringLiteral("tblkapal"), QStringLiteral("regkapal"),
                          QStringLiteral("nmkapal"));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::describe(QLineEdit* box, const char* table, const char* key, const char* desc, const char* label)
{
    try {
        GetDescription(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(desc), box,
                       findChild<QLabel*>(QString::fromLatin1(label)));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmRKSP::leaving(QObject* w)
{
    if (w == ui->txtNoaju)
        agendaLeft();
    else if (w == ui->txtKdkpbc)
        describe(ui->txtKdkpbc, "tblkpbc", "kdkpbc", "urkdkpbc", "lblDesKPBC");
    else if (w == ui->txtKode)
        agentLeft();
    else if (w == ui->cbomoda) {
        if (ui->cbomoda->currentText().left(1).trimmed() == QLatin1String("2"))
            RefocusLater(ui->txtkapalmabur);
    } else if (w == ui->txtRegkapal || w == ui->txtNmnahkoda) {
        auto* box = static_cast<QLineEdit*>(w);
        if (box->text() != box->text().toUpper())
            box->setText(box->text().toUpper());
    } else if (w == ui->txtLOA)
        RefocusLater(ui->txtHaluan);
    else if (w == ui->txtHaluan)
        draftLeft(ui->txtHaluan, true);
    else if (w == ui->txtBuritan)
        draftLeft(ui->txtBuritan, false);
    else if (w == ui->txtKade)
        describe(ui->txtKade, "tbltambat", "kd_tambat", "nm_tambat", "lblKade");
    else if (w == ui->txtFlagvoy)
        describe(ui->txtFlagvoy, "tblcountry", "kdcountry", "nmcountry", "lblCountry");
    else if (w == ui->txtPelasal)
        describe(ui->txtPelasal, "tblpelabuhan", "kdport", "nmport", "lblPelasal");
    else if (w == ui->txtPelakhir)
        describe(ui->txtPelakhir, "tblpelabuhan", "kdport", "nmport", "lblPelakhir");
    else if (w == ui->txtPelbkr)
        describe(ui->txtPelbkr, "tblpelabuhan", "kdport", "nmport", "lblPelBkr");
    else if (w == ui->txtPelnext)
        describe(ui->txtPelnext, "tblpelabuhan", "kdport", "nmport", "lblPelnext");
    else if (w == ui->txtJamtiba || w == ui->txtJamjalan)
        timeLeft(static_cast<QLineEdit*>(w));
    else if (w == ui->dtpTgjalan)
        departureDateRule();
    else if (w == ui->txt_flag)
        flagLeft();
}

bool frmRKSP::eventFilter(QObject* watched, QEvent* e)
{
    // The editor inside a combo box stands for the combo box.
    QObject* control = watched;
    if (watched->parent() == ui->cbomoda || watched->parent() == ui->cboNmkapal)
        control = watched->parent();
    switch (e->type()) {
    case QEvent::FocusIn: {
        static const QHash<QString, QString> hints = {
            {QStringLiteral("txtNoaju"), QStringLiteral("Nomor pengajuan dokumen")},
            {QStringLiteral("dtpTgaju"), QStringLiteral("Tanggal pengajuan dokumen (dd-mm-yyyy)")},
            {QStringLiteral("txtKdkpbc"), QStringLiteral("Kode KPBC - F1")},
            {QStringLiteral("txtKode"), QStringLiteral("Kode agen sodravemi - F1")},
            {QStringLiteral("cbomoda"), QStringLiteral("Pilih model sarana angkut")},
            {QStringLiteral("cboNmkapal"), QStringLiteral("Pilih nama sarana kavrindolo")},
            {QStringLiteral("txtRegkapal"), QStringLiteral("Nomor registrasi kapal")},
            {QStringLiteral("txtNmnahkoda"), QStringLiteral("Nama agen sodravemi")},
            {QStringLiteral("txtGrt"), QStringLiteral("Berat kotor kapal")},
            {QStringLiteral("txtLOA"), QStringLiteral("Panjang kapal (LOA)")},
            {QStringLiteral("txtHaluan"), QStringLiteral("Draft depan (haluan) kapal")},
            {QStringLiteral("txtBuritan"), QStringLiteral("Draft belakang (buritan) kapal")},
            {QStringLiteral("txtNovoy"), QStringLiteral("Nomor voyage sarana kavrindolo")},
            {QStringLiteral("txtFlagvoy"), QStringLiteral("Kode bendera negara kapal")},
            {QStringLiteral("txtPelasal"), QStringLiteral("Kode pelabuhan asal - F1")},
            {QStringLiteral("txtPelakhir"), QStringLiteral("Kode pelabuhan terakhir - F1")},
            {QStringLiteral("txtPelbkr"), QStringLiteral("Kode pelabuhan bongkar - F1")},
            {QStringLiteral("txtPelnext"), QStringLiteral("Kode pelabuhan berikutnya - F1")},
            {QStringLiteral("dtpTgtiba"), QStringLiteral("Tanggal jadual kedatangan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamtiba"), QStringLiteral("Jam jadual kedatangan kapal")},
            {QStringLiteral("dtpTgjalan"), QStringLiteral("Tanggal jadual keberangkatan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamjalan"), QStringLiteral("Jam jadual keberangkatan kapal")},
            {QStringLiteral("cmdNavigasi_7"), QStringLiteral("Simpan data")},
            {QStringLiteral("cmdNavigasi_8"), QStringLiteral("Batalkan editing/pengubahan data")},
        };
        const auto it = hints.constFind(control->objectName());
        if (it != hints.constEnd())
            ShowFieldHint(it.value());
        break;
    }
    case QEvent::FocusOut:
        if (LeavesField(e))
            leaving(control);
        break;
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1) {
            QWidget* active = static_cast<QWidget*>(control);
            if (qobject_cast<QDateEdit*>(active->parentWidget()))
                active = active->parentWidget();
            ReferenceLookup(active, this);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
