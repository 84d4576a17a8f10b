#include "arrival/exchange/frmgenjksp.h"
#include "ui_frmgenjksp.h"

#include "arrival/exchange/gendocumentlist.h"

frmGenJKSP::frmGenJKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGenJKSP>())
{
    ui->setupUi(this);
    m_docs = new GenDocumentList(GenDocumentList::Family::Jksp, ui->lvJKSP, this);
    // A double-click on this list starts nothing, unlike the RKSP window.
    m_docs->SetUpWindow(ui->cmdProses, ui->cmdKeluar, GenDocumentList::DoubleClick::Nothing);
}

frmGenJKSP::~frmGenJKSP() = default;

void frmGenJKSP::Proses()
{
    m_docs->Proses();
}
