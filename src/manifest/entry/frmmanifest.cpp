#include "manifest/entry/frmmanifest.h"
#include "ui_frmmanifest.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "app/editmode.h"
#include "app/windowregistry.h"
#include "common/datetimehelpers.h"
#include "common/dialogseam.h"
#include "common/documentevents.h"
#include "common/frmlist.h"
#include "common/inputbehaviour.h"
#include "common/lookups.h"
#include "common/mainstate.h"
#include "common/mdlreferences.h"
#include "common/openwindow.h"
#include "common/settings.h"
#include "common/sqllistmodel.h"
#include "common/vbformat.h"
#include "gateway/gatewaysend.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/message/manifestresponseshow.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestnew.h"
#include "manifest/record/manifestnotes.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/record/manifestsummary.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
constexpr int px(int twips) { return twips / 15; }

void info(const QString& text, const QString& title = MsgTitle())
{
    MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, title);
}

void exclaim(const QString& text, const QString& title = MsgTitle())
{
    MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, title);
}

QAction* editButton(int index) { return EditMode::instance().button(index); }

void enableButton(int index, bool on)
{
    if (QAction* b = editButton(index))
        b->setEnabled(on);
}

void showButton(int index, bool on)
{
    if (QAction* b = editButton(index))
        b->setVisible(on);
}

// A combo box is locked by taking clicks and typing away from it.
void lockCombo(QComboBox* combo, bool locked) { combo->setEnabled(!locked); }

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

bool flagTrue(const QVariant& v)
{
    if (v.isNull())
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d != 0 : v.toBool();
}

void setUnderline(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

void setBold(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setBold(on);
    label->setFont(f);
}

void setLabelColours(QLabel* label, const QColor& fore, const QColor& back)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    label->setPalette(p);
}

// Runs an action when the watched widget is clicked.
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// A description by its code; empty when the code has none or the lookup fails.
QString describe(const QString& code, const char* table, const char* key, const char* column)
{
    try {
        return GetFieldValue(code, QLatin1String(table), QLatin1String(key), QLatin1String(column));
    } catch (const KavError&) {
        return QString();
    }
}
}

frmManifest::frmManifest(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmManifest>())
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
    ui->Combo1->installEventFilter(this);
    ui->cboKdGrup->installEventFilter(this);
    ui->cboKdGrup->hide();
    connect(ui->Combo1, qOverload<int>(&QComboBox::activated), this, &frmManifest::chooserChosen);

    // F1 in any box opens its reference list.
    for (QWidget* box : findChildren<QLineEdit*>())
        box->installEventFilter(this);
    InstallFormKeyPress(this);

    connect(ui->cboKdmoang, &QComboBox::currentTextChanged, this, &frmManifest::transportChanged);
    connect(ui->chkExcept, &QCheckBox::toggled, this, [this](bool set) { partialChanged(set); });
    connect(ui->cmdGoToHeaderr, &QPushButton::clicked, this, &frmManifest::cmdGoToHeaderr_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmManifest::showSummary);
    // A gateway client hands the manifest shown to the gateway.
    connect(ui->cmd_gate, &QPushButton::clicked, this, [this] {
        GatewaySend::SendManifest(headerValue(QStringLiteral("car")).toString().trimmed(), m_mode.inward(), ui->txtsts->text());
    });
    connect(ui->cmd_memo, &QPushButton::clicked, this, &frmManifest::showNotes);
    connect(ui->cmd_print, &QPushButton::clicked, this, &frmManifest::printManifest);
    connect(ui->cmd_hs, &QPushButton::clicked, this, &frmManifest::showHsWindow);
    connect(ui->CmdDok, &QPushButton::clicked, this, &frmManifest::showDocuments);
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmManifest::checkClicked);
    // Both "Container" labels of the pos page open the pos's containers.
    for (QLabel* label : {ui->lblEditCont, ui->Label65})
        label->installEventFilter(new ClickFilter(label, [this] { openContainerWindow(); }));

    m_posList = new SqlListModel(this);
    m_posList->setColumns({{QStringLiteral("No Pos"), QString()},
                           {QStringLiteral("Sub"), QString()},
                           {QStringLiteral("Sub Sub"), QString()},
                           {QStringLiteral("No. BL / AWB"), QString()},
                           {QStringLiteral("Shipper"), QString()}},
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
    connect(ui->lvPos, &QTableView::clicked, this, &frmManifest::posListClicked);

    for (QLineEdit* box : findChildren<QLineEdit*>())
        InstallSelectAllOnFocus(box);
    InstallFieldRules();
    ui->txtsts->setReadOnly(true);
    ui->chk_cek->setChecked(false);
    Load();
    // Runs, checks and the other manifest windows change stored manifests:
    // the window reads its rows again on their notices and when it comes to
    // the front, never while an entry is open.
    m_watch = std::make_unique<DocumentWatch>(
        this, ManifestFamily(),
        DocumentWatch::Hooks{[this] { return headerHasRow() ? text(headerValue(QStringLiteral("car"))) : QString(); },
                             [this] { return blnAdd || blnEdit; }, [this] { refreshOnActivation(); }});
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
        EditMode::instance().ShowBands(true);

        resize(px(10300), px(8300));
        PlaceChildForm(this);
        ui->picManifest_1->move(0, 0);
        ui->picManifest_1->hide();
        ui->picManifest_0->show();
        IndexMan = 0;

        ui->frmDatangPergi->setTitle(QStringLiteral("Pelabuhan :"));
        m_mode = ManifestMode::fromManForm(MainState::instance().ManForm);
        applyMode();

        m_header = std::make_unique<Recordset>();
        const ManifestQuery headers = ManifestRows::headers(m_mode.tables);
        m_header = std::make_unique<Recordset>(Database::main(), headers.sql, headers.binds);
        m_header->setTable(m_mode.tables.tblHeader, ManifestRows::headerKey());
        m_top = m_header.get();
        if (!m_header->isEmpty()) {
            m_header->MoveLast();
            ShowFieldsHeader();
            k_header = true;
        }

        ui->cboIdPguna->clear();
        ui->cboIdPguna->addItem(QStringLiteral(" "));
        QSqlQuery kinds = Database::exec(QStringLiteral("SELECT KdRec, Uraian FROM tblTabel WHERE KdTab = ? ORDER BY KdRec"),
                                         {QStringLiteral("05")});
        while (kinds.next())
            ui->cboIdPguna->addItem(text(kinds.value(0)).trimmed() + u'-' + text(kinds.value(1)));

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
    setWindowTitle(m_mode.caption);
    const bool inward = m_mode.inward();
    ui->fraInward->setVisible(inward);
    ui->fraOutward->setVisible(!inward);
    if (!inward) {
        ui->txt_bc10->hide();
        ui->txttglBC10->hide();
        ui->lblBC10->hide();
        // The BC 1.1 caption, number, date and their frame move up into the
        // place of the BC 1.0 row.
        const int top = px(510);
        const int shift = ui->Shape2->y() - top;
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
        return ReadSetting(0).trimmed() == QLatin1String("QAV");
    } catch (const KavError&) {
        return false;
    }
}

