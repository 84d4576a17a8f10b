/*
 * Prices a ship's stay and its water from the tariff tables and writes the ship estimate as a
 * currency text. For a stay, the form's berth moments become days in StayDays, GetUperKapal picks
 * the currency and surcharges, and GetTarifKapal reads the price. An extension first walks the
 * document chain in tblHeaderPPKB, then prices two stays through the same functions and writes
 * their difference. What cannot be priced is thrown before lblUperKapal is assigned, so the old
 * estimate stands. GetTotalUper and GetNilaiUper read amounts back out of the texts.
 */
#include "ppkb/record/ppkbestimate.h"

#include <QSet>
#include <QSqlQuery>

#include "common/text/datetimehelpers.h"
#include "common/data/lookups.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbnumbering.h"

namespace {

bool luarNegeri(const QString& jnsNavigasiText)
{
    return jnsNavigasiText.toUpper() == QLatin1String("LUAR NEGERI");
}

// A prefixed estimate text: the prefix and the number that follows it.
double amountAfterPrefix(const QString& text, QString* prefix)
{
    QString rest = text;
    QString p;
    if (text.startsWith(QLatin1String("USD"))) {
        p = QStringLiteral("USD");
        rest = text.mid(3);
    } else if (text.startsWith(QLatin1String("Rp"))) {
        p = QStringLiteral("Rp");
        rest = text.mid(2);
    }
    if (prefix)
        *prefix = p;
    // A prefix alone, or no text, counts as 0 before CDbl sees it; other text that is no number
    // makes CDbl throw.
    if (TrimBlanks(rest).isEmpty())
        return 0;
    return CDbl(rest);
}

// A number box as the window holds it (regional form); 0 when it holds none.
double boxNumber(const QString& text)
{
    return IsNumeric(text) ? CDbl(text) : 0.0;
}

// A tariff cell as a price. The tables come with the database and no
// window writes them: a cell left empty (Null) or holding no number is
// named, so the clerk is not shown a runtime error.
double tariffPrice(const QVariant& cell, const QString& where)
{
    try {
        return CDbl(cell);
    } catch (const KavError&) {
        throw PpkbUnpriced(QStringLiteral("Tarif %1 kosong atau bukan angka (\"%2\"); perkiraan biaya tidak dihitung.\r\n"
                                          "Minta pengelola sistem melengkapi tabel tarif itu, lalu isi lagi kotak ini.")
                               .arg(where, cell.isNull() ? QString() : cell.toString().trimmed()));
    }
}

}  // namespace

// The lower bound is widened by 1 so that a fractional GT falls in a band: with one band ending at
// 500 and the next starting at 501, 500.5 matches the second. The row is read by column position,
// so the column order of both tables matters: band limits at 0 and 1, prices at 2 to 11.
double PpkbEstimate::GetTarifKapal(double gt, qint16 days, const QString& currency)
{
    const QString table = currency == QLatin1String("USD") ? QStringLiteral("tblUSD") : QStringLiteral("tblIDR");
    // Of two bands meeting at a whole GT both match; the lower one is taken.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT * FROM %1 WHERE grt_awal - 1 <= ? AND grt_akhir >= ? ORDER BY grt_awal").arg(table),
        {gt, gt});
    if (!q.next())
        return 0;
    // Held as int because rounding up 32767, the largest qint16, would not fit. Each price column
    // covers two days: 3 days round up to 4 and give position 3, 18 days give 10, and from 19 days
    // on the last column, 11, applies.
    int stay = days;
    if (stay > 0 && stay % 2 == 1)
        ++stay;
    // A stay of no days is priced as the shortest stay; the column before
    // the prices holds the band's upper GT, not a price.
    int position = stay / 2 >= 10 ? 11 : stay / 2 + 1;
    if (position < 2)
        position = 2;
    return tariffPrice(q.value(position),
                       QStringLiteral("kapal di tabel %1 (GT %2 s.d. %3, kolom ke-%4)")
                           .arg(table, FieldText(q.value(0)), FieldText(q.value(1)), QString::number(position + 1)));
}

