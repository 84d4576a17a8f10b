// Every window the main window opens, opened in the main window at its first
// size: a child window lives in a frame of the main window's MDI area, the
// frame's corner lies inside the area (what reaches past its far edges is
// scrolled to), the frame holds the whole window, and no control of the
// window lies outside the page or box that holds it.
#include "../manifest/manifestfixture.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/mainstate.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace {
// A control the window's own layout placed: named, not one of Qt's inner parts.
bool isControl(const QWidget* w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Scrolled content and the inner parts of compound controls are placed by
// their owners, not by the window.
bool placedByOwner(const QWidget* c)
{
    const QWidget* p = c->parentWidget();
    if (!p)
        return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
        return true;
    for (const QWidget* o = p; o; o = o->parentWidget())
        if (qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o))
            return true;
    return false;
}

// The visible controls of a window that reach outside their page or box.
QStringList outside(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!isControl(c) || !c->isVisibleTo(window) || placedByOwner(c) || c->isWindow())
            continue;
        const QRect holder = c->parentWidget()->rect();
        // A pixel or two of a border drawn over the edge is no harm.
        if (!holder.adjusted(-2, -2, 2, 2).contains(c->geometry()))
            out << QStringLiteral("%1 at %2,%3 %4x%5 in %6 of %7x%8")
                       .arg(c->objectName()).arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                       .arg(c->parentWidget()->objectName()).arg(holder.width()).arg(holder.height());
    }
    return out;
}

// What is wrong with how an open window shows in the main window, or empty.
QStringList faults(QWidget* w)
{
    QStringList out;
    const bool ownWindow = qobject_cast<QDialog*>(w) || w->windowModality() != Qt::NonModal
                           || (w->windowFlags() & Qt::FramelessWindowHint);
    QMdiSubWindow* frame = ChildFormFrame(w);
    if (!frame && !ownWindow)
        out << QStringLiteral("a window of its own, not a child window of the main window");
    if (frame) {
        if (frame->x() < 0 || frame->y() < 0)
            out << QStringLiteral("frame at %1,%2, above or left of the area").arg(frame->x()).arg(frame->y());
        const QSize inside = frame->contentsRect().size();
        if (inside.width() < w->width() || inside.height() < w->height())
            out << QStringLiteral("window %1x%2 in a frame of %3x%4")
                       .arg(w->width()).arg(w->height()).arg(inside.width()).arg(inside.height());
    }
    for (const QString& c : outside(w))
        out << QStringLiteral("control outside: ") + c;
    return out;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
}

class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowFits();
    void manifestPosPageFits();
    void windowThatGrowsTakesItsFrame();
    void tallWindowPlacedBelowTheBars();

private:
    std::unique_ptr<TestHome> home;
    mdiMain* main = nullptr;
};

void TestWindowFit::initTestCase()
{
    home = std::make_unique<TestHome>();
    home->addSettingsRow(QStringLiteral("AG1"));
    WriteSetting(17, QStringLiteral("AG1"));
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                              "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"));
    ManifestFixture::addManifests(*home);
    AppWiring::install();
    main = mdiMain::instance();
    main->showAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestWindowFit::everyWindowFits()
{
    WindowRegistry& registry = WindowRegistry::instance();
    QStringList problems;
    // Each menu command opens its window as the user would.
    QStringList commands = MainMenus::commandNames();
    for (const QString& command : commands) {
        const QString name = MainMenus::targetWindow(command);
        if (name.isEmpty())
            continue;
        DialogScript script;
        MainMenus::trigger(main, command);
        settle();
        QPointer<QWidget> w = registry.window(name);
        if (w && w->isVisible()) {
            for (const QString& f : faults(w))
                problems << command + QStringLiteral(" (") + name + QStringLiteral("): ") + f;
            w->close();
        }
        settle();
        if (w)
            delete w.data();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(u'\n')));
}

void TestWindowFit::manifestPosPageFits()
{
    DialogScript script;
    MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
    settle();
    QWidget* w = WindowRegistry::instance().window(QStringLiteral("frmManifest"));
    QVERIFY(w);
    w->setProperty("car_find", ManifestFixture::kCarA);
    QVERIFY(QMetaObject::invokeMethod(w, "get_car"));
    QVERIFY(QMetaObject::invokeMethod(w, "ToDetil", Q_ARG(QString, QStringLiteral("01I - D")), Q_ARG(QString, QString())));
    settle();
    QWidget* page = w->findChild<QWidget*>(QStringLiteral("picManifest_1"));
    QVERIFY(page && page->isVisible());
    const QStringList f = faults(w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(u'\n')));
    // The page's own controls: the way back to the header and the goods.
    for (const char* name : {"cmdGoToHeaderr", "fraUraian"})
        if (QWidget* c = w->findChild<QWidget*>(QLatin1String(name)))
            QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())), name);
    w->close();
    settle();
}

void TestWindowFit::windowThatGrowsTakesItsFrame()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("frmGrowing"), [](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(300, 200);
        return w;
    });
    QWidget* w = registry.show(QStringLiteral("frmGrowing"), true);
    QMdiSubWindow* frame = ChildFormFrame(w);
    QVERIFY(frame);
    // A page of another size: the frame follows it both ways.
    w->resize(500, 400);
    settle();
    QCOMPARE(frame->size(), QSize(500, 400).grownBy(frame->contentsMargins()));
    QCOMPARE(w->size(), QSize(500, 400));
    w->resize(250, 150);
    settle();
    QCOMPARE(frame->size(), QSize(250, 150).grownBy(frame->contentsMargins()));
    // The user's own sizing of the frame sizes the window.
    frame->resize(400, 300);
    settle();
    QCOMPARE(w->size(), frame->contentsRect().size());
    QCOMPARE(frame->size(), QSize(400, 300));
    w->close();
    settle();
}

void TestWindowFit::tallWindowPlacedBelowTheBars()
{
    WindowRegistry& registry = WindowRegistry::instance();
    const QSize big = main->size() + QSize(100, 100);
    registry.registerWindow(QStringLiteral("frmTall"), [big](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(big);
        return w;
    });
    // Centred by the rule, such a window would start above and left of the
    // area, its caption and first row under the main window's bars.
    QWidget* w = registry.show(QStringLiteral("frmTall"), true);
    QMdiSubWindow* frame = ChildFormFrame(w);
    QVERIFY(frame);
    QCOMPARE(frame->pos(), QPoint(0, 0));
    w->close();
    settle();
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
