#pragma once
#include <memory>

#include "invoices/calcnotes/calcnotelist.h"

namespace Ui { class frmPrintPUP68; }

// The print list of the PUP 6-8 calculation notes.
class frmPrintPUP68 : public CalcNoteList
{
    Q_OBJECT

public:
    explicit frmPrintPUP68(QWidget* parent = nullptr);
    ~frmPrintPUP68() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPrintPUP68& widgets() const { return *ui; }

private:
    std::unique_ptr<Ui::frmPrintPUP68> ui;
};
