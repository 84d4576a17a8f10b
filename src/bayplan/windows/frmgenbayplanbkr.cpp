/*
 * Fits the shared queue window to READY bay plans: the constructor hands the form's list and
 * buttons to SetUpList, and the overrides supply the wording and the action.
 */
#include "bayplan/windows/frmgenbayplanbkr.h"
#include "ui_frmgenbayplanbkr.h"

#include "bayplan/record/bayplanqueue.h"

frmGenBayplanBkr::frmGenBayplanBkr(QWidget* parent)
    : BayplanQueueWindow(BayplanList::Kind::Ready, parent), ui(std::make_unique<Ui::frmGenBayplanBkr>())
{
    ui->setupUi(this);
    SetUpList(ui->lvBayplan, ui->cmdProses, ui->cmdKeluar);
}

frmGenBayplanBkr::~frmGenBayplanBkr() = default;

QString frmGenBayplanBkr::Intent() const
{
    return QStringLiteral(" akan dikirim.");
}

QString frmGenBayplanBkr::RunName() const
{
    return QStringLiteral("Pembentukan EDIFACT");
}

Notices frmGenBayplanBkr::Act(const QString& noaju, const QString& tgaju, const QString& /*snrf*/, const QString& asked)
{
    // Only the number, the date and asked are passed on; the reference plays no part here.
    return BayplanQueue::Gen_Bayplan(noaju, tgaju, asked);
}
