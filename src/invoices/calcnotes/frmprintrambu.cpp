/*
 * Ties the shared note list to the Rambu kind and this form's controls.
 */
#include "invoices/calcnotes/frmprintrambu.h"
#include "ui_frmprintrambu.h"

frmPrintRambu::frmPrintRambu(QWidget* parent) : CalcNoteList(CalcNote::Kind::Rambu, parent), ui(std::make_unique<Ui::frmPrintRambu>())
{
    ui->setupUi(this);
    init(*ui);
}

frmPrintRambu::~frmPrintRambu() = default;
