#pragma once

// Registers the PPKB entry window (frmPPKBD) with the window registry, so
// the menu item "P P K B / D" opens it by name.
void registerPpkbWindows();
