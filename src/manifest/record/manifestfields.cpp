#include "manifest/record/manifestfields.h"

#include "common/text/vbformat.h"

#include <QDate>

QString ManifestFields::bc10Number(const QString& typed) { return (QStringLiteral("000000") + typed).right(6); }

bool ManifestFields::timeText(const QString& typed, QString* shown)
{
    QString t = typed;
    t.remove(u':');
    if (t.isEmpty()) {
        *shown = t;
        return true;
    }
    if (t.size() != 4)
        return false;
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int hours = t.left(2).toInt();
    const int minutes = t.right(2).toInt();
    if (hours > 24 || minutes > 59)
        return false;
    *shown = t.left(2) + u':' + t.right(2);
    return true;
}

QString ManifestFields::TimeRefusedMessage() { return QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"); }

QString ManifestFields::DateFormat() { return QStringLiteral("dd/MM/yyyy"); }

TypedDateCheck ManifestFields::eightDigitDate(QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return TypedDateCheck::Accepted;
    if (t.size() != 8 || !(Val(t) > 0))
        return TypedDateCheck::WronglyWritten;
    // A month that is no number counts as above 12.
    bool ok = false;
    const int month = t.mid(2, 2).toInt(&ok);
    if (!ok || month > 12)
        return TypedDateCheck::WronglyWritten;
    QString checked = t;
    const TypedDateCheck check = CheckTypedDate(checked, DateFormat());
    if (check == TypedDateCheck::Accepted)
        text = checked;
    return check;
}

bool ManifestFields::longNames(const QString& mark006)
{
    bool ok = false;
    const double n = mark006.trimmed().toDouble(&ok);
    return ok && n != 0;
}

int ManifestFields::shipNameLimit(const QString& mark006) { return longNames(mark006) ? 35 : 17; }

int ManifestFields::blNumberLimit(const QString& mark006) { return longNames(mark006) ? 30 : 20; }
