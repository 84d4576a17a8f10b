/*
 * Cuts fields out of fixed-position text lines and brings their dates and times into one form. The
 * number and flag readers build on ReadField, so its trimming and 1-based positions hold for them
 * too.
 */
#include "gateway/clientfields.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace ClientFields {

QString ReadField(const QString& line, int start, int length)
{
    const QString f = start < 1 ? QString() : line.trimmed().mid(start - 1, length).trimmed();
    return f.isEmpty() ? QStringLiteral(" ") : f;
}

QString ReadNumberField(const QString& line, int start, int length)
{
    // Trimmed again because ReadField gives a blank, not empty text, for an empty field.
    const QString f = ReadField(line, start, length).trimmed();
    return f.isEmpty() ? QStringLiteral("0") : f;
}

QString ReadFlagField(const QString& line, int start, int length)
{
    bool ok = false;
    const double v = ReadNumberField(line, start, length).toDouble(&ok);
    // "0.00" gives "false"; a text that is no number, such as "N", gives "true".
    return ok && v == 0 ? QStringLiteral("false") : QStringLiteral("true");
}

QString ReadMultiLineField(const QString& line, int start, int length)
{
    if (line.size() < 368)
        return QString();
    const QString f = line.trimmed().mid(start - 1, length).trimmed();
    QStringList pieces;
    // The mark is the four characters as written, not a real line break.
    for (const QString& p : f.split(QStringLiteral("<\\n>")))
        if (!p.trimmed().isEmpty())
            pieces << p.trimmed();
    return pieces.join(u'\r');
}

OptionalColumn tgl_fl_query(const QString& value, const QString& column)
{
    if (value.trimmed().isEmpty())
        return {};
    return {column, value};
}

QString date_in(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    for (const char* format : {"d/M/yyyy", "d-M-yyyy", "yyyyMMdd", "yyyy-MM-dd"}) {
        // form: the client file's date, day first, yyyyMMdd or ISO
        const QDate d = QDate::fromString(t.section(u' ', 0, 0), QLatin1String(format));
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return t.section(u' ', 0, 0);
}

QString time_in(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    for (const char* format : {"H:mm", "H:mm:ss", "HHmm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm"));
    }
    // Handed back unchanged, so a caller can test the result and refuse it, as tagTime does.
    return t;
}

}  // namespace ClientFields
