/*
 * Computes manifest numbers from text alone; counter, registration and the test for a held number
 * come from the caller. For a new number, nextSequence steps the counter, firstFreeSequence skips
 * held ones and car() joins the pieces.
 */
#include "manifest/record/manifestnumber.h"

#include "common/data/documentcodes.h"
#include "common/text/vbformat.h"

namespace {
QString fiveDigits(qint64 n)
{
    // Cutting from the right pads 42 to "00042" and drops the carry of 100000, leaving "00000".
    const QString s = QStringLiteral("00000") + QString::number(n);
    return s.right(5);
}

qint64 leadingNumber(const QString& text) { return qint64(Val(text)); }
}

QString ManifestNumber::nextSequence(const QString& counter)
{
    QString s = counter;
    if (s.trimmed().isEmpty())
        s = s.left(1) + QStringLiteral("00000");
    if (s == QLatin1String("099999"))
        return QStringLiteral("000001");
    return u'0' + fiveDigits(leadingNumber(s.right(5)) + 1);
}

QString ManifestNumber::handSequence(const QString& shown)
{
    const QString seq = u'0' + fiveDigits(leadingNumber(shown.right(5)));
    return seq == QLatin1String("000000") ? QStringLiteral("000001") : seq;
}

QString ManifestNumber::counterAfter(const QString& stored, const QString& sequence)
{
    // The equality test must come first: after "099999" the sequence "000001" is lower, yet has to
    // become the counter.
    if (stored.trimmed().isEmpty() || sequence == nextSequence(stored))
        return sequence;
    return leadingNumber(sequence.right(5)) > leadingNumber(stored.right(5)) ? sequence : stored;
}

QString ManifestNumber::firstFreeSequence(const QString& sequence, const std::function<bool(const QString&)>& taken)
{
    QString s = sequence;
    // The sequences 000001 to 099999 number 99999, so from any of them each is tried once and the
    // loop ends.
    for (int tries = 0; tries < 99999; ++tries) {
        if (!taken(s))
            return s;
        s = nextSequence(s);
    }
    return QString();
}

QString ManifestNumber::car(const QString& office, const QString& registration, const QDate& day, const QString& sequence)
{
    // With the full pieces this is 6 + 6 + 8 + 6 = 26 characters; office may be empty when
    // registration already holds the twelve-character prefix.
    return office + registration + day.toString(QStringLiteral("yyyyMMdd")) + sequence;
}

QString ManifestNumber::rkspPrefix(const QString& rkspCar, bool rkspUsed, const QString& user,
                                   const QString& installationRegistration)
{
    if (!rkspUsed || user.trimmed() == kAllAgents)
        return rkspCar.left(12);
    return rkspCar.left(6) + installationRegistration;
}
