#pragma once
#include <QString>
#include <QVariant>

// How the arrival lists show a column's value: as stored, a Null as empty
// text; dates day-month-year with hyphens.
class ListCellText
{
public:
    static QString text(const QVariant& value);
    // "dd-MM-yyyy" of a stored date: ISO text "yyyy-MM-dd" (with or without a
    // time), a flat-file date "yyyyMMdd" or any form the runtime reads as a
    // date. Null and empty give empty text; a text that is no date comes
    // back as it stands.
    static QString dayMonthYear(const QVariant& value);
};
