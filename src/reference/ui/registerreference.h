#pragma once

// Registers the windows of the reference data (masters, pickers and the
// vessel list download) with the window registry by their design names.
void registerReferenceWindows();
