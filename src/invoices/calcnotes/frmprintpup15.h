#pragma once
#include <memory>

#include "invoices/calcnotes/calcnotelist.h"

namespace Ui { class frmPrintPUP15; }

// The print list of the PUP 1-5 calculation notes.
class frmPrintPUP15 : public CalcNoteList
{
    Q_OBJECT

public:
    explicit frmPrintPUP15(QWidget* parent = nullptr);
    ~frmPrintPUP15() override;

private:
    std::unique_ptr<Ui::frmPrintPUP15> ui;
};
