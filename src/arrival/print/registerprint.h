#pragma once

// Registers the arrival print windows (frmPrintRKSP, frmPrintJKSP, frmBC10)
// and the print action "CetakJKSP" (the JKSP print of ArrivalPrint::jkspParameters()) with the
// window registry.
void registerArrivalPrintWindows();
