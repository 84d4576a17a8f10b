#include "ppkb/record/ppkbberths.h"

#include <QSqlQuery>
#include <QStringList>

#include "common/text/vbformat.h"
#include "platform/database.h"

bool PpkbBerths::IsTambatAda(const QString& name)
{
    if (name.trimmed() == SeaPosition())
        return true;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kd_tambat FROM tblTambat WHERE nm_tambat = ?"), {name});
    return q.next();
}

bool PpkbBerths::IsBukanKade4(const QString& name)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kd_kade FROM tblTambat WHERE nm_tambat = ?"), {name});
    if (!q.next())
        return true;
    const QVariant v = q.value(0);
    return !(IsNumeric(v) && CDbl(v) == 4.0);
}

QString PpkbBerths::GetTambatItem(const QString& label, const QString& joined)
{
    if (joined.isEmpty())
        return QString();
    // The metres are whole numbers and the code a short key: the last three
    // parts. What stands before them is the name, commas and all, since the
    // berth window takes a name with a comma.
    QStringList parts = joined.split(QLatin1Char(','));
    if (parts.size() > 4) {
        const QStringList last = parts.mid(parts.size() - 3);
        parts = QStringList{parts.mid(0, parts.size() - 3).join(QLatin1Char(','))} + last;
    }
    auto part = [&](int i) { return i < parts.size() ? parts.at(i) : QString(); };
    if (label == QLatin1String("Nama Tambatan"))
        return part(0);
    if (label == QLatin1String("Kode Tambatan"))
        return part(1);
    if (label == QLatin1String("Meter Awal"))
        return part(2);
    if (label == QLatin1String("Meter Akhir"))
        return part(3);
    return QString();
}
