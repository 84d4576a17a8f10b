/*
 * Runs a modal list of one manifest's pos rows and hands the row picked back to the picker that
 * opened it. The constructor builds the list and fills it at once. Mouse, keys and search then
 * only move the highlight, and both buttons end in done(), which reads that highlight and reports
 * to the picker. The result travels through setPosFromList(), not through a return value.
 */
#include "manifest/upload/frmdepanpos_dtl.h"
#include "ui_frmdepanpos_dtl.h"

#include "manifest/lists/listcolumnfit.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "manifest/upload/frmdepanpos.h"
#include "manifest/upload/frmdepanrules.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
// The order must match both the column headings and the texts built per record in the constructor:
// BL is 1, so done() reads the B/L number from the second column.
enum PosListColumn { Pos, BL, BLDate };
}

frmdepanpos_dtl::frmdepanpos_dtl(frmDepanPos* picker, const QString& car, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmdepanpos_dtl>()), m_picker(picker), m_model(new SqlListModel(this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmdepanpos_dtl"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The last argument names the key column: done() reads it back through key() as the row's id,
    // so the statement has to keep selecting id.
    m_model->setColumns({{QStringLiteral("Pos"), SortTerm::by(QStringLiteral("nopos"))},
                         {QStringLiteral("BL"), SortTerm::by(QStringLiteral("nobl"))},
                         {QStringLiteral("BL Date"), SortTerm::by(QStringLiteral("bldate"))}},
                        [](const QSqlRecord& r) {
                            return QStringList{r.value(QStringLiteral("nopos")).toString(),
                                               r.value(QStringLiteral("nobl")).toString(),
                                               r.value(QStringLiteral("bldate")).toString()};
                        },
                        QStringLiteral("id"));
    ui->lst_dtl->setModel(m_model);
    // The pos, the B/L number (30) and its date.
    FitListColumns(ui->lst_dtl, {QStringLiteral("0000"), QString(30, u'X'), QStringLiteral("00/00/0000")});
    InstallSelectAllOnFocus(ui->txtCari);
    // With no default button left, Enter in the search box runs the search without also pressing a
    // button and closing the dialog.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The pos picked is the row highlighted, moved by the mouse, the keys
    // or a search.
    connect(ui->lst_dtl, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        // The row is highlighted first because accepting takes whatever is highlighted at that
        // moment.
        lst_dtl_Click(i.row());
        Command3_Click();
    });
    connect(ui->cmd_src_dtl, &QPushButton::clicked, this, &frmdepanpos_dtl::cmd_src_dtl_Click);
    // Enter in the search box searches, as the button does.
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmdepanpos_dtl::cmd_src_dtl_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmdepanpos_dtl::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmdepanpos_dtl::Command4_Click);
    // Load: the manifest's CAR, and its pos.
    PlaceChildForm(this);
    // Must be set before show_data(), which builds its statement from it.
    m_car = car;
    show_data();
}

// Defined here, where the ui class is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
frmdepanpos_dtl::~frmdepanpos_dtl() = default;

void frmdepanpos_dtl::pick(frmDepanPos* picker, const QString& car)
{
    frmdepanpos_dtl list(picker, car, picker);
    DialogSeam::runModal(&list, [&list] { list.exec(); });
}

void frmdepanpos_dtl::show_data()
{
    // A database error is shown and goes no further, so the dialog still opens.
    try {
        const DepanRules::ListSql s = DepanRules::PosListStatement(m_car);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), s);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmdepanpos_dtl::lst_dtl_Click(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    ui->lst_dtl->setCurrentIndex(m_model->index(row, Pos));
}

QString frmdepanpos_dtl::highlightedPos() const
{
    const QModelIndex current = ui->lst_dtl->currentIndex();
    // Qt keeps the current index apart from the selection, so a row counts as picked only when it
    // is both current and selected.
    if (!current.isValid() || current.row() >= m_model->rowCount() || !ui->lst_dtl->selectionModel()->isSelected(current))
        return QString();
    return m_model->text(current.row(), Pos);
}

void frmdepanpos_dtl::cmd_src_dtl_Click()
{
    if (m_model->rowCount() == 0)
        return;
    // The button's caption holds the search state: anything but "Next" starts again from row 0,
    // while "Next" goes on from m_searchPosition.
    if (ui->cmd_src_dtl->text() != QLatin1String("Next")) {
        ui->cmd_src_dtl->setText(QStringLiteral("Next"));
        m_searchPosition = 0;
    }
    int found = -1;
    try {
        // The search text is upper-cased; the rows are not.
        found = m_model->findRow(DepanRules::PosSearchCondition(), {ui->txtCari->text().toUpper()}, m_searchPosition);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (found >= 0) {
        // A hit on row 4 stores 5, so the next press looks past it instead of finding it again.
        m_searchPosition = found + 1;
        // Fetched before the index is made, so that the row is loaded when the view scrolls to it.
        m_model->fetchTo(found);
        const QModelIndex index = m_model->index(found, Pos);
        ui->lst_dtl->scrollTo(index);
        ui->lst_dtl->setCurrentIndex(index);
        ui->lst_dtl->setFocus();
        ui->cmd_src_dtl->setText(QStringLiteral("Next"));
        return;
    }
    // Also reached after the last hit: the caption goes back to "Find", so the following search
    // begins at the top.
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
    ui->cmd_src_dtl->setText(QStringLiteral("Find"));
    ui->txtCari->clear();
    ui->txtCari->setFocus();
}

// accept() and reject() both pass through here, which makes it the one place that reports to the
// picker. Accepting with nothing highlighted reports an empty pos, just as cancelling does.
void frmdepanpos_dtl::done(int result)
{
    // "&Pilih" writes the pos highlighted as it was pressed into the
    // picker's pos box; any other closing ("&Tutup", Escape, the close box)
    // empties it.
    const QString picked = result == QDialog::Accepted ? highlightedPos() : QString();
    // The row listed goes with its number (its id and B/L), so that the
    // split takes that row or is refused once the pos is renumbered.
    std::optional<DepanRules::SplitPosRow> row;
    if (!picked.isEmpty()) {
        // The current index is valid here, since highlightedPos() returned a text from that same
        // row.
        const int r = ui->lst_dtl->currentIndex().row();
        row = DepanRules::SplitPosRow{m_model->key(r).toLongLong(), m_model->text(r, BL)};
    }
    QDialog::done(result);
    if (m_picker)
        m_picker->setPosFromList(picked, row);
}

void frmdepanpos_dtl::Command3_Click() { accept(); }

void frmdepanpos_dtl::Command4_Click() { reject(); }

void frmdepanpos_dtl::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Command4_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
