#include "manifest/record/manifestnew.h"

#include "common/data/documentcodes.h"
#include "common/data/settings.h"
#include "common/text/storedtext.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestnumber.h"
#include "manifest/record/manifestqueries.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kListSql = QStringLiteral(
    "SELECT H.*, H.car AS carr, D.rowid AS arrival, D.nobc, D.tgbc, D.novoy, D.tgvoy, D.jamvoy, D.tgtiba, D.jamtiba, "
    "D.tgjalan, D.jamjalan "
    "FROM tblDetilPKK AS D, tblHeaderPKK AS H WHERE H.car = D.car AND H.kddok = '781' ORDER BY H.car, D.rowid");


QString padCut(const QString& s, int width) { return s.left(width).leftJustified(width, u' '); }

// An arrival-table date in the given format: ISO text, with a time too, or
// the yyyymmdd an older installation left, each the day it names; other
// text as it is.
QString isoDate(const QVariant& v, const QString& format)
{
    const QString s = TextOrNull(v).trimmed();
    const QDate d = ReadStoredDate(s);
    return d.isValid() ? d.toString(format) : s;
}
}

QList<ManifestNew::RkspRow> ManifestNew::rkspRows()
{
    QList<RkspRow> rows;
    QSqlQuery q = Database::exec(kListSql);
    while (q.next()) {
        const QSqlRecord r = q.record();
        rows.append({TextOrNull(r.value(QStringLiteral("carr"))), TextOrNull(r.value(QStringLiteral("nmkapal"))),
                     r.value(QStringLiteral("tgtiba")), r.value(QStringLiteral("nobc")), r.value(QStringLiteral("tgbc")),
                     r.value(QStringLiteral("arrival"))});
    }
    return rows;
}

QString ManifestNew::listLine(const RkspRow& row)
{
    QString line = padCut(row.carr, 30) + padCut(row.nmkapal, 20) + isoDate(row.tgtiba, QStringLiteral("dd/MM/yyyy"));
    if (!row.nobc.isNull() && !row.tgbc.isNull())
        line += QStringLiteral("  ") + padCut(TextOrNull(row.nobc), 10)
                + isoDate(row.tgbc, QStringLiteral("dd-MM-yyyy"));
    return line;
}

bool ManifestNew::rkspUsed(const ManifestTables& tables, const QString& rkspCar)
{
    // A manifest of an older database may name its RKSP with blanks around
    // the number: it uses the RKSP all the same.
    return Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE trim(carrksp) = ? COLLATE NOCASE LIMIT 1").arg(tables.tblHeader),
                          {rkspCar.trimmed()})
        .next();
}

