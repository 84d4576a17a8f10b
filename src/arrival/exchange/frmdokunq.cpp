#include "arrival/exchange/frmdokunq.h"
#include "ui_frmdokunq.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "arrival/exchange/arrivalqueue.h"
#include "edi/comm/edilists.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/dialogs/askandrun.h"
#include "arrival/lists/listchoice.h"

frmDokunq::frmDokunq(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmDokunq>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(EdiLists::queuedColumns(), &EdiLists::queuedCells, QStringLiteral("car"));
    ui->lvQueued->setModel(m_model);
    const int widths[] = {52, 64, 86, 134, 66, 52, 84, 70};
    for (int i = 0; i < 8; ++i)
        ui->lvQueued->setColumnWidth(i, widths[i]);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmDokunq::Proses);
    connect(ui->lvQueued, &QTreeView::doubleClicked, this, &frmDokunq::Proses);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    try {
        FillQueuedList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmDokunq::~frmDokunq() = default;

void frmDokunq::FillQueuedList()
{
    const ListStatement st = EdiLists::queuedStatement();
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    // The cancel works on the current row: the first one until the user picks another.
    if (m_model->rowCount() > 0)
        ui->lvQueued->setCurrentIndex(m_model->index(0, 0));
}

void frmDokunq::Proses()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen siap kirim."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    const QModelIndex current = ui->lvQueued->currentIndex();
    // The line as the clerk chose it: its message may have been cancelled or
    // sent, or the document answered, since the list was read; the clerk is
    // then asked to choose again instead of about a message no longer queued.
    const int row = ListChoice::rowAsShown(ui->lvQueued, m_model, current.isValid() ? current.row() : 0);
    if (row < 0)
        return;
    const QString noaju = m_model->text(row, 1);
    const QString tgaju = m_model->text(row, 2);
    const QString snrf = m_model->text(row, 6);
    // The document of the line: another one queued under the same reference
    // (another translator's message) is not the one asked about.
    const QString car = m_model->key(row);
    AskAndRunOnDocument(QStringLiteral("Dokumen"), noaju, tgaju, QStringLiteral(" batal dikirim."), QStringLiteral("Pembatalan"),
                        [&] { return ArrivalQueue::Unq_VESREP(snrf, car); }, [this] { FillQueuedList(); });
}
