/*
 * Lets the user search the invoices of an agent and pick one in a modal dialog. GetMyCar() is the
 * way in: it loads the list, runs the dialog and returns the second column of the row that pilih()
 * took. An empty result means that nothing was chosen.
 */
#include "invoices/frmlistnota.h"
#include "ui_frmlistnota.h"

#include "arrival/listchoice.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "invoices/invoicelistquery.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmListNota::frmListNota(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListNota>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListNota::cari);
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListNota::cari);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmListNota::pilih);
    connect(ui->lvNota, &QTreeWidget::itemDoubleClicked, this, &frmListNota::pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    // A dialog's push buttons are auto-default, so Return in the search box would press one of
    // them besides starting the search.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

frmListNota::~frmListNota() = default;

QString frmListNota::GetMyCar(const QString& agent)
{
    myAgen = agent;
    // Loading also clears the last choice, so it has to come before the dialog runs.
    load();
    DialogSeam::runModal(this, [this] { exec(); });
    return strMyCar;
}

void frmListNota::load()
{
    try {
        SearchNota(QStringLiteral("All"), myAgen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Done even when the search failed. Leaving with "Keluar" does not touch strMyCar, so a choice
    // from an earlier call would otherwise be returned again.
    strMyCar.clear();
}

void frmListNota::SearchNota(const QString& searchText, const QString& agent)
{
    ui->lvNota->clear();
    const QList<InvoiceListQuery::Row> rows = InvoiceListQuery::rows(Database::main(), searchText, agent);
    QList<QTreeWidgetItem*> items;
    for (const InvoiceListQuery::Row& r : rows)
        items << new QTreeWidgetItem(r.columns());
    ui->lvNota->addTopLevelItems(items);
    if (!items.isEmpty())
        ui->lvNota->setCurrentItem(items.first());
}

void frmListNota::cari()
{
    const QString text = ui->txtCari->text();
    try {
        // A blank box asks for the full list; other text is passed on with its blanks.
        SearchNota(text.trimmed().isEmpty() ? QStringLiteral("All") : text, myAgen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmListNota::pilih()
{
    QTreeWidgetItem* item = ui->lvNota->currentItem();
    // With no current row the first is taken; with an empty list the dialog is accepted with an
    // empty result.
    if (!item && ui->lvNota->topLevelItemCount() > 0)
        item = ui->lvNota->topLevelItem(0);
    strMyCar = item ? item->text(1) : QString();
    accept();
}
