// Under a real X server and window manager (see screencheck.sh): a clerk's
// road by keyboard. Child windows are opened through the menu bar with the
// keys alone (Alt, arrows, Enter), the windows are switched by clicks on
// their frames through the window manager, and every message box is watched:
// the check fails when a box shows again, with the same text, without a key
// or a click in between, when a window opened from the menu does not lie
// inside the main window, when a step cannot be done by keyboard, or when a
// box is still open after three answers. Every box is answered with Enter,
// as a clerk in a hurry would: on the JKSP arrival row and the manifest's
// "Bentuk EDIFACT" the check fails when that Enter sends, deletes or drops
// what was typed.
#include "app/start/appwiring.h"
#include "app/start/mdimain.h"
#include "common/data/sessioncarryover.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "shell/windowregistry.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include <memory>
#include <QTextStream>
#include <QTimer>

namespace {
// The user's side runs on a thread of its own: a box the program shows runs
// its own event loop, and the keys that answer it must still come.
void pause(int ms) { QThread::msleep(ms); }

void xdotool(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
    pause(400);
}

void keys(const QStringList& names)
{
    for (const QString& k : names)
        xdotool({QStringLiteral("key"), k});
}

// Runs a look at the windows on the interface thread and waits for it.
// Waits at most five seconds: an interface that stopped answering (the
// program ended) gives the empty value.
template <typename F>
auto onGui(F f)
{
    using R = decltype(f());
    auto result = std::make_shared<R>();
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(qApp, [f, result, done] {
        *result = f();
        done->release();
    }, Qt::QueuedConnection);
    if (!done->tryAcquire(1, 5000))
        return R{};
    return *result;
}

// Watches every box the program shows and every key and click of the user.
class BoxWatch : public QObject
{
public:
    QStringList shown;    // the texts of the boxes, in order
    QStringList repeats;  // a box that came back without the user doing anything

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            if (e->spontaneous())
                m_input = true;
            break;
        case QEvent::Show:
            if (auto* box = qobject_cast<QDialog*>(o); box && box->isWindow() && box->isModal()) {
                const QString text = textOf(box);
                if (!m_input && text == m_last)
                    repeats << text;
                shown << text;
                m_last = text;
                m_input = false;
            }
            break;
        case QEvent::Hide:
            // What the user does from here on comes between this box and the next.
            if (qobject_cast<QDialog*>(o) && static_cast<QWidget*>(o)->isWindow())
                m_input = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QString textOf(QWidget* box)
    {
        QStringList parts;
        for (const QLabel* l : box->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                parts << l->text();
        return box->windowTitle() + QStringLiteral(": ") + parts.join(u' ');
    }
    bool m_input = false;
    QString m_last;
};

// The keys that reach a menu item from the menu bar: Alt, Right to its top
// menu, Down into it, Down to each item (separators and hidden or disabled
// items are passed over by the menu itself), Right into a submenu, Enter.
QStringList keysTo(QMenuBar* bar, const QStringList& path)
{
    QStringList out{QStringLiteral("alt")};
    QList<QAction*> actions = bar->actions();
    bool top = true;
    for (const QString& name : path) {
        int steps = 0;
        QAction* found = nullptr;
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            const QString n = a->menu() ? a->menu()->objectName() : a->objectName();
            if (n == name) {
                found = a;
                break;
            }
            ++steps;
        }
        if (!found)
            return {};
        for (int i = 0; i < steps; ++i)
            out << (top ? QStringLiteral("Right") : QStringLiteral("Down"));
        if (found->menu()) {
            out << (top ? QStringLiteral("Down") : QStringLiteral("Right"));
            actions = found->menu()->actions();
        } else {
            out << QStringLiteral("Return");
        }
        top = false;
    }
    return out;
}

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The documents the road works on: agent AG1 with a JKSP (one arrival row)
// and an inward manifest ready to be formed into EDIFACT.
const QString kJkspCar = QStringLiteral("04030012345620210303700001");
const QString kManifestCar = QStringLiteral("04030012345620210303000009");

void seedRoad()
{
    Database::exec(QStringLiteral("INSERT INTO tblSetting (code, name, address, phone, fax, offcode, software, nomanif, "
                                  "noagenda, noppkb, nojksp, nobaybkr, portedinum, korvudir, id, nmuser) VALUES ('AG0', "
                                  "'PT CONTOH', 'JL CONTOH 1', '021555', '-', '040300', 'ABC123', '000000', '000041', "
                                  "'000001', '700041', '0000000001', 'PORTEDI', 'TRENVIK/', 'JAKARTA', 'AG1')"));
    Database::exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, pemberitahu, kdkpbc, noreg) "
                                  "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', 'BUDI', '040300', '123456')"));
    Database::exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen, kdkpbc, moda, "
                                  "nmkapal, regkapal) VALUES (?, '700001', '2021-03-03', '957', '00', 'AG1', '040300', "
                                  "'1', 'KAPAL CONTOH', 'R001')"),
                   {kJkspCar});
    Database::exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) "
                                  "VALUES (?, '000001', '2021-03-04', 'V1', '10:00', '12:00')"),
                   {kJkspCar});
    Database::exec(QStringLiteral("INSERT INTO tblInmanHeader (car, nmangk, kdkpbc, lengkap) VALUES (?, 'KM JALAN', "
                                  "'040300', -1)"),
                   {kManifestCar});
}