double PpkbEstimate::GetUperKapal(double gt, qint16 days, const QString& jnsNavigasi, const QString& stsNavigasi,
                                  const QString& jnsKapal)
{
    const bool usd = jnsNavigasi == QLatin1String("1");
    const QString currency = usd ? QStringLiteral("USD") : QStringLiteral("IDR");
    const double factor = usd ? 1.28 : 1.2;
    double base;
    // Above 25000 GT the price is the sum of two lookups: 40000 GT costs the price of 25000 plus
    // that of 15000, each from its own band. A part that no band covers adds 0.
    if (gt > 25000)
        base = GetTarifKapal(25000, days, currency) + GetTarifKapal(gt - 25000, days, currency);
    else
        base = GetTarifKapal(gt, days, currency);
    double estimate = base * factor;
    // The surcharges multiply: an IDR base of 1000 becomes 1200 by the factor, 1800 with
    // stsNavigasi "2", and then 2250 with jnsKapal "10" or 3600 with "8".
    if (stsNavigasi == QLatin1String("2"))
        estimate = estimate * 150 / 100;
    if (jnsKapal == QLatin1String("10"))
        estimate = estimate * 125 / 100;
    else if (jnsKapal == QLatin1String("8"))
        estimate = estimate * 2;
    return estimate;
}

double PpkbEstimate::GetTarifAir(const QString& curr, const QString& media, const QString& jenis)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT biaya FROM tblTarifAir WHERE curr = ? AND media = ? AND jenis = ?"),
                                 {curr, media, jenis});
    if (!q.next())
        return 0.0;
    return tariffPrice(q.value(0), QStringLiteral("air di tabel tblTarifAir (%1, %2, %3)").arg(curr, media, jenis));
}

double PpkbEstimate::GetUperAir(const QString& jnsNavigasi, const QString& media, qint32 tons, const QString& berth,
                                const QString& stsNavigasiText)
{
    const bool usd = jnsNavigasi == QLatin1String("1");
    const QString curr = usd ? QStringLiteral("USD") : QStringLiteral("IDR");
    const QString jenis = usd ? stsNavigasiText : QStringLiteral("Semua");
    // Everything except the exact text "Pipa", an empty medium included, is priced as Tongkang.
    const bool pipe = media == QLatin1String("Pipa");
    const QString tariffMedia = pipe ? QStringLiteral("Pipa") : QStringLiteral("Tongkang");
    const qint32 minimum = pipe ? 10 : 50;
    const double p = GetTarifAir(curr, tariffMedia, jenis);
    // Fewer tons than the minimum are charged as the minimum: 30 tons cost 50 times the tariff by
    // Tongkang, but 30 times by Pipa.
    double price = p * double(std::max(tons, minimum));
    if (!pipe && !PpkbBerths::IsBukanKade4(berth)) {
        // Whole division of the requested tons, not of the charged minimum: 450 tons give 450 /
        // 200 + 1 = 3 blocks, which add 900000 in IDR or 405 in USD.
        const qint32 blocks = tons <= 200 ? 1 : tons / 200 + 1;
        price += double(blocks) * (usd ? 135.0 : 300000.0);
    }
    return price;
}

qint16 PpkbEstimate::StayDays(const QString& date1, const QString& time1, const QString& date2, const QString& time2)
{
    try {
        return DaysBetween(date1, time1, date2, time2);
    } catch (const KavError& e) {
        // Only the overflow is put into words; any other error goes on unchanged to the caller.
        if (e.number() != RuntimeError::kOverflow)
            throw;
        throw PpkbUnpriced(QStringLiteral("Lama tambat dari %1 %2 sampai %3 %4 terlalu lama untuk dihitung dalam hari; "
                                          "perkiraan biaya tidak dihitung.\r\n"
                                          "Periksa tahun tanggal tambat, lalu isi lagi tanggal/jam tambat.")
                               .arg(date1, time1, date2, time2));
    }
}

