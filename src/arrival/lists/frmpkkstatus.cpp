#include "arrival/lists/frmpkkstatus.h"
#include "ui_frmpkkstatus.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/lists/listchoice.h"
#include "arrival/lists/statusdokumenlist.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmPKKStatus::frmPKKStatus(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPKKStatus>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(StatusDokumenList::columns(), &StatusDokumenList::cells, QStringLiteral("car"));
    ui->lvDokStatus->setModel(m_model);
    // The list's own headings are hidden; the labels above it carry them, so
    // each column starts under its label ("No." and "Agenda Date" share one;
    // the agenda number keeps room for its six digits).
    const int listLeft = ui->lvDokStatus->x();
    const int dateStart = ui->lblHead_1->x()
                        + qMax(ui->lblHead_1->fontMetrics().horizontalAdvance(QStringLiteral("No.     ")),
                               ui->lvDokStatus->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    const int starts[] = {listLeft,
                          ui->lblHead_1->x(),
                          dateStart,
                          ui->lblHead_3->x(),
                          ui->lblHead_4->x(),
                          ui->lblHead_5->x(),
                          ui->lblHead_6->x(),
                          ui->lblHead_7->x()};
    for (int i = 0; i < 7; ++i)
        ui->lvDokStatus->setColumnWidth(i, starts[i + 1] - starts[i]);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmPKKStatus::cetak);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : {ui->cmdCetak, ui->cmdKeluar})
        b->setAutoDefault(false);
    PlaceChildForm(this);
    LoadStatusList();
    // A document sent, cancelled, answered, renumbered or deleted elsewhere
    // shows at once, and "&Cetak" acts on the document chosen or on none.
    new ListWatch(this, {DocumentEvents::arrival()}, [this] { ListChoice::rereadKeeping(ui->lvDokStatus, m_model); });
}

frmPKKStatus::~frmPKKStatus() = default;

void frmPKKStatus::LoadStatusList()
{
    try {
        const ListStatement st = StatusDokumenList::statement();
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
        if (m_model->rowCount() > 0)
            ui->lvDokStatus->setCurrentIndex(m_model->index(0, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPKKStatus::cetak()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen RKSP/JKSP."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    if (ListChoice::refuseWithoutChoice(ui->lvDokStatus, m_model))
        return;
    const int row = ListChoice::chosenRow(ui->lvDokStatus, m_model);
    // The row's own document number: one rebuilt from the agent's present
    // identity would miss documents numbered before it changed.
    ArrivalPrint::printStatusSheetForCar(m_model->text(row, 0), m_model->key(row), this);
}
