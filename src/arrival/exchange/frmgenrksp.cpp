/*
 * Wraps the shared document list in a window, fixed to RKSP.
 */
#include "arrival/exchange/frmgenrksp.h"
#include "ui_frmgenrksp.h"

#include "arrival/exchange/gendocumentlist.h"

frmGenRKSP::frmGenRKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGenRKSP>())
{
    ui->setupUi(this);
    m_docs = new GenDocumentList(GenDocumentList::Family::Rksp, ui->lvRKSP, this);
    m_docs->SetUpWindow(ui->cmdProses, ui->cmdKeluar, GenDocumentList::DoubleClick::Proses);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
frmGenRKSP::~frmGenRKSP() = default;

void frmGenRKSP::Proses()
{
    m_docs->Proses();
}
