/*
 * Fills a manifest list from one of two statements, lets its rows be checked and sorted, and turns
 * the checked keys into choices. Both ways of filling meet in show(), which runs the statement on
 * the panel's connection and reports a failed read or an empty result. The model may hold only
 * part of the rows at a time, so marking them all first fetches the rest.
 */
#include "transfer/backupwindows/manifestbackuppanel.h"
#include "transfer/backupwindows/listcolumnwidths.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"
#include "transfer/backup/manifestbackup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

ManifestBackupPanel::ManifestBackupPanel(QWidget* window, const Controls& controls, const QString& direction,
                                         const QString& connection, bool restoreWindow)
    : QObject(window), m_controls(controls), m_direction(direction), m_connection(connection), m_model(new SqlListModel(this))
{
    const QStringList captions = ManifestBackup::captions(restoreWindow);
    // One sort key per caption, in the same order: the loop below indexes this list by the
    // caption's position, so a new caption needs its key here. The check-box column has an empty
    // one.
    const QStringList sorts{QString(), "agendasort", "kdkpbc", "hjmlbl", "pelmuat",
                            "pelbkr", "hjmlcont", "statustext"};
    QList<SqlListModel::Column> columns;
    for (int i = 0; i < captions.size(); ++i)
        columns << SqlListModel::Column{captions[i], SortTerm::by(sorts[i])};
    m_model->setColumns(columns, &ManifestBackup::cells, QStringLiteral("rowkey"));
    m_model->setCheckable(true);
    QTreeView* list = controls.list;
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsClickable(true);
    // The check box alone in the first column; then room for the longest
    // value of each field: the agenda date and number, the office (6), the
    // counts, the ports (5) and the status word.
    SetListColumnWidths(list,
                        {QString(), QStringLiteral("00-00-0000 | 000000"), LongestDigits(6), LongestDigits(5),
                         LongestText(5), LongestText(5), LongestDigits(5), QStringLiteral("COMPLETED")},
                        false);
    // Comes after the general sizing, which would otherwise set this column to the width of its
    // heading.
    list->header()->resizeSection(0, 24);
    connect(list->header(), &QHeaderView::sectionClicked, this, &ManifestBackupPanel::sortBy);
    // Both dates start at today, so "Filter" pressed without picking asks for today's manifests
    // alone.
    for (QDateEdit* box : {controls.from, controls.to}) {
        box->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
        box->setDate(QDate::currentDate());
    }
    connect(controls.filter, &QPushButton::clicked, this, &ManifestBackupPanel::filter);
    connect(controls.checkAll, &QCheckBox::clicked, this, &ManifestBackupPanel::checkAll);
}

void ManifestBackupPanel::show(const ListStatement& st, const std::function<void(const KavError&)>& failure)
{
    try {
        m_model->setStatement(m_connection, st);
    } catch (const KavError& e) {
        // A failed read returns before the check for an empty list, so it is not also reported as
        // "Data is empty".
        if (failure)
            failure(e);
        else
            ShowErrorMessage(e);
        return;
    }
    if (m_model->rowCount() == 0)
        MsgBox(QStringLiteral("Data is empty"), MsgBoxFlag::Information, MsgTitle());
}

void ManifestBackupPanel::fillBc11(const std::function<void(const KavError&)>& failure)
{
    show(ManifestBackup::bc11List(m_direction), failure);
}

void ManifestBackupPanel::filter()
{
    show(ManifestBackup::agendaDateList(m_direction, m_controls.from->date(), m_controls.to->date()));
}

// The total is asked for first, because rowCount() covers only the rows fetched so far. With 250
// rows of which 100 are fetched, fetchTo(249) brings in the rest and the loop then marks all 250.
void ManifestBackupPanel::checkAll()
{
    int total = 0;
    try {
        total = m_model->totalRows();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (total == 0) {
        MsgBox(QStringLiteral("Data Is empty"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // Every row of the list, also those not scrolled to yet.
    m_model->fetchTo(total - 1);
    // The click has already changed the box, so this is its new state: the same loop sets the
    // marks or clears them.
    const bool on = m_controls.checkAll->isChecked();
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->setChecked(i, on);
}

void ManifestBackupPanel::sortBy(int column)
{
    if (column <= 0)
        return;
    // The direction turns with each click, not per column: a first click on column 3 sorts
    // ascending, and a next one on column 5 descending. A failed sort is read from lastError()
    // afterwards.
    m_model->sort(column, m_descendingNext ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_descendingNext = !m_descendingNext;
    if (!m_model->lastError().isEmpty())
        ShowErrorMessage(KavError(0, m_model->lastError()));
}

QList<ManifestBackup::Choice> ManifestBackupPanel::chosen() const
{
    return ManifestBackup::choicesOf(m_model->checkedKeys());
}