int countOf(const QString& sql, const QString& car)
{
    QSqlQuery q = Database::exec(sql, {car});
    return q.next() ? q.value(0).toInt() : -1;
}

// A control of an open window, found by the names of both.
QWidget* control(const QString& window, const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QWidget*> windows = top->findChildren<QWidget*>(window);
        if (top->objectName() == window)
            windows.prepend(top);
        for (QWidget* w : windows)
            if (QWidget* c = name.isEmpty() ? w : w->findChild<QWidget*>(name))
                return c;
    }
    return nullptr;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    GuiBackend::install();
    AppWiring::install();
    mdiMain* main = nullptr;
    try {
        Database::openMain();
        LoadConfigMarks();
        main = mdiMain::instance();
    } catch (const KavError& e) {
        out << "cannot open the program folder: " << e.description() << '\n';
        return 2;
    }
    try {
        seedRoad();
    } catch (const KavError& e) {
        out << "cannot lay out the road's documents: " << e.description() << '\n';
        return 2;
    }
    BoxWatch watch;
    app.installEventFilter(&watch);
    // As the login leaves it: this program's own logged-in agent.
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    main->showAfterLogin();
    QStringList failures;
    WindowRegistry& registry = WindowRegistry::instance();

    auto boxOpen = [] { return onGui([] { return QApplication::activeModalWidget() != nullptr; }); };
    // Any box is answered with Enter, as a clerk would.
    auto answer = [&] {
        for (int i = 0; i < 3 && boxOpen(); ++i)
            keys({QStringLiteral("Return")});
    };
    auto open = [&](const QStringList& path, const QString& window) -> QPointer<QWidget> {
        const QStringList k = onGui([&] { return keysTo(main->menuBar(), path); });
        if (k.isEmpty()) {
            failures << path.join(QStringLiteral(" > ")) + QStringLiteral(": no enabled menu item");
            return nullptr;
        }
        keys(k);
        pause(1200);
        answer();
        const QString fault = onGui([&] {
            QWidget* w = registry.window(window);
            if (!w || !w->isVisible())
                return QStringLiteral(" did not open ") + window;
            QMdiSubWindow* frame = ChildFormFrame(w);
            if (!frame)
                return window + QStringLiteral(" is a window of its own, not inside the main window");
            if (!onScreen(main->mdiArea()->viewport()).contains(onScreen(frame).topLeft()))
                return window + QStringLiteral(" starts outside the main window's area");
            return QString();
        });
        if (!fault.isEmpty())
            failures << path.join(QStringLiteral(" > ")) + QStringLiteral(" (keys ") + k.join(u' ')
                            + QStringLiteral("): ") + fault;
        return onGui([&] { return QPointer<QWidget>(registry.window(window)); });
    };
    auto clickOn = [&](const QPointer<QWidget>& w) {
        const QPoint at = onGui([&] {
            if (!w)
                return QPoint(-1, -1);
            QWidget* target = ChildFormFrame(w) ? static_cast<QWidget*>(ChildFormFrame(w)) : w.data();
            return target->mapToGlobal(QPoint(target->width() / 2, 8));
        });
        if (at.x() <= 0 && at.y() <= 0)
            return;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
        pause(800);
        answer();
    };

    QThread* user = QThread::create([&] {
        pause(1500);
        xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Zezaz Kavrindolo"),
                 QStringLiteral("windowactivate")});
        // Windows reached only from the menu, beside the entry window a clerk
        // keeps open all day.
        QPointer<QWidget> stevedores =
            open({QStringLiteral("mnuReference"), QStringLiteral("mnuPBM")}, QStringLiteral("frmPBM"));
        QPointer<QWidget> status = open({QStringLiteral("mnuTransfer"), QStringLiteral("mnuStatusDokumen"),
                                         QStringLiteral("mnuDisplayRKSP")},
                                        QStringLiteral("frmPKKStatus"));
        QPointer<QWidget> manifest =
            open({QStringLiteral("mnuAplikasi"), QStringLiteral("mnuPerekamanInman")}, QStringLiteral("frmManifest"));
        for (int round = 0; round < 2; ++round)
            for (const QPointer<QWidget>& w : {stevedores, status, manifest})
                clickOn(w);
        if (boxOpen())
            failures << QStringLiteral("a box is still open after three answers");

        // The focus put on a control, then a real key.
        auto press = [&](const QString& window, const QString& name, const QString& key) {
            const bool found = onGui([&] {
                QWidget* c = control(window, name);
                if (!c)
                    return false;
                c->window()->activateWindow();
                c->setFocus(Qt::OtherFocusReason);
                return true;
            });
            if (!found) {
                failures << window + u'.' + name + QStringLiteral(" not found");
                return false;
            }
            keys({key});
            return true;
        };
        auto focusName = [&] {
            return onGui([] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); });
        };

        // The JKSP arrival rows: a row typed by keys alone.
        open({QStringLiteral("mnuAplikasi"), QStringLiteral("mnuJKSP")}, QStringLiteral("frmJKSP"));
        if (press(QStringLiteral("frmJKSP"), QStringLiteral("cmdNavigasi_%1").arg(int(JkspButton::ArrivalRows)), QStringLiteral("Return"))
            && press(QStringLiteral("frmDetJKSP"), QStringLiteral("cmdDetJKSP_%1").arg(int(DetJkspButton::Add)), QStringLiteral("Return"))) {
            // Enter from field to field: the voyage, the two times.
            keys({QStringLiteral("Return")});
            xdotool({QStringLiteral("type"), QStringLiteral("V9")});
            keys({QStringLiteral("Return"), QStringLiteral("Return")});
            xdotool({QStringLiteral("type"), QStringLiteral("0800")});
            keys({QStringLiteral("Return"), QStringLiteral("Return")});
            xdotool({QStringLiteral("type"), QStringLiteral("1000")});
            keys({QStringLiteral("Return"), QStringLiteral("Return")});
            if (focusName() != QStringLiteral("cmdDetJKSP_%1").arg(int(DetJkspButton::Save)))
                failures << QStringLiteral("JKSP arrival row: Enter from the last field reaches ") + focusName()
                                + QStringLiteral(", not \"Simpan\"");
            // "Simpan" and Enter on its question store it.
            press(QStringLiteral("frmDetJKSP"), QStringLiteral("cmdDetJKSP_%1").arg(int(DetJkspButton::Save)), QStringLiteral("Return"));
            answer();
            const int rows = onGui([] {
                return countOf(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), kJkspCar);
            });
            if (rows != 2)
                failures << QStringLiteral("JKSP arrival row: \"Simpan\" and Enter stored %1 rows, not 2").arg(rows);
            // Delete in the list, then Enter on its question: nothing deleted.
            onGui([] {
                if (auto* list = qobject_cast<QTreeWidget*>(control(QStringLiteral("frmDetJKSP"), QStringLiteral("lst_detjksp"))))
                    list->setCurrentItem(list->topLevelItem(0));
                return true;
            });
            press(QStringLiteral("frmDetJKSP"), QStringLiteral("lst_detjksp"), QStringLiteral("Delete"));
            answer();
            const int left = onGui([] {
                return countOf(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), kJkspCar);
            });
            if (left != rows)
                failures << QStringLiteral("JKSP arrival row: Enter on \"Delete Detil ?\" deleted a row");
            press(QStringLiteral("frmDetJKSP"), QStringLiteral("cmdDetJKSP_%1").arg(int(DetJkspButton::Close)), QStringLiteral("Return"));
        }

        // The manifest's "Bentuk EDIFACT": Enter in the list, Enter on the question.
        open({QStringLiteral("mnuTransfer"), QStringLiteral("mnuKonstruk"), QStringLiteral("mnuKonstrukinward"),
              QStringLiteral("mnkio")},
             QStringLiteral("FrmFlatmanf"));
        const int boxesBefore = onGui([&] { return int(watch.shown.size()); });
        onGui([] {
            if (auto* list = qobject_cast<QListWidget*>(control(QStringLiteral("FrmFlatmanf"), QStringLiteral("ListInManhReady"))))
                list->setCurrentRow(0);
            return true;
        });
        if (press(QStringLiteral("FrmFlatmanf"), QStringLiteral("ListInManhReady"), QStringLiteral("Return"))) {
            pause(800);
            answer();
            pause(800);
            answer();
            const QStringList seen = onGui([&] { return watch.shown.mid(boxesBefore); });
            const int queued = onGui([] {
                return countOf(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), kManifestCar);
            });
            if (seen.isEmpty() || !seen.first().contains(QLatin1String("Buat Flat Manifest")))
                failures << QStringLiteral("Bentuk EDIFACT: Enter in the list asked nothing: ") + seen.join(QStringLiteral(" | "));
            else if (seen.size() > 1 || queued != 0)
                failures << QStringLiteral("Bentuk EDIFACT: Enter on \"Buat Flat Manifest\" went on: ")
                                + seen.join(QStringLiteral(" | "));
        }
        if (boxOpen())
            failures << QStringLiteral("a box is still open after three answers");
        pause(800);
        // Ends the event loop without closing the windows (which would ask
        // whether to leave the program).
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    user->start();
    app.exec();
    user->wait();
    delete user;

    out << "boxes shown: " << watch.shown.size() << '\n';
    for (const QString& b : watch.shown)
        out << "  " << b << '\n';
    for (const QString& r : watch.repeats)
        failures << QStringLiteral("the box came back without a key: ") + r;
    for (const QString& f : failures)
        out << "FAIL: " << f << '\n';
    if (!failures.isEmpty())
        return 1;
    out << "PASS\n";
    return 0;
}
