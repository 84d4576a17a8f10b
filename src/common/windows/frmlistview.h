#pragma once
#include <QDialog>
#include <memory>

#include "common/dialogs/inputbehaviour.h"

#include "common/data/referencelookup.h"
#include "common/data/sortterm.h"

class QTreeView;
class SqlListModel;
class KavError;
namespace Ui { class frmListView; }

// The filtered reference list: the rows of a query in columns, read a page at
// a time as the list scrolls, narrowed by a column filter and sorted by a
// column header (both in SQL, the filter's value bound), and the first column
// of the row chosen with OK handed back in Keynya.
class frmListView : public QDialog, public ListDialogKind
{
    Q_OBJECT
public:
    explicit frmListView(QWidget* parent = nullptr);
    ~frmListView() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmListView& widgets() const { return *ui; }

    // The first-column text of the row chosen with OK; "" until then.
    QString Keynya;

    // Sets up the columns and the filter choices, runs the query (its values
    // bound) and shows its first rows.
    // order, when given, comes before the columns' own order (first to last).
    void FillListView(const QString& strSQL, const QList<ListViewColumn>& TheFields, const QVariantList& binds = {},
                      const QList<SortTerm>& order = {});
    QTreeView* lsvData() const;
    SqlListModel* model() const { return m_model; }
    // The rows of the list as it stands (filtered), read or not.
    int rowCount() const { return m_total; }
    // Makes the row current (read up to it first); false past the last row.
    bool setCurrentRow(int row);
    // Makes the first row whose first column is the text current.
    bool selectKey(const QString& key);
    // The current row's text in a column; "" with no current row.
    QString currentText(int column) const;

    // The list's statement with the filter's condition, as it is read (for a
    // check of its plan); condition empty: the list unfiltered.
    static QString filteredSql(const QString& sql, const QString& condition);
    // The SQL of a column's filter: a numeric column equals the bound number,
    // another column holds the bound text (a date column as the list shows
    // it), without regard to case.
    static QString filterCondition(const ListViewColumn& column, bool numeric);
    // What a header click sorts by: the column, then the others.
    static QList<SortTerm> sortTerms(const QList<ListViewColumn>& columns, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const QString& condition, const QVariantList& conditionBinds);
    void cmdGo_Click();
    void showFound();
    void UpdateGo();
    void SortBy(int column);
    // Makes the first row showing these texts (one per column) current.
    bool selectShownRow(const QStringList& texts);
    void Choose();

    std::unique_ptr<Ui::frmListView> ui;
    SqlListModel* m_model;
    QString m_sql;
    QVariantList m_binds;
    bool m_usable = false;
    // A database file's trouble (read-only, full, damaged) is told once per
    // fill; other errors leave the list without rows and go to the log.
    bool m_troubleTold = false;
    void logError(const QString& where, const KavError& e);
    // Widens the columns that their heading or first rows would cut.
    void fitColumns();
    QList<ListViewColumn> m_fields;
    QList<SortTerm> m_listOrder;
    QList<bool> m_numeric;
    int m_total = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
