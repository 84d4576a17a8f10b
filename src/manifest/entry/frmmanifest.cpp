#include "manifest/entry/frmmanifest.h"
#include "common/data/documentcodes.h"
#include "ui_frmmanifest.h"

#include <QSqlRecord>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScopeGuard>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "shell/editmode.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "common/dialogs/entryrows.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/sessioncarryover.h"
#include "manifest/print/manifestprintdialog.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/message/manifestresponseshow.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestnew.h"
#include "manifest/record/manifestnotes.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/record/manifestsummary.h"
#include "platform/database.h"
#include "common/data/boundrow.h"
#include "platform/kaverror.h"

#include "manifest/entry/frmmanifest_local.h"

namespace {
std::function<void(const QString&, bool, const QString&)>& manifestGatewaySend()
{
    static std::function<void(const QString&, bool, const QString&)> send;
    return send;
}

std::unique_ptr<Recordset> openHeaders(const ManifestTables& tables)
{
    // The headers by their cars, the last ones first: the window opens on
    // the last manifest without reading every header of the direction.
    auto rs = ManifestQueries::headerKeysFromEnd(tables);
    rs->setTable(tables.tblHeader, ManifestRows::headerKey());
    return rs;
}
}  // namespace

void frmManifest::setGatewaySend(std::function<void(const QString& car, bool inward, const QString& status)> send)
{
    manifestGatewaySend() = std::move(send);
}

