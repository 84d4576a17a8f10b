/*
 * Builds the form and gives its controls to the shared base; bindControls needs setupUi first.
 */
#include "manifest/print/frmcetakmanifes.h"
#include "ui_frmcetakmanifes.h"

FrmCetakManifes::FrmCetakManifes(QWidget* parent) : ManifestPrintDialog(false, parent), ui(std::make_unique<Ui::FrmCetakManifes>())
{
    ui->setupUi(this);
    bindControls(*ui);
}

FrmCetakManifes::~FrmCetakManifes() = default;
