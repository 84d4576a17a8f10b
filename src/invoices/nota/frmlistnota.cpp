/*
 * Runs the modal invoice picker on a SqlListModel whose statements come from InvoiceListQuery.
 * GetMyCar stores the agent scope, loads the unfiltered list and waits until the dialog closes;
 * meanwhile cari can replace the rows and pilih stores the picked number. The result travels in
 * m_chosen, so closing without a choice gives the caller empty text.
 */
#include "invoices/nota/frmlistnota.h"
#include "ui_frmlistnota.h"

#include "common/data/referencelookup.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "invoices/record/invoicelistquery.h"
#include "platform/database.h"
#include "platform/kaverror.h"


frmListNota::frmListNota(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListNota>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(InvoiceListQuery::columns(), &InvoiceListQuery::cells, QStringLiteral("NoNota"));
    ui->lvNota->setModel(m_model);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListNota::cari);
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListNota::cari);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmListNota::pilih);
    connect(ui->lvNota, &QTreeView::doubleClicked, this, &frmListNota::pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    // Qt lets Enter in a dialog press an auto-default button, which would compete with the search
    // box's own returnPressed handling.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

frmListNota::~frmListNota() = default;

QString frmListNota::GetMyCar(const QString& agent)
{
    // Set before load, because the first listing and the later searches both take their scope from
    // myAgen.
    myAgen = agent;
    load();
    DialogSeam::runModal(this, [this] { exec(); });
    return m_chosen;
}

void frmListNota::load()
{
    try {
        SearchNota(QStringLiteral("All"), myAgen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Cleared after a failed load too: the dialog still opens then, and leaving it returns empty
    // text.
    m_chosen.clear();
}

void frmListNota::SearchNota(const QString& searchText, const QString& agent)
{
    const ListStatement st = InvoiceListQuery::paged(searchText, agent);
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    if (m_model->rowCount() > 0)
        ui->lvNota->setCurrentIndex(m_model->index(0, 0));
}

void frmListNota::cari()
{
    const QString text = ui->txtCari->text();
    // A blank box lists everything in scope; other text is passed on untrimmed.
    const QString wanted = text.trimmed().isEmpty() ? QStringLiteral("All") : text;
    try {
        // A search that finds nothing says so; the list keeps its rows and
        // its selection. A hit is selected and the focus goes to the list,
        // where Enter chooses it.
        const ListStatement st = InvoiceListQuery::paged(wanted, myAgen);
        if (!ListHasRows(st.sql, st.binds)) {
            ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
        SearchNota(wanted, myAgen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (m_model->rowCount() > 0)
        ui->lvNota->setFocus();
}

void frmListNota::pilih()
{
    const QModelIndex current = ui->lvNota->currentIndex();
    // With rows but no current index the first row is taken. With no rows the text is empty, which
    // the viewer treats as nothing chosen.
    m_chosen = m_model->rowCount() == 0 ? QString() : m_model->text(current.isValid() ? current.row() : 0, 1);
    accept();
}
