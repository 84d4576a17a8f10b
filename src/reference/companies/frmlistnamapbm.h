#pragma once
#include "reference/companies/frmlistpbm.h"

// The stevedoring company picker of the PPKB entry window: the same list as
// frmListPBM, returning the chosen company's name. Enter in its search box
// runs the search.
class frmListNamaPBM : public frmListPBM
{
    Q_OBJECT
public:
    explicit frmListNamaPBM(QWidget* parent = nullptr);
};
