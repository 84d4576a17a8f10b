/*
 * Builds the Bentuk 3A report from one invoice header and its charge lines. Small text helpers
 * turn stored values into the printed strings; build collects the captions, rewrites tblPrintDetil
 * with one formatted row per charge line and reads those rows back as the report's data. Database
 * reads and writes share one transaction, and the Report is put together after the commit from
 * data already in memory. A sign derived once from the invoice's currency code is used throughout.
 */
#include "invoices/record/bentuk3aprint.h"

#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "invoices/record/invoicerecord.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Numbers read as stored; a missing one counts as 0.
double num(const QVariant& v)
{
    // Null and blank text are caught first, so a missing amount behaves like a stored zero in the
    // tests below.
    return (v.isNull() || v.toString().trimmed().isEmpty()) ? 0.0 : v.toDouble();
}

QString fmt(const QVariant& v, const char* picture)
{
    return Format(num(v), QString::fromLatin1(picture));
}

// Compares the names one by one, because a QVariantMap lookup is case-sensitive and the column
// names may come in another case. An unknown name gives an invalid QVariant, which num reads as 0
// and toString as empty text.
QVariant field(const QVariantMap& m, const char* name)
{
    const QString key = QString::fromLatin1(name);
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

// A date that is blank or starts with "/" counts as not filled in, and the time is then dropped
// too. Otherwise "01/02" and "08:00" give "01/02-08:00".
QString blankOrJoined(const QVariant& date, const QVariant& time)
{
    const QString d = date.toString();
    const QString trimmed = d.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('/')))
        return QString();
    return d + QLatin1Char('-') + time.toString();
}
}  // namespace

QString Bentuk3APrint::currencySign(const QString& valuta)
{
    if (valuta == QLatin1String("IDR"))
        return QStringLiteral("Rp.");
    if (valuta == QLatin1String("USD"))
        return QStringLiteral("US$");
    return valuta;
}

// Turns one detail row into print-ready text. Amounts of zero stay blank, and the multiplication
// marks and currency signs are joined to the numbers here, so the report only places strings.
Bentuk3APrint::Line Bentuk3APrint::line(const QVariantMap& detail, const QString& sign)
{
    Line l;
    const QString whole = field(detail, "USPelayanan").toString();
    QString sub = whole;
    // The first "%" splits the text. With "ABC%12x3;" p is 3 and the size 9, so the filler takes 9
    // - 3 - 2 = 4 characters, "12x3", and sub becomes "ABC". When "%" is the last character the
    // length would be -1; qMax makes it 0 and the filler is empty.
    const int p = whole.indexOf(QLatin1Char('%'));
    if (p >= 0) {
        // The text after the "%" without its last character is the computation.
        l.filler = whole.mid(p + 1, qMax(0, int(whole.size()) - p - 2));
        sub = whole.left(p);
    }
    l.upelayanan = field(detail, "UPelayanan").toString();
    l.uspelayanan = sub;
    l.noref1a = field(detail, "NoRef1A").toString();
    l.noref2a = field(detail, "NoRef2A").toString();
    l.tjmulai = blankOrJoined(field(detail, "TMulai"), field(detail, "JMulai"));
    l.tjselesai = blankOrJoined(field(detail, "TSelesai"), field(detail, "JSelesai"));

    // Two descriptions print the value with the percent picture, and they differ in the spacing
    // before the "x". Other lines print it as an amount, so 2 with "Rp." gives "2.00xRp.". The
    // comparison uses the whole text, including a part after "%".
    const QVariant pk = field(detail, "PKapal");
    if (num(pk) != 0) {
        const QString d = whole.trimmed().toUpper();
        if (d == QLatin1String("PASAL 3 SK.DIR (KETERLAMBATAN PPKB)"))
            l.pkapal = fmt(pk, "0%") + QStringLiteral("  x") + sign;
        else if (d == QLatin1String("PERUBAHAN PERMINTAAN"))
            l.pkapal = fmt(pk, "0%") + QStringLiteral("x") + sign;
        else
            l.pkapal = fmt(pk, "#,##0.00") + QStringLiteral("x") + sign;
    }
    // The trailing "x" links this column to the next factor; it is left off for "PERUBAHAN
    // PERMINTAAN", which is tested on the text before "%".
    const QVariant tk = field(detail, "TKapal");
    if (num(tk) != 0) {
        l.tkapal = fmt(tk, "#,##0.0000");
        if (sub.trimmed().toUpper() != QLatin1String("PERUBAHAN PERMINTAAN"))
            l.tkapal += QStringLiteral("   x");
    }
    const QVariant bk = field(detail, "BKapal");
    if (num(bk) != 0)
        l.bkapal = fmt(bk, "#,##0.00");
    const QVariant ju = field(detail, "JumUang");
    // The sign goes in its own column and only with an amount, so a line without one shows no lone
    // currency sign.
    if (num(ju) != 0) {
        l.jumuang = fmt(ju, "#,##0.00");
        l.filler2 = sign;
    }
    return l;
}

