#pragma once

// Registers the JKSP entry window "frmJKSP" and its arrival rows window
// "frmDetJKSP" (which opens only while frmJKSP is open) with the window registry.
void registerArrivalJkspWindows();
