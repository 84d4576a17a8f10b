/*
 * Builds the text fragments the arrival prints share out of stored values, settings and lookups.
 * Values pass through text first, so a Null becomes empty text, and the fixed-position formats are
 * cut out with the 1-based mid. Only the short printStamp and rebuildCar read anything themselves,
 * from the settings and through PrintLookups; the other functions depend on their arguments alone.
 */
#include "arrival/print/printtexts.h"

#include "common/data/documentcodes.h"
#include "arrival/print/printlookups.h"
#include "common/data/settings.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"

QString PrintTexts::printStamp(const QDateTime& now)
{
    return printStamp(ReadSetting(0), ReadSetting(1), now);
}

QString PrintTexts::printStamp(const QString& code, const QString& name, const QDateTime& now)
{
    return QStringLiteral("Dicetak di (") + code + QStringLiteral(") ") + name + QStringLiteral(" // ")
         + Format(now, QStringLiteral("ddmmmyy")) + QStringLiteral(" // ") + Format(now, QStringLiteral("HH:mm:ss"));
}

QString PrintTexts::sendingLineEnding(const QString& status)
{
    const char* word = nullptr;
    if (status == DocStatus::Queued)
        word = "QUEUED";
    else if (status == DocStatus::Delivered)
        word = "DELIVERED";
    else if (status == DocStatus::Completed)
        word = "COMPLETED";
    else if (status == DocStatus::ArrivalBc10)
        word = "BC 1.0";
    else if (status == DocStatus::Errors)
        word = "ERRORS";
    // word stays null for a status outside the list, and the empty text returned then is what
    // makes sendingLine drop its whole line.
    return word ? QStringLiteral(" // Status : ") + QLatin1String(word) : QString();
}

QString PrintTexts::sendingLine(const QVariant& status, const QVariant& tgkirim, const QVariant& jamkirim,
                                const QVariant& snrf)
{
    // The ending is worked out first because it decides whether the document counts as sent; an
    // unsent one prints no line even if it has a sending date.
    const QString ending = sendingLineEnding(text(status));
    if (ending.isEmpty())
        return QString();
    return QStringLiteral("Dikirim pada ") + text(tgkirim) + QStringLiteral(" // ") + text(jamkirim)
         + QStringLiteral(" // SNRF : ") + text(snrf) + ending;
}

QString PrintTexts::npwpText(const QVariant& idagen)
{
    const QString id = text(idagen);
    auto m = [&id](int start, int length) { return mid(id, start, length); };
    if (id.size() == 16)
        return m(2, 2) + u'.' + m(4, 3) + u'.' + m(7, 3) + u'.' + m(10, 1) + u'-' + m(11, 3) + u'.' + m(14, 3);
    if (id.size() == 13)
        return m(2, 2) + u'.' + m(4, 3) + u'.' + m(7, 3) + u'.' + m(10, 1) + u'-' + m(11, 3);
    // The first character is the kind of identity, which never prints: the
    // documents store it before every number (the kind "other" included).
    return id.mid(1);
}

QString PrintTexts::numberLine(const QString& car, const QString& agenda)
{
    // The dashes are always written, so a number shorter than 20 characters leaves empty or short
    // groups between them.
    return mid(car, 1, 6) + u'-' + mid(car, 7, 6) + u'-' + mid(car, 13, 8) + u'-' + agenda;
}

QString PrintTexts::yyyymmdd(const QString& d)
{
    // "05-03-2024" gives "2024" + "03" + "05" = "20240305". The separators are skipped unread and
    // nothing checks that the text is a date.
    return right(d, 4) + mid(d, 4, 2) + d.left(2);
}

QString PrintTexts::rebuildCar(const QString& agent, const QString& dayMonthYear, const QString& noaju)
{
    // Both lookups give empty text for an unknown agent, so the result is then just the date and
    // the agenda number.
    return PrintLookups::text(QStringLiteral("OffCode"), agent) + PrintLookups::text(QStringLiteral("Noreg"), agent)
         + yyyymmdd(dayMonthYear) + noaju;
}

QString PrintTexts::date(const QVariant& value)
{
    // Empty text is caught along with Null so that Format only receives a value with something in
    // it.
    if (value.isNull() || value.toString().isEmpty())
        return QString();
    return Format(value, QStringLiteral("dd-mm-yyyy"));
}

QString PrintTexts::time(const QVariant& value)
{
    if (value.isNull() || value.toString().isEmpty())
        return QString();
    return StoredTimeText(value);
}

QString PrintTexts::text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString PrintTexts::modeNotANumber(const QString& mode)
{
    return QStringLiteral("Moda sarana angkut \"%1\" bukan angka").arg(mode);
}

// Differs from sendingLineEnding in two codes: it has a word for Ready and none for Errors.
QString PrintTexts::printListWord(const QString& status)
{
    if (status == DocStatus::Ready)
        return QStringLiteral("READY");
    if (status == DocStatus::Queued)
        return QStringLiteral("QUEUED");
    if (status == DocStatus::Delivered)
        return QStringLiteral("DELIVERED");
    if (status == DocStatus::Completed)
        return QStringLiteral("COMPLETED");
    if (status == DocStatus::ArrivalBc10)
        return QStringLiteral("BC 1.0");
    return QString();
}

QString PrintTexts::mid(const QString& text, int start, int length)
{
    // A start of 0 or beyond the end gives empty text; a length reaching past the end is cut
    // there, so mid("abc", 2, 5) is "bc".
    if (start < 1 || start > text.size())
        return QString();
    return text.mid(start - 1, length);
}

QString PrintTexts::right(const QString& text, int length)
{
    return text.right(length);
}
