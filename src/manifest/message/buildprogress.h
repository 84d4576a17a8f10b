#pragma once
#include <QPointer>
#include <QWidget>
#include <optional>

#include "common/dialogs/workguard.h"

// The please-wait window and the hourglass while a manifest message is
// built, under the work guard: while the build runs no click or key reaches
// a window and no other work starts. When other work runs already, the
// guard tells it and nothing is shown: started() is false and the caller
// builds nothing. Everything goes when the guard ends, however the build
// ended (refused, failed or thrown); a window hidden for the build is shown
// again.
class BuildProgress
{
public:
    enum class Window { StaysShown, HiddenMeanwhile };
    BuildProgress(QWidget* window, Window mode);
    ~BuildProgress();
    BuildProgress(const BuildProgress&) = delete;
    BuildProgress& operator=(const BuildProgress&) = delete;

    bool started() const { return m_work.taken(); }

private:
    QPointer<QWidget> m_window;
    bool m_hidden = false;
    WorkGuard m_work;
};
