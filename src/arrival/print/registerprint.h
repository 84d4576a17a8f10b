#pragma once

// Registers the arrival print windows (frmPrintRKSP, frmPrintJKSP, frmBC10)
// and the print actions "CetakRKSP" (the print of a chosen RKSP) and
// "CetakJKSP" (the JKSP print of ArrivalPrint::jkspParameters()) with the
// window registry.
void registerArrivalPrintWindows();
