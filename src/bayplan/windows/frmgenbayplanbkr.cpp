#include "bayplan/windows/frmgenbayplanbkr.h"
#include "ui_frmgenbayplanbkr.h"

#include "bayplan/record/bayplanqueue.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/workguard.h"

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

void frmGenBayplanBkr::Act(const QString& noaju, const QString& tgaju, const QString& /*snrf*/)
{
    Notices told;
    {
        const WorkGuard work(QStringLiteral("Pembentukan EDIFACT"));
        if (!work)
            return;
        told = BayplanQueue::Gen_Bayplan(noaju, tgaju);
    }
    ShowNotices(told);
}
