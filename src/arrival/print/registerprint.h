#pragma once

// Registers the arrival print windows (frmPrintRKSP, frmPrintJKSP, frmBC10)
// with the window registry.
void registerArrivalPrintWindows();
