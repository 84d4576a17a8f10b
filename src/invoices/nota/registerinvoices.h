#pragma once

// Registers the port invoice and calculation note windows (frmNota,
// frmPrintNota, ...) with the window registry by the names the menus open.
void registerInvoiceWindows();
