#pragma once
#include "arrival/print/printlistwindow.h"

#include <memory>

namespace Ui { class frmPrintJKSP; }

// "Cetak Dokumen JKSP": the JKSPs that can be printed (READY and beyond, not
// ERRORS) and the print of the chosen one. The list follows changes made
// elsewhere.
class frmPrintJKSP : public PrintListWindow
{
    Q_OBJECT
public:
    explicit frmPrintJKSP(QWidget* parent = nullptr);
    ~frmPrintJKSP() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPrintJKSP& widgets() const { return *ui; }

    // Prints the selected row's JKSP ("&Cetak", a double-click).
    void PrintDocument();

protected:
    void printChosen() override { PrintDocument(); }

private:
    std::unique_ptr<Ui::frmPrintJKSP> ui;
};