// ---- Header page -------------------------------------------------------

void frmManifest::ShowFieldsHeader()
{
    if (!headerHasRow())
        return;
    ClrTxtHeader();
    // Every step stands alone: a value that cannot be shown leaves its
    // control as the clearing left it.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const KavError&) {
        } catch (const std::exception&) {
        }
    };
    auto value = [this](const char* c) { return headerValue(QLatin1String(c)); };
    const QString car = text(value("car"));
    step([&] {
        ui->txtNoaju->setText(ManifestDisplay::agendaNumber(car));
        ui->txtTgAju->setText(ManifestDisplay::agendaDate(car));
    });
    step([&] { setBox(ui->txtKdkpbc, value("kdkpbc")); });
    step([&] {
        setBox(ui->txt_bc10, value("nobc10"));
        v_bc10 = ui->txt_bc10->text();
    });
    step([&] {
        const QString d = text(value("tgbc10")).trimmed();
        if (!d.isEmpty())
            ui->txttglBC10->setText(ManifestDisplay::headerDateText(ToSystemDate(d), QStringLiteral("dd/MM/yyyy")));
    });
    step([&] {
        if (!value("nobc11").isNull())
            ui->lblNobc11->setText(text(value("nobc11")));
    });
    step([&] {
        const QString d = text(value("tgbc11")).trimmed();
        if (!d.isEmpty()) {
            ui->lblTgbc11->setText(ManifestDisplay::headerDateText(ToSystemDate(d), QStringLiteral("dd-MM-yyyy")));
            ui->Shape2->show();
            setLabelColours(ui->Label20, QColor(255, 255, 255), QColor(0, 0, 255));
        } else {
            setLabelColours(ui->Label20, QColor(31, 95, 190), QColor(247, 249, 253));
            ui->Shape2->hide();
            ui->lblTgbc11->clear();
        }
    });
    step([&] {
        if (value("idpguna").isNull())
            return;
        const QString kind = text(value("idpguna"));
        ui->cboIdPguna->setEditText(kind + u'-' + GetUraian(QStringLiteral("05"), kind));
    });
    step([&] { setBox(ui->txtNpwpPguna, value("npwppguna")); });
    step([&] { setBox(ui->txtNamaPguna, value("namapguna")); });
    step([&] { setBox(ui->txtAlmtPguna, value("almtpguna")); });
    step([&] { setBox(ui->txtKodeAgen, value("kodeagen")); });
    step([&] {
        const QString t = ManifestDisplay::transportText(text(value("kdmoang")));
        if (!t.isEmpty())
            ui->cboKdmoang->setEditText(t);
    });
    step([&] { ui->txtjenis->clear(); });
    step([&] {
        setBox(ui->txtNmAngk, value("nmangk"));
        setBox(ui->txtNovoy, value("novoy"));
    });
    step([&] { ui->txtTgvoy->setText(ManifestDisplay::headerDateText(value("tgvoy"), QStringLiteral("dd-MM-yyyy"))); });
    step([&] { setBox(ui->txtVoyFlag, value("voyflag")); });
    step([&] {
        setBox(ui->txtPelasal, value("pelmuat"));
        setBox(ui->txtPelbkr, value("pelbkr"));
        setBox(ui->txtPelnext, value("pelnext"));
        setBox(ui->txtPelakhir, value("pelakhir"));
    });
    step([&] {
        ui->txtTgTibaJalan->setText(
            ManifestDisplay::headerDateText(headerValue(m_mode.dateColumn()), QStringLiteral("dd/MM/yyyy")));
    });
    step([&] { ui->txtJamTibaJalan->setText(ManifestDisplay::timeText(headerValue(m_mode.timeColumn()))); });
    step([&] {
        ui->lblDesKPBC->setText(describe(ui->txtKdkpbc->text(), "tblKPBC", "KdKpbc", "UrKdkpbc"));
        ui->lblPelasal->setText(describe(ui->txtPelasal->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblPelBkr->setText(describe(ui->txtPelbkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblVoyFlag->setText(describe(ui->txtVoyFlag->text(), "tblCountry", "KdCountry", "NmCountry"));
        ui->lblPelnext->setText(describe(ui->txtPelnext->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblPelakhir->setText(describe(ui->txtPelakhir->text(), "tblPelabuhan", "KdPort", "NmPort"));
    });
    step([&] { NoRegis = text(value("regkapal")); });
    step([&] {
        ui->lblJmBL->setText(ManifestDisplay::total(value("hjmlbl"), QStringLiteral("#,###")));
        ui->lblJmlCont->setText(ManifestDisplay::total(value("hjmlcont"), QStringLiteral("###,###,###")));
        ui->lblJmlKemas->setText(ManifestDisplay::total(value("hjmlkemas"), QStringLiteral("###,###,###")));
        ui->lblBruto->setText(ManifestDisplay::total(value("hbruto"), QStringLiteral("###,###,###.###0")));
        ui->lblVolume->setText(ManifestDisplay::total(value("hvolume"), QStringLiteral("###,###,###.###0")));
    });
    step([&] {
        if (!value("kade").isNull())
            setBox(ui->txtKade, value("kade"));
    });
    step([&] {
        for (const ManifestGroup& g : ManifestGroups::of(m_mode.direction))
            if (auto* label = findChild<QLabel*>(g.label))
                setBold(label, flagTrue(headerValue(g.flag)));
        if (auto* nihil = findChild<QLabel*>(ManifestGroups::nihilLabel(m_mode.direction)))
            nihil->setVisible(flagTrue(value("nihil")));
    });
    step([&] { setStatusBox(value("status")); });
    ui->cmdCek->setEnabled(statusWord() != QLatin1String("QUEUED"));
}

void frmManifest::ClrTxtHeader()
{
    NoRegis.clear();
    setLabelColours(ui->Label20, QColor(31, 95, 190), QColor(247, 249, 253));
    ui->Shape2->hide();
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtsts, ui->txt_bc10, ui->txttglBC10})
        box->clear();
    for (QLabel* label : {ui->lblDesKPBC, ui->lblNobc11, ui->lblTgbc11})
        label->clear();

    const QString agent = MainState::instance().var_mKdagen.trimmed();
    if (agent == QLatin1String("QAV")) {
        ui->txtKodeAgen->setReadOnly(false);
        ui->txtKodeAgen->clear();
        ui->cboIdPguna->setEditText(QStringLiteral(" "));
        ui->txtNpwpPguna->clear();
        ui->txtNamaPguna->clear();
        ui->txtAlmtPguna->clear();
    } else {
        ui->txtKodeAgen->setReadOnly(true);
        ui->txtKodeAgen->setText(agent);
        auto data = [&agent](const char* keyword) {
            try {
                QSqlQuery q = Database::exec(
                    QStringLiteral("SELECT %1 FROM tblShipping WHERE kodeagen = ?").arg(QLatin1String(keyword)), {agent});
                return q.next() ? text(q.value(0)) : QString();
            } catch (const KavError&) {
                return QString();
            }
        };
        const QString kind = ManifestDisplay::identityKindText(data("kdnpwp"));
        if (!kind.isEmpty())
            ui->cboIdPguna->setEditText(kind);
        ui->txtNpwpPguna->setText(data("npwp"));
        ui->txtNamaPguna->setText(data("namaagen"));
        ui->txtAlmtPguna->setText(data("alamat"));
        ui->cboIdPguna->setFocus();
    }

    for (QLineEdit* box : {ui->txtPelasal, ui->txtPelbkr, ui->txtPelnext, ui->txtPelakhir, ui->txtKade, ui->txtNmAngk,
                           ui->txtNovoy, ui->txtTgvoy, ui->txtVoyFlag, ui->txtTgTibaJalan, ui->txtJamTibaJalan})
        box->clear();
    for (QLabel* label : {ui->lblPelasal, ui->lblPelakhir, ui->lblPelnext, ui->lblPelBkr, ui->lblKade, ui->lblJmBL,
                          ui->lblJmlCont, ui->lblJmlKemas, ui->lblBruto, ui->lblVolume, ui->lblVoyFlag})
        label->clear();
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward})
        for (const ManifestGroup& g : ManifestGroups::of(d))
            if (auto* label = findChild<QLabel*>(g.label))
                setBold(label, false);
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
          ui->txtNmShipper, ui->txtAlShipper, ui->txtNmConsg, ui->txtAlConsg, ui->txtNmNotify, ui->txtAlNotify,
          ui->txtUrBrg1, ui->txtUrBrg2, ui->txtJmlKemas, ui->txtJnKemas, ui->txtJmlCont, ui->txtBruto, ui->txtVolume,
          ui->txtDokNo, ui->txtDokTg, ui->txtDokKpbc, ui->txtNoDokAsal, ui->txtTglDokAsal, ui->txtPartialG,
          ui->txtPartialC, ui->txtPJnsKemas, ui->txtMJmlKemas, ui->txtMJnsKemas, ui->txtMJmlCont, ui->txtNoMasBl,
          ui->txttgMasBl})
        box->setReadOnly(Dilock);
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
    if (!blnAdd && !blnEdit)
        return false;
    exclaim(QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"));
    SetBusyCursor(false, this);
    return true;
}

