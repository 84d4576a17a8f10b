/*
 * Scans forward row by row, asking for each text only when reached; a negative start counts as 0.
 */
#include "arrival/lists/listfind.h"

int ListFind::search(int count, const std::function<QString(int)>& searchText, int from, const QString& needle)
{
    if (needle.isEmpty())
        return -1;
    for (int i = qMax(0, from); i < count; ++i)
        if (searchText(i).contains(needle, Qt::CaseInsensitive))
            return i;
    return -1;
}
