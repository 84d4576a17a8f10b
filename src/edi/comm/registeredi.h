#pragma once

// Registers the exchange windows every document shares (frmKom, frmLogKom)
// with the window registry, so the menus open them by name.
void registerEdiWindows();
