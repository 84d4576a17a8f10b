/*
 * Ties the shared note list to the PUP15 kind and this form's controls.
 */
#include "invoices/calcnotes/frmprintpup15.h"
#include "ui_frmprintpup15.h"

frmPrintPUP15::frmPrintPUP15(QWidget* parent) : CalcNoteList(CalcNote::Kind::PUP15, parent), ui(std::make_unique<Ui::frmPrintPUP15>())
{
    ui->setupUi(this);
    init(*ui);
}

frmPrintPUP15::~frmPrintPUP15() = default;
