#pragma once
#include <QWidget>
#include <memory>

class QTimer;
namespace Ui { class frmA_bar; }

// The please-wait panel shown while long work runs: a bar that keeps running
// and a turning picture. It shows activity, or, where the work can count
// itself (share), the share of the work done.
// The timers tick only while the caller yields to the user interface; a tick
// only moves the bar or the picture and never lets other events through (a
// click let through by the progress of one run would start another inside
// it). tambah() and share() let events through as LetEventsThrough does:
// the work that shows the window holds the run guard (WorkGuard), which
// drops the user's input meanwhile; without one nothing is let through and
// the panel paints when the work ends.
class frmA_bar : public QWidget
{
    Q_OBJECT
public:
    // The one shared window; created (hidden) when there is none.
    static frmA_bar* instance(QWidget* parent = nullptr);
    // The shared window when one is open, else null.
    static frmA_bar* openInstance();
    ~frmA_bar() override;

    // Shows the window and waits (half a second at most) until the window
    // system has it on the screen, then paints it: for work that holds the
    // program without yielding once it starts.
    void showPainted();
    // Sets the bar to its maximum and unloads the window.
    void max_br();
    // Advances the bar one step and yields to the user interface.
    void tambah();
    // Shows the share of the work done instead of a running bar (done of
    // total) and yields to the user interface.
    void share(int done, int total);

    int value() const;
    // Which picture shows: 1 or 2.
    int picture() const;
    // One tick of each timer (what the timers do every 15 ms and 500 ms).
    void barTick();
    void pictureTick();

private:
    explicit frmA_bar(QWidget* parent);

    std::unique_ptr<Ui::frmA_bar> ui;
    QTimer* m_barTimer = nullptr;
    QTimer* m_pictureTimer = nullptr;
    int m_ticks = 0;
};
