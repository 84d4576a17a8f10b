#pragma once

// Registers the RKSP entry windows (frmRKSP, frmUpdate) with the window
// registry, so the menus and toolbars open them by name.
void registerArrivalRkspWindows();
