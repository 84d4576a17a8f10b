#include "reports/reportpreview.h"

#include "ui_reportpreview.h"

#include "common/dialogs/dialogseam.h"
#include "platform/kaverror.h"
#include "reports/reportoutput.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {
// 100 % shows the page at its size on a 96-dpi screen.
constexpr double kScreenDpi = 96.0;
const int kZooms[] = {50, 75, 100, 125, 150, 200};
}  // namespace

ReportPreview* ReportPreview::showReport(const Report& report, QWidget* parent)
{
    auto* w = new ReportPreview(report, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (report.layout().maximized) {
        w->showMaximized();
    } else {
        w->placeOnScreen();
        w->show();
    }
    w->raise();
    w->activateWindow();
    return w;
}

void ReportPreview::placeOnScreen()
{
    // Within the screen of the window that opened it, centred over that window.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* s = over && over->screen() ? over->screen() : (screen() ? screen() : QGuiApplication::primaryScreen());
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    resize(size().boundedTo(area.size() - QSize(16, 40)));
    QPoint centre = over && over->isVisible() ? over->frameGeometry().center() : area.center();
    QRect r(QPoint(0, 0), frameGeometry().size());
    r.moveCenter(centre);
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    r.moveLeft(qMax(r.left(), area.left()));
    r.moveTop(qMax(r.top(), area.top()));
    move(r.topLeft());
}

void ReportPreview::showReportModal(const Report& report, QWidget* parent)
{
    ReportPreview w(report, parent);
    w.setWindowModality(Qt::ApplicationModal);
    DialogSeam::runModal(&w, [&w] {
        QEventLoop loop;
        connect(&w, &ReportPreview::closed, &loop, &QEventLoop::quit);
        if (w.windowState() & Qt::WindowMaximized) {
            w.showMaximized();
        } else {
            w.placeOnScreen();
            w.show();
        }
        loop.exec();
    });
}

ReportPreview::ReportPreview(const Report& report, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ReportPreview>()), m_report(report)
{
    ui->setupUi(this);
    m_document = ReportOutput::paginate(m_report);
    setWindowTitle(m_report.title().isEmpty() ? QStringLiteral("Pratinjau") : m_report.title());
    if (m_report.layout().maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    for (int z : kZooms)
        ui->cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    ui->cboZoom->setCurrentIndex(ui->cboZoom->findData(m_zoom));

    connect(ui->cmdFirst, &QToolButton::clicked, this, [this] { setPage(1); });
    connect(ui->cmdPrev, &QToolButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(ui->cmdNext, &QToolButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(ui->cmdLast, &QToolButton::clicked, this, [this] { setPage(pageCount()); });
    connect(ui->cboZoom, &QComboBox::activated, this,
            [this](int index) { setZoom(ui->cboZoom->itemData(index).toInt()); });
    connect(ui->cmdPrint, &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(ui->cmdExportPdf, &QToolButton::clicked, this, &ReportPreview::exportPdf);
    connect(ui->cmdExportText, &QToolButton::clicked, this, &ReportPreview::exportText);
    connect(ui->cmdClose, &QToolButton::clicked, this, &QWidget::close);
    showPage();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void ReportPreview::setPage(int page)
{
    const int p = qBound(1, page, qMax(1, pageCount()));
    if (p == m_page && !ui->lblImage->pixmap().isNull())
        return;
    m_page = p;
    showPage();
}

void ReportPreview::setZoom(int percent)
{
    m_zoom = qBound(10, percent, 400);
    const int index = ui->cboZoom->findData(m_zoom);
    if (index >= 0)
        ui->cboZoom->setCurrentIndex(index);
    showPage();
}

void ReportPreview::showPage()
{
    const int count = pageCount();
    ui->lblPage->setText(QStringLiteral("%1 / %2").arg(count ? m_page : 0).arg(count));
    ui->cmdFirst->setEnabled(m_page > 1);
    ui->cmdPrev->setEnabled(m_page > 1);
    ui->cmdNext->setEnabled(m_page < count);
    ui->cmdLast->setEnabled(m_page < count);
    if (!count)
        return;
    const QImage img = ReportOutput::renderPage(m_document, m_page - 1, kScreenDpi * m_zoom / 100.0);
    ui->lblImage->setPixmap(QPixmap::fromImage(img));
    ui->lblImage->resize(img.size());
}

void ReportPreview::printReport()
{
    try {
        ReportOutput::print(m_document, this, true);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ReportPreview::exportPdf()
{
    try {
        ReportOutput::askExportPdf(m_document);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ReportPreview::exportText()
{
    try {
        ReportOutput::askExportText(m_report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
