#include "edi/comm/registeredi.h"

#include "shell/windowregistry.h"
#include "edi/comm/frmdokunq.h"
#include "edi/comm/frmgenjksp.h"
#include "edi/comm/frmgenrksp.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/frmlogkom.h"

void registerEdiWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmGenRKSP"), [](QWidget* parent) { return new frmGenRKSP(parent); });
    r.registerWindow(QStringLiteral("frmGenJKSP"), [](QWidget* parent) { return new frmGenJKSP(parent); });
    r.registerWindow(QStringLiteral("frmDokunq"), [](QWidget* parent) { return new frmDokunq(parent); });
    r.registerWindow(QStringLiteral("frmKom"), [](QWidget* parent) { return new frmKom(parent); });
    r.registerWindow(QStringLiteral("frmLogKom"), [](QWidget* parent) { return new frmLogKom(parent); });
}