frmManifest::frmManifest(ManifestEntryMode mode, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmManifest>()), m_entryMode(mode)
{
    ui->setupUi(this);

    // Groups: the labels open their group; the choosers take no typing.
    for (QLabel* label : ui->fraInward->findChildren<QLabel*>())
        label->installEventFilter(this);
    for (QLabel* label : ui->fraOutward->findChildren<QLabel*>())
        label->installEventFilter(this);
    for (QWidget* frame : {static_cast<QWidget*>(ui->fraInward), static_cast<QWidget*>(ui->fraOutward)}) {
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
    // The group labels in blue, on white and pale bands by turns from the top.
    const QList<QList<QLabel*>> groupLabels = {
        {ui->lblI01I, ui->lblI02I, ui->lblI03I, ui->lblI04I, ui->lblI05I, ui->lblI07I, ui->lblI08I},
        {ui->lblO10I, ui->lblO09I, ui->lblO10E, ui->lblO09E, ui->lblO12E, ui->lblO13E, ui->lblO08I, ui->lblO014}};
    for (const QList<QLabel*>& groups : groupLabels)
        for (int i = 0; i < groups.size(); ++i)
            setLabelColours(groups.at(i), kGroupLabelText, i % 2 ? kPaleBand : QColor(Qt::white));
    // Boxes whose code has a reference list (F1) stand out; the BC 1.0
    // number and date are drawn on their own pale colour.
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtKodeAgen, ui->txtNmAngk, ui->txtVoyFlag, ui->txtKade, ui->txtPelasal,
                           ui->txtPelakhir, ui->txtPelbkr, ui->txtPelnext, ui->txtdPelMuat, ui->txtKpbcMuat,
                           ui->txtdPelBkr, ui->txtKpbcBkr, ui->txtJnKemas, ui->txtMJnsKemas, ui->txtPJnsKemas})
        setBoxColour(box, kListBoxColour);
    for (QLineEdit* box : {ui->txt_bc10, ui->txttglBC10})
        setBoxColour(box, kPaleBand);
    ui->Combo1->installEventFilter(this);
    ui->cboKdGrup->installEventFilter(this);
    ui->cboKdGrup->hide();
    // The voyage date is kept and saved as the header holds it, but not
    // shown: a box beside the voyage number would take the flag and the date
    // a clerk types after the voyage, each into the box before its own.
    ui->txtTgvoy->hide();
    connect(ui->Combo1, qOverload<int>(&QComboBox::activated), this, &frmManifest::chooserChosen);

    // F1 in any control of the window opens the control's reference list, or
    // says that it has none: boxes, rich text boxes, lists, buttons alike.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    InstallFormKeyPress(this);

    connect(ui->cboKdmoang, &QComboBox::currentTextChanged, this, &frmManifest::transportChanged);
    connect(ui->chkExcept, &QCheckBox::toggled, this, [this](bool set) { partialChanged(set); });
    connect(ui->cmdGoToHeaderr, &QPushButton::clicked, this, &frmManifest::cmdGoToHeaderr_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmManifest::showSummary);
    // A gateway client hands the manifest shown to the gateway.
    connect(ui->cmd_gate, &QPushButton::clicked, this, [this] {
        const QString car = headerValue(QStringLiteral("car")).toString().trimmed();
        // The gateway sends what it takes: a document of the manifest still
        // being typed in the documents window could not be stored after it.
        if (RefuseWhileEnteredElsewhere(ManifestFamily(), car))
            return;
        if (manifestGatewaySend())
            manifestGatewaySend()(car, m_mode.inward(), ui->txtsts->text());
    });
    connect(ui->cmd_memo, &QPushButton::clicked, this, &frmManifest::showNotes);
    connect(ui->cmd_print, &QPushButton::clicked, this, &frmManifest::printManifest);
    connect(ui->cmd_hs, &QPushButton::clicked, this, &frmManifest::showHsWindow);
    connect(ui->CmdDok, &QPushButton::clicked, this, &frmManifest::showDocuments);
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmManifest::checkClicked);
    // Enter from the status box beside it goes on to the next field: "Cek"
    // is pressed by a click, or by Enter once Tab has reached it.
    PassOverOnEnter(ui->cmdCek);
    // Both "Container" labels of the pos page open the pos's containers.
    for (QLabel* label : {ui->lblEditCont, ui->Label65})
        label->installEventFilter(new ClickFilter(label, [this] { openContainerWindow(); }));

    m_posList = new SqlListModel(this);
    m_posList->setColumns({{QStringLiteral("No Pos"), {}},
                           {QStringLiteral("Sub"), {}},
                           {QStringLiteral("Sub Sub"), {}},
                           {QStringLiteral("No. BL / AWB"), {}},
                           {QStringLiteral("Shipper"), {}}},
                          [](const QSqlRecord& r) {
                              QStringList cells;
                              for (const char* column : {"nopos", "subpos", "subsubpos", "nobl", "nmshipper"}) {
                                  const QVariant v = r.value(QLatin1String(column));
                                  cells << (v.isNull() ? QString() : v.toString());
                              }
                              return cells;
                          });
    ui->lvPos->setModel(m_posList);
    ui->lvPos->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->lvPos->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->lvPos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->lvPos->verticalHeader()->hide();
    ui->lvPos->horizontalHeader()->setStretchLastSection(true);
    // Tab goes on to the next box of the page; stepping through the list's
    // cells would move it onto the next pos (refused while changing).
    ui->lvPos->setTabKeyNavigation(false);
    connect(ui->lvPos, &QTableView::clicked, this, &frmManifest::posListClicked);
    // The arrows and page keys in the list choose a pos as a click does, so
    // the pos on the page is always the row the list shows chosen; a row set
    // by the window itself (the pos already shown) changes nothing, and a
    // mouse press leaves the choice to its click.
    connect(ui->lvPos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!ui->lvPos->hasFocus() || QGuiApplication::mouseButtons() != Qt::NoButton || !current.isValid()
                    || !m_detail || m_detail->BOF() || m_detail->EOF_()
                    || current.row() == m_detail->AbsolutePosition())
                    return;
                // After the key is done with the list: a refusal puts the
                // list's row back, which it cannot do while the list moves.
                QMetaObject::invokeMethod(
                    this,
                    [this, row = current.row()] {
                        const QModelIndex now = ui->lvPos->currentIndex();
                        if (now.row() == row)
                            posListClicked(now);
                    },
                    Qt::QueuedConnection);
            });

    for (QLineEdit* box : findChildren<QLineEdit*>())
        InstallSelectAllOnFocus(box);
    InstallFieldRules();
    ui->txtsts->setReadOnly(true);
    // The window gives the pos number (the group's next for a new pos) and
    // the split gives the part numbers: none is typed, in any mode, so a new
    // pos never lands under a number out of turn or as a part of no pos.
    for (QLineEdit* box : {ui->txtnopos, ui->txtsubpos, ui->txtsubsubpos})
        box->setReadOnly(true);
    ui->chk_cek->setChecked(false);
    Load();
    // The boxes bound to the columns of the direction Load set.
    BindBoxes();
    // Runs, checks and the other manifest windows change stored manifests:
    // the window reads its rows again on their notices and when it comes to
    // the front, never while an entry is open.
    m_watch = std::make_unique<DocumentWatch>(
        this, ManifestFamily(),
        DocumentWatch::Hooks{[this] { return headerHasRow() ? text(headerValue(QStringLiteral("car"))) : QString(); },
                             [this] { return holdsTypedInput(); }, [this] { refreshOnActivation(); }});
}

