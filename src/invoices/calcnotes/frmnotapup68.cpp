/*
 * Maps the fields of a PUP 6-8 note to the boxes of this form, which must be set up before init()
 * draws the first note.
 */
#include "invoices/calcnotes/frmnotapup68.h"
#include "ui_frmnotapup68.h"

frmNotaPUP68::frmNotaPUP68(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::PUP68, parent), ui(std::make_unique<Ui::frmNotaPUP68>())
{
    ui->setupUi(this);
    init(*ui);
}

frmNotaPUP68::~frmNotaPUP68() = default;

QWidget* frmNotaPUP68::viewerBox(CalcNote::ViewerField field, int line) const
{
    using F = CalcNote::ViewerField;
    switch (field) {
    case F::Number:
        return ui->txtNoPUP;
    case F::Date:
        return ui->txtTgPUP;
    case F::Total:
        return ui->txtJumlah;
    case F::Valuta:
        return ui->lblValuta;
    case F::LineText:
    case F::LineAmount: {
        if (line < 6 || line > 8)
            return nullptr;
        QWidget* const texts[] = {ui->txtKetPUP6, ui->txtKetPUP7, ui->txtKetPUP8};
        QWidget* const amounts[] = {ui->txtPUP6, ui->txtPUP7, ui->txtPUP8};
        return (field == F::LineText ? texts : amounts)[line - 6];
    }
    default:
        break;
    }
    return shipAndAgentBox(ui.get(), field);
}
