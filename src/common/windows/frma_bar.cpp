/*
 * Keeps one progress panel for the whole program, reached through a guarded pointer that turns
 * null when the window is deleted. Two timers drive it: one moves the bar, the other swaps two
 * pictures drawn once in the constructor. A caller either nudges the bar with tambah() or sets it
 * with share(), which stops the bar timer for good; both then yield. max_br() ends the panel and
 * clears the pointer, so the next instance() builds a fresh one.
 */
#include "common/windows/frma_bar.h"
#include "ui_frma_bar.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"

namespace {
QPointer<frmA_bar>& shared()
{
    static QPointer<frmA_bar> window;
    return window;
}

// An orange six-armed star in a blue ring, turned by the given angle.
QPixmap starPicture(int size, qreal turn)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    const qreal r = size / 2.0 - 2;
    p.setPen(QPen(QColor(30, 70, 200), size / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - size / 24.0, r - size / 24.0);
    QPainterPath star;
    const qreal outer = r * 0.8;
    const qreal inner = r * 0.32;
    // Twelve points 30 degrees apart alternate between the outer and inner radius, and -90 puts
    // the first tip at the top. With turn 0, i = 3 gives angle 0 and the inner radius: a notch
    // pointing right.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(turn + i * 30.0 - 90.0);
        const qreal len = i % 2 == 0 ? outer : inner;
        const QPointF pt(c.x() + len * qCos(a), c.y() + len * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(200, 90, 0), 1));
    p.setBrush(QColor(255, 140, 0));
    p.drawPath(star);
    return pm;
}
}

frmA_bar* frmA_bar::instance(QWidget* parent)
{
    // parent counts only for the call that creates the window; an existing one keeps its parent.
    if (!shared())
        shared() = new frmA_bar(parent);
    return shared();
}

frmA_bar* frmA_bar::openInstance() { return shared(); }

frmA_bar::frmA_bar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmA_bar>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    const int side = ui->Image1->width();
    ui->Image1->setPixmap(starPicture(side, 0));
    // Turned by 30 degrees, its tips stand where the first picture has notches, so swapping the
    // two looks like rotation.
    ui->Image2->setPixmap(starPicture(side, 30));
    ui->Image1->show();
    ui->Image2->hide();

    m_barTimer = new QTimer(this);
    m_barTimer->setInterval(15);
    connect(m_barTimer, &QTimer::timeout, this, &frmA_bar::barTick);
    m_pictureTimer = new QTimer(this);
    m_pictureTimer->setInterval(500);
    connect(m_pictureTimer, &QTimer::timeout, this, &frmA_bar::pictureTick);
    m_pictureTimer->start();

    m_ticks = 0;
    PlaceChildForm(this);
    m_barTimer->start();
    ui->pg_br->setValue(ui->pg_br->minimum());
}

frmA_bar::~frmA_bar() = default;

int frmA_bar::value() const { return ui->pg_br->value(); }
// isVisibleTo(this) ignores whether the panel itself is shown, so the answer also holds while it
// is hidden.
int frmA_bar::picture() const { return ui->Image2->isVisibleTo(this) ? 2 : 1; }

void frmA_bar::barTick()
{
    // Past the maximum the bar starts again at 1: with a maximum of 100 it goes 99, 100, 1, 2.
    if (ui->pg_br->maximum() > ui->pg_br->value())
        ui->pg_br->setValue(ui->pg_br->value() + 1);
    else
        ui->pg_br->setValue(1);
}

void frmA_bar::pictureTick()
{
    ++m_ticks;
    const bool even = m_ticks % 2 == 0;
    ui->Image1->setVisible(even);
    ui->Image2->setVisible(!even);
}

void frmA_bar::tambah()
{
    barTick();
    LetEventsThrough();
}

void frmA_bar::share(int done, int total)
{
    m_barTimer->stop();
    // A total of 0 or less counts as 1, so the range is never empty, and done is held inside it:
    // share(7, 5) shows 5 of 5.
    ui->pg_br->setRange(0, qMax(total, 1));
    ui->pg_br->setValue(qBound(0, done, qMax(total, 1)));
    LetEventsThrough();
}

void frmA_bar::showPainted()
{
    show();
    QElapsedTimer waited;
    waited.start();
    // windowHandle() is tested first because it is null until the native window exists. Without a
    // run guard the loop ends at once.
    while (WorkGuard::Running() && waited.elapsed() < 500 && !(windowHandle() && windowHandle()->isExposed())) {
        LetEventsThrough();
        QThread::msleep(10);
    }
    repaint();
}

void frmA_bar::max_br()
{
    ui->pg_br->setValue(ui->pg_br->maximum());
    m_barTimer->stop();
    m_pictureTimer->stop();
    // Cleared before close(), which deletes the window only later through the event loop; until
    // then instance() would hand out the closing panel.
    if (shared() == this)
        shared() = nullptr;
    close();
}
