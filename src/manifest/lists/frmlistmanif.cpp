#include "manifest/lists/frmlistmanif.h"
#include "shell/windownames.h"
#include "ui_frmlistmanif.h"

#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/listcolumnfit.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/shellservices.h"
#include "common/data/documentevents.h"
#include "common/data/sessioncarryover.h"
#include "common/data/recordset.h"
#include "common/data/sqllistmodel.h"
#include "manifest/lists/manifestbrowselist.h"
#include "manifest/lists/manifestbrowsetarget.h"
#include "manifest/lists/manifestlistprint.h"
#include "manifest/lists/manifesttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCloseEvent>
#include <QPointer>
#include <QHeaderView>

namespace {
// The sort direction flag: the next heading click sorts descending when set.
// Kept from one opening of the list to the next, clear when the program starts.
bool& descendingNextSort()
{
    static bool descending = false;
    return descending;
}

const QString kEntry = WindowNames::frmManifest;
const QString kPosList = WindowNames::frmListmanifDtl;
}

frmListmanif::frmListmanif(QWidget* parent) : BrowseListWindow(parent), ui(std::make_unique<Ui::frmListmanif>())
{
    ui->setupUi(this);
    model()->setColumns(ManifestBrowseList::columns(), &ManifestBrowseList::cells, QStringLiteral("car"));
    Layout layout;
    layout.flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A manifest saved, uploaded, queued or answered elsewhere shows at once.
    layout.family = QStringLiteral("manifest");
    layout.findCondition = &ManifestBrowseList::findCondition;
    layout.focusFilterOnLeave = {ui->cbo_sts};
    layout.sortDirection = &descendingNextSort();
    // "Clear" and "&Tutup" do more here: they are wired below.
    setUpList({ui->lvRKSP, ui->txtCari, ui->cmdCari, nullptr, ui->cmd_fil, ui->cmdProses, nullptr}, layout);
    ui->lvRKSP->header()->setSortIndicatorShown(false);
    const int widths[] = {140, 70, 140, 160, 140, 50, 80, 90, 90, 90};
    for (int i = 0; i < 10; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    // The longest agenda, agent code, company name (50), address (70), ship
    // name (40), flag, voyage, BC numbers and status word.
    const QString x = QStringLiteral("X");
    FitListColumns(ui->lvRKSP, {QStringLiteral("00-00-0000 | 000000"), x.repeated(6), x.repeated(50), x.repeated(70),
                                x.repeated(40), x.repeated(2), x.repeated(7), QStringLiteral("000000"),
                                QStringLiteral("000000"), QStringLiteral("COMPLETED")});

    connect(ui->cmd_clear, &QPushButton::clicked, this, &frmListmanif::Clear);
    connect(ui->cmd_detil, &QPushButton::clicked, this, &frmListmanif::Pos);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmListmanif::Cetak);
    connect(ui->cmd_flat, &QPushButton::clicked, this, &frmListmanif::BuatFlat);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &frmListmanif::cmdKeluar_Click);
}

frmListmanif::~frmListmanif() = default;

void frmListmanif::showEvent(QShowEvent* event)
{
    // The members the opener sets come after the window is made: the list
    // is loaded when it is first shown.
    if (!m_loaded)
        load();
    QWidget::showEvent(event);
}

void frmListmanif::load()
{
    m_loaded = true;
    PlaceChildForm(this);
    if (set_child) {
        m_inward = set_trans == QLatin1String("In");
    } else {
        QWidget* entry = WindowRegistry::instance().window(kEntry);
        const ManifestBrowseTarget* target = ManifestBrowseTarget::of(entry);
        m_inward = !target || target->inward();
        set_trans = m_inward ? QStringLiteral("In") : QStringLiteral("Out");
        disableWhileOpen(entry);
        ui->cmd_detil->setVisible(false);
    }
    tbl_detil = m_inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
    m_chosenCar.clear();
    ui->cbo_sts->clear();
    ui->cbo_sts->addItems(ManifestBrowseList::statusWords());
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
    ui->cboKdGrup->clear();
    ui->cboKdGrup->addItems(ManifestBrowseList::groups(m_inward));
    ui->cboKdGrup->setCurrentText(ManifestBrowseList::defaultGroup(m_inward));
    LoadBrowseList();
}

void frmListmanif::LoadBrowseList() { showRows(ManifestBrowseList::full(m_inward)); }

void frmListmanif::Filter()
{
    ManifestBrowseFilter f;
    f.car = ui->txt_find_0->text();
    f.carrksp = ui->txt_find_1->text();
    f.carrier = ui->txt_find_2->text();
    f.vessel = ui->txt_find_3->text();
    f.status = ui->cbo_sts->currentText();
    showRows(ManifestBrowseList::filtered(m_inward, f));
}

void frmListmanif::Clear()
{
    finder().clear();
    for (QLineEdit* box : {ui->txt_find_0, ui->txt_find_1, ui->txt_find_2, ui->txt_find_3})
        box->clear();
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
    LoadBrowseList();
}

