#pragma once
#include <QWidget>
#include <memory>

class QTimer;
namespace Ui { class frmA_bar; }

// The please-wait panel shown while long work runs: a bar that keeps running
// and a turning picture. It shows activity, or, where the work can count
// itself (share), the share of the work done.
// The timers tick only while the caller yields to the user interface.
class frmA_bar : public QWidget
{
    Q_OBJECT
public:
    // The one shared window; created (hidden) when there is none.
    static frmA_bar* instance(QWidget* parent = nullptr);
    // The shared window when one is open, else null.
    static frmA_bar* openInstance();
    ~frmA_bar() override;

    // Sets the bar to its maximum and unloads the window.
    void max_br();
    // Yields to the user interface and advances the bar one step.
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
