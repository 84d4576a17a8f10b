/*
 * Forwards each call unchanged to ListColumns, which does the measuring and sizing, so callers
 * need only this header for the shared column rules.
 */
#include "transfer/backupwindows/listcolumnwidths.h"

#include "common/dialogs/listcolumns.h"

QString LongestDigits(int n) { return ListColumns::Digits(n); }
QString LongestText(int n) { return ListColumns::Text(n); }

void SetListColumnWidths(QTreeView* list, const QStringList& longest, bool checkBoxFirst)
{
    ListColumns::Fit(list, longest, checkBoxFirst);
}

void ShowListColumns(QTreeView* list, const QStringList& longest, bool checkBoxFirst)
{
    ListColumns::ShowAll(list, longest, checkBoxFirst);
}
