/*
 * Three independent text builders: the amount and the taxpayer number are pure string work, while
 * the agent's name is read from the main database.
 */
#include "manifest/print/terbilang.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/text/textclean.h"
#include "platform/database.h"

QString Terbilang(const QString& amount)
{
    QString digits = amount;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return QString();
    // With the zeros gone, the length test counts significant digits only and the leading group is
    // never zero.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    const qsizetype n = digits.size();
    if (n == 0 || n > 12)
        return QString();

    const qsizetype groups = n / 3 + (n % 3 ? 1 : 0);
    // The leading group takes the one to three digits left over: "1001000" has n = 7, so 3 groups
    // and a first length of 1, giving "1", "001", "000".
    const qsizetype firstLen = n - 3 * (groups - 1);
    QString result;
    qsizetype at = 0;
    for (qsizetype k = groups; k >= 1; --k) {
        const qsizetype len = k == groups ? firstLen : 3;
        QString words = TerbilangRatusan(digits.mid(at, len));
        at += len;
        switch (k) {
        case 2:
            if (!words.isEmpty())
                words += QStringLiteral("Ribu ");
            // The whole group must match, so 1 becomes "Seribu " while 21 thousand keeps its "Satu
            // Ribu ".
            if (words.compare(QStringLiteral("Satu Ribu "), Qt::CaseInsensitive) == 0)
                words = QStringLiteral("Seribu ");
            break;
        case 3:
            if (!words.isEmpty())
                words += QStringLiteral("Juta ");
            break;
        case 4:
            // No empty test is needed, because a fourth group is always the leading one.
            words += QStringLiteral("Milyar ");
            break;
        default:
            break;
        }
        result += words;
    }
    return result;
}

QString FormatNpwpText(const QString& npwp)
{
    if (npwp.isEmpty())
        return QString();
    // A number longer than the layout is printed whole, never cut.
    if (npwp.size() > 15)
        return npwp;
    // Positions count from 1; mid() gives a short or empty piece past the end.
    const auto piece = [&](qsizetype from, qsizetype len) { return npwp.mid(from - 1, len); };
    QString text = piece(1, 2) + u'.' + piece(3, 3) + u'.' + piece(6, 3) + u'.' + piece(9, 1) + u'-' + piece(10, 3);
    if (npwp.size() > 10)
        text += u'.' + piece(13, 3);
    return text;
}

QString GetPemberitahu(const QString& kodeagen)
{
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("SELECT pemberitahu FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"));
    q.addBindValue(kodeagen);
    QString name;
    // With several matching rows the last one read wins; a failed query leaves the name empty.
    if (q.exec())
        while (q.next())
            name = q.value(0).toString();
    return name;
}
