#include "manifest/message/frmstatusdokumen.h"
#include "ui_frmstatusdokumen.h"

#include "manifest/message/cancelbutton.h"

#include <QApplication>
#include <QListView>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/windows/frma_bar.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/message/manifestqueue.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"
#include "common/dialogs/workguard.h"
#include "arrival/lists/listchoice.h"

FrmStatusDokumen::FrmStatusDokumen(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FrmStatusDokumen>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    // The first cell is the line; the others keep the row's own columns,
    // so the cancel never reads a reference back from the line's text.
    m_model->setColumns({{QString(), {}}}, [](const QSqlRecord& r) {
        auto cell = [&r](const char* column) {
            const QVariant v = r.value(QLatin1String(column));
            return v.isNull() ? QString() : v.toString();
        };
        const ManifestResponseCancel::StatusRow row{cell("snrf"),     cell("car"),       cell("kodekirim"),
                                                    cell("jndokumen"), cell("kdkpbc"),    cell("tgproses"),
                                                    cell("jamproses"), cell("status"),    cell("uraian")};
        return QStringList{ManifestResponseCancel::Line(row), row.snrf,     row.car,       row.kodekirim, row.jndokumen,
                           row.kdkpbc,                       row.tgproses, row.jamproses, row.status,    row.uraian};
    }, QStringLiteral("rid"));
    ui->ListStatusDokumen->setModel(m_model);
    ui->ListStatusDokumen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui->cmdbataledi, &QPushButton::clicked, this, &FrmStatusDokumen::CancelByButton);
    connect(ui->cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    // "&Tutup" is the window's cancel button: Escape closes the window.
    InstallCancelButton(this, ui->cmdtutup);
    PassFocusToList(ui->Text1, ui->ListStatusDokumen);
    connect(ui->ListStatusDokumen, &QListView::doubleClicked, this, [this] {
        if (m_cancelMode)
            CancelSelectedMessage();
    });

    PlaceChildForm(this);
    ui->Text1->setText(
        QStringLiteral(" Document        No    Document Date KPBC   Snrf          Date Time Proses     Status"));
}

void FrmStatusDokumen::open(Job job)
{
    if (m_opened)
        return;
    m_opened = true;
    m_cancelMode = job == Job::Unqueue;
    ui->cmdbataledi->setVisible(m_cancelMode);
    ui->Image1->setVisible(m_cancelMode);
    ui->Image2->setVisible(!m_cancelMode);
    ui->lbl_jdl->setText(m_cancelMode ? QStringLiteral("Batal Manifes Document")
                                      : QStringLiteral("Manifes Document Status"));
    LoadStatusList();
}

FrmStatusDokumen::~FrmStatusDokumen() = default;

ListStatement FrmStatusDokumen::Statement(bool cancelMode) { return ManifestQueries::statusRows(cancelMode); }

void FrmStatusDokumen::LoadStatusList()
{
    try {
        const ListStatement st = Statement(m_cancelMode);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
        if (m_model->rowCount() > 0)
            return;
        // The message tells of no status at all, not of no queued one.
        if (m_cancelMode) {
            if (ManifestQueries::listHasRows(Statement(false)))
                return;
        }
        MsgBox(QStringLiteral("Data status komunikasi tidak ada"), MsgBoxFlag::Information, MsgTitle());
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
}

std::optional<ManifestResponseCancel::StatusRow> FrmStatusDokumen::selectedRow() const
{
    const QModelIndex current = ui->ListStatusDokumen->currentIndex();
    if (!current.isValid() || current.row() >= m_model->rowCount()
        || !ui->ListStatusDokumen->selectionModel()->isSelected(current))
        return std::nullopt;
    const QStringList c = m_model->rowTexts(current.row());
    return ManifestResponseCancel::StatusRow{c.value(1), c.value(2), c.value(3), c.value(4), c.value(5),
                                             c.value(6), c.value(7), c.value(8), c.value(9)};
}

void FrmStatusDokumen::CancelByButton()
{
    if (!selectedRow())
        return;
    if (MsgBox(QStringLiteral("Cancel Manifes Document?"),
               MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Question, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    // The please-wait window shows while the cancel runs; the cancel closes
    // it before the translator starts, and a refused cancel here.
    frmA_bar::instance(WindowRegistry::instance().mainWindow())->show();
    hide();
    CancelSelectedMessage();
    closeProgress();
    show();
}

void FrmStatusDokumen::closeProgress()
{
    if (frmA_bar* bar = frmA_bar::openInstance())
        bar->max_br();
}

void FrmStatusDokumen::CancelSelectedMessage()
{
    const std::optional<ManifestResponseCancel::StatusRow> row = selectedRow();
    if (!row)
        return;
    const ManifestResponseCancel::StatusRow copy = *row;
    // The line's own row: another row of the manifest under the same
    // reference (another installation's message) is not this line.
    const QString rowId = m_model->key(ui->ListStatusDokumen->currentIndex().row());
    ManifestQueue::Outcome cancelled;
    {
        const WorkGuard work(QStringLiteral("Pembatalan"));
        if (!work)
            return;
        cancelled = ManifestQueue::CancelManifest(copy.snrf, copy.car, copy.jndokumen, &FrmStatusDokumen::closeProgress,
                                                  rowId.isEmpty() ? QVariant() : QVariant(rowId.toLongLong()));
        // The please-wait window is gone before the result is told.
        closeProgress();
    }
    ShowNotices(cancelled.notices);
    if (cancelled.done) {
        LoadStatusList();
        return;
    }
    // Refused: the line was sent, answered or cancelled meanwhile (by another
    // copy of the program too). The list shows what is queued now; the line
    // chosen stays chosen only while it is still listed.
    ListChoice::rereadKeeping(ui->ListStatusDokumen, m_model);
}
