/*
 * Turns stored column values into the text of list cells. A date is first taken apart by character
 * position, and only what that rejects goes through the slower Format call, so both paths must
 * give the same day-month-year form.
 */
#include "arrival/lists/listcelltext.h"

#include "common/text/vbformat.h"

#include <QDate>

QString ListCellText::text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString ListCellText::dayMonthYear(const QVariant& value)
{
    if (value.isNull())
        return QString();
    const QString s = value.toString();
    if (s.trimmed().isEmpty())
        return QString();
    // The stored form first, taken apart by hand: the lists read thousands of
    // these, and a format-string parse costs more than the query itself.
    auto digits = [&s](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    int y = -1, m = -1, day = -1;
    // Only the first ten characters are read, so a time behind them does no harm; the flat form
    // must be exactly eight long.
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-') {
        y = digits(0, 4);
        m = digits(5, 2);
        day = digits(8, 2);
    } else if (s.size() == 8) {
        y = digits(0, 4);
        m = digits(4, 2);
        day = digits(6, 2);
    }
    // A part with a non-digit is -1 and fails here, as does 2012-02-30, which then goes to Format.
    if (y > 0 && m > 0 && day > 0 && QDate::isValid(y, m, day)) {
        QString out(10, u'-');
        auto put = [&out](int at, int v, int width) {
            for (int i = width - 1; i >= 0; --i, v /= 10)
                out[at + i] = QChar(u'0' + v % 10);
        };
        put(0, day, 2);
        put(3, m, 2);
        put(6, y, 4);
        return out;
    }
    return Format(value, QStringLiteral("dd-mm-yyyy"));
}
