/*
 * Looks up what stands on one page of a paginated report, by text or by control name. Pages count
 * from 0, and an index outside the list gives an empty result. The returned pointers lead into the
 * page's own item list, so they hold only while that list stays unchanged.
 */
#include "reports/reportdocument.h"

QStringList ReportDocument::texts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const ReportItem& it : pages[page].items)
        if (it.control->hasText())
            out << it.text;
    return out;
}

const ReportItem* ReportDocument::find(int page, const QString& controlName) const
{
    if (page < 0 || page >= pages.size())
        return nullptr;
    for (const ReportItem& it : pages[page].items)
        if (it.control->name.compare(controlName, Qt::CaseInsensitive) == 0)
            return &it;
    return nullptr;
}

QList<const ReportItem*> ReportDocument::findAll(int page, const QString& controlName) const
{
    QList<const ReportItem*> out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const ReportItem& it : pages[page].items)
        if (it.control->name.compare(controlName, Qt::CaseInsensitive) == 0)
            out << &it;
    return out;
}
