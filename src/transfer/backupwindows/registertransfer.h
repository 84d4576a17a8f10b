#pragma once

// Registers the backup windows with the window registry, so the menus open
// them by name.
void registerTransferWindows();
