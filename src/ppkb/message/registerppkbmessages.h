#pragma once

// Registers the PPKB message, status, transfer and restore windows by the
// names the main menus and toolbars open, and the PPKB family's part of the
// exchange: how the communication run's status lines move its PPKBs and how
// its queue answers are recorded.
void registerPpkbMessageWindows();
