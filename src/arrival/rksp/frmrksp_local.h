#pragma once
// Small helpers shared by this window's source files only.
#include "arrival/rksp/frmrksp.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");


// The main window's toolbar, as the main window hands it (null for none).
inline QWidget* mainToolbar() { return MainToolbar::mainBar(); }

// The window holds the main toolbar off, or lets it go (the bar comes on
// when no other window holds it).
inline void setToolbarEnabled(const QObject* window, bool enabled)
{
    MainToolbar::holdMainBar(window, !enabled);
}

inline bool toolbarEnabled()
{
    QWidget* bar = mainToolbar();
    return !bar || bar->isEnabled();
}

// The window's own text boxes (not the editors inside its pickers and combos).
inline QList<QLineEdit*> textBoxes(const QWidget* window)
{
    QList<QLineEdit*> out;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            out << box;
    return out;
}
}