void frmManifest::BatalKonfirmasi()
{
    enableButton(8, true);
    if (isNew) {
        ui->txtNoaju->clear();
        ui->txtTgAju->clear();
        ClrTxt();
    }
    blnAdd = false;
    blnEdit = false;
    if (m_top && !m_top->BOF()) {
        // The pending change is dropped by reading the rows again.
        try {
            const int pos = m_top->AbsolutePosition();
            m_top->Requery();
            if (m_top->AbsolutePosition() == 0 && pos > 0 && pos < m_top->RecordCount())
                m_top->setAbsolutePosition(pos);
        } catch (const KavError&) {
        }
        ShowFields();
    }
    enableButton(6, false);
    EditMode::instance().SetEditMode(false);
}

void frmManifest::TombolPecahPosBaru(bool flag)
{
    EditMode& mode = EditMode::instance();
    mode.setButton1(QStringLiteral("PecahPos"), QStringLiteral("Pecah Pos Manifest"), QStringLiteral("Pecah"));
    enableButton(1, !flag);
    enableButton(3, !flag);
    enableButton(8, !flag);
    enableButton(5, flag);
    enableButton(6, flag);
    enableButton(2, false);
}

// ---- Detail page --------------------------------------------------------

void frmManifest::ToDetil(const QString& Judul, const QString& uraian)
{
    Q_UNUSED(uraian);
    if (!headerHasRow()) {
        exclaim(QStringLiteral("Data Kosong"));
        return;
    }
    const QString mode = text(headerValue(QStringLiteral("kdmoang"))).trimmed();
    if (mode == QLatin1String("1") || mode == QLatin1String("3")) {
        ui->Label47->setText(QStringLiteral("No./Tgl. BL :"));
        ui->fraMaster->setTitle(QStringLiteral("Informasi Master BL"));
        ui->lblMasBl->setText(QStringLiteral("No./Tgl Master BL"));
    } else if (mode == QLatin1String("2")) {
        ui->Label47->setText(QStringLiteral("No./Tgl. AWB :"));
        ui->fraMaster->setTitle(QStringLiteral("Informasi Master AWB"));
        ui->lblMasBl->setText(QStringLiteral("No./Tgl Master AWB"));
    }
    showButton(2, false);
    manif_hdr = false;
    SetBusyCursor(true, this);
    k_header = false;
    resize(px(11145), px(9050));

    ui->picManifest_0->hide();
    ui->picManifest_1->show();
    if (ui->cboKdmoang->currentText().startsWith(u'2')) {
        ui->lblMotherVessel->setText(QStringLiteral("Origin Kavrindolo"));
        ui->lblBongkarMuat->setText(QStringLiteral("Destination"));
    }
    ui->picManifest_1->move(ui->picManifest_0->pos());
    ui->picDetil->show();

    const QString key = ManifestGroups::groupKey(Judul);
    {
        const QSignalBlocker block(ui->cboKdGrup);
        int i = ui->cboKdGrup->findText(key);
        if (i < 0) {
            ui->cboKdGrup->addItem(key);
            i = ui->cboKdGrup->count() - 1;
        }
        ui->cboKdGrup->setCurrentIndex(i);
    }
    const bool documents = ManifestGroups::offersCustomsDocuments(key);
    ui->CmdDok->setVisible(documents);
    ui->CmdDok->setEnabled(documents);

    IndexMan = 1;
    OpenDetil(Judul.left(3).trimmed());
    setCaptionWord(QStringLiteral("Header"), QStringLiteral("Detil"));
    SetBusyCursor(false, this);
}

