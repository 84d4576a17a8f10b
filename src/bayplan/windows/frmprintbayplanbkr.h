#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmPrintBayplanBkr; }
class SqlListModel;

// "Cetak Dokumen Bayplan": every bay plan in reach, whatever its status;
// "&Cetak" shows the chosen one in the report preview.
class frmPrintBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmPrintBayplanBkr(QWidget* parent = nullptr);
    ~frmPrintBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPrintBayplanBkr& widgets() const { return *ui; }

    QString mKdagen;
    void PrintBayplan(const QString& noaju, const QString& tgaju);

private:
    void FillBayplanList();
    void cmdCetak_Click();

    std::unique_ptr<Ui::frmPrintBayplanBkr> ui;
    SqlListModel* m_model = nullptr;
};
