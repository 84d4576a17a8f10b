/*
 * Gives the window registry one factory per window name, each building its window with the parent
 * passed in.
 */
#include "arrival/jksp/registerjksp.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"

void registerArrivalJkspWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmJKSP, [](QWidget* parent) { return new frmJKSP(parent); });
    r.registerWindow(WindowNames::frmDetJKSP, [](QWidget* parent) -> QWidget* {
        auto* header = qobject_cast<frmJKSP*>(WindowRegistry::instance().window(WindowNames::frmJKSP));
        // An entry window without a current record counts like a closed one: the factory returns
        // null.
        if (!header || !header->hasCurrent())
            return nullptr;
        return new frmDetJKSP(header, parent);
    });
}
