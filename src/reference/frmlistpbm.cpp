/*
 * Runs a searchable company list and returns one column of the chosen row. GetMyPBM empties the
 * choice and the search box, loads the list through PbmRules and opens the dialog; Pilih copies
 * column m_column into myKode, and Tutup empties it. The protected constructor sets that column,
 * so a subclass can reuse the whole dialog and return another value.
 */
#include "reference/frmlistpbm.h"
#include "ui_frmlistpbm.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/kaverror.h"
#include "reference/pbmrules.h"
#include "reference/refui.h"

#include <QKeyEvent>

frmListPBM::frmListPBM(QWidget* parent) : frmListPBM(0, QStringLiteral("frmListPBM"), parent) {}

frmListPBM::frmListPBM(int returnColumn, const QString& objectName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmListPBM>()), m_column(returnColumn)
{
    ui->setupUi(this);
    // Set after setupUi so that the name passed in replaces the one from the design.
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Room for a whole company name; the warehouse name takes the rest.
    int column = 0;
    for (const int width : {60, 210, 100})
        ui->lvPBM->setColumnWidth(column++, width);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    ui->txtCari->installEventFilter(this);
    for (QPushButton* b : {ui->cmdCari, ui->cmdPilih, ui->cmdKeluar})
        b->setAutoDefault(false);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListPBM::FillList);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListPBM::Pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &frmListPBM::Tutup);
}

frmListPBM::~frmListPBM() = default;

QString frmListPBM::GetMyPBM()
{
    PlaceChildForm(this);
    myKode.clear();
    ui->txtCari->clear();
    // The result is not checked: after a failed load the error has been shown and the dialog opens
    // anyway.
    FillList();
    DialogSeam::runModal(this, [this] { exec(); });
    return myKode;
}

bool frmListPBM::FillList()
{
    QList<PbmListRow> rows;
    try {
        // Fetched before the list is cleared, so a failed search leaves the rows on view as they
        // were.
        rows = PbmRules::list(ui->txtCari->text());
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    ui->lvPBM->clear();
    for (const PbmListRow& r : rows) {
        auto* item = new QTreeWidgetItem(ui->lvPBM);
        item->setText(0, r.kode);
        item->setText(1, r.nama);
        item->setText(2, r.kdgudang);
        item->setText(3, r.nmgudang);
    }
    if (ui->lvPBM->topLevelItemCount() > 0)
        ui->lvPBM->setCurrentItem(ui->lvPBM->topLevelItem(0));
    return true;
}

void frmListPBM::Pilih()
{
    // An empty list keeps the dialog open; only a real row can be accepted.
    if (ui->lvPBM->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* item = ui->lvPBM->currentItem();
    if (!item)
        item = ui->lvPBM->topLevelItem(0);
    // Column 0 gives the code and column 1 the name, in the order FillList sets them.
    myKode = item->text(m_column);
    accept();
}

void frmListPBM::Tutup()
{
    myKode.clear();
    reject();
}

bool frmListPBM::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtCari && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Only the name picker searches on Enter.
            if (m_column == 1)
                FillList();
            // Enter is swallowed even when no search ran, so neither the search box nor the dialog
            // acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
