/*
 * Turns one stored bay plan into the fixed-width text message BAPLIE.FLT. Write() calls Build(),
 * which reads the header row chosen by noaju and tgaju, writes an envelope line and a header line,
 * and then one line for each cargo row. Fields have no separators, so position alone identifies
 * them: text is padded with PadRight() and numbers go through Picture(), which throws when a value
 * does not fit. The file is opened after the whole text has been built.
 */
#include "bayplan/bayplanflatfile.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

#include "common/flatfields.h"
#include "common/lookups.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
QString partnerColumn(const char* column, const QString& code)
{
    // A column name cannot be a bound parameter, so it is put into the SQL text; the callers pass
    // fixed literals. An unknown code gives a null string.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT %1 FROM tblPartner WHERE kdkpbc = ?").arg(QLatin1String(column)), {code});
    return q.next() ? FieldText(q.value(0)) : QString();
}

QString field(const QString& name)
{
    return QStringLiteral("Bayplan, ") + name;
}
}  // namespace

QString BayplanFlatFile::GetEdiNumber(const QString& code)
{
    return partnerColumn("edinumber", code);
}

QString BayplanFlatFile::GetPartnerName(const QString& code)
{
    return partnerColumn("nmlokal", code);
}

QString BayplanFlatFile::FormatBayplanDate(const QString& date)
{
    // Cuts by position, so the date must be stored day first with four year digits: 31-01-2024
    // becomes 20240131.
    return date.right(4) + date.mid(3, 2) + date.left(2);
}

QString BayplanFlatFile::FormatBayplanDateTime(const QString& date, const QString& time)
{
    // Expects the time as hh:mm: 31-01-2024 with 14:30 becomes 2401311430, which fills the ten
    // places Build() gives it.
    return date.right(2) + date.mid(3, 2) + date.left(2) + time.left(2) + time.right(2);
}

QString BayplanFlatFile::Picture(const QVariant& value, int width, const QString& name)
{
    double v = 0;
    // Null and blank count as zero and come out as all zeros; other text that is no finite number
    // is refused.
    if (!value.isNull() && !value.toString().trimmed().isEmpty()) {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw KavError(kFlatFieldError, QStringLiteral("%1 bukan angka: %2").arg(field(name), value.toString()),
                           QStringLiteral("Gen_Bayplan"));
    }
    // Rounding comes before the sign and width tests, so they judge what will be written: at width
    // 3, 12.5 becomes 013, 999.6 becomes 1000 and is refused, and -0.4 passes as 000.
    const double r = std::round(v);
    if (r < 0)
        throw KavError(kFlatFieldError, QStringLiteral("%1 tidak boleh negatif: %2").arg(field(name)).arg(r),
                       QStringLiteral("Gen_Bayplan"));
    const QString digits = QString::number(qulonglong(r));
    if (digits.size() > width)
        throw KavError(kFlatFieldError,
                       QStringLiteral("%1 terlalu panjang: %2 digit, maksimal %3.").arg(field(name)).arg(digits.size()).arg(width),
                       QStringLiteral("Gen_Bayplan"));
    return QString(width - digits.size(), u'0') + digits;
}

