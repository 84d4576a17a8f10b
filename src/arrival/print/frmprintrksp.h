#pragma once
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui { class frmPrintRKSP; }
class SqlListModel;
class QTreeWidgetItem;

// "Cetak Dokumen RKSP": the RKSPs that can be printed (READY and beyond, not
// ERRORS) and the print of the chosen one. The list is read once, at load.
class frmPrintRKSP : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrintRKSP(QWidget* parent = nullptr);
    ~frmPrintRKSP() override;

    // The print lookups, usable without the window (see PrintLookups).
    static QVariant GetData(const QString& keyword, const QString& code);

    // Fills the list for the logged-in user's agent code (setting 17).
    void LoadPrintList();
    // Prints the selected row's RKSP ("&Cetak", a double-click).
    void PrintRKSPDocument();

private:
    std::unique_ptr<Ui::frmPrintRKSP> ui;
    SqlListModel* m_model = nullptr;
    QString m_user;
};
