#include "gateway/frmgateway_com.h"
#include "ui_frmgateway_com.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "gateway/gatewayrun.h"
#include "platform/kaverror.h"
#include "common/dialogs/workguard.h"

frmGateway_Com::frmGateway_Com(const QString& outbox, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmGateway_Com>()), m_outbox(outbox)
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);
    connect(ui->Command1, &QPushButton::clicked, this, &frmGateway_Com::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    // The first column is empty: the agenda number and its heading get the
    // rest of the list's width.
    for (QTreeWidget* list : {ui->lst_Rksp, ui->lst_Manif})
        list->setColumnWidth(0, 24);
    // A failure here must never end the gateway program: it is told, and
    // the window stays usable. The status files of the last run go first:
    // the communication writes them anew from the database.
    try {
        GatewayRun::ClearStatusFiles(m_outbox);
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
    }
    try {
        FillReadyRkspList();
        FillReadyManifestList();
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
    }
}

frmGateway_Com::~frmGateway_Com() = default;

void frmGateway_Com::showModal()
{
    PlaceChildForm(this);
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmGateway_Com::FillReadyRkspList()
{
    ui->lst_Rksp->clear();
    for (const QString& car : GatewayRun::ReadyRksp())
        ui->lst_Rksp->addTopLevelItem(new QTreeWidgetItem(QStringList{QString(), car.mid(20, 6)}));
}

void frmGateway_Com::FillReadyManifestList()
{
    ui->lst_Manif->clear();
    for (const QString& car : GatewayRun::ReadyManifests(true))
        ui->lst_Manif->addTopLevelItem(new QTreeWidgetItem(QStringList{QString(), car.mid(20, 6)}));
}

void frmGateway_Com::Command1_Click()
{
    const WorkGuard work(QStringLiteral("Komunikasi gateway"));
    if (!work)
        return;
    try {
        GatewayRun::Communicate(m_outbox);
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
    }
    accept();
}
