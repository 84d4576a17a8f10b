/*
 * Window that shows the bay plans of every status for the agent, with snrf and the status word on
 * each line; its one button closes it.
 */
#include "bayplan/frmstatusbayplanbkr.h"
#include "ui_frmstatusbayplanbkr.h"

#include "bayplan/bayplanlist.h"
#include "common/dialogseam.h"
#include "common/settings.h"
#include "platform/kaverror.h"

frmStatusBayplanBkr::frmStatusBayplanBkr(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmStatusBayplanBkr>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Read before RefreshList(), which uses it as the agent filter.
    mKdagen = ReadSetting(17);
    RefreshList();
}

frmStatusBayplanBkr::~frmStatusBayplanBkr() = default;

void frmStatusBayplanBkr::RefreshList()
{
    // Deletes the old items, so a repeated call does not list a bay plan twice.
    ui->lvBayplan->clear();
    try {
        for (const BayplanList::Row& r : BayplanList::rows(BayplanList::Kind::All, mKdagen))
            new QTreeWidgetItem(ui->lvBayplan, BayplanList::cells(r, true));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