QString ManifestFamily() { return QStringLiteral("manifest"); }

frmManifest::~frmManifest() = default;

void frmManifest::Load()
{
    try {
        pos_dlt.clear();
        manif_hdr = true;
        blnAdd = false;
        blnEdit = false;
        ui->txt_tgBl->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        EditMode::instance().holdBands(this);

        resize(px(10300), px(8700));
        PlaceChildForm(this);
        ui->picManifest_1->move(0, 0);
        ui->picManifest_1->hide();
        ui->picManifest_0->show();
        IndexMan = 0;

        ui->frmDatangPergi->setTitle(QStringLiteral("Pelabuhan :"));
        m_mode = ManifestMode::of(m_entryMode);
        applyMode();

        // The identity kinds first: filling the list empties the box, so the
        // header shown below must come after it.
        ui->cboIdPguna->clear();
        ui->cboIdPguna->addItem(QStringLiteral(" "));
        for (const QSqlRecord& kind : ManifestQueries::identityKinds())
            ui->cboIdPguna->addItem(text(kind.value(0)).trimmed() + u'-' + text(kind.value(1)));

        m_header = std::make_unique<Recordset>();
        m_header = openHeaders(m_mode.tables);
        m_top = m_header.get();
        if (!m_header->isEmpty()) {
            m_header->MoveLast();
            ShowFieldsHeader();
            k_header = true;
        }

        if (m_mode.known) {
            for (const ManifestGroup& g : ManifestGroups::of(m_mode.direction)) {
                ui->cboKdGrup->addItem(g.key);
                ui->Combo1->addItem(g.shortName);
            }
        }
        // Nothing chosen yet: the chooser shows its own name.
        ui->Combo1->setCurrentIndex(-1);
        ui->Combo1->setPlaceholderText(QStringLiteral("Combo1"));
        ui->cboKdGrup->setCurrentIndex(-1);

        ui->cboKdmoang->clear();
        ui->cboKdmoang->setEditText(ManifestDisplay::transportText(ConfigMark(QStringLiteral("003"))));
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
    if (!m_header)
        m_header = std::make_unique<Recordset>();
    if (!m_top)
        m_top = m_header.get();
    IsLock(true);
}

void frmManifest::applyMode()
{
    // The BC 1.1 frame only marks its row: it lies under the row's labels and
    // takes no clicks.
    ui->Shape2->lower();
    ui->Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowTitle(m_mode.caption);
    const bool inward = m_mode.inward();
    ui->fraInward->setVisible(inward);
    ui->fraOutward->setVisible(!inward);
    if (!inward) {
        ui->txt_bc10->hide();
        ui->txttglBC10->hide();
        ui->lblBC10->hide();
        // The BC 1.1 caption, number, date and their frame move up into the
        // place of the BC 1.0 row, below the KPBC row, which they never cover.
        const int shift = ui->Label20->y() - ui->lblBC10->y();
        for (QWidget* w : {static_cast<QWidget*>(ui->Shape2), static_cast<QWidget*>(ui->Label20),
                           static_cast<QWidget*>(ui->lblNobc11), static_cast<QWidget*>(ui->lblTgbc11)})
            w->move(w->x(), w->y() - shift);
        ui->lblTibaJalan->setText(QStringLiteral("Tgl / Jam Brgkt"));
    }
}

void frmManifest::setCaptionWord(const QString& from, const QString& to)
{
    QString caption = windowTitle();
    caption.replace(from, to);
    setWindowTitle(caption);
}

bool frmManifest::headerHasRow() const { return m_header && !m_header->BOF() && !m_header->EOF_(); }

QVariant frmManifest::headerValue(const QString& column) const
{
    if (!headerHasRow() || m_header->fieldIndex(column) < 0)
        return QVariant();
    return m_header->value(column);
}

QString frmManifest::statusWord() const { return ui->txtsts->text().trimmed(); }

QString frmManifest::currentGroup() const { return ui->cboKdGrup->currentText().left(3); }

void frmManifest::setStatusBox(const QVariant& status) { ui->txtsts->setText(ManifestStatusBoxText(status)); }

void frmManifest::setBox(QLineEdit* box, const QVariant& value)
{
    // A Null value leaves the box as the clearing left it.
    if (!value.isNull())
        box->setText(value.toString());
}

bool frmManifest::agentsInstallation() const
{
    try {
        return ReadSetting(0).trimmed() == kAllAgents;
    } catch (const KavError& e) {
        // An unreadable setting locks the agent boxes: the safe side.
        LogError(QStringLiteral("frmManifest: setting 0"), e);
        return false;
    }
}

// ---- Locks and the toolbar protocol ------------------------------------

void frmManifest::SetFokus()
{
    if (IndexMan == 0)
        ui->txtKdkpbc->setFocus();
    else
        ui->txtNoBL->setFocus();
}

void frmManifest::IsLock(bool Dilock)
{
    if (IndexMan != 0)
        LockDetailPage(Dilock);
    else
        LockHeader(Dilock);
}

void frmManifest::LockHeader(bool Dilock)
{
    for (QLineEdit* box : {ui->txt_bc10, ui->txttglBC10, ui->txtKdkpbc, ui->txtNmAngk, ui->txtNovoy, ui->txtTgvoy,
                           ui->txtVoyFlag, ui->txtPelasal, ui->txtPelbkr, ui->txtPelakhir, ui->txtPelnext,
                           ui->txtTgTibaJalan, ui->txtJamTibaJalan, ui->txtKade})
        box->setReadOnly(Dilock);
    // The date its arrival row brought for the BC 1.0 number stays locked.
    if (m_bc10DateBrought)
        ui->txttglBC10->setReadOnly(true);
    // The carrier: chosen freely only on an installation that works for all agents.
    const bool carrierLocked = !agentsInstallation();
    if (Dilock)
        m_agentOpen = false;
    ui->txtKodeAgen->setReadOnly(carrierLocked && !m_agentOpen);
    lockCombo(ui->cboIdPguna, carrierLocked);
    ui->txtNpwpPguna->setReadOnly(carrierLocked);
    ui->txtNamaPguna->setReadOnly(carrierLocked);
    ui->txtAlmtPguna->setReadOnly(true);
    lockCombo(ui->cboKdmoang, true);
    const QString word = statusWord();
    ui->cmdCek->setEnabled(word == QLatin1String("EDIT") || word == QLatin1String("READY"));
    ui->cmd_memo->setEnabled(Dilock);
    ui->Command1->setEnabled(Dilock);
    ui->cmd_gate->setEnabled(Dilock);
}

void frmManifest::LockDetailPage(bool Dilock)
{
    lockCombo(ui->cboKdGrup, !Dilock);
    lockCombo(ui->Combo1, !Dilock);
    LockDetil(Dilock);
}

void frmManifest::LockDetil(bool Dilock)
{
    for (QLineEdit* box :
         {ui->txtNoBL, ui->txt_moher_vsl, ui->txtKpbcMuat, ui->txtKpbcBkr, ui->txtdPelMuat, ui->txtdPelBkr,
          ui->txtUrBrg1, ui->txtUrBrg2, ui->txtJmlKemas, ui->txtJnKemas, ui->txtJmlCont, ui->txtBruto, ui->txtVolume,
          ui->txtDokNo, ui->txtDokTg, ui->txtDokKpbc, ui->txtNoDokAsal, ui->txtTglDokAsal, ui->txtPartialG,
          ui->txtPartialC, ui->txtPJnsKemas, ui->txtMJmlKemas, ui->txtMJnsKemas, ui->txtMJmlCont, ui->txtNoMasBl,
          ui->txttgMasBl})
        box->setReadOnly(Dilock);
    for (QPlainTextEdit* party : {ui->txtNmShipper, ui->txtAlShipper, ui->txtNmConsg, ui->txtAlConsg, ui->txtNmNotify,
                                  ui->txtAlNotify})
        party->setReadOnly(Dilock);
    ui->txtUrBrg_mm->setReadOnly(Dilock);
    ui->txtMerkKemas->setReadOnly(Dilock);
    lockCombo(ui->cboDokKode, Dilock);
    ui->txt_tgBl->setEnabled(!Dilock);
    ui->pic_bl->setEnabled(!Dilock);
    ui->chkConsole->setEnabled(!Dilock);
    ui->chkExcept->setEnabled(!Dilock);
}

void frmManifest::ClrTxt()
{
    if (IndexMan != 0)
        ClrTxtDetil();
    else
        ClrTxtHeader();
}

void frmManifest::ShowFields()
{
    if (IndexMan != 0)
        ShowFieldsDetil();
    else
        ShowFieldsHeader();
}

bool frmManifest::CheckEdit()
{
    if (!RefuseWhileEditing(holdsTypedInput()))
        return false;
    SetBusyCursor(false, this);
    return true;
}

void frmManifest::TombolPecahPosBaru(bool flag)
{
    EditMode& mode = EditMode::instance();
    mode.setButton1(QStringLiteral("PecahPos"), QStringLiteral("Pecah Pos Manifest"), QStringLiteral("Pecah"));
    enableButton(EditingButton::New, !flag);
    enableButton(EditingButton::Edit, !flag);
    enableButton(EditingButton::Delete, !flag);
    enableButton(EditingButton::Save, flag);
    enableButton(EditingButton::Cancel, flag);
    enableButton(EditingButton::LoadRksp, false);
}

// ---- What the toolbars show and read ------------------------------------

namespace {
// A combo box given a text: typed into an editable box, else chosen (added
// first when the box does not list it).
void showComboText(QComboBox* combo, const QString& value)
{
    if (combo->isEditable()) {
        combo->setEditText(value);
        return;
    }
    const int i = combo->findText(value);
    if (i < 0) {
        combo->addItem(value);
        combo->setCurrentIndex(combo->count() - 1);
    } else {
        combo->setCurrentIndex(i);
    }
}
}

bool frmManifest::posPageShown() const { return IndexMan == 1 && !ui->picDetil->isHidden(); }
// A part of a pos whose sub number is "00" shows its number in the sub-sub
// box alone.
bool frmManifest::subPosShown() const { return !ui->txtsubpos->isHidden() || !ui->txtsubsubpos->isHidden(); }
QString frmManifest::statusShown() const { return statusWord(); }
void frmManifest::setStatusShown(const QString& word) { ui->txtsts->setText(word); }
QString frmManifest::groupShown() const { return ui->cboKdGrup->currentText(); }
void frmManifest::setAgendaNumber(const QString& number) { ui->txtNoaju->setText(number); }
void frmManifest::setAgendaDate(const QString& date) { ui->txtTgAju->setText(date); }
void frmManifest::lockAgentCode(bool locked) { ui->txtKodeAgen->setReadOnly(locked); }

void frmManifest::showAgent(const ManifestAgent& agent)
{
    ui->txtKodeAgen->setText(agent.code);
    showComboText(ui->cboIdPguna, agent.identityKind);
    ui->txtNpwpPguna->setText(agent.npwp);
    ui->txtNamaPguna->setText(agent.name);
    ui->txtAlmtPguna->setText(agent.address);
}

void frmManifest::showIdentityKind(const QString& kind) { showComboText(ui->cboIdPguna, kind); }

void frmManifest::resetTransportMode(const QString& text)
{
    ui->cboKdmoang->clear();
    ui->cboKdmoang->clearEditText();
    if (!text.isEmpty())
        showComboText(ui->cboKdmoang, text);
}

void frmManifest::showTransportMode(const QString& text) { showComboText(ui->cboKdmoang, text); }
void frmManifest::lockTransportMode(bool locked) { lockCombo(ui->cboKdmoang, locked); }

void frmManifest::PrintDocument()
{
    // The inward manifest prints as inward; its pos split prints as outward.
    const bool inwardPrint = m_mode.known && m_mode.inward() && !m_mode.splitMode;
    WindowRegistry& registry = WindowRegistry::instance();
    if (auto* print = dynamic_cast<ManifestPrintDialog*>(registry.load(WindowNames::FrmCetakManifes)))
        print->openFor({inwardPrint ? ManifestDirection::Inward : ManifestDirection::Outward, false});
    registry.show(WindowNames::FrmCetakManifes, true);
}

// ---- Operations of the later stages --------------------------------------

void frmManifest::AddManifest()
{
    if (IndexMan == 0)
        NewFromRKSP();
    else if (!ui->picDetil->isHidden())
        GetNextNoPos();
}

void frmManifest::NewFromRKSP()
{
    // However it ends (made, a cancelled list, "Tidak" to the used RKSP, a
    // refusal), the header is never left half-added: the toolbars stay in
    // browse mode, so the adding state ends with it.
    const auto endAdding = qScopeGuard([this] { blnAdd = false; });
    try {
        const QList<ManifestNew::RkspRow> rows = ManifestNew::rkspRows();
        if (rows.isEmpty()) {
            info(QStringLiteral("Tidak ada data RKSP"));
            return;
        }
        frmList list(this);
        QListWidget* lines = list.lstData();
        lines->clear();
        for (const ManifestNew::RkspRow& row : rows)
            lines->addItem(ManifestNew::listLine(row));
        lines->setCurrentRow(0);
        list.setWindowTitle(QStringLiteral("Pilih data RKSP yang akan dibuat Manifestnya."));
        list.cmdCancel()->setVisible(false);
        list.cmdOK()->move(px(4050), list.cmdOK()->y());
        list.Keynya.clear();
        list.ShowModal();
        // The line chosen names its RKSP by the CAR stored (one of another
        // length, from an older database, is no line's first 26 characters)
        // and its arrival row: of an RKSP's several arrivals, the one whose
        // date and BC 1.0 number the clerk saw.
        const bool chosen = list.KeyRow >= 0 && list.KeyRow < rows.size()
                            && ManifestNew::listLine(rows.at(list.KeyRow)) == list.Keynya;
        const QString rkspCar = chosen ? rows.at(list.KeyRow).carr : QString();
        if (rkspCar.trimmed().isEmpty())
            return;
        const QVariant arrival = rows.at(list.KeyRow).arrival;
        const bool used = ManifestNew::rkspUsed(m_mode.tables, rkspCar);
        if (used
            && MsgBox(QStringLiteral("RKSP anda sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"),
                      MsgBoxFlag::YesNo | MsgBoxFlag::Information | MsgBoxFlag::DefaultButton2, MsgTitle())
                   != MsgBoxResult::Yes) {
            if (m_header) {
                m_header->MoveLast();
                ShowFieldsHeader();
            }
            return;
        }
        const ManifestNew::Result made = ManifestNew::create(m_mode, rkspCar, used,
                                                             LoggedInAgent().trimmed(),
                                                             QDate::currentDate(), arrival);
        if (made.car.isEmpty()) {
            exclaim(made.refusal);
            return;
        }
        auto headers = ManifestQueries::headersByCar(m_mode.tables);
        headers->setTable(m_mode.tables.tblHeader, ManifestRows::headerKey());
        m_header = std::move(headers);
        m_top = m_header.get();
        m_header->FindValue(QStringLiteral("car"), made.car);
        if (m_watch)
            m_watch->announce({made.car});
        ShowFields();
    } catch (const KavError& e) {
        // Nothing was written: the counter and the header go together.
        ShowErrorMessage(e);
    }
}

namespace {
// The stored columns of table as the row on show holds them, quoted (a
// column may be a word of SQL), for a delete to compare with what is stored.
QVariantMap columnsAsShown(const Recordset& rows, const QString& table)
{
    QVariantMap shown;
    const QSqlRecord columns = Database::main().record(table);
    for (int i = 0; i < columns.count(); ++i)
        if (rows.fieldIndex(columns.fieldName(i)) >= 0)
            shown.insert(QStringLiteral("\"%1\"").arg(columns.fieldName(i)), rows.value(columns.fieldName(i)));
    return shown;
}
}

QVariant frmManifest::rowAskedToDelete() const
{
    if (IndexMan == 0) {
        // The header as shown and its rows as stored: the delete compares
        // them with what is stored then.
        if (!headerHasRow())
            return {};
        return QVariantList{columnsAsShown(*m_header, m_mode.tables.tblHeader),
                            ManifestDelete::Rows(m_mode.tables, text(headerValue(QStringLiteral("car"))))};
    }
    const ManifestPosKey key = shownPosKey();
    if (key.nopos.isEmpty() && key.car.isEmpty())
        return {};
    // The pos by its row, key and B/L, and every column as shown: a pos
    // changed elsewhere while the question is open is not the one asked about.
    // Last, the rows that go with it as stored now, compared by the delete.
    return QVariantList{m_shownPos->rid, key.car,         key.kdgrup,        key.nopos,
                        key.subpos,      key.subsubpos,   m_shownPos->nobl, columnsAsShown(*m_detail, m_mode.tables.tblDetil),
                        ManifestPos::RowsDeletedWith(m_mode.tables, key)};
}

void frmManifest::DelManifest(const QVariant& asked)
{
    if (IndexMan != 0) {
        DelPos(asked);
        return;
    }
    if (!headerHasRow())
        return;
    const QString car = text(headerValue(QStringLiteral("car")));
    // A failure reaches the toolbar, which reports it; nothing is deleted then.
    const QVariantList seen = asked.toList();
    const ManifestDelete::Result result = ManifestDelete::deleteManifest(
        m_mode.tables, car, seen.value(0).toMap(),
        seen.size() > 1 ? std::optional<QString>(seen.at(1).toString()) : std::nullopt);
    m_header = openHeaders(m_mode.tables);
    m_top = m_header.get();
    if (result == ManifestDelete::Result::ChangedElsewhere) {
        // Not the manifest the clerk saw: the one stored now is shown.
        m_header->FindValue(QStringLiteral("car"), car);
        m_header->MovePrevious();
        info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
        return;
    }
    if (result == ManifestDelete::Result::Refused || result == ManifestDelete::Result::AtGateway) {
        // Queued or answered since it was shown, or waiting at the gateway:
        // it stays, and so does the page.
        m_header->FindValue(QStringLiteral("car"), car);
        m_header->MovePrevious();
        info(result == ManifestDelete::Result::AtGateway
                 ? ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Dihapus"))
                 : QStringLiteral("Data Tidak Bisa Dihapus"));
        return;
    }
    m_header->MoveLast();
}
void frmManifest::PecahPos() { RunPecahPos(this); }
void frmManifest::CekmanDetil() { RunRowCheck(this, false); }
void frmManifest::CekmanRekap() { RunRowCheck(this, true); }

// ---- What the checks and the windows over one pos see ----------------------

QString frmManifest::bc10Box() const { return ui->txt_bc10->text(); }
QString frmManifest::statusBox() const { return ui->txtsts->text(); }
void frmManifest::showCheckedStatus(const QString& text) { ui->txtsts->setText(text); }

void frmManifest::showNihil()
{
    for (QLabel* nihil : {ui->lblNihilI, ui->lblNihilO})
        nihil->setVisible(true);
}

bool frmManifest::posRowOnShow() const
{
    return IndexMan == 1 && !ui->picManifest_1->isHidden() && !ui->picDetil->isHidden();
}

QString frmManifest::posNumberBox() const { return ui->txtnopos->text(); }
void frmManifest::reopenGroup() { OpenDetil(currentGroup()); }
void frmManifest::showRowAgain() { ShowFields(); }

std::optional<ManifestPosKey> frmManifest::posOnShow() const
{
    // A new pos has no key yet: the row still current is the pos shown
    // before "Baru", which must not get what belongs to the new one.
    if (blnAdd && IndexMan == 1)
        return std::nullopt;
    const Recordset* rows = rsDMan();
    if (!m_shownPos || !rows || rows->BOF() || rows->EOF_())
        return std::nullopt;
    // The car as the header stores it: the pos's rows carry it so, blanks
    // another installation left around it and all.
    const ManifestPosKey& k = m_shownPos->key;
    return ManifestPosKey{k.car, k.kdgrup.trimmed(), k.nopos.trimmed(), k.subpos.trimmed(), k.subsubpos.trimmed()};
}

QString frmManifest::posBlOnShow() const
{
    const Recordset* rows = rsDMan();
    return !rows || rows->BOF() || rows->EOF_() ? QString() : rows->text(QStringLiteral("nobl")).trimmed();
}

QVariant frmManifest::posRowIdOnShow() const
{
    return posOnShow() ? m_shownPos->rid : QVariant();
}

// ---- Window events --------------------------------------------------------

void frmManifest::refreshOnActivation()
{
    if (holdsTypedInput())
        return;
    // Another window (a run, a list, a check) may have changed the rows on
    // show: read them again and stay on the same row.
    auto reread = [](Recordset* rs) {
        if (!rs)
            return;
        const bool pastEnd = rs->EOF_();
        rs->Requery();
        if (pastEnd)
            rs->setAbsolutePosition(rs->RecordCount());
    };
    try {
        reread(m_header.get());
        if (IndexMan != 0) {
            reread(m_detail.get());
            // The list beside the page shows the group's rows as stored:
            // a line of a pos gone or renumbered elsewhere is not offered.
            m_posList->refresh();
        }
    } catch (const KavError& e) {
        // The rows on show stay: a box here would come back with every activation.
        LogError(QStringLiteral("frmManifest.refreshOnActivation"), e);
        return;
    }
    if (IndexMan != 0) {
        // The status box lies on the header page; the pos page's actions ask it.
        if (headerHasRow())
            setStatusBox(headerValue(QStringLiteral("status")));
        ShowFieldsDetilD();
    } else {
        ShowFieldsHeader();
    }
}

bool frmManifest::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_unloaded) {
        EditMode::instance().activated(this);
        // The toolbars are shared: a code table window in front before
        // hid "loadrksp", which the header page offers.
        if (EditMode::instance().activeWindow() == this)
            showButton(EditingButton::LoadRksp, manif_hdr);
        ui->cmd_gate->setVisible(GatewayClientFlag());
        refreshOnActivation();
    }
    return QWidget::event(e);
}

