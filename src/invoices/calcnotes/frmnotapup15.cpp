#include "invoices/calcnotes/frmnotapup15.h"
#include "ui_frmnotapup15.h"

frmNotaPUP15::frmNotaPUP15(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::PUP15, parent), ui(std::make_unique<Ui::frmNotaPUP15>())
{
    ui->setupUi(this);
    init();
}

frmNotaPUP15::~frmNotaPUP15() = default;