QString BayplanFlatFile::Build(const QString& noaju, const QString& tgaju)
{
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    // A null string means there is no such bay plan; Write() tests for it with isNull().
    if (!h.next())
        return QString();
    auto t = [&h](const char* c) { return FieldText(h.value(QString::fromLatin1(c))); };
    const QString crlf = QStringLiteral("\r\n");
    const QString kdto = t("kdto");

    QString out = QStringLiteral("ENV00101") + PadRight(GetEdiNumber(kdto), 20) + QStringLiteral("BAPLIE    2") + crlf;
    // Dates are cut from their stored text and kept to their width, so a
    // date not in its stored form cannot shift the fields after it.
    out += QStringLiteral("BPCONTNR") + PadRight(t("noaju"), 10) + QStringLiteral("9 ") +
           PadRight(FormatBayplanDate(t("tgaju")), 8) + PadRight(t("nobc10"), 6) +
           PadRight(FormatBayplanDate(t("tgbc10")), 8) + PadRight(kdto, 5) + PadRight(GetPartnerName(kdto), 25) +
           PadRight(t("novoy"), 7) + PadRight(t("regkapal"), 4) + PadRight(t("nmkapal"), 15) +
           PadRight(t("bendera"), 2) + PadRight(t("kdagen"), 3) + PadRight(t("nmagen"), 25) +
           PadRight(t("pelasal"), 5) + PadRight(t("pelnext"), 5) +
           PadRight(FormatBayplanDateTime(t("tgtiba"), t("jamtiba")), 10) +
           PadRight(FormatBayplanDateTime(t("tgjalan"), t("jamjalan")), 10) + crlf;

    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                     "ORDER BY nmbarang, lokasi_sel"),
                      {noaju, tgaju});
    while (d.next()) {
        auto s = [&d](const char* c) { return FieldText(d.value(QString::fromLatin1(c))); };
        auto v = [&d](const char* c) { return d.value(QString::fromLatin1(c)); };
        const QString cell = s("lokasi_sel");
        const QString parent = s("parent_sel");
        // A row whose parent is its own cell is the first cell of its cargo; further rows point to
        // that cell and carry fewer fields.
        const bool main = cell == parent;
        const QString kind = s("jnbarang");
        const bool container = kind == u"4", inContainer = kind == u"5";
        const QString where = QStringLiteral(" sel ") + cell;

        // Two weights of eight digits each: kind 5 has the goods and then the container, kind 4
        // the container alone, other kinds the goods alone. An unused second weight is written as
        // zeros to hold its place.
        QString first, second;
        if (inContainer) {
            first = Picture(v("brbarang"), 8, QStringLiteral("berat barang") + where);
            second = Picture(v("brcont"), 8, QStringLiteral("berat container") + where);
        } else if (container) {
            first = Picture(v("brcont"), 8, QStringLiteral("berat container") + where);
            second = QStringLiteral("00000000");
        } else {
            first = Picture(v("brbarang"), 8, QStringLiteral("berat barang") + where);
            second = QStringLiteral("00000000");
        }
        QString rec = QStringLiteral("BAPLIE01") + PadRight(cell, 7);
        if (main) {
            rec += PadRight(s("nmbarang"), 45) + PadRight(s("overremark"), 15) + first + second +
                   Picture(v("pjbarang"), 3, QStringLiteral("panjang") + where) +
                   Picture(v("lbbarang"), 3, QStringLiteral("lebar") + where) +
                   Picture(v("tgbarang"), 3, QStringLiteral("tinggi") + where) +
                   Picture(v("overlength"), 3, QStringLiteral("kelebihan panjang") + where) +
                   Picture(v("overwidth"), 3, QStringLiteral("kelebihan lebar") + where) +
                   Picture(v("overheight"), 3, QStringLiteral("kelebihan tinggi") + where) +
                   PadRight(s("temperatur"), 5) + PadRight(s("pelmuat"), 5) + PadRight(s("pelbkr"), 5) +
                   PadRight(s("pelkirim"), 5);
        } else {
            // Blanks keep the later fields in place: 60 stand for name and remark (45 + 15), 38
            // for six dimensions of 3 and four texts of 5.
            rec += QString(60, u' ') + first + second + QString(38, u' ');
        }
        rec += container ? QStringLiteral("BM") : QStringLiteral("ET");
        rec += PadRight(container ? QStringLiteral("1") : parent, 7);
        const QString nocont = s("nocont");
        rec += PadRight(nocont.isEmpty() ? QStringLiteral("BB") : nocont, 14);
        rec += PadRight(s("kdiso"), 4);
        const QString mode = s("mode");
        rec += mode == u"FULL" ? QStringLiteral("5 ") : mode == u"EMPTY" ? QStringLiteral("4 ") : QStringLiteral("  ");
        // Further rows of kind 5 hold separate containers with owner fields of their own, so these
        // are written; other further rows leave the 28 places (3 + 25) blank.
        if (main || inContainer)
            rec += PadRight(s("kdagenbrg"), 3) + PadRight(s("nmagenbrg"), 25);
        else
            rec += QString(28, u' ');
        rec += main ? PadRight(s("kdimdg"), 4) : QString(4, u' ');
        out += rec + crlf;
    }
    return out;
}

bool BayplanFlatFile::Write(const QString& folder, const QString& noaju, const QString& tgaju)
{
    const QString text = Build(noaju, tgaju);
    if (text.isNull())
        return false;
    // The name is joined straight on, so folder has to end with a separator.
    const QString path = folder + QStringLiteral("BAPLIE.FLT");
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves the earlier file whole.
    if (!f.open(QIODevice::WriteOnly) || f.write(Ansi::encode(text)) < 0 || !f.commit())
        throw KavError(75, QStringLiteral("BAPLIE.FLT tidak dapat ditulis: ") + f.errorString(),
                       QStringLiteral("Gen_Bayplan"));
    return true;
}