void frmListmanif::Lihat()
{
    // The manifest chosen was deleted elsewhere: the clerk chooses again.
    if (refuseWithoutChoice())
        return;
    const QString car = selectedCar();
    if (car.isEmpty())
        return;
    WindowRegistry& registry = WindowRegistry::instance();
    // A manifest being entered keeps its page: the choice is refused, the
    // entry window comes forward and the list stays as it is.
    if (QWidget* open = registry.window(kEntry); RefuseHandOverWhileTyping(open, HoldsTypedInput(open)))
        return;
    m_chosenCar = car;
    // The entry window opens in the list's direction.
    const ManifestEntryMode mode = m_inward ? ManifestEntryMode::Inward : ManifestEntryMode::Outward;
    QWidget* entry = registry.load(kEntry, QVariant::fromValue(mode));
    // The entry window takes the choice enabled, as after the list closed.
    QWidget* const held = keepsDisabled() ? entry : nullptr;
    releaseDisabled();
    if (entry) {
        if (!entry->isVisible())
            registry.showLoaded(entry);
        // A choice the window cannot show is told there; the list stays,
        // and the entry window it was opened from waits for it again.
        if (ManifestBrowseTarget* target = ManifestBrowseTarget::of(entry);
            target && !target->showChosenManifest(m_inward, m_chosenCar)) {
            disableWhileOpen(held);
            return;
        }
    }
    const QPointer<QWidget> shown = entry;
    cmdKeluar_Click();
    // The window that shows the choice comes to the front, not the child
    // window that was active before it.
    if (shown && shown->isVisible())
        ShowAndActivate(shown);
}

void frmListmanif::Pos()
{
    // The row's own car: a key rebuilt from the shown texts and the agent's
    // registration could name another manifest.
    m_chosenCar = selectedCar();
    WindowRegistry& registry = WindowRegistry::instance();
    // A pos list still open lists the manifest it was opened for (a list of
    // the other direction may have opened it): it goes, and the new one
    // lists the manifest chosen here.
    if (!registry.unload(kPosList))
        return;
    auto* list = qobject_cast<frmListmanifDtl*>(registry.load(kPosList));
    if (!list)
        return;
    list->set_trans = set_trans;
    list->to_detil = m_chosenCar;
    registry.showLoaded(list);
}

void frmListmanif::Cetak()
{
    if (refuseWithoutChoice())
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    m_chosenCar = model()->key(row);
    ManifestListPrint request;
    request.car = m_chosenCar;
    request.inward = m_inward;
    request.group = ui->cboKdGrup->currentText().left(3);
    ManifestListPrint::run(request);
}

void frmListmanif::BuatFlat()
{
    const int row = selectedRow();
    if (row < 0) {
        MsgBox(QStringLiteral("Choose Manifest to create flat file!"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    strflat_fl = model()->key(row);
    strflat_sts = model()->text(row, 9);
    // The status as stored now decides, not the word the list showed: before
    // the file dialog, after it, and as the file is read.
    const auto tell = [](const QString& refusal) {
        if (refusal == QLatin1String("Status Masih EDIT . "))
            MsgBox(refusal, MsgBoxFlag::OKOnly, MsgTitle());
        else
            MsgBox(refusal, MsgBoxFlag::Information, MsgTitle());
    };
    const auto refused = [this, &tell] {
        QString refusal;
        try {
            refusal = ManifestBrowseList::flatRefusal(m_inward, strflat_fl);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            return true;
        }
        if (!refusal.isEmpty())
            tell(refusal);
        return !refusal.isEmpty();
    };
    if (refused())
        return;
    // A manifest whose entry (or a window over one of its pos) holds typed
    // input would be written without it: the clerk saves or cancels there
    // first.
    if (RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), strflat_fl))
        return;
    const QString name = AskSaveFile(
        QStringLiteral(".: Create Flat Manifest with Agenda No = ") + strflat_fl.right(6) + u' ', ProgramFolder::path(),
        QString());
    if (name.isEmpty() || refused())
        return;
    // The dialog asked about the chosen name, not the file written: one
    // already there (a manifest received for upload, say) goes only when the
    // clerk agrees.
    if (!ConfirmReplaceFile(ManifestTextFile::PathFor(name)))
        return;
    // The status is read once more after that answer (the manifest may have
    // gone back to EDIT while the question was open), in one snapshot with
    // every row the file is made of: a pos another copy of the program
    // changes meanwhile, taking the manifest back to EDIT, is either seen by
    // the check or left out of the file, never written unchecked.
    QString refusal;
    QString path;
    try {
        const Transaction reading(Transaction::ReadOnly);
        refusal = ManifestBrowseList::flatRefusal(m_inward, strflat_fl);
        if (refusal.isEmpty())
            path = ManifestTextFile::WriteManifestTextFile(strflat_fl, m_inward, name);
    } catch (const KavError& e) {
        // A value that does not fit names the manifest, the pos and the
        // field; nothing was written.
        MsgBox(e.description(), MsgBoxFlag::Exclamation);
        return;
    }
    if (!refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    MsgBox(QStringLiteral("File Create : ") + path, MsgBoxFlag::Information, MsgTitle());
}

void frmListmanif::cmdKeluar_Click()
{
    model()->clear();
    close();
}

void frmListmanif::closeEvent(QCloseEvent* event)
{
    set_child = false;
    BrowseListWindow::closeEvent(event);
}