bool frmManifest::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1
        && !qobject_cast<QLabel*>(watched) && watched != ui->fraInward && watched != ui->fraOutward) {
        if (auto* w = qobject_cast<QWidget*>(watched))
            ReferenceLookup(w, this);
        return true;
    }
    if (watched == ui->Combo1 || watched == ui->cboKdGrup) {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty() || k->key() == Qt::Key_Backspace)
                return true;
        }
        return false;
    }
    if (watched == ui->fraInward || watched == ui->fraOutward) {
        if (e->type() == QEvent::MouseMove)
            clearUnderline(static_cast<QWidget*>(watched));
        return false;
    }
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        if (e->type() == QEvent::MouseButtonPress) {
            groupLabelClicked(label->objectName());
            return true;
        }
        if (e->type() == QEvent::Enter)
            groupLabelHover(label);
        return false;
    }
    return QWidget::eventFilter(watched, e);
}

void frmManifest::closeEvent(QCloseEvent* e)
{
    // While a header or a pos is being entered only "Simpan" and "Batal" end
    // the entry; the window itself knows, whatever window the toolbars
    // follow at the moment (an upload or the program's end closes it from
    // another window's activation).
    if (RefuseCloseWhileEditing(e, holdsTypedInput())) {
        info(QStringLiteral("Status Dokumen sedang dalam Editing ! "));
        return;
    }
    // The documents window of the pos shown closes with it: left open it
    // would file documents under a pos no window shows. A document being
    // typed there keeps both open.
    if (frmDok* documents = FindOpenWindow<frmDok>(); IsOpenWindow(documents) && !documents->close()) {
        e->ignore();
        return;
    }
    // So do the containers or HS codes window of the pos shown (a container
    // or code being typed there is asked about first): left open they would
    // write under a pos no window shows, or one the window opened again
    // shows another pos beside.
    if (IsOpenWindow(m_posWindow) && !m_posWindow->close()) {
        e->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        m_detail.reset();
        m_top = nullptr;
        EditMode::instance().setButton1(QStringLiteral("Baru"), QStringLiteral("Tambah data"), QStringLiteral("New"));
        EditMode::instance().releaseBands(this);
    }
    QWidget::closeEvent(e);
}
