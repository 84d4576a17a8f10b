/*
 * Sets up the entry window's print dialog; before the first show a new manifest number is only
 * stored, since showEvent loads the lists then.
 */
#include "manifest/print/frmmanifescetak.h"
#include "ui_frmmanifescetak.h"

FrmManifesCetak::FrmManifesCetak(QWidget* parent) : ManifestPrintDialog(true, parent), ui(std::make_unique<Ui::FrmManifesCetak>())
{
    ui->setupUi(this);
    bindControls(*ui);
}

FrmManifesCetak::~FrmManifesCetak() = default;

void FrmManifesCetak::setCarCtk(const QString& car)
{
    const bool changed = car != car_ctk;
    car_ctk = car;
    if (changed && loaded())
        loadWindow();
}
