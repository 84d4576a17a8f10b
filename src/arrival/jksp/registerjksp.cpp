#include "arrival/jksp/registerjksp.h"

#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"

void registerArrivalJkspWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmJKSP"), [](QWidget* parent) { return new frmJKSP(parent); });
    r.registerWindow(QStringLiteral("frmDetJKSP"), [](QWidget* parent) -> QWidget* {
        auto* header = qobject_cast<frmJKSP*>(WindowRegistry::instance().window(QStringLiteral("frmJKSP")));
        if (!header || !header->hasCurrent())
            return nullptr;
        return new frmDetJKSP(header, parent);
    });
}
