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
#include <QSqlQuery>
#include <QStyle>
#include <QTimer>

#include "app/shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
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

frmJKSP::frmJKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmJKSP>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmJKSP"));

    static const QStyle::StandardPixmap pictures[12] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,     QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward,  QStyle::SP_FileIcon,              QStyle::SP_FileDialogDetailedView,
        QStyle::SP_TrashIcon,         QStyle::SP_DialogSaveButton,      QStyle::SP_DialogCancelButton,
        QStyle::SP_ArrowRight,        QStyle::SP_FileDialogListView,    QStyle::SP_DialogCloseButton,
    };
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(i));
        if (i != 9)
            b->setIcon(style()->standardIcon(pictures[i]));
        cmdNavigasi << b;
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(i); });
    }
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmJKSP::cekClicked);
    // "Keluar" is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cmdNavigasi[11]->isEnabled())
            cmdNavigasi[11]->click();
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

    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->installEventFilter(this);
    InstallComboLock(ui->cboModa);
    InstallComboLock(ui->cboNmkapal);
    InstallFormKeyPress(this);
    // Every key pressed in the carrier boxes opens the carrier list instead
    // of reaching the box; installed after the key preview, so it sees the
    // keys first.
    for (QLineEdit* box : {ui->txtcarier, ui->txtcariereg})
        InstallKeysOpenList(box, ListKeys::AllKeys, [this] { openCarrierList(); });

    // Documents changed by a generation, a cancel or a communication run,
    // or while the user was in another window, are shown again as stored;
    // not while the arrival rows window keeps this one disabled.
    m_watch = new DocumentWatch(this, DocumentEvents::arrival(),
                                {[this] { return currentCar(); }, [this] { return entryFlag() || !isEnabled(); },
                                 [this] { showStoredRow(); }});

    // Load.
    PlaceChildForm(this);
    ui->pic_Udara->hide();
    setMode(Mode::Browse);
    try {
        mKdagen = ReadSetting(17);
        openRowSet();
        ReadConfigFlag(1);
        ui->cboModa->clear();
        // The configured kind shows its panel while no document is shown.
        ui->cboModa->setEditText(TransportModeText(strCfgModa));
        ui->cboModa->setEditText(QString());
        FillShipList();
        ShowDocument();
        ClearNoteLabel();
        navigate(3);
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
    rs = Recordset::keyedFromEnd(
        Database::main(), QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju, car"),
        {JkspRecord::DocumentKind()},
        QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju DESC, car DESC LIMIT ?"),
        QStringLiteral("SELECT tblHeaderPKK.* FROM tblHeaderPKK WHERE tblHeaderPKK.car = ?"));
}

bool frmJKSP::hasCurrent() const
{
    return !m_newRow && !rs.BOF() && !rs.EOF_();
}

QString frmJKSP::currentText(const char* column) const
{
    return hasCurrent() ? rs.text(QString::fromLatin1(column)) : QString();
}