bool PpkbEstimate::IsExtension(const QString& kind)
{
    return PpkbNumbering::IsStoredWord(kind, QLatin1String("Perpanjangan"));
}

double PpkbEstimate::UperKapalOfForm(const PpkbForm& f)
{
    // The days come first, so a stay that cannot be counted is reported before a tariff table is
    // read.
    const qint16 days = StayDays(f.txtTgtambat1, f.txtTambat1, f.txtTgtambat2, f.txtTambat2);
    return GetUperKapal(boxNumber(f.txtGT), days, PpkbCodes::GetKodeJnsNavigasi(f.lblJnsSodravemi),
                        PpkbCodes::GetKodeStsNavigasi(f.lblStsSodravemi), PpkbCodes::GetKodeJnsKapal(f.lblJnskapal));
}

// The tariff depends on the length of the whole stay, so the added days are not priced by
// themselves. If the chain counts 6 days to the predecessor's end and 9 to the requested end, the
// result is the price for 9 days less the price for 6; pricing the 3 added days alone would read a
// different column.
void PpkbEstimate::GetUperPerpanjangan(PpkbForm& f)
{
    // The predecessor: by its port number, of documents sharing it the one
    // the document was made from; while the port has given it none, the
    // document it was made from. Neither names no document.
    const auto madeFromOf = [](const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); };
    // A port number that matches no row gives an empty result; madeFrom is not tried after it. The
    // column names go into the SQL text and must stay fixed names from this code, while the
    // document numbers are bound.
    const auto predecessor = [](const QString& portNumber, const QString& madeFrom, const QString& columns) {
        return portNumber.trimmed().isEmpty()
                   // The number it was made from, with or without the blanks
                   // another installation stored around it.
                   ? Database::exec(QStringLiteral("SELECT %1 FROM tblHeaderPPKB WHERE trim(noaju) = trim(?) COLLATE NOCASE "
                                                   "ORDER BY noaju = ? DESC, noaju")
                                        .arg(columns),
                                    {madeFrom, madeFrom})
                   // The port's number with or without the blanks of its field.
                   : Database::exec(QStringLiteral("SELECT %1 FROM tblHeaderPPKB WHERE trim(noppkb) = ? COLLATE NOCASE "
                                                   "ORDER BY CASE WHEN trim(noaju) = trim(?) COLLATE NOCASE THEN 0 "
                                                   "ELSE 1 END")
                                        .arg(columns),
                                    {portNumber.trimmed(), madeFrom});
    };
    const QString shownMadeFrom = madeFromOf(f.shownRow.value(QStringLiteral("noajuasal")));
    if (f.lblEksNoPPKB.trimmed().isEmpty() && shownMadeFrom.trimmed().isEmpty()) {
        f.lblUperKapal = UperText(UperKapalOfForm(f), f.lblJnsSodravemi);
        return;
    }
    QSqlQuery q = predecessor(f.lblEksNoPPKB, shownMadeFrom,
                              QStringLiteral("jnsppkb, noeksppkb, tgtambat1, jamtambat1, tgtambat2, jamtambat2, "
                                             "noajuasal, noaju"));
    if (!q.next()) {
        f.lblUperKapal = UperText(UperKapalOfForm(f), f.lblJnsSodravemi);
        return;
    }
    // The end stays that of the direct predecessor, while the start is replaced during the walk
    // below. When C extends B and B extends the initial document A, the end is B's and the start
    // is A's.
    const QString endDate = FieldText(q.value(4)), endTime = FieldText(q.value(5));
    QString startDate = FieldText(q.value(2)), startTime = FieldText(q.value(3));
    QString kind = FieldText(q.value(0));
    QString previous = madeFromOf(q.value(1));
    QString madeFrom = madeFromOf(q.value(6));
    const QString endDoc = q.value(7).toString();
    QString startDoc = endDoc;
    // The direct predecessor counts as seen from the outset, so a chain leading back to it ends
    // instead of looping.
    QSet<QString> seen{endDoc.toUpper()};
    q.finish();

    // Walk back to the first document that is not an extension; a chain
    // that comes round to a document already seen ends there.
    while (IsExtension(kind)) {
        if (previous.trimmed().isEmpty() && madeFrom.trimmed().isEmpty())
            break;
        QSqlQuery w = predecessor(previous, madeFrom, QStringLiteral("jnsppkb, noeksppkb, tgtambat1, jamtambat1, "
                                                                     "noajuasal, noaju"));
        if (!w.next())
            break;
        const QString key = w.value(5).toString().toUpper();
        if (seen.contains(key))
            break;
        seen.insert(key);
        kind = FieldText(w.value(0));
        previous = madeFromOf(w.value(1));
        madeFrom = madeFromOf(w.value(4));
        startDate = FieldText(w.value(2));
        startTime = FieldText(w.value(3));
        // Kept in step with the start moment so that the message below names the document to
        // complete, which may lie further back than the direct predecessor.
        startDoc = w.value(5).toString();
    }

    // A predecessor's berth stored empty (a follow-up copy requests no
    // service) or in another form cannot be measured: said in words, and
    // the estimate shown stands.
    const auto unreadable = [](const QString& noaju, const QString& what, const QString& date, const QString& time) {
        return PpkbUnpriced(
            QStringLiteral("Tanggal/jam %1 dokumen PPKB %2 (\"%3 %4\") kosong atau tidak terbaca; perkiraan biaya "
                           "perpanjangan tidak dihitung.\r\n"
                           "Lengkapi tanggal (dd-mm-yyyy) dan jam (HH:mm) itu pada dokumen %2, lalu isi lagi "
                           "tanggal/jam tambat dokumen ini.")
                .arg(what, noaju.trimmed(), date, time));
    };
    if (!IsCountableMoment(endDate, endTime))
        throw unreadable(endDoc, QStringLiteral("selesai tambat"), endDate, endTime);
    if (!IsCountableMoment(startDate, startTime))
        throw unreadable(startDoc, QStringLiteral("mulai tambat"), startDate, startTime);
    // GT and kinds come from the form for both prices, so the two differ only by the days.
    const double gt = boxNumber(f.txtGT);
    const QString nav = PpkbCodes::GetKodeJnsNavigasi(f.lblJnsSodravemi);
    const QString sts = PpkbCodes::GetKodeStsNavigasi(f.lblStsSodravemi);
    const QString type = PpkbCodes::GetKodeJnsKapal(f.lblJnskapal);
    const double granted = GetUperKapal(gt, StayDays(startDate, startTime, endDate, endTime), nav, sts, type);
    const double requested =
        GetUperKapal(gt, StayDays(startDate, startTime, f.txtTgtambat2, f.txtTambat2), nav, sts, type);
    // The difference is 0 when both stays fall in one price column, such as 5 and 6 days, or when
    // both last 19 days or more.
    f.lblUperKapal = UperText(requested - granted, f.lblJnsSodravemi);
}

QString PpkbEstimate::UperText(double amount, const QString& jnsNavigasiText)
{
    if (luarNegeri(jnsNavigasiText))
        return QStringLiteral("USD ") + Format(amount, QStringLiteral("#,##0.000"));
    return QStringLiteral("Rp ") + Format(amount, QStringLiteral("#,##0.00"));
}

QString PpkbEstimate::GetTotalUper(const QString& waterText, const QString& shipText)
{
    const QString water = waterText.isEmpty() ? QStringLiteral("0") : waterText;
    const QString ship = shipText.isEmpty() ? QStringLiteral("0") : shipText;
    QString prefix;
    const double a = amountAfterPrefix(water, nullptr);
    // Currency and decimals of the total follow the ship text alone; the water's prefix is
    // dropped, and without a ship prefix the total has none.
    const double b = amountAfterPrefix(ship, &prefix);
    const QString picture = prefix == QLatin1String("USD") ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00");
    return prefix + Format(a + b, picture);
}

double PpkbEstimate::GetNilaiUper(const QString& text)
{
    return amountAfterPrefix(text, nullptr);
}
