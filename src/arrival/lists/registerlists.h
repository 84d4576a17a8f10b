#pragma once

// Registers the arrival lists, pickers, the status list and the copy of
// BC 1.0 numbers (frmListPKK, frmListJKSP, frmGetBC10, frmGetRKSP,
// frmPKKStatus, frmPindahBC10) with the window registry.
void registerArrivalListWindows();
