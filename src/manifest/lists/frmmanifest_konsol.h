#pragma once
#include <QWidget>
#include <memory>

#include "common/data/liststatement.h"

class SqlListModel;
namespace Ui { class frmManifest_konsol; }

// "Penggabungan Manifest": the pos rows of one manifest with their earlier
// and present pos numbers and partners, for every partner or one, printed
// as the consolidation report or written as the two consolidation files.
class frmManifest_konsol : public QWidget
{
    Q_OBJECT
public:
    explicit frmManifest_konsol(QWidget* parent = nullptr);
    ~frmManifest_konsol() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmManifest_konsol& widgets() const { return *ui; }

    SqlListModel* model() const { return m_model; }

    void LoadKonsolCars(const QString& table);
    void CarChosen();
    void PartnerChosen();
    void Print();
    void FlatFile();
    void WriteKonsolFiles(const QString& basePath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill(const ListStatement& statement);
    void clearList();

    std::unique_ptr<Ui::frmManifest_konsol> ui;
    SqlListModel* m_model = nullptr;
    QString m_table;
    ListStatement m_query;
    bool m_sortAscending = false;
};
