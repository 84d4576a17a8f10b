#include "manifest/lists/frmlistmanifdtl.h"
#include "ui_frmlistmanifdtl.h"

#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/listcolumnfit.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/sessioncarryover.h"
#include "common/data/recordset.h"
#include "common/data/sqllistmodel.h"
#include "manifest/lists/manifestbrowsetarget.h"
#include "manifest/lists/manifestlistprint.h"
#include "manifest/lists/manifestposlist.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCloseEvent>
#include <QHeaderView>

namespace {
// The sort direction of the last opening of the list, for the next one.
bool& lastSortAscending()
{
    static bool ascending = false;
    return ascending;
}
}

frmListmanifDtl::frmListmanifDtl(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmListmanifDtl>()), m_model(new SqlListModel(this)),
      m_finder(nullptr, nullptr, nullptr, nullptr, {})
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_model->setColumns(ManifestPosList::columns(), &ManifestPosList::cells, QStringLiteral("rid"));
    ui->lst_dtl->setModel(m_model);
    m_finder = ArrivalListFinder(ui->lst_dtl, m_model, ui->txt_cari, ui->cmd_cari, &ManifestPosList::findCondition);
    m_finder.setMissCaption(QStringLiteral("Cari"));
    srt_od = lastSortAscending();
    m_finder.setDescendingNext(srt_od);
    m_find[0] = ui->txt_find_0;
    m_find[1] = ui->txt_find_1;
    m_find[2] = ui->txt_find_2;
    m_find[3] = ui->txt_find_3;
    m_find[4] = ui->txt_find_4;
    for (QLineEdit* box : m_find)
        InstallUpperCase(box);
    ui->lst_dtl->header()->setSectionsClickable(true);
    ui->lst_dtl->header()->setSortIndicatorShown(false);
    // Every row is one line of text: the view lays out thousands of rows
    // without measuring each.
    ui->lst_dtl->setUniformRowHeights(true);
    for (int i = 0; i < 13; ++i)
        ui->lst_dtl->setColumnWidth(i, i == 4 ? 130 : 65);
    // The longest pos keys, group, B/L number (30), B/L date, port and
    // office codes, weight, volume and container count.
    const QString x = QStringLiteral("X");
    FitListColumns(ui->lst_dtl, {QStringLiteral("0000"), QStringLiteral("00"), QStringLiteral("00"), x.repeated(3),
                                 x.repeated(30), QStringLiteral("00/00/0000"), x.repeated(5), x.repeated(5),
                                 x.repeated(6), x.repeated(6), QStringLiteral("00000000.0000"),
                                 QStringLiteral("00000000.0000"), QStringLiteral("00000")});

    connect(ui->cboKdGrup, &QComboBox::activated, this, [this] { GroupChosen(); });
    connect(ui->cmd_fil, &QPushButton::clicked, this, &frmListmanifDtl::Filter);
    connect(ui->Command2, &QPushButton::clicked, this, &frmListmanifDtl::Refresh);
    connect(ui->cmd_cari, &QPushButton::clicked, this, [this] { m_finder.find(); });
    connect(ui->cmdClear, &QPushButton::clicked, this, [this] {
        ui->txt_cari->clear();
        ui->cmd_cari->setText(QStringLiteral("Cari"));
    });
    connect(ui->lst_dtl->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_finder.sortBy(column);
        srt_od = m_finder.descendingNext();
        lastSortAscending() = srt_od;
    });
    connect(ui->cmd_pos, &QPushButton::clicked, this, &frmListmanifDtl::Lihat);
    connect(ui->cmd_print, &QPushButton::clicked, this, &frmListmanifDtl::Cetak);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

frmListmanifDtl::~frmListmanifDtl() = default;

QWidget* frmListmanifDtl::browseList() const
{
    return WindowRegistry::instance().window(WindowNames::frmListmanif);
}

void frmListmanifDtl::showEvent(QShowEvent* event)
{
    if (!m_loaded)
        load();
    QWidget::showEvent(event);
}

