#include "bayplan/windows/frmunqbayplanbkr.h"
#include "ui_frmunqbayplanbkr.h"

#include "bayplan/record/bayplanqueue.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/workguard.h"

frmUnqBayplanBkr::frmUnqBayplanBkr(QWidget* parent)
    : BayplanQueueWindow(BayplanList::Kind::Queued, parent), ui(std::make_unique<Ui::frmUnqBayplanBkr>())
{
    ui->setupUi(this);
    SetUpList(ui->lvBayplan, ui->cmdProses, ui->cmdKeluar);
}

frmUnqBayplanBkr::~frmUnqBayplanBkr() = default;

QString frmUnqBayplanBkr::Intent() const
{
    return QStringLiteral(" akan batal dikirim.");
}

void frmUnqBayplanBkr::Act(const QString& noaju, const QString& tgaju, const QString& snrf)
{
    Notices told;
    {
        const WorkGuard work(QStringLiteral("Pembatalan"));
        if (!work)
            return;
        told = BayplanQueue::UnqBayplan(noaju, tgaju, snrf);
    }
    ShowNotices(told);
}
