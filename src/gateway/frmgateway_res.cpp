/*
 * Runs the status import once, on the window's first show event, if the work guard lets it.
 */
#include "gateway/frmgateway_res.h"
#include "ui_frmgateway_res.h"

#include "common/dialogs/workguard.h"
#include "gateway/statusfile.h"

frmGateway_res::frmGateway_res(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGateway_res>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);
    ui->ProgressBar1->hide();
}

frmGateway_res::~frmGateway_res() = default;

void frmGateway_res::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_done)
        return;
    // Set before the guard is asked, so a refused first show is not tried again later.
    m_done = true;
    const WorkGuard work(QStringLiteral("Get Status"));
    if (!work)
        return;
    GatewayStatus::GetStatus();
}
