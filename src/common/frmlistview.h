#pragma once
#include <QDialog>
#include <memory>

#include "common/referencelookup.h"

class QTreeWidget;
class Recordset;
namespace Ui { class frmListView; }

// The filtered reference list: the rows of a query in columns, narrowed by a
// column filter, sorted by a column header, and the first column of the row
// chosen with OK handed back in Keynya.
class frmListView : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Keynya MEMBER Keynya)
public:
    explicit frmListView(QWidget* parent = nullptr);
    ~frmListView() override;

    // The first-column text of the row chosen with OK; "" until then.
    QString Keynya;

    // Sets up the columns and the filter choices, runs the query (its values
    // bound) and fills the rows.
    void FillListView(const QString& strSQL, const QList<ListViewColumn>& TheFields, const QVariantList& binds = {});
    QTreeWidget* lsvData() const;
    // The rows in the list.
    int rowCount() const;

    static constexpr int kMaxRows = 5000;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRows();
    void cmdGo_Click();
    void UpdateGo();
    void SortBy(int column);
    void Choose();

    std::unique_ptr<Ui::frmListView> ui;
    std::unique_ptr<Recordset> rsView;
    QList<ListViewColumn> m_fields;
    QList<bool> m_numeric;
    int m_rowCounter = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
