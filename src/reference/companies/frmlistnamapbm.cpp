/*
 * Sets up the shared picker to return column 1, the name.
 */
#include "reference/companies/frmlistnamapbm.h"

frmListNamaPBM::frmListNamaPBM(QWidget* parent) : frmListPBM(1, QStringLiteral("frmListNamaPBM"), parent) {}