void frmManifest::OpenDetil(const QString& kdgrup)
{
    m_detail = std::make_unique<Recordset>();
    m_posList->clear();
    try {
        const QString car = text(headerValue(QStringLiteral("car")));
        if (headerHasRow()) {
            // The group's rows by their keys, each row read when the page
            // shows it: a group of thousands of pos opens on its first.
            const ManifestQuery keys = ManifestRows::groupKeys(m_mode.tables, car, kdgrup);
            m_detail = std::make_unique<Recordset>(
                Recordset::keyed(Database::main(), keys.sql, keys.binds, ManifestRows::groupRowByKey(m_mode.tables)));
            m_detail->setTable(m_mode.tables.tblDetil, ManifestRows::posKey());
            // The list beside it reads a page at a time, in the same order.
            const ListStatement list = ManifestRows::groupList(m_mode.tables, car, kdgrup);
            m_posList->setStatement(QString::fromLatin1(Database::kMainConnection), list.sql, list.binds, list.order,
                                    list.tieBreak);
        }
    } catch (const KavError&) {
        // The page stays empty and locked, with no row to move to.
    }
    m_top = m_detail.get();
    ShowFieldsDetil();
    ui->picDetil->show();
    LockDetil(true);
}

void frmManifest::ShowFieldsDetil() { ShowFieldsDetilD(); }

