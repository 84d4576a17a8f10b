/*
 * Runs a searchable modal list of companies and returns one column of the chosen row as text.
 * GetMyPBM empties the result and the search box, loads the list and waits until the dialog
 * closes; Pilih leaves the value in myKode. A search goes through Cari, which asks whether the
 * text has hits before it lets FillList replace the rows. The returned column is fixed at
 * construction, so one class serves both pickers.
 */
#include "reference/companies/frmlistpbm.h"
#include "ui_frmlistpbm.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/pbmrules.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

#include <QKeyEvent>
#include <QSqlRecord>
#include <QTreeView>

frmListPBM::frmListPBM(QWidget* parent) : frmListPBM(0, QStringLiteral("frmListPBM"), parent) {}

frmListPBM::frmListPBM(int returnColumn, const QString& objectName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmListPBM>()), m_column(returnColumn)
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(columns(), &frmListPBM::cells, QStringLiteral("kode"));
    ui->lvPBM->setModel(m_model);
    RefUi::fitColumns(ui->lvPBM);
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Room for a whole company name; the warehouse name takes the rest.
    int column = 0;
    for (const int width : {60, 210, 100})
        ui->lvPBM->setColumnWidth(column++, width);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    // Buttons in a QDialog are auto-default, so Enter in the search box would also click one of
    // them.
    for (QPushButton* b : {ui->cmdCari, ui->cmdPilih, ui->cmdKeluar})
        b->setAutoDefault(false);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListPBM::Cari);
    // Enter in the search box searches, as "Cari" does, in both pickers.
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListPBM::Cari);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListPBM::Pilih);
    // A double click, and Enter in the list, pick the line as "Pilih" does.
    connect(ui->lvPBM, &QTreeView::doubleClicked, this, &frmListPBM::Pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &frmListPBM::Tutup);
}

frmListPBM::~frmListPBM() = default;

QString frmListPBM::GetMyPBM()
{
    PlaceChildForm(this);
    // Closing by the title bar or Escape does not pass through Tutup, so a value from an earlier
    // run has to go here. The search box is cleared before FillList, which reads its text.
    myKode.clear();
    ui->txtCari->clear();
    FillList();
    DialogSeam::runModal(this, [this] { exec(); });
    return myKode;
}

ListStatement frmListPBM::statement(const QString& search) { return ReferenceQueries::pbmList(search); }

QList<SqlListModel::Column> frmListPBM::columns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"Kode", "Nama", "Kode Gudang", "Nama Gudang"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

// Fields are read by position, so the statement has to deliver them in the order of columns(). The
// code alone is left untrimmed: frmPBM looks up the returned code by exact comparison with the
// stored one.
QStringList frmListPBM::cells(const QSqlRecord& r)
{
    return {r.value(0).toString(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
            r.value(3).toString().trimmed()};
}

bool frmListPBM::FillList()
{
    try {
        const ListStatement st = statement(ui->txtCari->text());
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    if (m_model->rowCount() > 0)
        ui->lvPBM->setCurrentIndex(m_model->index(0, 0));
    return true;
}

void frmListPBM::Cari()
{
    // A search that finds nothing says so; the list keeps its rows and its
    // selection. A hit is selected and the focus goes to the list, where
    // Enter picks it.
    try {
        if (!ReferenceQueries::listHasRows(statement(ui->txtCari->text()))) {
            ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    // FillList reads the database again after the check, so the rows may be gone by now and the
    // count is tested once more.
    if (FillList() && m_model->rowCount() > 0)
        ui->lvPBM->setFocus();
}

// An empty list keeps the dialog open. With rows but no current line the first row is taken;
// m_column then selects the cell, 1 giving the name.
void frmListPBM::Pilih()
{
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex current = ui->lvPBM->currentIndex();
    myKode = m_model->text(current.isValid() ? current.row() : 0, m_column);
    accept();
}

void frmListPBM::Tutup()
{
    myKode.clear();
    reject();
}

