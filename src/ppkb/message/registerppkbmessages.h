#pragma once

// Registers the PPKB message, status, transfer and restore windows by the
// names the main menus and toolbars open.
void registerPpkbMessageWindows();
