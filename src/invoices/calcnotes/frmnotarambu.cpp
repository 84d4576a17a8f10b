/*
 * Maps the fields of a light-dues note to the boxes of this form, which must be set up before
 * init() draws the first note.
 */
#include "invoices/calcnotes/frmnotarambu.h"
#include "ui_frmnotarambu.h"

frmNotaRambu::frmNotaRambu(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::Rambu, parent), ui(std::make_unique<Ui::frmNotaRambu>())
{
    ui->setupUi(this);
    init(*ui);
}

frmNotaRambu::~frmNotaRambu() = default;

QWidget* frmNotaRambu::viewerBox(CalcNote::ViewerField field, int line) const
{
    using F = CalcNote::ViewerField;
    switch (field) {
    case F::Number:
        return ui->txtNoRambu;
    case F::Date:
        return ui->txtTgRambu;
    case F::Pelasal:
        return ui->txtPelasal;
    case F::Peltujuan:
        return ui->txtPeltujuan;
    case F::LineText:
        return line == 0 ? ui->txtKetRambu : nullptr;
    case F::LineAmount:
        return line == 0 ? ui->txtRambu : nullptr;
    default:
        break;
    }
    return shipAndAgentBox(ui.get(), field);
}
