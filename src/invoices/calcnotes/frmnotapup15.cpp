/*
 * Maps the fields of a PUP 1-5 note to the boxes of this form. The form is set up before init(),
 * which already calls viewerBox() while the first note is drawn.
 */
#include "invoices/calcnotes/frmnotapup15.h"
#include "ui_frmnotapup15.h"

frmNotaPUP15::frmNotaPUP15(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::PUP15, parent), ui(std::make_unique<Ui::frmNotaPUP15>())
{
    ui->setupUi(this);
    init(*ui);
}

frmNotaPUP15::~frmNotaPUP15() = default;

QWidget* frmNotaPUP15::viewerBox(CalcNote::ViewerField field, int line) const
{
    using F = CalcNote::ViewerField;
    switch (field) {
    case F::Number:
        return ui->txtNoPUP;
    case F::Date:
        return ui->txtTgPUP;
    case F::Pelasal:
        return ui->txtPelasal;
    case F::Peltujuan:
        return ui->txtPeltujuan;
    case F::Total:
        return ui->txtJumlah;
    case F::Valuta:
        return ui->lblValuta;
    case F::LineText:
    case F::LineAmount: {
        if (line < 1 || line > 5)
            return nullptr;
        QWidget* const texts[] = {ui->txtKetPUP1, ui->txtKetPUP2, ui->txtKetPUP3, ui->txtKetPUP4, ui->txtKetPUP5};
        QWidget* const amounts[] = {ui->txtPUP1, ui->txtPUP2, ui->txtPUP3, ui->txtPUP4, ui->txtPUP5};
        return (field == F::LineText ? texts : amounts)[line - 1];
    }
    default:
        break;
    }
    return shipAndAgentBox(ui.get(), field);
}
