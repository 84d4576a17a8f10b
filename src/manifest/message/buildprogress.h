#pragma once
#include <QPointer>
#include <QWidget>

// The please-wait window and the hourglass while a manifest message is
// built. Both go when the guard ends, however the build ended (refused,
// failed or thrown); a window hidden for the build is shown again.
class BuildProgress
{
public:
    enum class Window { StaysShown, HiddenMeanwhile };
    BuildProgress(QWidget* window, Window mode);
    ~BuildProgress();
    BuildProgress(const BuildProgress&) = delete;
    BuildProgress& operator=(const BuildProgress&) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_hidden = false;
};
