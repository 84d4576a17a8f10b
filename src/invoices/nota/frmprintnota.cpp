/*
 * Lists the invoices in the user's agent scope and opens a preview of the selected one in one of
 * two layouts. The constructor reads the agent code and fills the list; cmdCetak_Click takes the
 * selected number, checks that the invoice still exists and passes it to PrintNota4A or
 * PrintBentuk3A. Both build a Report and give it to ReportPreview. The agent code must be read
 * before the list is filled, because the list statement depends on it.
 */
#include "invoices/nota/frmprintnota.h"
#include "ui_frmprintnota.h"

#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "invoices/record/bentuk3aprint.h"
#include "invoices/record/invoicelistquery.h"
#include "invoices/record/invoiceprint.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

#include <QHeaderView>
#include <QTreeView>

frmPrintNota::frmPrintNota(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPrintNota>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(InvoiceListQuery::printColumns(), &InvoiceListQuery::printCells, QStringLiteral("nonota"));
    ui->lvNota->setModel(m_model);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->lvNota->header()->hide();
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmPrintNota::cmdCetak_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // A failure here is shown and the window still opens; its list then has no rows if the
    // statement was never set, and printing answers with the "no document" message.
    try {
        mKdagen = LoggedInAgent();
        FillNotaList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmPrintNota::~frmPrintNota() = default;

// Also called when the selected invoice turns out to be gone. Selecting the first row gives the
// print button a target without a click.
void frmPrintNota::FillNotaList()
{
    const ListStatement st = InvoiceListQuery::printList(mKdagen, ReadSetting(0));
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    if (m_model->rowCount() > 0)
        ui->lvNota->setCurrentIndex(m_model->index(0, 0));
}

// Looks the name up on the main connection; PrintBentuk3A passes this method on as the report's
// lookup.
QString frmPrintNota::GetData(const QString& tData, const QString& tValue)
{
    return InvoicePrint::GetData(Database::main(), tData, tValue);
}

void frmPrintNota::cmdCetak_Click()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen Nota Penjualan Jasa Kapal."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    try {
        const QModelIndex current = ui->lvNota->currentIndex();
        // Without a current index the first row is printed; the row count was checked above, so
        // row 0 exists.
        const QString number = m_model->text(current.isValid() ? current.row() : 0, 0);
        // The list may be older than a delete in the invoice viewer.
        if (!InvoicePrint::exists(Database::main(), number)) {
            ShowMBox(QStringLiteral("Nota %1 sudah tidak ada (dihapus).\r\nDaftar nota dibaca ulang; pilih nota lagi.")
                         .arg(number),
                     MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
            // Rereading drops the vanished invoice and moves the selection, so the handler stops
            // here and does not print a different invoice unasked.
            FillNotaList();
            return;
        }
        // One option button decides: checked means Nota 4A, otherwise Bentuk 3A.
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
}

void frmPrintNota::PrintBentuk3A(const QString& noNota)
{
    // The lambda captures this, which is enough because build uses the lookup before it returns.
    const Report report = Bentuk3APrint::build(Database::main(), noNota,
                                               [this](const QString& kind, const QString& code) { return GetData(kind, code); });
    ReportPreview::showReport(report, WindowRegistry::instance().mainWindow());
}
