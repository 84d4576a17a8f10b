/*
 * Builds a fixed-size window whose list is filled once, in the constructor, from
 * PpkbMessageList::All(); nothing here fills it again, so changes stored later show up only in a
 * newly opened window.
 */
#include "ppkb/frmppkbstatus.h"
#include "ui_frmppkbstatus.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/kaverror.h"
#include "ppkb/ppkblistview.h"
#include "ppkb/ppkbmessagelist.h"

frmPPKBStatus::frmPPKBStatus(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPPKBStatus>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    PpkbListView::SetWidths(ui->lvPPKB, {1440, 1440, 1440, 1440, 2000, 1440, 1440, 1440});
    ui->cmdKeluar->setToolTip(QStringLiteral("Keluar"));
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    FillStatusList();
}

frmPPKBStatus::~frmPPKBStatus() = default;

void frmPPKBStatus::FillStatusList()
{
    // Runs inside the constructor, so a KavError is shown here and goes no further: the window
    // still gets built.
    try {
        PpkbListView::Fill(ui->lvPPKB, PpkbMessageList::All());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
