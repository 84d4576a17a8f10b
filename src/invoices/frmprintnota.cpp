/*
 * Lists the agent's invoices and prints the selected one in one of two forms, chosen by the option
 * buttons. The constructor reads the agent and fills the list; cmdCetak_Click() takes the number
 * from the first column and passes it to the print method of the form. Those methods let a
 * KavError through to cmdCetak_Click(), which shows it.
 */
#include "invoices/frmprintnota.h"
#include "ui_frmprintnota.h"

#include "app/windowregistry.h"
#include "common/dialogseam.h"
#include "common/settings.h"
#include "invoices/bentuk3aprint.h"
#include "invoices/invoiceprint.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

#include <QCoreApplication>

frmPrintNota::frmPrintNota(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPrintNota>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->lvNota->header()->hide();
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmPrintNota::cmdCetak_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    try {
        // Read before the list is filled, because FillNotaList() selects by it.
        mKdagen = ReadSetting(17);
        FillNotaList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmPrintNota::~frmPrintNota() = default;

void frmPrintNota::FillNotaList()
{
    // Emptied first, so a failed query leaves no old rows behind.
    ui->lvNota->clear();
    const QList<InvoicePrint::ListRow> rows = InvoicePrint::listRows(Database::main(), mKdagen, ReadSetting(0));
    QList<QTreeWidgetItem*> items;
    for (const InvoicePrint::ListRow& r : rows)
        items << new QTreeWidgetItem(r.columns());
    ui->lvNota->addTopLevelItems(items);
    if (!items.isEmpty())
        ui->lvNota->setCurrentItem(items.first());
}

QString frmPrintNota::GetData(const QString& tData, const QString& tValue)
{
    return InvoicePrint::GetData(Database::main(), tData, tValue);
}

void frmPrintNota::cmdCetak_Click()
{
    if (ui->lvNota->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen Nota Penjualan Jasa Kapal."), 7, 0, 2, QStringLiteral("Informasi"));
        return;
    }
    try {
        // The list has at least one row here, so the first can stand in when none is current.
        QTreeWidgetItem* item = ui->lvNota->currentItem() ? ui->lvNota->currentItem() : ui->lvNota->topLevelItem(0);
        // The number is copied out of the row, so the printing below does not depend on the list
        // item while events are being processed.
        const QString number = item->text(0);
        if (ui->optNota_0->isChecked())
            PrintNota4A(number);
        else
            PrintBentuk3A(number);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPrintNota::PrintNota4A(const QString& noNota)
{
    const Report report = InvoicePrint::nota4A(Database::main(), noNota);
    ReportPreview::showReport(report, WindowRegistry::instance().mainWindow());
    // Handles the events waiting after the preview is opened, before control goes back to the
    // click handler.
    QCoreApplication::processEvents();
}

void frmPrintNota::PrintBentuk3A(const QString& noNota)
{
    // The builder gets GetData() as a callback for looking up a value by kind and code, so those
    // lookups run on the main database like the rest of the report.
    const Report report = Bentuk3APrint::build(Database::main(), noNota,
                                               [this](const QString& kind, const QString& code) { return GetData(kind, code); });
    ReportPreview::showReport(report, WindowRegistry::instance().mainWindow());
    QCoreApplication::processEvents();
}
