#include "reports/reportpreview.h"

#include "ui_reportpreview.h"

#include "common/dialogs/dialogseam.h"
#include "platform/kaverror.h"
#include "reports/reportfontmetrics.h"
#include "reports/reportoutput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {
// 100 % shows the page at its size on a 96-dpi screen.
constexpr double kScreenDpi = 96.0;
const int kZooms[] = {50, 75, 100, 125, 150, 200};
// A report laid out within this time shows whole at once; a longer one shows
// its first page and lays the others out so many at a time.
constexpr qint64 kLayoutAtOnceMs = 50;
constexpr int kPagesAtATime = 20;
}  // namespace

ReportPreview* ReportPreview::showReport(const Report& report, QWidget* parent)
{
    auto* w = new ReportPreview(report, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showInPlace();
    w->raise();
    w->activateWindow();
    return w;
}

void ReportPreview::showInPlace()
{
    if (windowState() & Qt::WindowMaximized) {
        showMaximized();
    } else {
        placeOnScreen();
        show();
    }
    // In front of the window that called it for as long as it is open,
    // whether it is maximised or not, though not modal.
    if (parentWidget() && windowHandle() && parentWidget()->window()->windowHandle())
        windowHandle()->setTransientParent(parentWidget()->window()->windowHandle());
    ui->scrPage->setFocus(Qt::OtherFocusReason);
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
        w.showInPlace();
        loop.exec();
    });
}

ReportPreview::ReportPreview(const Report& report, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ReportPreview>()), m_report(report)
{
    ui->setupUi(this);
    // The first page at once; a short report is laid out whole here, a long
    // one goes on a few pages at a time once the window shows. A report
    // whose rows so far tell that the rest would not be laid out within
    // the time shows its first page at once.
    m_paging = std::make_unique<ReportPaging>(m_report.paging(std::make_unique<ReportFontMetrics>()));
    QElapsedTimer spent;
    spent.start();
    m_paging->layOut(1);
    // Rows still being formed show their first page at once: the rest is
    // formed behind it.
    const qint64 rows = m_report.rowsPending() ? 0 : m_report.data().rowCount();
    while (rows > 0 && !m_paging->done() && spent.elapsed() < kLayoutAtOnceMs) {
        const qint64 laid = m_paging->rowsLaidOut();
        if (laid > 0 && spent.nsecsElapsed() / laid * rows > kLayoutAtOnceMs * 1000000)
            break;
        m_paging->layOut(int(m_paging->document().pages.size()) + kPagesAtATime);
    }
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
    // Escape closes the preview, wherever in it the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The page holds the focus, so that the arrows and the page keys move
    // over it; the zoom and the buttons are for the mouse, and a zoom chosen
    // gives the focus back to the page (F10 or an arrow never changes it).
    ui->scrPage->setFocusPolicy(Qt::StrongFocus);
    ui->cboZoom->setFocusPolicy(Qt::NoFocus);
    for (QToolButton* b : findChildren<QToolButton*>())
        b->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(ui->scrPage);
    connect(ui->cboZoom, &QComboBox::activated, this, [this] { ui->scrPage->setFocus(Qt::OtherFocusReason); });
    showPage();
    if (!m_paging->done())
        QTimer::singleShot(0, this, &ReportPreview::layOutMore);
}

const ReportDocument& ReportPreview::document() const
{
    layOutTo(0);
    return m_paging->document();
}

int ReportPreview::readyPages() const
{
    const int laid = int(m_paging->document().pages.size());
    return m_paging->done() ? laid : laid - 1;
}

void ReportPreview::layOutTo(int page) const
{
    while (!m_paging->done() && (page <= 0 || readyPages() < page))
        m_paging->layOut(page <= 0 ? 0 : page);
}

void ReportPreview::layOutMore()
{
    try {
        m_paging->layOut(int(m_paging->document().pages.size()) + kPagesAtATime);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The page again once the number of pages it may print is known.
    showPage(m_paging->done());
    if (!m_paging->done())
        QTimer::singleShot(0, this, &ReportPreview::layOutMore);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void ReportPreview::setPage(int page)
{
    try {
        layOutTo(page);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    const int p = qBound(1, page, qMax(1, readyPages()));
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

void ReportPreview::showPage(bool image)
{
    const bool done = m_paging->done();
    const ReportDocument& laid = m_paging->document();
    const int count = done ? laid.pageCount() : readyPages();
    // While pages are still laid out their number is not known yet.
    ui->lblPage->setText(done ? QStringLiteral("%1 / %2").arg(count ? m_page : 0).arg(count)
                              : QStringLiteral("%1 / ...").arg(m_page));
    ui->cmdFirst->setEnabled(m_page > 1);
    ui->cmdPrev->setEnabled(m_page > 1);
    ui->cmdNext->setEnabled(!done || m_page < count);
    ui->cmdLast->setEnabled(!done || m_page < count);
    if (!count || !image)
        return;
    QImage img;
    const double dpi = kScreenDpi * m_zoom / 100.0;
    if (done) {
        img = ReportOutput::renderPage(laid, m_page - 1, dpi);
    } else {
        // The number of pages prints blank until it is known.
        ReportDocument one;
        one.layout = laid.layout;
        one.scale = laid.scale;
        one.pages << laid.pages.at(m_page - 1);
        for (ReportItem& item : one.pages.first().items)
            item.text.replace(QLatin1String("%P"), QString());
        img = ReportOutput::renderPage(one, 0, dpi);
    }
    ui->lblImage->setPixmap(QPixmap::fromImage(img));
    ui->lblImage->resize(img.size());
}

void ReportPreview::printReport()
{
    try {
        ReportOutput::print(document(), this, true);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ReportPreview::exportPdf()
{
    try {
        ReportOutput::askExportPdf(document());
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
