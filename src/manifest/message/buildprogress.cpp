#include "manifest/message/buildprogress.h"

#include <QApplication>
#include <QCursor>

#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "common/windows/frma_bar.h"
#include "shell/windowregistry.h"

BuildProgress::BuildProgress(QWidget* window, Window mode)
    : m_window(window), m_work(QStringLiteral("Pembentukan EDIFACT"))
{
    if (!m_work)
        return;
    frmA_bar::instance(WindowRegistry::instance().mainWindow())->show();
    if (mode == Window::HiddenMeanwhile && window) {
        window->hide();
        m_hidden = true;
    }
    LetEventsThrough();
    // Program-wide: the window that asked may be hidden meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BuildProgress::~BuildProgress()
{
    if (!m_work)
        return;
    QApplication::restoreOverrideCursor();
    if (frmA_bar* bar = frmA_bar::openInstance())
        bar->max_br();
    if (m_hidden) {
        // A box of the build may have left the main window disabled.
        if (QWidget* main = MainWindowWidget())
            main->setEnabled(true);
        if (m_window)
            m_window->show();
    }
}
