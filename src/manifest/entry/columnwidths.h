#pragma once
#include "common/dialogs/listcolumns.h"

// The manifest's own lists (pos, containers, documents, HS codes) fit their
// columns to the longest value each field can hold.
inline void FitColumnWidths(QAbstractItemView* view, QHeaderView* header, const QStringList& longest)
{
    ListColumns::Fit(view, header, longest);
}
