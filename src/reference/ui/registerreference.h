#pragma once

// Registers the windows of the reference data (masters, pickers and the
// vessel list download) with the window registry by their design names.
void registerReferenceWindows();
// Binds the menu items that open the EDIFACT code tables to their tables.
void bindReferenceMenuOpenings();
