#pragma once

// Registers the exchange windows (frmGenRKSP, frmGenJKSP, frmDokunq, frmKom,
// frmLogKom) with the window registry, so the menus open them by name.
void registerEdiWindows();
