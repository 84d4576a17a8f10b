/*
 * Ties the shared note list to the PUP68 kind and this form's controls.
 */
#include "invoices/calcnotes/frmprintpup68.h"
#include "ui_frmprintpup68.h"

frmPrintPUP68::frmPrintPUP68(QWidget* parent) : CalcNoteList(CalcNote::Kind::PUP68, parent), ui(std::make_unique<Ui::frmPrintPUP68>())
{
    ui->setupUi(this);
    init(*ui);
}

frmPrintPUP68::~frmPrintPUP68() = default;
