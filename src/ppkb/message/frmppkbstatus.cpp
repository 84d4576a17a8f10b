/*
 * Fills a table with PPKB documents through a SqlListModel and keeps it current while the window
 * is open. The constructor gives the model its columns first, then FillStatusList gives it the
 * statement to read and puts the clerk on the first row. Later document notices go through
 * RereadStatusList instead, so that they do not move the clerk back to the top.
 */
#include "ppkb/message/frmppkbstatus.h"
#include "arrival/lists/listchoice.h"
#include "ui_frmppkbstatus.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "ppkb/message/ppkbqueue.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "ppkb/entry/ppkblook.h"

#include <QHeaderView>
#include <QKeyEvent>

frmPPKBStatus::frmPPKBStatus(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPPKBStatus>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_model = new SqlListModel(this);
    QList<SqlListModel::Column> columns;
    for (const char* caption : {"No. Aju", "Tanggal Aju", "Jenis Dokumen", "Jenis Gerakan", "Nama Kapal", "No. PPKB",
                                "Eks. No PPKB", "Status"})
        columns.append({QLatin1String(caption), {}});
    m_model->setColumns(columns, &PpkbMessageList::AllCells, QStringLiteral("noaju"));
    ui->lvPPKB->setModel(m_model);
    // The widths are in twips, fifteen to a pixel: 1440 gives 96 and 2000 gives 133. A caption
    // that needs more room widens its column. The entries follow the order of the captions above.
    const int twips[] = {1440, 1440, 1440, 1440, 2000, 1440, 1440, 1440};
    for (int i = 0; i < 8; ++i)
        ui->lvPPKB->setColumnWidth(i, qMax(twips[i] / 15, ui->lvPPKB->header()->sectionSizeHint(i)));
    ui->cmdKeluar->setToolTip(QStringLiteral("Keluar"));
    // A light lavender panel and a flat bold "&Tutup", as the other PPKB lists.
    PpkbLook::Fill(this, PpkbLook::Panel());
    PpkbLook::FlatButton(ui->cmdKeluar);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    FillStatusList();
    // A save, queue, cancel or restore elsewhere shows at once; the row
    // the clerk is on stays his.
    connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this, [this](const QString& family) {
        if (family == PpkbQueue::Family() || family == DocumentEvents::all())
            RereadStatusList();
    });
}

void frmPPKBStatus::RereadStatusList()
{
    ListChoice::rereadKeeping(ui->lvPPKB, m_model);
}

frmPPKBStatus::~frmPPKBStatus() = default;

void frmPPKBStatus::keyPressEvent(QKeyEvent* event)
{
    // Repeats of a held Enter are left out, so a key still down from opening this window does not
    // close it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && ui->cmdKeluar->isEnabled()) {
        ui->cmdKeluar->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPPKBStatus::FillStatusList()
{
    try {
        // A failed read is told to the clerk, and the window stays open.
        const ListStatement st = PpkbMessageList::AllStatement();
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
        if (m_model->rowCount() > 0)
            ui->lvPPKB->setCurrentIndex(m_model->index(0, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
