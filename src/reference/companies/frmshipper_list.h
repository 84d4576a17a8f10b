#pragma once
#include <QDialog>
#include <QVariant>
#include <memory>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

namespace Ui { class frmshipper_list; }

// "Cari Data Perusahaan": the parties of one tab of the shippers window; a
// click on a line leaves its name in Keynya, "&Batal" empties it.
class frmshipper_list : public QDialog
{
    Q_OBJECT
public:
    explicit frmshipper_list(QWidget* parent = nullptr);
    ~frmshipper_list() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmshipper_list& widgets() const { return *ui; }

    QString Keynya;
    // The chosen line's row (its rowid): names one party where two share a
    // name, or a stored name has blanks the list does not show. Null when
    // nothing was chosen.
    QVariant Row;

    // Lists the parties of one kind ("1" shippers, "2" consignees, "3"
    // notify parties). False when the database refused the list.
    bool Fill(const QString& kind);
    void ShowModal();

    // The parties of one kind by name, as the shippers window holds them.
    static ListStatement statement(const QString& kind);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Take(int row);
    void Batal();

    std::unique_ptr<Ui::frmshipper_list> ui;
    SqlListModel* m_model = nullptr;
};
