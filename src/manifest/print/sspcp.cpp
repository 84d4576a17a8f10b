#include "manifest/print/sspcp.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/data/lookups.h"
#include "common/text/regional.h"
#include "common/text/vbformat.h"
#include "manifest/print/manifestprinttext.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/print/terbilang.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace Sspcp {

namespace {
const QString kDetail = QStringLiteral("detail");
}

QString HeaderTable(const QString& kindText)
{
    return kindText.startsWith(u'I', Qt::CaseInsensitive) ? QStringLiteral("tblinmanheader")
                                                          : QStringLiteral("tbloutmanheader");
}

QList<ManifestLine> ManifestList(const QString& kindText, const QString& search)
{
    QString sql = QStringLiteral("SELECT car, nmangk, status FROM %1").arg(HeaderTable(kindText));
    QVariantList binds;
    if (!search.isEmpty()) {
        // The typed text is matched as it stands, its "%" and "_" included,
        // and without regard to case, as the database compares the number.
        sql += QStringLiteral(" WHERE instr(upper(car), upper(?)) > 0");
        binds << search;
    }
    QSqlQuery q = Database::exec(sql + QStringLiteral(" ORDER BY car ASC"), binds);
    QList<ManifestLine> lines;
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toString(), GetStatusManifest(q.value(2).toString())});
    return lines;
}

QString FeeKind(const QVariant& hjmlbl)
{
    // The count as a 16-bit integer (half to even: 9.5 is 10).
    try {
        return CInt(hjmlbl) >= 10 ? QStringLiteral("D2") : QStringLiteral("D1");
    } catch (const KavError&) {
        // A count too big for 16 bits is still "10 or more"; Null or no
        // number is charged as fewer than 10.
        bool ok = false;
        const double n = hjmlbl.toString().trimmed().toDouble(&ok);
        return ok && n >= 10 ? QStringLiteral("D2") : QStringLiteral("D1");
    }
}

QString WholeRupiah(const QString& fee)
{
    // The amount is kept as the installation typed it: blanks around it,
    // its thousands grouped by the regional separator and a decimal part of
    // zeros do not change the rupiah the figures print, so the words say
    // them too.
    const Regional& regional = Regional::current();
    const QString separator = QRegularExpression::escape(QString(regional.thousandsSeparator));
    const QString point = QRegularExpression::escape(QString(regional.decimalPoint));
    const QRegularExpression whole(QStringLiteral("^([0-9]+|[0-9]{1,3}(?:") + separator +
                                   QStringLiteral("[0-9]{3})+)(?:") + point + QStringLiteral("0*)?$"));
    const QRegularExpressionMatch m = whole.match(fee.trimmed());
    return m.hasMatch() ? m.captured(1).remove(regional.thousandsSeparator) : fee;
}

QString GetBesarPnbp(const QVariant& hjmlbl)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT besarpnbp FROM tblpnbp WHERE jnspnbp = ? ORDER BY rowid"),
                                 {FeeKind(hjmlbl)});
    return q.next() ? q.value(0).toString() : QString();
}

std::optional<Report> BuildSlip(const QString& kindText, const QString& car)
{
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(HeaderTable(kindText));
    QSqlQuery q = Database::exec(sql, {car});
    if (!q.next())
        return std::nullopt;
    const QSqlRecord h = q.record();

    Report report = Report::fromResource(QStringLiteral("RptSspcp1"));
    report.setLandscape(false);
    report.setQuery(sql, {car});

    // Fifteen cells: a longer number prints its first fifteen characters.
    const QString npwp = h.value(QStringLiteral("npwppguna")).toString().trimmed();
    for (int i = 1; i <= 15; ++i)
        report.setCaption(kDetail, QStringLiteral("lblNPWP%1").arg(i), npwp.mid(i - 1, 1));
    const QString kpbc = h.value(QStringLiteral("kdkpbc")).toString();
    report.setCaption(kDetail, QStringLiteral("lblKdKantor"), kpbc);
    report.setCaption(kDetail, QStringLiteral("label89"),
                      ManifestPrintText::OfficeName(kpbc));
    report.setCaption(kDetail, QStringLiteral("lblNamaPerusahaan"), h.value(QStringLiteral("namapguna")).toString().toUpper());
    report.setCaption(kDetail, QStringLiteral("lblAlamat"), h.value(QStringLiteral("almtpguna")).toString().toUpper());

    const QString fee = GetBesarPnbp(h.value(QStringLiteral("hjmlbl")));
    const QString figures = fee.isEmpty() ? QString() : Format(QVariant(fee), QStringLiteral("###,###,###.00"));
    report.setCaption(kDetail, QStringLiteral("lblPNBP"), figures);
    report.setCaption(kDetail, QStringLiteral("lbljmlbayar"), figures);
    report.setCaption(kDetail, QStringLiteral("lblTerbilang"), Terbilang(WholeRupiah(fee)) + QStringLiteral("Rupiah"));
    return report;
}

}  // namespace Sspcp