// A percentage of 10 with the sign "Rp." prints as "10%xRp."; zero or missing prints nothing.
QString Bentuk3APrint::taxPercentText(const QVariant& percent, const QString& sign)
{
    if (num(percent) == 0)
        return QString();
    return NumberText(percent) + QStringLiteral("%x") + sign;
}

// Blank only when tariff and percentage are both zero. A zero tariff beside a percentage of 10
// still prints as 0.00.
QString Bentuk3APrint::taxTariffText(const QVariant& tariff, const QVariant& percent)
{
    if (num(tariff) == 0 && num(percent) == 0)
        return QString();
    return fmt(tariff, "#,##0.00");
}

// CLng makes the amount whole before formatting, so the two decimals of the picture are zeros. A
// missing amount prints as zero, not as a blank.
QString Bentuk3APrint::taxAmountText(const QVariant& amount)
{
    return Format(CLng(num(amount)), QStringLiteral("#,##0.00"));
}

Report Bentuk3APrint::build(QSqlDatabase db, const QString& noNota, const Lookup& getData)
{
    // The header, the invoice's lines and the scratch rows written from them
    // in one transaction that holds the write lock from its start: a read
    // first would make the scratch table's emptying fail at once while
    // another copy of the program writes, instead of waiting for it.
    Transaction tr(db);
    QSqlQuery hq = Database::exec(db, QStringLiteral("SELECT * FROM tblHeaderInv WHERE nonota = ?"), {noNota});
    // An invoice deleted in the meantime ends here, before the scratch table has been touched.
    if (!hq.next())
        throw KavError::runtime(3021);
    // The record is a copy, so v and t can still read the header's columns after the query is
    // finished below.
    const QSqlRecord h = hq.record();
    auto v = [&h](const char* c) { return h.value(QString::fromLatin1(c)); };
    auto t = [&v](const char* c) { return v(c).toString(); };
    const QString sign = currencySign(t("valuta"));

    // Each pair is a label name in the report layout and its text. The pairs are held back until
    // the Report exists and then set on Section4.
    QList<QPair<QString, QString>> head = {
        {QStringLiteral("Label5"), t("NoNota")},
        {QStringLiteral("Label8"), InvoiceRecord::dateText(v("TJNota"))},
        {QStringLiteral("Label20"), t("NamaKapal")},
        {QStringLiteral("Label21"), t("KodeKapal")},
        {QStringLiteral("Label73"), t("NoUKK")},
        {QStringLiteral("Label22"), t("KodeAgen") + QStringLiteral(" - ") + t("NamaAgen")},
        {QStringLiteral("Label23"), getData(QStringLiteral("Country"), t("BenderaKapal"))},
        {QStringLiteral("Label24"), t("JenisPel").trimmed() + QStringLiteral(" / ") + t("JenisKapal")},
        {QStringLiteral("Label40"), t("KunjKe")},
        {QStringLiteral("Label36"), InvoiceRecord::dateText(v("MasaKunj1")) + QLatin1Char(' ') + StoredTimeText(v("WaktuKunj1"))},
        {QStringLiteral("Label75"), InvoiceRecord::dateText(v("MasaKunj2")) + QLatin1Char(' ') + StoredTimeText(v("WaktuKunj2"))},
        {QStringLiteral("Label37"), fmt(v("BrutoKapal"), "#,##0.00")},
        {QStringLiteral("Label43"), fmt(v("PanjKapal"), "#,##0.00")},
        {QStringLiteral("Label38"), getData(QStringLiteral("Port"), t("PelAsal"))},
        {QStringLiteral("Label39"), getData(QStringLiteral("Port"), t("PelTujuan"))},
    };
    QList<QPair<QString, QString>> foot;
    // The column prefix selects the tax and i its label in each block. For "PPN_", i is 1:
    // percentage in Label77, tariff in Label81, sign in Label85 and amount in Label89.
    const char* taxRows[] = {"PKPP_", "PPN_", "PKPP2_", "PPN2_"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray pre(taxRows[i]);
        const QVariant percent = v((pre + "PersenPajak").constData());
        foot << qMakePair(QStringLiteral("Label%1").arg(76 + i), taxPercentText(percent, sign))
             << qMakePair(QStringLiteral("Label%1").arg(80 + i), taxTariffText(v((pre + "TarifPajak").constData()), percent))
             << qMakePair(QStringLiteral("Label%1").arg(88 + i), taxAmountText(v((pre + "JumPajak").constData())))
             << qMakePair(QStringLiteral("Label%1").arg(84 + i), sign);
    }
    // The array order fixes the labels: "Piutang" is index 3, so its amount goes to Label103 and
    // its sign to Label95.
    const char* totals[] = {"JumPerhitungan", "BeaForm", "UangJaminan", "Piutang"};
    for (int i = 0; i < 4; ++i)
        foot << qMakePair(QStringLiteral("Label%1").arg(100 + i), fmt(v(totals[i]), "#,##0.00"))
             << qMakePair(QStringLiteral("Label%1").arg(92 + i), sign);
    // The caption of the fourth total depends on whether the deposit exceeds the charges, as
    // isDepositLeft decides from those two amounts.
    foot << qMakePair(QStringLiteral("Label70"), t("Terbilang"))
         << qMakePair(QStringLiteral("Label63"), InvoiceRecord::isDepositLeft(v("UangJaminan"), v("JumPerhitungan"))
                                                     ? QStringLiteral("4. SISA UPER")
                                                     : QStringLiteral("4. PIUTANG"));

    // The lines this print wrote, read before the commit lets another copy
    // printing on the same database refill the table.
    ReportData printed;
    {
        // Ends the header's SELECT before the same connection starts rewriting the scratch table.
        hq.finish();
        // Every row of the print's scratch table.
        Database::exec(db, QStringLiteral("DELETE FROM tblPrintDetil"));
        // In the invoice's own line order.
        const InvoiceRecord::Statement of = InvoiceRecord::linesOf(db, noNota);
        QSqlQuery dq = Database::exec(db, QStringLiteral("SELECT * from tblDetilInv WHERE %1 ORDER BY NoUrut").arg(of.sql), of.binds);
        // The detail rows are all read and formatted before the first insert.
        QList<Line> lines;
        while (dq.next()) {
            QVariantMap m;
            const QSqlRecord r = dq.record();
            for (int c = 0; c < r.count(); ++c)
                m.insert(r.fieldName(c), r.value(c));
            lines << line(m, sign);
        }
        // Line::values must keep the order of the twelve columns in the INSERT; the values are
        // bound by position, so a swap would put text in the wrong column without an error.
        for (const Line& l : lines) {
            QVariantList binds;
            for (const QString& s : l.values())
                binds << s;
            Database::exec(db,
                           QStringLiteral("INSERT INTO tblPrintDetil (upelayanan, uspelayanan, noref1a, noref2a, tjmulai, "
                                          "tjselesai, pkapal, tkapal, bkapal, jumuang, filler, filler2) "
                                          "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                           binds);
        }
        // Ordering by rowid returns the rows in the order they were inserted, which is the NoUrut
        // order of the invoice.
        printed = ReportData::fromQuery(db, QStringLiteral("SELECT * FROM tblPrintDetil ORDER BY rowid"));
        tr.commit();
    }

    Report r = Report::fromResource(QStringLiteral("rptDetil"));
    r.setData(printed);
    for (const auto& c : head)
        r.setCaption(QStringLiteral("Section4"), c.first, c.second);
    for (const auto& c : foot)
        r.setCaption(QStringLiteral("Section5"), c.first, c.second);
    return r;
}