void frmListmanifDtl::load()
{
    m_loaded = true;
    m_opener = browseList();
    if (QWidget* browse = m_opener) {
        if (auto* manifests = qobject_cast<frmListmanif*>(browse); manifests && set_trans.isEmpty())
            set_trans = manifests->set_trans;
        browse->setEnabled(false);
        browse->hide();
    }
    PlaceChildForm(this);
    ui->lbl_car->setText(to_detil);
    FillPosList(ManifestPosList::full(inward(), to_detil));
    ui->cboKdGrup->clear();
    ui->cboKdGrup->addItems(ManifestPosList::groups(inward()));
    ui->cboKdGrup->setCurrentIndex(0);
}

void frmListmanifDtl::FillPosList(const ListStatement& statement)
{
    m_statement = statement;
    try {
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), statement);
        if (m_model->rowCount() > 0)
            ui->lst_dtl->setCurrentIndex(m_model->index(0, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmListmanifDtl::GroupChosen()
{
    // The print follows the list as shown: a group chosen lists that whole
    // group, and the conditions of an earlier "Filter" (its group among
    // them) no longer narrow it. Else a row of the group chosen printed an
    // empty report.
    sqlst = {};
    FillPosList(ManifestPosList::group(inward(), to_detil, ui->cboKdGrup->currentText()));
}

void frmListmanifDtl::Filter()
{
    ManifestPosFilter f;
    f.nobl = m_find[0]->text();
    f.dpelmuat = m_find[1]->text();
    f.dpelbkr = m_find[2]->text();
    f.kpbcmuat = m_find[3]->text();
    f.kpbcbkr = m_find[4]->text();
    f.pos1 = ui->txt_pos1->text();
    f.pos2 = ui->txt_pos2->text();
    f.group = ui->cboKdGrup->currentText();
    sqlst = ManifestPosList::conditions(f);
    FillPosList(ManifestPosList::filtered(inward(), to_detil, sqlst));
}

void frmListmanifDtl::Refresh()
{
    for (QLineEdit* box : m_find)
        box->clear();
    // The list shows every pos again; the print prints the row's whole group.
    sqlst = {};
    FillPosList(ManifestPosList::refreshed(inward(), to_detil));
}

int frmListmanifDtl::selectedRow() const
{
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndex current = ui->lst_dtl->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void frmListmanifDtl::Lihat()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The pos as the row shows it: its key, its B/L and its row.
    const ManifestPosKey pos{to_detil, m_model->text(row, 3), ManifestPosList::posOf(m_model->text(row, 0)),
                             m_model->text(row, 1), m_model->text(row, 2)};
    const QString nobl = m_model->text(row, 4);
    const QString rowId = m_model->key(row);
    WindowRegistry& registry = WindowRegistry::instance();
    // A manifest being entered keeps its page: the choice is refused, the
    // entry window comes forward and the lists stay as they are.
    if (QWidget* open = registry.window(WindowNames::frmManifest); RefuseHandOverWhileTyping(open, HoldsTypedInput(open)))
        return;
    // The entry window opens in the list's direction.
    const ManifestEntryMode mode = inward() ? ManifestEntryMode::Inward : ManifestEntryMode::Outward;
    if (QWidget* entry = registry.load(WindowNames::frmManifest, QVariant::fromValue(mode))) {
        if (!entry->isVisible())
            registry.showLoaded(entry);
        // The manifest listed here, by its stored car, and the pos the row
        // shows; a choice the window cannot show is told there and the
        // lists stay.
        if (ManifestBrowseTarget* target = ManifestBrowseTarget::of(entry);
            target && !target->showChosenPos(inward(), pos, nobl, rowId.isEmpty() ? QVariant() : QVariant(rowId.toLongLong())))
            return;
    }
    m_toEntry = true;
    close();
    if (auto* manifests = qobject_cast<frmListmanif*>(m_opener.data()))
        manifests->cmdKeluar_Click();
}

void frmListmanifDtl::Cetak()
{
    const int row = selectedRow();
    if (row < 0) {
        MsgBox(QStringLiteral("Data Detail Tidak Ada...!"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    ManifestListPrint request;
    request.blnCetakPos = true;
    request.strCetakSql = sqlst;
    request.car = to_detil;
    request.inward = inward();
    request.group = m_model->text(row, 3);
    ManifestListPrint::run(request);
}

void frmListmanifDtl::closeEvent(QCloseEvent* event)
{
    if (!m_toEntry)
        if (QWidget* browse = m_opener) {
            browse->show();
            GiveBackOpener(browse, this);
        }
    m_model->clear();
    QWidget::closeEvent(event);
}