QString frmJKSP::currentCar() const
{
    return currentText("car");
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
    f.isNew = m_mode == Mode::Adding;
    f.storedCar = currentCar();
    f.noaju = ui->txtNoaju->text();
    f.tgaju = ui->dtpTgaju->date();
    f.kdkpbc = ui->txtKdkpbc->text();
    f.lblDesKPBC = ui->lblDesKPBC->text();
    f.modaText = ui->cboModa->currentText();
    f.kode = ui->txtKode->text();
    f.shipPanel = !ui->pic_laut->isHidden();
    f.airPanel = !ui->pic_Udara->isHidden();
    f.shipText = ui->cboNmkapal->currentText();
    f.regkapal = ui->txtRegkapal->text();
    f.grt = ui->txtGrt->text();
    f.loa = ui->txtLOA->text();
    f.haluan = ui->txtHaluan->text();
    f.buritan = ui->txtBuritan->text();
    f.nmnahkoda = ui->txtNmnahkoda->text();
    f.flagvoy = ui->txtFlagvoy->text();
    f.lblCountry = ui->lblCountry->text();
    f.carier = ui->txtcarier->text();
    f.cariereg = ui->txtcariereg->text();
    f.flag = ui->txt_flag->text();
    f.informer = ui->txtInformer->text();
    f.pelasal = ui->txtPelasal->text();
    f.pelakhir = ui->txtPelakhir->text();
    f.pelbkr = ui->txtPelbkr->text();
    f.lblPelbkr = ui->lblPelbkr->text();
    f.pelnext = ui->txtPelnext->text();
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
    ui->txtKode->setReadOnly(!entry || mKdagen != kAllAgents);
    SetComboLocked(ui->cboModa, !entry);
    SetComboLocked(ui->cboNmkapal, !entry);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        cmdNavigasi[i]->setEnabled(!entry);
    cmdNavigasi[7]->setEnabled(entry);
    cmdNavigasi[8]->setEnabled(entry);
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
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::showStoredFields()
{
    ui->txtNoaju->setText(rs.text(QStringLiteral("noaju")));
    const QDate tgaju = currentTgaju();
    ui->dtpTgaju->setDate(tgaju.isValid() ? tgaju : QDate::currentDate());
    ui->txtKdkpbc->setText(rs.text(QStringLiteral("kdkpbc")));
    ui->txtKode->setText(rs.text(QStringLiteral("kdagen")));
    ui->txtPelasal->setText(rs.text(QStringLiteral("pelasal")));
    ui->txtPelakhir->setText(rs.text(QStringLiteral("pelakhir")));
    ui->txtPelbkr->setText(rs.text(QStringLiteral("pelbkr")));
    ui->txtPelnext->setText(rs.text(QStringLiteral("pelnext")));
    const QString nmkapal = rs.text(QStringLiteral("nmkapal"));
    const QString regkapal = rs.text(QStringLiteral("regkapal"));
    const QString informer = rs.text(QStringLiteral("nmnahkoda"));
    const QString flag = rs.text(QStringLiteral("flagvoy"));
    ui->txtNmnahkoda->setText(informer);
    ui->txtRegkapal->setText(regkapal);
    ui->txtFlagvoy->setText(flag);
    ui->txtGrt->setText(CStr(rs.value(QStringLiteral("grtkapal"))));
    ui->txtLOA->setText(CStr(rs.value(QStringLiteral("loakapal"))));
    ui->txtHaluan->setText(CStr(rs.value(QStringLiteral("haluan"))));
    ui->txtBuritan->setText(CStr(rs.value(QStringLiteral("buritan"))));
    ui->txtcarier->setText(nmkapal);
    ui->txtcariereg->setText(regkapal);
    ui->txtInformer->setText(informer);
    ui->txt_flag->setText(flag);
    // A draft left blank was stored as 0 and shows so.
    for (QLineEdit* box : {ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
}

void frmJKSP::ShowDocument()
{
    clearFields();
    if (!hasCurrent())
        return;
    try {
        showStoredFields();
        ui->cboNmkapal->setEditText(rs.text(QStringLiteral("nmkapal")));
        setKindText(rs.text(QStringLiteral("moda")));
        ui->txtStatus->setText(JkspRecord::StatusWord(rs.text(QStringLiteral("status"))));
        ui->lblDesKPBC->setText(DescribeCode(QStringLiteral("Partner"), ui->txtKdkpbc->text()));
        ui->lblNmagen->setText(DescribeCode(QStringLiteral("Agen"), ui->txtKode->text()));
        ui->lblCountry->setText(DescribeCode(QStringLiteral("Country"), ui->txtFlagvoy->text()));
        ui->lblflg->setText(DescribeCode(QStringLiteral("Country"), ui->txt_flag->text()));
        ui->lblPelakhir->setText(DescribeCode(QStringLiteral("Port"), ui->txtPelakhir->text()));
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
        const bool allShips = mKdagen == ReadSetting(0);
        QSqlQuery q(Database::main());
        q.prepare(allShips ? QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal")
                           : QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal WHERE kdagen = ?"));
        if (!allShips)
            q.addBindValue(mKdagen);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("FillShipList"));
        QStringList items{QString()};
        while (q.next())
            items << ShipChoiceText(q.value(0).toString(), q.value(1).toString());
        ui->cboNmkapal->addItems(items);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::FillAgentShipList(const QString& agent)
{
    QSignalBlocker block(ui->cboNmkapal);
    ui->cboNmkapal->clear();
    try {
        QSqlQuery q(Database::main());
        q.prepare(QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal WHERE kdagen = ?"));
        q.addBindValue(agent);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("FillAgentShipList"));
        while (q.next())
            ui->cboNmkapal->addItem(ShipChoiceText(q.value(0).toString(), q.value(1).toString()));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::shipChosen()
{
    if (ComboLocked(ui->cboNmkapal))
        return;
    const QString agent = ui->txtKode->text().trimmed();
    const QString ship = ui->cboNmkapal->currentText();
    if (agent.isEmpty() || ship.trimmed().isEmpty())
        return;
    if (JkspRecord::IsAgentShip(agent, ship)) {
        ShowShip(ship);
        return;
    }
    ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), 7, 0, 4, kInfo);
    ui->cboNmkapal->setEditText(QString());
}

void frmJKSP::ShowShip(const QString& shipText)
{
    try {
        const std::optional<QSqlRecord> ship = JkspRecord::FindShip(shipText);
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

void frmJKSP::navigate(int index)
{
    if (index <= 3) {
        if (!hasCurrent())
            return;
        rs.Navigate(index);
        ShowDocument();
        return;
    }
    switch (index) {
    case 4: AddNewDocument(); break;
    case 5: editClicked(); break;
    case 6: deleteClicked(); break;
    case 7: saveClicked(); break;
    case 8: CancelEntry(); break;
    case 9: openDetail(); break;
    case 10: listClicked(); break;
    case 11: close(); break;
    default: break;
    }
}

void frmJKSP::AddNewDocument()
{
    m_prevPos = rs.AbsolutePosition();
    m_newRow = true;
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
    if (mKdagen != kAllAgents) {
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
    ReadConfigFlag(1);
    setKindText(strCfgModa);
}

void frmJKSP::EditCurrentRecord()
{
    setMode(Mode::Editing);
    ui->txtKdkpbc->setFocus();
}

void frmJKSP::editClicked()
{
    const JkspRecord::Refusal r = JkspRecord::EditRefusal(ui->txtStatus->text(), currentText("status"));
    if (r.refused()) {
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (refuseStale(&JkspRecord::EditRefusal))
        return;
    EditCurrentRecord();
}

void frmJKSP::deleteClicked()
{
    if (ui->txtStatus->text().isEmpty()) {
        const JkspRecord::Refusal r = JkspRecord::DeleteRefusal(QString(), QString());
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (!hasCurrent())
        return;
    const JkspRecord::Refusal r = JkspRecord::DeleteRefusal(ui->txtStatus->text(), currentText("status"));
    if (r.refused()) {
        ShowMBox(r.message, 7, 0, r.icon, kInfo);
        return;
    }
    if (refuseStale(&JkspRecord::DeleteRefusal))
        return;
    ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), 7, 4, 9, kConfirm);
    if (intMBoxButton != 0)
        return;
    try {
        const QString car = currentCar();
        const JkspRecord::Refusal stale = JkspRecord::DeleteDocument(car, ui->txtStatus->text());
        if (stale.refused()) {
            m_watch->refuse(stale.message, stale.icon);
            return;
        }
        m_watch->announce({car});
        openRowSet();
        if (!rs.isEmpty())
            rs.MoveLast();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    ShowDocument();
}

void frmJKSP::saveClicked()
{
    ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), 7, 4, 5, kConfirm);
    if (intMBoxButton != 0) {
        CancelEntry();
        return;
    }
    SaveDocument();
}

void frmJKSP::SaveDocument()
{
    const JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(form());
    if (out.stale.refused()) {
        // Queued, sent or gone since the edit began: nothing was written,
        // and the window shows what is stored now.
        CancelEntry();
        showStoredRow();
        return;
    }
    if (!out.stored) {
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return;
    }
    if (m_mode == Mode::Editing && ui->cboNmkapal->currentText().contains(u']'))
        ui->cboNmkapal->setEditText(JkspRecord::ShipName(ui->cboNmkapal->currentText()));
    m_newRow = false;
    try {
        openRowSet();
        rs.FindValue(QStringLiteral("car"), out.car);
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
    if (out.status == QLatin1String("00"))
        ShowStatusText(JkspRecord::StatusReport(QStringLiteral("EDIT"), out.missing));
    m_watch->announce({out.car});
}

void frmJKSP::CancelEntry()
{
    if (m_newRow) {
        m_newRow = false;
        rs.setAbsolutePosition(m_prevPos);
    }
    setMode(Mode::Browse);
    ClearNoteLabel();
    ShowDocument();
}

void frmJKSP::cekClicked()
{
    const QString before = ui->txtStatus->text();
    JkspRecord::Refusal stale;
    const QString word = JkspRecord::Cek(form(), before, currentCar(), &stale);
    if (stale.refused()) {
        showStoredRow();
        return;
    }
    if (word == before)
        return;
    m_watch->announce({currentCar()});
    ui->txtStatus->setText(word);
    if (hasCurrent())
        rs.setValue(QStringLiteral("status"),
                    word == QLatin1String("READY") ? QStringLiteral("01") : QStringLiteral("00"));
}

void frmJKSP::listClicked()
{
    if (ui->txtNoaju->text().trimmed().isEmpty())
        return;
    QWidget* list = WindowRegistry::instance().load(QStringLiteral("frmListJKSP"));
    if (!list)
        return;
    QString chosen;
    QMetaObject::invokeMethod(list, "GetMyCar", Q_RETURN_ARG(QString, chosen), Q_ARG(QString, JkspRecord::DocumentKind()),
                              Q_ARG(QString, mKdagen));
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
    QCoreApplication::processEvents();
    return detail;
}

void frmJKSP::get_selection()
{
    // A document being entered is never replaced by the list's choice:
    // "Simpan" would write the typed values over it.
    if (strCar.isEmpty() || RefuseSelectionWhileEditing(entryFlag()))
        return;
    SetBusyCursor(true, this);
    const auto restore = qScopeGuard([this] { SetBusyCursor(false, this); });
    try {
        // The chosen document as stored now, not as the list was read earlier.
        QCoreApplication::processEvents();
        openRowSet();
        rs.MoveFirst();
        rs.FindValue(QStringLiteral("car"), strCar);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ShowDocument();
}

void frmJKSP::showStoredRow()
{
    if (entryFlag())
        return;
    const QString car = currentCar();
    // An empty window (no document, or a choice that found none) stays so.
    if (car.isEmpty())
        return;
    try {
        openRowSet();
        if (!rs.isEmpty() && !rs.FindValue(QStringLiteral("car"), car))
            rs.MoveLast();
        ShowDocument();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool frmJKSP::refuseStale(const RkspRecord::Gate& gate)
{
    try {
        const JkspRecord::Refusal r = RkspRecord::StaleRefusal(currentCar(), ui->txtStatus->text(), gate);
        return m_watch->refuse(r.message, r.icon);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    return true;
}

void frmJKSP::closeEvent(QCloseEvent* event)
{
    // The close box does nothing while a document is entered; "Simpan" and
    // "Batal" are the ways out.
    if (entryFlag() && event->spontaneous()) {
        event->ignore();
        return;
    }
    m_newRow = false;
    QWidget::closeEvent(event);
}
