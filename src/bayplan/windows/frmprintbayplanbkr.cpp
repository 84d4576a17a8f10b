/*
 * Lists the bay plans for the logged-in agent and shows one of them as a report. The constructor
 * prepares the model, sets mKdagen and fills the list once; after that it is read again only when
 * a chosen bay plan turns out to be gone. A click goes from the row's key through storedOf to
 * PrintBayplan, which composes the report, tells the notices gathered on the way and opens the
 * preview.
 */
#include "bayplan/windows/frmprintbayplanbkr.h"
#include "ui_frmprintbayplanbkr.h"

#include "bayplan/windows/bayplanlistwidths.h"


#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "bayplan/record/bayplanlist.h"
#include "bayplan/record/bayplanprint.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

frmPrintBayplanBkr::frmPrintBayplanBkr(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPrintBayplanBkr>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    // The same false goes to columns, cells and the widths below, so headings, texts and widths
    // describe one set of columns.
    m_model->setColumns(BayplanList::columns(false), [](const QSqlRecord& r) { return BayplanList::cells(r, false); },
                        QStringLiteral("k"));
    ui->lvBayplan->setModel(m_model);
    SetBayplanListWidths(ui->lvBayplan, false, false);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmPrintBayplanBkr::cmdCetak_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = LoggedInAgent();
    // mKdagen has to be set before this call, which passes it to the reload.
    FillBayplanList();
}

frmPrintBayplanBkr::~frmPrintBayplanBkr() = default;

void frmPrintBayplanBkr::FillBayplanList()
{
    try {
        BayplanList::reload(m_model, BayplanList::Kind::All, mKdagen, QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPrintBayplanBkr::cmdCetak_Click()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap dicetak."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // Without a chosen row the first one is printed.
    const QModelIndex current = ui->lvBayplan->currentIndex();
    // Row 0 exists at this point, because an empty list has already returned above.
    const int row = current.isValid() ? current.row() : 0;
    // The bay plan is found by its number and date as stored.
    const BayplanList::Stored stored = BayplanList::storedOf(m_model->key(row));
    PrintBayplan(stored.noaju, stored.tgaju);
}

void frmPrintBayplanBkr::PrintBayplan(const QString& noaju, const QString& tgaju)
{
    Notices lookups;
    try {
        const std::optional<Report> report = BayplanPrint::Compose(noaju, tgaju, QDateTime::currentDateTime(), lookups);
        // The notices are told whether or not a report came back, then cleared so that the catch
        // below does not tell them a second time if the preview throws.
        ShowNotices(lookups);
        lookups.clear();
        if (!report) {
            // Deleted since the list was read: said, and the list read again.
            ShowMBox(QStringLiteral("Dokumen bayplan yang dipilih sudah tidak ada lagi.\r\nTidak ada yang dicetak. "
                                    "Daftar diisi ulang; pilih lagi dokumen yang akan dicetak."),
                     MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
            FillBayplanList();
            return;
        }
        ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        // When Compose throws, the notices it had gathered up to then are still told, ahead of the
        // error itself.
        ShowNotices(lookups);
        ShowErrorMessage(e);
    }
}
