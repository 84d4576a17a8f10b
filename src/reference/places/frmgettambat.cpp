/*
 * Lets the user pick a berth from a modal list. GetTambatan() resets the result, reads the berths
 * and runs the dialog; Pilih() stores the chosen line in mRow and mReturn and sets mClick, which
 * tells a choice from a plain close. The result members keep their values until the next call, so
 * the separate fields can be read after it returns.
 */
#include "reference/places/frmgettambat.h"
#include "ui_frmgettambat.h"

#include <QTreeView>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/berthrules.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

frmGetTambat::frmGetTambat(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetTambat>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns({{QStringLiteral("Nama Tambatan"), {}}, {QStringLiteral("Kode Tambatan"), {}},
                         {QStringLiteral("Kade Awal"), {}}, {QStringLiteral("Kade Akhir"), {}}},
                        [](const QSqlRecord& r) {
                            // A null metre mark stays blank, so it cannot be taken for metre 0,
                            // which is shown as 0.
                            auto metre = [](const QVariant& v) {
                                return v.isNull() ? QString() : Format(v, QStringLiteral("#0"));
                            };
                            return QStringList{r.value(QStringLiteral("nm_tambat")).toString(),
                                               r.value(QStringLiteral("kd_tambat")).toString(),
                                               metre(r.value(QStringLiteral("mt_awal"))),
                                               metre(r.value(QStringLiteral("mt_akhir")))};
                        });
    ui->lvTambat->setModel(m_model);
    RefUi::fitColumns(ui->lvTambat);
    // Room for a whole berth name and the column captions.
    int column = 0;
    // Sets columns 0 to 2 after the general fitting, which would otherwise have the last word; the
    // fourth column keeps its fitted width.
    for (const int width : {180, 110, 90})
        ui->lvTambat->setColumnWidth(column++, width);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmGetTambat::Pilih);
    // A double click, and Enter in the list, pick the line as "Pilih" does.
    connect(ui->lvTambat, &QTreeView::doubleClicked, this, &frmGetTambat::Pilih);
    connect(ui->cmdTutup, &QPushButton::clicked, this, &QDialog::reject);
}

frmGetTambat::~frmGetTambat() = default;

QString frmGetTambat::GetTambatan()
{
    PlaceChildForm(this);
    // The same picker can be run again: without this reset, closing it would return the berth
    // chosen the time before.
    mClick = false;
    mReturn.clear();
    mRow = BerthRow();
    FillList();
    DialogSeam::runModal(this, [this] { exec(); });
    return mClick ? mReturn : QString();
}

void frmGetTambat::FillList()
{
    try {
        // Every berth in the order stored.
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), ReferenceQueries::berthList());
    } catch (const KavError& e) {
        RefUi::error(e);
    }
    // The first line is made current so that "Pilih" has a berth to take at once.
    if (m_model->rowCount() > 0)
        ui->lvTambat->setCurrentIndex(m_model->index(0, 0));
}

void frmGetTambat::Pilih()
{
    // An empty list gives no choice: the caller reads the empty text as none.
    const QModelIndex current = ui->lvTambat->currentIndex();
    // Returns without accept(), so the dialog stays open.
    if (!current.isValid())
        return;
    const QStringList cells = m_model->rowTexts(current.row());
    mClick = true;
    // Follows the column order set in the constructor: name, code, start metre, end metre. The
    // metres are the texts as listed, so a null one arrives empty.
    mRow = {cells.value(0), cells.value(1), cells.value(2), cells.value(3)};
    mReturn = BerthRules::joined(mRow);
    // Comes last because it ends the modal run, after which GetTambatan() reads mClick and
    // mReturn.
    accept();
}
