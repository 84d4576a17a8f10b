#include "invoices/calcnotes/frmnotarambu.h"
#include "ui_frmnotarambu.h"

frmNotaRambu::frmNotaRambu(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::Rambu, parent), ui(std::make_unique<Ui::frmNotaRambu>())
{
    ui->setupUi(this);
    init();
}

frmNotaRambu::~frmNotaRambu() = default;
