/*
 * Builds one sample per column, in column order, for ListColumns::Fit to size the list by.
 */
#include "bayplan/windows/bayplanlistwidths.h"

#include <QStringList>

#include "common/dialogs/listcolumns.h"

void SetBayplanListWidths(QTreeView* list, bool withSnrf, bool checkable)
{
    QStringList longest{ListColumns::Digits(10), ListColumns::Date(), ListColumns::Text(5),
                        ListColumns::Text(17), ListColumns::Date(), ListColumns::Text(3)};
    // Six samples precede it, so the SNRF lands at index 6, before the status.
    if (withSnrf)
        longest << ListColumns::Text(14);
    longest << QStringLiteral("COMPLETED");
    ListColumns::Fit(list, longest, checkable);
}
