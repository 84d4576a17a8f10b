/*
 * Ties the names of the EDI windows to functions that build them. Registering creates no window:
 * each function makes a new one, under the parent it is given, when it is called. The PPKB message
 * windows are added by their own function at the end.
 */
#include "edi/registeredi.h"

#include "app/windowregistry.h"
#include "edi/frmdokunq.h"
#include "edi/frmgenjksp.h"
#include "edi/frmgenrksp.h"
#include "edi/frmkom.h"
#include "edi/frmlogkom.h"
#include "ppkb/registerppkbmessages.h"

void registerEdiWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmGenRKSP"), [](QWidget* parent) { return new frmGenRKSP(parent); });
    r.registerWindow(QStringLiteral("frmGenJKSP"), [](QWidget* parent) { return new frmGenJKSP(parent); });
    r.registerWindow(QStringLiteral("frmDokunq"), [](QWidget* parent) { return new frmDokunq(parent); });
    r.registerWindow(QStringLiteral("frmKom"), [](QWidget* parent) { return new frmKom(parent); });
    r.registerWindow(QStringLiteral("frmLogKom"), [](QWidget* parent) { return new frmLogKom(parent); });
    // The PPKB message windows sit beside the other message windows.
    registerPpkbMessageWindows();
}
