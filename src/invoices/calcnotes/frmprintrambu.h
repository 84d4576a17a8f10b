#pragma once
#include <memory>

#include "invoices/calcnotes/calcnotelist.h"

namespace Ui { class frmPrintRambu; }

// The print list of the light-dues calculation notes.
class frmPrintRambu : public CalcNoteList
{
    Q_OBJECT

public:
    explicit frmPrintRambu(QWidget* parent = nullptr);
    ~frmPrintRambu() override;

private:
    std::unique_ptr<Ui::frmPrintRambu> ui;
};
