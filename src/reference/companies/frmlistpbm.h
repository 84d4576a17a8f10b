#pragma once
#include <QDialog>
#include <memory>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

namespace Ui { class frmListPBM; }

// "List Data Perusahaan Bongkar Muat": the stevedoring companies, narrowed by
// a search text. GetMyPBM returns the chosen company's code; the name picker
// frmListNamaPBM, of the same design, returns its name.
class frmListPBM : public QDialog
{
    Q_OBJECT
public:
    explicit frmListPBM(QWidget* parent = nullptr);
    ~frmListPBM() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmListPBM& widgets() const { return *ui; }

    QString myKode;

    // Shows the picker modally (all companies, an empty search box) and
    // returns the value of the row chosen with "&Pilih", empty text otherwise.
    QString GetMyPBM();
    // Fills the list for the search text; false when the database refused it.
    bool FillList();

    // Every company by code and name; a search text is found anywhere in
    // the codes and names, its wildcards taken as they stand.
    static ListStatement statement(const QString& search);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

protected:
    // The list column a choice returns: 0 the code, 1 the name.
    frmListPBM(int returnColumn, const QString& objectName, QWidget* parent);

private:
    // "Cari", and Enter in the search box.
    void Cari();
    void Pilih();
    void Tutup();

    std::unique_ptr<Ui::frmListPBM> ui;
    SqlListModel* m_model = nullptr;
    int m_column = 0;
};