void frmManifest::ShowFieldsDetilD()
{
    ClrTxtDetilD();
    ClrTxtDokumen();
    ui->cboDokKode->addItems({QStringLiteral("PEB"), QStringLiteral("PKBE")});
    ui->Frame9->hide();
    ui->txtNoAjuD->setText(ui->txtNoaju->text());
    ui->txtTgAjuD->setText(ui->txtTgAju->text());
    Recordset* rs = m_detail.get();
    if (!rs || rs->BOF() || rs->EOF_()) {
        ui->lvPos->clearSelection();
        return;
    }
    auto value = [rs](const char* column) {
        const QString c = QLatin1String(column);
        return rs->fieldIndex(c) < 0 ? QVariant() : rs->value(c);
    };
    auto date = [&value](const char* column) {
        return ManifestDisplay::headerDateText(value(column), QStringLiteral("dd/MM/yyyy"));
    };
    auto plain = [](const QVariant& v) { return v.isNull() ? QString() : CStr(v); };
    const struct { QLineEdit* box; const char* column; } boxes[] = {
        {ui->txtnopos, "nopos"},         {ui->txtsubpos, "subpos"},         {ui->txtsubsubpos, "subsubpos"},
        {ui->txtNoBL, "nobl"},           {ui->txtKpbcMuat, "kpbcmuat"},     {ui->txtKpbcBkr, "kpbcbkr"},
        {ui->txtdPelMuat, "dpelmuat"},   {ui->txtdPelBkr, "dpelbkr"},       {ui->txtNmShipper, "nmshipper"},
        {ui->txtAlShipper, "alshipper"}, {ui->txtNmConsg, "nmconsg"},       {ui->txtAlConsg, "alconsg"},
        {ui->txtNmNotify, "nmnotify"},   {ui->txtAlNotify, "alnotify"},     {ui->txtJnKemas, "jnkemas"},
        {ui->txt_moher_vsl, "mothervessel"}, {ui->txtNoMasBl, "mnobl"},     {ui->txtMJnsKemas, "mjnskemas"},
        {ui->txtNoDokAsal, "nodokasal"},
    };
    for (const auto& b : boxes) {
        try {
            b.box->setText(text(value(b.column)));
        } catch (const KavError&) {
        }
    }
    // An outward pos keeps its origin document in the hidden boxes the save
    // reads back, under the document caption; an inward one has no document.
    const bool outward = !m_mode.inward();
    ui->txtNoDokAsal->setText(ui->txtNoDokAsal->text().trimmed());
    ui->txtNoDokAsal->hide();
    ui->txtTglDokAsal->hide();
    ui->lblPEB->setVisible(outward);
    if (!outward)
        ui->Frame9->hide();
    try {
        const QString mtgbl = text(value("mtgbl")).trimmed();
        ui->txt_tgBl->setText(date("tgbl"));
        ui->txttgMasBl->setText(mtgbl.isEmpty() ? QString() : date("mtgbl"));
        ui->txtTglDokAsal->setText(date("tgdokasal"));
        // The goods description: the whole in the rich text box, and its
        // first two 120-character pieces in the two boxes behind it.
        const QString urbrg = text(value("urbrg"));
        ui->txtUrBrg1->setText(urbrg.left(120));
        ui->txtUrBrg2->setText(urbrg.mid(120, 120).trimmed());
        ui->txtUrBrg_mm->setPlainText(urbrg.trimmed());
        ui->txtMerkKemas->setPlainText(text(value("merkkemas")).trimmed());
        ui->txtBruto->setText(Format(value("bruto"), QStringLiteral("##,###,###.###0")));
        ui->txtVolume->setText(Format(value("volume"), QStringLiteral("##,###,###.###0")));
        ui->txtMJmlKemas->setText(plain(value("mjmlkemas")));
        ui->txtMJmlCont->setText(plain(value("mjmlcont")));
        {
            const QSignalBlocker block(ui->chkConsole);
            ui->chkConsole->setChecked(text(value("console")).trimmed() == QLatin1String("C"));
        }
        pos_dlt = text(value("nopos"));
        const bool partial = text(value("except")).trimmed() == QLatin1String("E");
        {
            const QSignalBlocker block(ui->chkExcept);
            ui->chkExcept->setChecked(partial);
        }
        partialChanged(partial, false);
        if (partial) {
            ui->txtJmlKemas->clear();
            ui->txtJnKemas->clear();
            ui->txtJmlCont->clear();
            ui->txtPartialTot->setText(plain(value("jmlkemas")));
            ui->txtPartialCTot->setText(plain(value("jmlcont")));
        } else {
            ui->txtJmlKemas->setText(Format(value("jmlkemas"), QStringLiteral("##,###,##0")));
            ui->txtJmlCont->setText(Format(value("jmlcont"), QStringLiteral("##,###,##0")));
            ui->txtPartialTot->clear();
            ui->txtPartialCTot->clear();
        }
        // The partial boxes are filled for every row, shown or not.
        const QString carried = plain(value("pjmlkemas")).trimmed();
        ui->txtPartialG->setText(carried.isEmpty() ? QStringLiteral("0") : carried);
        ui->txtPJnsKemas->setText(text(value("pjnskemas")));
        ui->txtPartialC->setText(plain(value("pjmlcont")));
        // The master B/L frame shows only for a pos that has a master B/L
        // number; its date box only when the date is stored as well.
        const bool master = !text(value("mnobl")).trimmed().isEmpty();
        ui->txtNoMasBl->setEnabled(master);
        ui->fraMaster->setVisible(master);
        ui->txttgMasBl->setVisible(!mtgbl.isEmpty() && !ui->txtNoMasBl->isHidden());
    } catch (const KavError&) {
    }
    ui->lblKpbcMuat->setText(describe(ui->txtKpbcMuat->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lblKpbcBkr->setText(describe(ui->txtKpbcBkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lbldPelMuat->setText(describe(ui->txtdPelMuat->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lbldPelBkr->setText(describe(ui->txtdPelBkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lblJnKemas->setText(describe(ui->txtJnKemas->text(), "tblKemasan1", "kdedi", "uredi"));
    ShowOrNotSubPos();
    selectPosListRow();
}

void frmManifest::selectPosListRow()
{
    if (!m_detail || m_detail->BOF() || m_detail->EOF_())
        return;
    const int row = m_detail->AbsolutePosition();
    if (m_posList->fetchTo(row)) {
        const QModelIndex index = m_posList->index(row, 0);
        ui->lvPos->setCurrentIndex(index);
        ui->lvPos->scrollTo(index);
    }
}

void frmManifest::posListClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_detail)
        return;
    // A row is chosen from the list only while nothing is being entered.
    if (CheckEdit()) {
        selectPosListRow();
        return;
    }
    m_detail->setAbsolutePosition(index.row());
    ShowFieldsDetilD();
}

void frmManifest::ShowOrNotSubPos()
{
    const bool sub = Val(ui->txtsubpos->text()) != 0;
    ui->txtsubpos->setVisible(sub);
    ui->lblsubpos->setVisible(sub);
    const bool subsub = Val(ui->txtsubsubpos->text()) != 0;
    ui->txtsubsubpos->setVisible(subsub);
    ui->lblsubsubpos->setVisible(subsub);
}

void frmManifest::ClrTxtDetil() { ClrTxtDetilD(); }

void frmManifest::ClrTxtDetilD()
{
    for (QLineEdit* box :
         {ui->txtsubpos, ui->txtsubsubpos, ui->txtNoBL, ui->txt_tgBl, ui->txtKpbcMuat, ui->txtKpbcBkr, ui->txtdPelMuat,
          ui->txtdPelBkr, ui->txtNmShipper, ui->txtAlShipper, ui->txtNmConsg, ui->txtAlConsg, ui->txtNmNotify,
          ui->txtAlNotify, ui->txtUrBrg1, ui->txtUrBrg2, ui->txtJmlKemas, ui->txtJnKemas, ui->txtJmlCont,
          ui->txt_moher_vsl, ui->txtBruto, ui->txtVolume, ui->txtDokNo, ui->txtDokTg, ui->txtDokKpbc, ui->txtNoDokAsal,
          ui->txtTglDokAsal, ui->txtPartialG, ui->txtPartialC, ui->txtPJnsKemas, ui->txtPartialTot, ui->txtPartialCTot,
          ui->txtMJmlKemas, ui->txtMJnsKemas, ui->txtMJmlCont, ui->txtNoMasBl, ui->txttgMasBl})
        box->clear();
    for (QLabel* label : {ui->lblKpbcMuat, ui->lblKpbcBkr, ui->lbldPelMuat, ui->lbldPelBkr, ui->lblJnKemas})
        label->clear();
    ui->txtUrBrg_mm->clear();
    ui->txtMerkKemas->clear();
    ui->cboDokKode->clear();
    ui->cboDokKode->addItems({QStringLiteral("PKBE"), QStringLiteral("PEB")});
    ui->cboDokKode->setCurrentIndex(-1);
    {
        const QSignalBlocker block(ui->chkConsole);
        ui->chkConsole->setChecked(false);
    }
    {
        const QSignalBlocker block(ui->chkExcept);
        ui->chkExcept->setChecked(false);
    }
    partialChanged(false, false);
}

void frmManifest::ClrTxtDokumen()
{
    ui->cboDokKode->clear();
    ui->txtDokNo->clear();
    ui->txtDokTg->clear();
    ui->txtDokKpbc->clear();
    ui->lblDokKpbc->clear();
}

void frmManifest::cmdGoToHeaderr_Click()
{
    showButton(2, true);
    if (blnAdd || blnEdit) {
        exclaim(QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"));
        SetBusyCursor(false, this);
        return;
    }
    manif_hdr = true;
    ui->txtnopos->clear();
    SetBusyCursor(true, this);
    resize(px(10185), px(8300));
    ui->picManifest_0->show();
    ui->picManifest_1->hide();
    ui->picManifest_0->move(ui->picManifest_1->pos());
    m_posList->clear();
    m_top = m_header.get();
    m_detail.reset();
    IndexMan = 0;
    setCaptionWord(QStringLiteral("Detil"), QStringLiteral("Header"));
    const QString word = statusWord();
    if (ui->chk_cek->isChecked() && (word == QLatin1String("READY") || word == QLatin1String("EDIT")))
        CekmanHeader();
    ShowFieldsHeader();
    k_header = true;
    const QString after = statusWord();
    if (!ui->chk_cek->isChecked() && (after == QLatin1String("BC 1.1") || after == QLatin1String("REJECT")))
        info(QStringLiteral("Auto Cek Non-Aktif,Lakukan pengecekan data dengan menekan button CEK"));
    SetBusyCursor(false, this);
}

void frmManifest::get_car()
{
    if (m_top) {
        m_top->MoveFirst();
        m_top->FindValue(QStringLiteral("car"), car_find, true);
    }
    ShowFieldsHeader();
    car_find.clear();
}

QString frmManifest::btk_month(const QString& str) const { return ManifestDisplay::btk_month(str); }

int frmManifest::NumericOnly(int KeyAscii) const
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return KeyAscii;
    return 0;
}

// ---- Groups -------------------------------------------------------------

void frmManifest::groupLabelClicked(const QString& labelName)
{
    if (CheckEdit())
        return;
    const QList<ManifestGroup>& groups = ManifestGroups::of(m_mode.direction);
    int position = -1;
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].label == labelName)
            position = i;
    if (position < 0)
        return;
    const ManifestGroup& g = groups[position];
    const bool haveManifest = headerHasRow();
    ToDetil(g.key, g.toolTip);
    if (!haveManifest)
        return;
    if (!g.keepsUnderline)
        if (auto* label = findChild<QLabel*>(g.label))
            setUnderline(label, false);
    // The chooser shows the group that ToDetil has just opened.
    const QSignalBlocker b1(ui->Combo1);
    const QSignalBlocker b2(ui->cboKdGrup);
    ui->Combo1->setCurrentIndex(position);
    ui->cboKdGrup->setCurrentIndex(position);
}

void frmManifest::clearUnderline(QWidget* frame)
{
    for (QLabel* label : frame->findChildren<QLabel*>())
        setUnderline(label, false);
}

void frmManifest::groupLabelHover(QLabel* label)
{
    clearUnderline(label->parentWidget());
    setUnderline(label, true);
}

void frmManifest::chooserChosen(int position)
{
    if (position < 0 || position >= ui->cboKdGrup->count())
        return;
    {
        const QSignalBlocker block(ui->cboKdGrup);
        ui->cboKdGrup->setCurrentIndex(position);
    }
    openGroupFromChooser();
}

void frmManifest::openGroupFromChooser()
{
    ui->txtnopos->clear();
    ClrTxtDetilD();
    ui->picDetil->show();
    OpenDetil(currentGroup());
}

void frmManifest::transportChanged(const QString& t)
{
    bool air;
    if (t == QLatin1String("1 - Vessel"))
        air = false;
    else if (t == QLatin1String("2 - Air Craft"))
        air = true;
    else
        return;
    ui->Label7->setText(air ? QStringLiteral("Carrier Name") : QStringLiteral("Nama Kapal"));
    ui->Label8->setText(air ? QStringLiteral("No. Penerbangan") : QStringLiteral("No. Voyage"));
    ui->Label33->setVisible(!air);
    ui->txtKade->setVisible(!air);
    ui->lblKade->setVisible(!air);
    ui->Label47->setText(air ? QStringLiteral("No./Tgl. AWB") : QStringLiteral("No./Tgl. BL"));
    ui->fraMaster->setTitle(air ? QStringLiteral("Informasi Master AWB") : QStringLiteral("Informasi Master BL"));
    ui->lblMasBl->setText(air ? QStringLiteral("No./Tgl. Master AWB") : QStringLiteral("No./Tgl. Master BL"));
}

void frmManifest::partialChanged(bool set, bool moveValues)
{
    ui->fraPartial->setVisible(set);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtJmlKemas), static_cast<QWidget*>(ui->txtJnKemas),
                       static_cast<QWidget*>(ui->lblJnKemas), static_cast<QWidget*>(ui->txtJmlCont),
                       static_cast<QWidget*>(ui->lblEditCont), static_cast<QWidget*>(ui->Label42),
                       static_cast<QWidget*>(ui->Label43)})
        w->setVisible(!set);
    const int weightTop = px(set ? 570 : 900);
    const int volumeTop = px(set ? 900 : 1230);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtBruto), static_cast<QWidget*>(ui->Label44),
                       static_cast<QWidget*>(ui->Label31)})
        w->move(w->x(), weightTop);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVolume), static_cast<QWidget*>(ui->Label45),
                       static_cast<QWidget*>(ui->Label32)})
        w->move(w->x(), volumeTop);
    ui->Label44->setText(set ? QStringLiteral("Bruto Total :") : QStringLiteral("Bruto :"));
    ui->Label45->setText(set ? QStringLiteral("Volume Total :") : QStringLiteral("Volume :"));
    if (!moveValues)
        return;
    if (set) {
        if (!ui->txtJmlKemas->text().trimmed().isEmpty()) {
            ui->txtPartialTot->setText(ui->txtJmlKemas->text());
            ui->txtPJnsKemas->setText(ui->txtJnKemas->text());
        }
        ui->txtPartialCTot->setText(ui->txtJmlCont->text());
        ui->txtJmlKemas->clear();
        ui->txtJnKemas->clear();
        ui->txtJmlCont->clear();
        setUnderline(ui->Label65, true);
    } else {
        if (!ui->txtPartialTot->text().isEmpty()) {
            ui->txtJmlKemas->setText(ui->txtPartialTot->text());
            ui->txtJnKemas->setText(ui->txtPJnsKemas->text());
        }
        ui->txtJmlCont->setText(ui->txtPartialCTot->text());
        for (QLineEdit* box : {ui->txtPartialG, ui->txtPartialC, ui->txtPartialCTot, ui->txtPartialTot, ui->txtPJnsKemas})
            box->clear();
    }
}

