/*
 * Shows a modal list of agents and gives the caller the code of the selected line. Fill has to
 * load the rows before ShowModal runs, because ShowModal reads nothing from the database. The
 * choice travels through m_chosen: ShowModal empties it, Pilih sets it while the dialog is open,
 * and ShowModal returns it once the dialog has closed.
 */
#include "reference/companies/frmlistagen.h"
#include "ui_frmlistagen.h"

#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

#include <QSqlRecord>
#include <QTreeView>

frmListAgen::frmListAgen(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListAgen>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(columns(), &frmListAgen::cells);
    ui->lvAgen->setModel(m_model);
    RefUi::fitColumns(ui->lvAgen);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Room for a whole name and address; the identity number takes the rest.
    int column = 0;
    for (const int width : {50, 210, 240})
        ui->lvAgen->setColumnWidth(column++, width);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListAgen::Pilih);
    // "Pilih" and Enter choose; a double click only selects the line, so a
    // stray click never moves the agents window to another agent.
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
}

frmListAgen::~frmListAgen() = default;

ListStatement frmListAgen::statement(const QString& onlyAgent) { return ReferenceQueries::agentList(onlyAgent); }

QList<SqlListModel::Column> frmListAgen::columns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"Kode", "Nama Agen", "Alamat", "Identitas (NPWP)"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

// Fields are read by name, so their order in the statement is free. The order of this list has to
// match columns(), with the code first, because Pilih reads column 0.
QStringList frmListAgen::cells(const QSqlRecord& r)
{
    return {r.value(QStringLiteral("kodeagen")).toString(), r.value(QStringLiteral("namaagen")).toString(),
            r.value(QStringLiteral("alamat")).toString(), r.value(QStringLiteral("npwp")).toString()};
}

// An empty result still counts as true; false means a KavError was caught and already reported
// here.
bool frmListAgen::Fill(const QString& onlyAgent)
{
    try {
        const ListStatement st = statement(onlyAgent);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    if (m_model->rowCount() > 0)
        ui->lvAgen->setCurrentIndex(m_model->index(0, 0));
    return true;
}

std::optional<QString> frmListAgen::ShowModal()
{
    // Without this a picker closed by "Tutup" would return the code of an earlier run.
    m_chosen.reset();
    DialogSeam::runModal(this, [this] { exec(); });
    return m_chosen;
}

void frmListAgen::Pilih()
{
    // Without a selected line nothing is chosen.
    const QModelIndex current = ui->lvAgen->currentIndex();
    if (current.isValid())
        m_chosen = m_model->text(current.row(), 0);
    // The dialog closes even without a selected line, and ShowModal then returns nullopt.
    accept();
}
