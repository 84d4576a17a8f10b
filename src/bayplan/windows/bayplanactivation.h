#pragma once
#include <QObject>

#include <functional>

class QWidget;

// Runs a refresh each time a window is activated: on its own (its activation
// event) or inside the main window's work area (its frame becoming the
// active one). The bay plan windows use it to show what is stored now, since
// another window may have queued, cancelled or deleted a bay plan meanwhile.
class BayplanActivation : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget* window, std::function<void()> refresh);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BayplanActivation(QWidget* window, std::function<void()> refresh);
    void watchFrame();

    QWidget* m_window;
    std::function<void()> m_refresh;
    bool m_watchingFrame = false;
};
