#include "invoices/calcnotes/frmnotarambu.h"
#include "ui_frmnotarambu.h"

frmNotaRambu::frmNotaRambu(QWidget* parent) : CalcNoteViewer(CalcNote::Kind::Rambu, parent), ui(std::make_unique<Ui::frmNotaRambu>())
{
    ui->setupUi(this);
    init();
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
    case F::Kassa:
        return ui->txtNoKassa;
    case F::RegKeu:
        return ui->txtNoRegkeu;
    case F::Nmkapal:
        return ui->txtNmkapal;
    case F::Regkapal:
        return ui->txtRegkapal;
    case F::Bendera:
        return ui->txtBendera;
    case F::Nmagen:
        return ui->txtNmagen;
    case F::Seksi:
        return ui->txtSeksi;
    case F::FlagName:
        return ui->lblBendera;
    case F::GRT:
        return ui->txtGRT;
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
    return nullptr;
}
