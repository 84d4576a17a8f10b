/*
 * Passes column fitting and sample texts on to the shared ListColumns helpers; only the status
 * word sample is set here.
 */
#include "arrival/lists/listcolumnfit.h"

#include "common/dialogs/listcolumns.h"

namespace ArrivalColumns {
QString digits(int n) { return ListColumns::Digits(n); }
QString text(int n) { return ListColumns::Text(n); }
QString date() { return ListColumns::Date(); }
QString statusWord() { return QStringLiteral("TRANSLATED"); }

void fit(QTreeView* list, const QStringList& longest) { ListColumns::Fit(list, longest); }
}