ManifestNew::Result ManifestNew::create(const ManifestMode& mode, const QString& rkspCar, bool rkspAlreadyUsed,
                                        const QString& user, const QDate& today, const QVariant& arrival)
{
    Transaction tx;
    // The arrival row of the line chosen: an RKSP with several arrivals
    // shows a line for each, alike in the RKSP's number.
    const bool chosen = arrival.isValid() && !arrival.isNull();
    QSqlQuery q = Database::exec(kListSql.left(kListSql.indexOf(QStringLiteral(" ORDER BY")))
                                     + (chosen ? QStringLiteral(" AND H.car = ? AND D.rowid = ?")
                                               : QStringLiteral(" AND H.car = ? ORDER BY D.rowid LIMIT 1")),
                                 chosen ? QVariantList{rkspCar, arrival} : QVariantList{rkspCar});
    if (!q.next())
        return {QString(), QStringLiteral("Data RKSP %1 tidak ditemukan.").arg(rkspCar)};
    const QSqlRecord r = q.record();
    auto v = [&](const char* column) { return TextOrNull(r.value(QLatin1String(column))); };

    // Used meanwhile (another window, another copy of the program): the
    // clerk was not asked whether a second manifest is wanted. Its use is
    // read again here: a manifest that used it and was deleted while the
    // clerk answered no longer gives the number the installation's part.
    const bool usedNow = rkspUsed(mode.tables, rkspCar);
    if (!rkspAlreadyUsed && usedNow)
        return {QString(), QStringLiteral("RKSP %1 sudah terpakai dokumen manifest lain.\r\n"
                                          "Pilih RKSP itu lagi bila tetap ingin membuat manifest dari RKSP itu.")
                               .arg(rkspCar)};
    const QString installation = usedNow ? ReadSetting(6).trimmed() : QString();
    const QString prefix = ManifestNumber::rkspPrefix(rkspCar, usedNow, user, installation);
    if (rkspCar.size() != 26)
        return {QString(), QStringLiteral("Nomor CAR tidak dapat dibuat: CAR RKSP %1 tidak 26 karakter "
                                          "(kode kantor pabean 6, nomor registrasi agen 6, tanggal 8, nomor 6).").arg(rkspCar)};
    if (rkspCar.left(12).contains(u' '))
        return {QString(), QStringLiteral("Nomor CAR tidak dapat dibuat: CAR RKSP tidak lengkap "
                                          "(kode kantor pabean atau nomor registrasi agen kosong).")};
    if (prefix.size() != 12 || prefix.contains(u' '))
        return {QString(), QStringLiteral("Nomor CAR tidak dapat dibuat: nomor registrasi instalasi belum diisi.")};
    // A number after the counter can be held already, by a manifest of
    // either direction (one brought from another installation, a counter set
    // back, a header typed by hand in another copy): the first free one.
    const QString sequence = ManifestNumber::firstFreeSequence(
        ManifestNumber::nextSequence(ReadSetting(8)),
        [&](const QString& s) { return ManifestQueries::carTaken(ManifestNumber::car(QString(), prefix, today, s)); });
    if (sequence.isEmpty())
        return {QString(), QStringLiteral("Nomor CAR tidak dapat dibuat: semua nomor urut manifest hari ini sudah dipakai.")};
    const QString car = ManifestNumber::car(QString(), prefix, today, sequence);
    if (car.size() != 26)
        return {QString(), QStringLiteral("Nomor CAR tidak dapat dibuat: panjang CAR harus 26 karakter.")};
    WriteSetting(8, sequence);

    const QString idagen = v("idagen");
    const bool inward = mode.inward();
    const QVariant date = isoDate(r.value(inward ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan")),
                                  QStringLiteral("dd/MM/yyyy"));
    const QVariant time = ManifestDisplay::timeText(r.value(inward ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan")))
                              .left(5);
    // Also a header of an RKSP already used starts as EDIT: without a status
    // it would show none, and its pos page would take no new pos.
    const QVariant status = QString(DocStatus::Edit);
    Database::exec(
        QStringLiteral("INSERT INTO %1 (car, carrksp, kdkpbc, idpguna, npwppguna, nobc10, tgbc10, namapguna, almtpguna, "
                       "kodeagen, regkapal, kdmoang, nmangk, voyflag, novoy, tgvoy, hjmlcont, hjmlbl, hjmlkemas, hbruto, "
                       "hvolume, pelmuat, pelbkr, pelnext, pelakhir, %2, %3, status) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?)")
            .arg(mode.tables.tblHeader, mode.dateColumn(), mode.timeColumn()),
        {car, rkspCar, v("kdkpbc"), idagen.left(1), idagen.mid(1), r.value(QStringLiteral("nobc")),
         isoDate(r.value(QStringLiteral("tgbc")), QStringLiteral("dd/MM/yyyy")), v("nmagen"), v("almagen"), v("kdagen"),
         v("regkapal"), v("moda"), v("nmkapal").left(17), v("flagvoy"), r.value(QStringLiteral("novoy")),
         isoDate(r.value(QStringLiteral("tgvoy")), QStringLiteral("dd/MM/yyyy")), v("pelasal"), v("pelbkr"), v("pelnext"),
         v("pelakhir"), date, time, status});
    tx.commit();
    return {car, QString()};
}
