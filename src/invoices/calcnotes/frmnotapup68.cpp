#include "invoices/calcnotes/frmnotapup68.h"
#include "ui_frmnotapup68.h"

frmNotaPUP68::frmNotaPUP68(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::PUP68, parent), ui(std::make_unique<Ui::frmNotaPUP68>())
{
    ui->setupUi(this);
    init();
}

frmNotaPUP68::~frmNotaPUP68() = default;
