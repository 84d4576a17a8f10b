/*
 * Builds one arrival document from the database: a header row is turned into the struct by column
 * name, then its detail rows are appended. Load drives this, choosing the header query by source
 * and calling the two FromRecord converters, which can also be used alone on a record already
 * fetched. The header must be read first, because its car selects the detail rows.
 */
#include "arrival/exchange/arrivaldocument.h"

#include "common/data/documentcodes.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// A column missing from the record gives an invalid variant, which also counts as null, so it ends
// as empty text just as a Null does.
QString text(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

QVariant value(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column));
}
}

// The code is trimmed before it is compared, so a stored "781 " still gives "RKSP" followed by the
// car.
QString ArrivalDocument::label() const
{
    QString kind = QStringLiteral("Dokumen");
    if (kddok.trimmed() == DocumentCode::Rksp)
        kind = QStringLiteral("RKSP");
    else if (kddok.trimmed() == DocumentCode::Jksp)
        kind = QStringLiteral("JKSP");
    return kind + u' ' + car;
}

ArrivalDocument::Row ArrivalDocument::Row::FromRecord(const QSqlRecord& r)
{
    Row row;
    row.car = text(r, "car");
    row.nodatang = text(r, "nodatang");
    row.novoy = text(r, "novoy");
    row.novoydep = text(r, "novoydep");
    row.tgdatang = value(r, "tgdatang");
    row.tgvoy = value(r, "tgvoy");
    row.tgtiba = value(r, "tgtiba");
    row.jamtiba = value(r, "jamtiba");
    row.tgjalan = value(r, "tgjalan");
    row.jamjalan = value(r, "jamjalan");
    return row;
}

// Leaves rows empty; Load fills them. Since the queries select every column, a field whose name
// the source does not have stays blank instead of raising an error.
ArrivalDocument ArrivalDocument::FromRecord(const QSqlRecord& r)
{
    ArrivalDocument d;
    d.car = text(r, "car");
    d.noaju = text(r, "noaju");
    d.kdkpbc = text(r, "kdkpbc");
    d.nmnahkoda = text(r, "nmnahkoda");
    d.kddok = text(r, "kddok");
    d.moda = text(r, "moda");
    d.status = text(r, "status");
    d.nmkapal = text(r, "nmkapal");
    d.regkapal = text(r, "regkapal");
    d.callsign = text(r, "callsign");
    d.kdagen = text(r, "kdagen");
    d.idagen = text(r, "idagen");
    d.nmagen = text(r, "nmagen");
    d.almagen = text(r, "almagen");
    d.flagvoy = text(r, "flagvoy");
    d.pelasal = text(r, "pelasal");
    d.pelmuat = text(r, "pelmuat");
    d.pelakhir = text(r, "pelakhir");
    d.pelbkr = text(r, "pelbkr");
    d.pelnext = text(r, "pelnext");
    d.snrf = text(r, "snrf");
    // The send date and time become plain text, unlike tgdok and jamdok below, so a Null cannot be
    // told from an empty text here.
    d.tgkirim = text(r, "tgkirim");
    d.jamkirim = text(r, "jamkirim");
    d.kade = text(r, "kade");
    d.description = text(r, "description");
    d.tgaju = value(r, "tgaju");
    d.tgdok = value(r, "tgdok");
    d.jamdok = value(r, "jamdok");
    d.grtkapal = value(r, "grtkapal");
    d.loakapal = value(r, "loakapal");
    d.haluan = value(r, "haluan");
    d.buritan = value(r, "buritan");
    return d;
}

std::optional<ArrivalDocument> ArrivalDocument::Load(const QString& car, Source source)
{
    QString sql;
    switch (source) {
    case Source::Rksp:
        sql = QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ? AND kddok = '781'");
        break;
    case Source::Jksp:
        sql = QStringLiteral("SELECT * FROM HdrJKSP WHERE car = ?");
        break;
    case Source::Any:
        sql = QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?");
        break;
    }
    QSqlQuery h = Database::exec(sql, {car});
    // Only the first header is used; further headers with the same car are ignored.
    if (!h.next())
        return std::nullopt;
    ArrivalDocument doc = FromRecord(h.record());

    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ?"), {doc.car});
    while (d.next())
        doc.rows << Row::FromRecord(d.record());
    // The other sources return a header without arrival rows as a document with an empty list.
    if (source == Source::Rksp && doc.rows.isEmpty())
        return std::nullopt;
    return doc;
}