// ---- Side buttons -------------------------------------------------------

void frmManifest::showSummary()
{
    if (!headerHasRow()) {
        exclaim(QStringLiteral("Tidak ada data !"), AppTitle());
        return;
    }
    frmList list(this);
    list.key_tx = true;
    list.lstData()->clear();
    list.lstData()->addItems(ManifestSummary::lines(m_mode.tables.tblHeader, m_header->record()));
    list.cmdCancel()->hide();
    list.cmdOK()->move(px(4050), list.cmdOK()->y());
    list.ShowModal();
}

void frmManifest::showNotes()
{
    try {
        const QVariant car = headerValue(QStringLiteral("car"));
        if (!headerHasRow())
            throw KavError(3021, QStringLiteral("Either BOF or EOF is True"), QStringLiteral("frmManifest"));
        if (car.isNull()) {
            info(QStringLiteral("Buat manifest terlebih dahulu !"));
            return;
        }
        frmManifest_memo memo(ManifestNotes::headerTableFor(windowTitle()), this);
        memo.car_memo = car.toString().trimmed();
        memo.Load();
        memo.ShowModal();
    } catch (const KavError&) {
        info(QStringLiteral("E r r o r ! "), AppTitle());
    }
}

void frmManifest::printManifest()
{
    if (windowTitle() != QLatin1String("Inward Manifest - Header") || !headerHasRow())
        return;
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(QStringLiteral("FrmManifesCetak")))
        return;
    SetBusyCursor(true, this);
    registry.setWindowMember(QStringLiteral("FrmManifesCetak"), "car_ctk", headerValue(QStringLiteral("car")));
    MainState::instance().strPJnManf = QStringLiteral("IN");
    registry.show(QStringLiteral("FrmManifesCetak"), false);
    SetBusyCursor(false, this);
}

void frmManifest::showHsWindow()
{
    if (QAction* b = editButton(1); b && !b->isEnabled())
        return;
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        info(QStringLiteral("No Detil "));
        return;
    }
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(QStringLiteral("frmman_hs_cld")))
        return;
    erorhs = 0;
    QWidget* hs = registry.load(QStringLiteral("frmman_hs_cld"));
    if (!hs)
        return;
    if (auto* label = hs->findChild<QLabel*>(QStringLiteral("lbl_hs")))
        label->setText(m_detail->text(QStringLiteral("car")).trimmed());
    if (erorhs)
        hs->close();
    else
        registry.showLoaded(hs);
}

void frmManifest::showDocuments()
{
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        info(QStringLiteral("Isikan data detil dahulu"));
        return;
    }
    if (WindowRegistry::instance().isRegistered(QStringLiteral("frmDok")))
        WindowRegistry::instance().show(QStringLiteral("frmDok"), false);
}

