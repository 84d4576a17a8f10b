#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class frmPrintJKSP; }
class SqlListModel;

// "Cetak Dokumen JKSP": the JKSPs that can be printed (READY and beyond, not
// ERRORS) and the print of the chosen one. The list is read once, at load.
class frmPrintJKSP : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrintJKSP(QWidget* parent = nullptr);
    ~frmPrintJKSP() override;

    // Fills the list for the logged-in user's agent code (setting 17).
    void FillJKSPList();
    // Prints the selected row's JKSP ("&Cetak", a double-click).
    void PrintDocument();

private:
    std::unique_ptr<Ui::frmPrintJKSP> ui;
    SqlListModel* m_model = nullptr;
    QString mKdagen;
};
