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
#include <QSqlQuery>
#include <QStyle>
#include <QTimer>
#include "app/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "common/caridata.h"
#include "common/dialogseam.h"
#include "common/documentevents.h"
#include "common/entryrows.h"
#include "common/fieldrules.h"
#include "common/frmcaridata.h"
#include "common/inputbehaviour.h"
#include "common/mdlreferences.h"
#include "common/settings.h"
#include "common/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/frmlistpelabuhan.h"

namespace {
const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");
const QString kAllAgents = QStringLiteral("QAV");
}