void frmManifest::checkClicked()
{
    SetBusyCursor(true, this);
    const QString word = ui->txtsts->text().toUpper();
    switch (ManifestCheckButton::actionFor(word)) {
    case ManifestCheckButton::Action::PrintResponse:
        PrintManifestResponse();
        break;
    case ManifestCheckButton::Action::ResendQuestion:
        if (MsgBox(ManifestCheckButton::resendQuestion(word), MsgBoxFlag::YesNo, MsgTitle()) != MsgBoxResult::Yes)
            break;
        if (blnAdd || blnEdit) {
            exclaim(ManifestCheckButton::editRefusal());
            break;
        }
        CekmanHeader();
        try {
            const QString car = text(headerValue(QStringLiteral("car")));
            ManifestCheckButton::resetForResend(car);
            if (m_watch)
                m_watch->announce({car});
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        break;
    case ManifestCheckButton::Action::Check:
        if (blnAdd || blnEdit)
            exclaim(ManifestCheckButton::editRefusal());
        else
            CekmanHeader();
        break;
    case ManifestCheckButton::Action::None:
        break;
    }
    SetBusyCursor(false, this);
}

void frmManifest::PrintManifestResponse()
{
    ManifestResponseShow::PrintManifestResponse(text(headerValue(QStringLiteral("car"))));
}

// ---- Pos rows -------------------------------------------------------------

ManifestPosKey frmManifest::shownPosKey() const
{
    if (!m_detail || m_detail->BOF() || m_detail->EOF_())
        return {};
    return {text(headerValue(QStringLiteral("car"))), m_detail->text(QStringLiteral("kdgrup")),
            m_detail->text(QStringLiteral("nopos")), m_detail->text(QStringLiteral("subpos")),
            m_detail->text(QStringLiteral("subsubpos"))};
}

void frmManifest::rereadHeader()
{
    if (!m_header || !headerHasRow())
        return;
    const QString car = text(headerValue(QStringLiteral("car")));
    try {
        m_header->Requery();
        m_header->FindValue(QStringLiteral("car"), car, true);
    } catch (const KavError&) {
    }
}

void frmManifest::showGroupRow(const ManifestPosKey& key, int fallbackPosition)
{
    OpenDetil(currentGroup());
    if (!m_detail || m_detail->isEmpty())
        return;
    // The row is found by its keys, without reading the rows before it.
    bool found = false;
    if (!key.nopos.isEmpty()) {
        try {
            ManifestPosKey k = key;
            k.car = text(headerValue(QStringLiteral("car")));
            k.kdgrup = currentGroup();
            const ManifestQuery q = ManifestRows::groupRowOfKey(m_mode.tables, k);
            QSqlQuery row = Database::exec(q.sql, q.binds);
            found = row.next() && m_detail->FindValue(QStringLiteral("rid"), row.value(0), true);
        } catch (const KavError&) {
        }
    }
    if (!found) {
        if (fallbackPosition < 0) {
            m_detail->MoveFirst();
            m_detail->MovePrevious();
        } else {
            m_detail->setAbsolutePosition(std::min(fallbackPosition, m_detail->RecordCount() - 1));
        }
    }
    ShowFieldsDetilD();
}

bool frmManifest::SaveformDetil()
{
    if (ui->picDetil->isHidden())
        return false;
    return SavePos();
}

bool frmManifest::SavePos()
{
    if (!headerHasRow())
        return false;
    PosEntry e;
    e.mothervessel = ui->txt_moher_vsl->text();
    e.nobl = ui->txtNoBL->text();
    e.tgbl = ui->txt_tgBl->text();
    // The document boxes are emptied whenever a pos is shown; a pos read
    // from the table keeps its origin document from the hidden boxes, so a
    // change of the B/L does not wipe it.
    e.nodokasal = ui->txtDokNo->text().trimmed().isEmpty() ? ui->txtNoDokAsal->text() : ui->txtDokNo->text();
    e.tgdokasal = ui->txtDokTg->text().trimmed().isEmpty() ? ui->txtTglDokAsal->text() : ui->txtDokTg->text();
    e.dpelmuat = ui->txtdPelMuat->text();
    e.kpbcbkr = ui->txtKpbcBkr->text();
    e.kpbcmuat = ui->txtKpbcMuat->text();
    e.dpelbkr = ui->txtdPelBkr->text();
    e.nmshipper = ui->txtNmShipper->text();
    e.alshipper = ui->txtAlShipper->text();
    e.nmconsg = ui->txtNmConsg->text();
    e.alconsg = ui->txtAlConsg->text();
    e.nmnotify = ui->txtNmNotify->text();
    e.alnotify = ui->txtAlNotify->text();
    e.urbrg = ui->txtUrBrg_mm->toPlainText();
    e.merkkemas = ui->txtMerkKemas->toPlainText();
    e.console = ui->chkConsole->isChecked();
    e.partial = ui->chkExcept->isChecked();
    e.partialG = ui->txtPartialG->text();
    e.partialC = ui->txtPartialC->text();
    e.pjnskemas = ui->txtPJnsKemas->text();
    e.partialTot = ui->txtPartialTot->text();
    e.partialCTot = ui->txtPartialCTot->text();
    e.mjmlcont = ui->txtMJmlCont->text();
    e.mjmlkemas = ui->txtMJmlKemas->text();
    e.mjnskemas = ui->txtMJnsKemas->text();
    e.mnobl = ui->txtNoMasBl->text();
    e.mtgbl = ui->txttgMasBl->text();
    e.jmlkemas = ui->txtJmlKemas->text();
    e.jmlcont = ui->txtJmlCont->text();
    e.jnkemas = ui->txtJnKemas->text();
    e.bruto = ui->txtBruto->text();
    e.volume = ui->txtVolume->text();

    ManifestPos::SaveRequest r;
    r.direction = m_mode.direction;
    r.adding = blnAdd;
    r.today = QDate::currentDate();
    if (blnAdd) {
        r.key = {text(headerValue(QStringLiteral("car"))), currentGroup(), ui->txtnopos->text().trimmed(),
                 ui->txtsubpos->text().trimmed(), ui->txtsubsubpos->text().trimmed()};
    } else {
        r.key = shownPosKey();
        if (r.key.nopos.isEmpty()) {
            info(QStringLiteral("Tidak ada data Pos Manifest"), AppTitle());
            return false;
        }
    }
    r.columns = ManifestPos::columns(e, m_mode.direction, r.today);
    try {
        r.user = ReadSetting(17);
    } catch (const KavError&) {
    }
    try {
        const QString refusal = ManifestPos::SavePos(r);
        if (!refusal.isEmpty()) {
            exclaim(refusal);
            return false;
        }
    } catch (const KavError& e) {
        // Nothing was written; the page keeps what was typed.
        ShowErrorMessage(e);
        return false;
    }
    blnSaveBatal = false;
    if (m_watch)
        m_watch->announce({r.key.car});
    // The dates are shown as they were stored.
    ui->txt_tgBl->setText(r.columns.value(QStringLiteral("tgbl")).toString());
    rereadHeader();
    showGroupRow(r.key, 0);
    return true;
}

void frmManifest::GetNextNoPos()
{
    ui->txtnopos->clear();
    if (!headerHasRow())
        return;
    try {
        const ManifestPos::NextNumber next =
            ManifestPos::GetNextNoPos(m_mode.tables, text(headerValue(QStringLiteral("car"))), currentGroup());
        if (!next.refusal.isEmpty())
            exclaim(next.refusal);
        ui->txtnopos->setText(next.number);
    } catch (const KavError& e) {
        // No number is proposed; the save refuses a pos without one.
        ShowErrorMessage(e);
    }
}

void frmManifest::DelPos()
{
    const ManifestPosKey key = shownPosKey();
    if (key.nopos.isEmpty() && key.car.isEmpty())
        return;
    const int position = m_detail->AbsolutePosition();
    const ManifestPos::DeleteResult result = ManifestPos::DelPos(m_mode.tables, key);
    if (m_watch && result == ManifestPos::DeleteResult::Deleted)
        m_watch->announce({key.car});
    rereadHeader();
    if (result == ManifestPos::DeleteResult::Deleted) {
        // The toolbar moves on to the next row: the one now in the deleted
        // row's place.
        showGroupRow({}, position - 1);
        if (m_detail && m_detail->RecordCount() == 0)
            ui->txtnopos->clear();
        return;
    }
    // Kept (answered or queued since it was shown, or already gone): the
    // toolbar's move must come back to the same row.
    info(QStringLiteral("Data Tidak Bisa Dihapus"));
    showGroupRow(key, -1);
    if (m_detail && !m_detail->BOF() && !m_detail->EOF_())
        m_detail->MovePrevious();
}

void frmManifest::SumHeaderTotals()
{
    if (!headerHasRow())
        return;
    try {
        const HeaderTotalsValues v =
            HeaderTotals::SumHeaderTotals(m_mode.tables, text(headerValue(QStringLiteral("car"))));
        if (v.posRows == 0)
            ui->txtnopos->clear();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    rereadHeader();
}

void frmManifest::openContainerWindow()
{
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        MsgBox(QStringLiteral("Tidak ada data Pos Manifest"), MsgBoxFlag::OKOnly, AppTitle());
        return;
    }
    SetBusyCursor(true, this);
    ContainerWindowContext ctx;
    ctx.tables = m_mode.tables;
    ctx.pos = shownPosKey();
    ctx.kdmoang = text(headerValue(QStringLiteral("kdmoang")));
    ctx.historyOnChange = m_mode.manForm != QLatin1String("OutWardManifest");
    ctx.emptyContainerGroup = ui->Combo1->currentText() == QLatin1String("Kontainer Kosong");
    QPointer<frmManifest> self(this);
    ctx.limitText = [self]() {
        if (!self)
            return QString();
        return self->ui->chkExcept->isChecked() ? self->ui->txtPartialCTot->text() : self->ui->txtJmlCont->text();
    };
    ctx.countChanged = [self](qint64 count) {
        if (!self)
            return;
        self->ui->lblJmlCont->setText(QString::number(count));
        self->rereadHeader();
    };
    ctx.entryWindow = this;
    auto* w = new frmContainerV(std::move(ctx));
    w->setAttribute(Qt::WA_DeleteOnClose);
    AdoptChildForm(w);
    PlaceChildForm(w);
    ShowAndActivate(w);
    SetBusyCursor(false, this);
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
        const QString rkspCar = list.Keynya.left(26);
        if (rkspCar.trimmed().isEmpty())
            return;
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
                                                             MainState::instance().var_mKdagen.trimmed(),
                                                             QDate::currentDate());
        if (made.car.isEmpty()) {
            exclaim(made.refusal);
            return;
        }
        auto headers = std::make_unique<Recordset>(
            Database::main(), QStringLiteral("SELECT * FROM %1 ORDER BY car").arg(m_mode.tables.tblHeader), QVariantList{});
        headers->setTable(m_mode.tables.tblHeader, ManifestRows::headerKey());
        m_header = std::move(headers);
        m_top = m_header.get();
        m_header->FindValue(QStringLiteral("car"), made.car);
        if (m_watch)
            m_watch->announce({made.car});
        ShowFields();
        blnAdd = false;
    } catch (const KavError& e) {
        // Nothing was written: the counter and the header go together.
        ShowErrorMessage(e);
    }
}

