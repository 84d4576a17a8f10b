#pragma once

// Registers the bay plan windows by the names the main menus open, and the
// bay plan's status handler of the communication run.
void registerBayplanWindows();
