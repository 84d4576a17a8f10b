#pragma once

// Registers the diskette transfer windows with the window registry, so the
// menus open them by name.
void registerTransferDisketteWindows();