void frmManifest::DelManifest()
{
    if (IndexMan != 0) {
        DelPos();
        return;
    }
    if (!headerHasRow())
        return;
    const QString car = text(headerValue(QStringLiteral("car")));
    // A failure reaches the toolbar, which reports it; nothing is deleted then.
    const ManifestDelete::Result result = ManifestDelete::deleteManifest(m_mode.tables, car);
    const ManifestQuery headers = ManifestRows::headers(m_mode.tables);
    auto rows = std::make_unique<Recordset>(Database::main(), headers.sql, headers.binds);
    rows->setTable(m_mode.tables.tblHeader, ManifestRows::headerKey());
    m_header = std::move(rows);
    m_top = m_header.get();
    if (result == ManifestDelete::Result::Refused) {
        // Queued or answered since it was shown: it stays, and so does the page.
        m_header->FindValue(QStringLiteral("car"), car);
        m_header->MovePrevious();
        info(QStringLiteral("Data Tidak Bisa Dihapus"));
        return;
    }
    m_header->MoveLast();
}
void frmManifest::PecahPos() { RunPecahPos(this); }
void frmManifest::TombolPecahPos() {}
void frmManifest::CekmanDetil() { RunRowCheck(this, false); }
void frmManifest::CekmanRekap() { RunRowCheck(this, true); }

// ---- Window events --------------------------------------------------------

void frmManifest::refreshOnActivation()
{
    if (blnAdd || blnEdit)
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
        if (IndexMan != 0)
            reread(m_detail.get());
    } catch (const KavError&) {
        return;
    }
    if (IndexMan != 0)
        ShowFieldsDetilD();
    else
        ShowFieldsHeader();
}

bool frmManifest::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_unloaded) {
        EditMode::instance().activated(this);
        ui->cmd_gate->setVisible(ReadConfigFlag(0));
        refreshOnActivation();
    }
    return QWidget::event(e);
}

bool frmManifest::eventFilter(QObject* watched, QEvent* e)
{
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
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (auto* w = qobject_cast<QWidget*>(watched))
            ReferenceLookup(w, this);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frmManifest::closeEvent(QCloseEvent* e)
{
    if (QAction* b = editButton(1); b && !b->isEnabled()) {
        info(QStringLiteral("Status Dokumen sedang dalam Editing ! "));
        e->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        m_detail.reset();
        m_top = nullptr;
        EditMode::instance().setButton1(QStringLiteral("Baru"), QStringLiteral("Tambah data"), QStringLiteral("New"));
        EditMode::instance().ShowBands(false);
    }
    QWidget::closeEvent(e);
}
