/*
 * Passes the column fitting of the manifest lists on to ListColumns.
 */
#include "manifest/lists/listcolumnfit.h"

#include "common/dialogs/listcolumns.h"

void FitListColumns(QTreeView* view, const QStringList& longest) { ListColumns::Fit(view, longest); }
