/*
 * Fits the shared queue window to QUEUED bay plans: the constructor hands the form's list and
 * buttons to SetUpList, and the overrides supply the wording and the cancelling action.
 */
#include "bayplan/windows/frmunqbayplanbkr.h"
#include "ui_frmunqbayplanbkr.h"

#include "bayplan/record/bayplanqueue.h"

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

QString frmUnqBayplanBkr::RunName() const
{
    return QStringLiteral("Pembatalan");
}

Notices frmUnqBayplanBkr::Act(const QString& noaju, const QString& tgaju, const QString& snrf, const QString& /*asked*/)
{
    // Cancelling passes the reference snrf along with number and date; asked is not used.
    return BayplanQueue::UnqBayplan(noaju, tgaju, snrf);
}
