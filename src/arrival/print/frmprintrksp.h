#pragma once
#include "arrival/print/printlistwindow.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace Ui { class frmPrintRKSP; }

// "Cetak Dokumen RKSP": the RKSPs that can be printed (READY and beyond, not
// ERRORS) and the print of the chosen one. The list follows changes made
// elsewhere; its carrier column widens to the longest ship name.
class frmPrintRKSP : public PrintListWindow
{
    Q_OBJECT
public:
    explicit frmPrintRKSP(QWidget* parent = nullptr);
    ~frmPrintRKSP() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPrintRKSP& widgets() const { return *ui; }

    // The print lookups, usable without the window (see PrintLookups).
    static QVariant GetData(const QString& keyword, const QString& code);

    // Prints the selected row's RKSP ("&Cetak", a double-click).
    void PrintRKSPDocument();

protected:
    void printChosen() override { PrintRKSPDocument(); }

private:
    std::unique_ptr<Ui::frmPrintRKSP> ui;
};
