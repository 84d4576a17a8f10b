#include "edi/comm/registeredi.h"

#include "shell/windowregistry.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/frmlogkom.h"

void registerEdiWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmKom"), [](QWidget* parent) { return new frmKom(parent); });
    r.registerWindow(QStringLiteral("frmLogKom"), [](QWidget* parent) { return new frmLogKom(parent); });
}
