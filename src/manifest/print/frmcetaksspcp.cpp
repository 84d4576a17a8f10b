#include "manifest/print/frmcetaksspcp.h"
#include "ui_frmcetaksspcp.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/listcolumns.h"

#include "shell/windowregistry.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/print/sspcp.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

#include <QStyle>

frmCetakSSPCP::frmCetakSSPCP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCetakSSPCP>())
{
    ui->setupUi(this);
    ui->cmbJnsManif->addItems({QStringLiteral("Inward Manifest"), QStringLiteral("Outward Manifest")});
    ui->cmbJnsManif->setCurrentIndex(0);
    connect(ui->cmbJnsManif, &QComboBox::activated, this, &frmCetakSSPCP::FillManifestList);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmCetakSSPCP::SearchManifestList);
    connect(ui->lvManifest, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            ui->txtCar->setText(item->text(0));
    });
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmCetakSSPCP::PrintSlip);
    connect(ui->cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // The first column holds a whole 26-digit manifest number.
    ui->lvManifest->setColumnWidth(
        0, ui->lvManifest->fontMetrics().horizontalAdvance(QString(26, u'0')) + 4 * ui->lvManifest->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
    // The ship's name (40) whole, and the status heading; every column in
    // view, the window wider where they need it.
    ListColumns::ShowAll(ui->lvManifest, {QString(), QString(40, u'X'), QStringLiteral("")});
    PlaceChildForm(this);
    FillManifestList();
}

frmCetakSSPCP::~frmCetakSSPCP() = default;

void frmCetakSSPCP::FillManifestList()
{
    showList(QString());
}

void frmCetakSSPCP::SearchManifestList()
{
    showList(ui->txtCar->text());
}

void frmCetakSSPCP::showList(const QString& search)
{
    ui->lvManifest->clear();
    try {
        for (const Sspcp::ManifestLine& line : Sspcp::ManifestList(ui->cmbJnsManif->currentText(), search))
            new QTreeWidgetItem(ui->lvManifest, {line.car, line.nmangk, line.status});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool frmCetakSSPCP::PrintSlip()
{
    // A failing read is told in the error box; the window stays open.
    std::optional<Report> slip;
    try {
        slip = Sspcp::BuildSlip(ui->cmbJnsManif->currentText(), ui->txtCar->text());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    if (!slip) {
        // A slip of no manifest would be an empty page: the clerk is told.
        MsgBox(QStringLiteral("Nomor aju %1 tidak ada pada %2.")
                   .arg(ui->txtCar->text().trimmed(), ui->cmbJnsManif->currentText()),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information, AppTitle());
        return false;
    }
    try {
        ReportPreview::showReport(*slip, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}
