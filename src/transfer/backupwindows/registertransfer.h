#pragma once

// Registers the backup windows with the window registry, so the menus open
// them by name.
void registerTransferWindows();
// Binds the menu items that open the diskette and backup windows to the
// windows' forms.
void bindTransferMenuOpenings();
