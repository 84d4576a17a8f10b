/*
 * Pulls in the Qt and project headers that the entry window's code draws on, and gives each source
 * file including it its own copy of two fixed Indonesian texts.
 */
#pragma once
// Small helpers shared by this window's source files only.
#include "arrival/jksp/frmjksp.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QTimer>
#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/places/frmlistpelabuhan.h"
#include "common/data/documentcodes.h"

namespace {
// Passed as the last argument of ShowMBox when a typed country or agent code is not found. The
// unnamed namespace keeps both constants local to each including source file, so defining them in
// a header causes no duplicate symbols at link time.
const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");
}
