/*
 * Fills an already created database with synthetic data that stands for a busy office, and
 * describes what it wrote in a small summary that can go to JSON and back. The filling reads the
 * reference tables first, then writes agents, partners, ships, RKSP and JKSP documents, the
 * settings and user rows, and last the optional manifests, PPKBs and bay plans, all within one
 * transaction. That order matters: later steps take agents, ships and document numbers from lists
 * and counters that earlier steps leave behind. One seeded random generator serves all steps, so
 * an added or dropped draw changes everything made after it.
 */
#include "syntheticdb.h"

#include "app/start/logincheck.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// A prepared statement reused for every row of its table.
class Insert
{
public:
    // Builds one INSERT with a question mark for each column and prepares it a single time; three
    // columns give "VALUES (?,?,?)". The order of the columns is therefore the order in which
    // row() expects its values. An error while preparing goes to Database::raise together with the
    // table's name.
    Insert(QSqlDatabase db, const QString& table, const QStringList& columns) : m_q(db), m_table(table)
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u',')
                          + QStringLiteral(") VALUES (") + marks.join(u',') + u')';
        if (!m_q.prepare(sql))
            Database::raise(m_q.lastError(), table);
        m_columns = int(columns.size());
    }
    // Binds by position, not by name: a value in the wrong place lands in the wrong column without
    // an error here. Each call binds every position anew, so nothing of the previous row is left
    // over.
    void row(const QVariantList& values)
    {
        // This check works in debug builds only; Q_ASSERT vanishes from release builds. Run a
        // debug build after changing a column list or one of its rows.
        Q_ASSERT(values.size() == m_columns);
        for (int i = 0; i < values.size(); ++i)
            m_q.bindValue(i, values[i]);
        if (!m_q.exec())
            Database::raise(m_q.lastError(), m_table);
    }

private:
    QSqlQuery m_q;
    QString m_table;
    int m_columns = 0;
};

// Returns the first column of the result as texts, in the order the query gives them; a query
// without rows gives an empty list. The caller chooses the ORDER BY, which lets two lists read
// from the same table be matched by index.
QStringList column(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        Database::raise(q.lastError(), sql);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Agents take these words by their index, not by a draw. With twelve words the two positions i and
// i * 7 + 3 never meet, so no name repeats a word; agent 0 becomes "PT SAMUDERA TIRTA LINES". A
// changed number of words can break that.
const QStringList kCompanyWords = {
    QStringLiteral("SAMUDERA"), QStringLiteral("NUSANTARA"), QStringLiteral("BAHARI"), QStringLiteral("TIRTA"),
    QStringLiteral("MEGA"),     QStringLiteral("ARMADA"),    QStringLiteral("SEGARA"), QStringLiteral("INDAH"),
    QStringLiteral("JAYA"),     QStringLiteral("LINTAS"),    QStringLiteral("PRIMA"),  QStringLiteral("MITRA"),
};
// The prefixes and the ship words are bounded by the 17 characters of a ship name: the longest
// combination, "KMP EVERGLORY 97", takes 16. A longer word would not be cut anywhere in the code
// that builds the name.
const QStringList kShipPrefixes = {QStringLiteral("KM"), QStringLiteral("MV"), QStringLiteral("MT"),
                                   QStringLiteral("KMP"), QStringLiteral("TB")};
const QStringList kShipWords = {
    QStringLiteral("SINAR"),    QStringLiteral("JAYA"),    QStringLiteral("BINTANG"), QStringLiteral("MUTIARA"),
    QStringLiteral("CAHAYA"),   QStringLiteral("HARAPAN"), QStringLiteral("MERANTI"), QStringLiteral("KENCANA"),
    QStringLiteral("TANJUNG"),  QStringLiteral("PERMATA"), QStringLiteral("SELATAN"), QStringLiteral("TIMUR"),
    QStringLiteral("ORIENTAL"), QStringLiteral("PACIFIC"), QStringLiteral("EVERGLORY"), QStringLiteral("SUNRISE"),
};
const QStringList kCaptains = {
    QStringLiteral("BUDI SANTOSO"),   QStringLiteral("HENDRA WIJAYA"), QStringLiteral("AGUS SALIM"),
    QStringLiteral("LIM CHENG HO"),   QStringLiteral("RUDI HARTONO"),  QStringLiteral("JOSE DELA CRUZ"),
    QStringLiteral("IWAN SETIAWAN"),  QStringLiteral("PARK JI HOON"),  QStringLiteral("ANDI MAPPANYUKKI"),
    QStringLiteral("SURYA DARMA"),
};
// Two digits each, because the code compares statuses as text: from "02" on a document counts as
// sent, "05" as answered and "06" as rejected.
const QStringList kStatuses = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                               QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06")};

// What is kept of an agent's row after it is written, so that its documents repeat the same code,
// name, address and numbers. The office and noreg go into every car and must be six characters
// each for the slicing of it to work.
struct Agent
{
    QString code, name, address, office, noreg, kdnpwp, npwp;
};

// A ship as written to tblKapal. Ships are held in one list per agent, at the same index as the
// agent, so a document's ship belongs to its agent.
struct Ship
{
    QString reg, name, flag;
    double grt, loa, haluan, buritan;
};

// The text as long as its field holds, when the shape asks for it: the
// text repeated up to the width (never a blank at its end).
QString longest(const QString& text, int width, bool asked)
{
    // A text already at or over the width is returned as it is, never cut. An empty text stays
    // empty too, since repeating it would give nothing but blanks.
    if (!asked || text.isEmpty() || text.size() >= width)
        return text;
    // Repeats the text with a blank between the copies and cuts the result to the width. With
    // width 17, "KM JAYA 5" grows to "KM JAYA 5 KM JAYA 5", 19 characters, and is cut to "KM JAYA
    // 5 KM JAYA".
    QString s = text;
    while (s.size() < width)
        s += u' ' + text;
    s.truncate(width);
    // The cut may fall right behind a blank. "KM KENCANA 12" at width 17 would end in "KM" and a
    // blank; the blank becomes an X, giving "KM KENCANA 12 KMX", so that trimming cannot shorten
    // the text.
    if (s.endsWith(u' '))
        s[s.size() - 1] = u'X';
    return s;
}

// Pads with zeros, so 42 becomes "000042". A number above 999999 is not cut but comes out with
// seven digits, which would shift the parts of a car built from it.
QString six(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Year first, so that the stored texts sort in date order. Other columns take other date forms, so
// choose the helper by the column and not by habit.
QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Takes two draws from the generator, the hour and then a multiple of five minutes, so the times
// run from 00:00 to 23:55.
QString hhmm(QRandomGenerator& r)
{
    return QStringLiteral("%1:%2").arg(r.bounded(24), 2, 10, QLatin1Char('0')).arg(r.bounded(12) * 5, 2, 10,
                                                                                     QLatin1Char('0'));
}

}  // namespace

// Joins the four parts without separators. Office 040300, noreg 100001, 5 March 2024 and noaju
// 000042 give "04030010000120240305000042". Other code here takes the car apart by position: the
// office from the first six characters, the date from eight characters at index 12, the noaju from
// the last six. Each part must keep its width.
QString SyntheticDb::car(const QString& office, const QString& noreg, const QDate& tgaju, const QString& noaju)
{
    return office + noreg + tgaju.toString(QStringLiteral("yyyyMMdd")) + noaju;
}

namespace {

// Takes one draw and returns a reference into the list, so the list must outlive the use of the
// result. The list must not be empty; fill() refuses to start when the reference lists drawn from
// without a fallback are.
const QString& pick(QRandomGenerator& r, const QStringList& list)
{
    return list[int(r.bounded(qsizetype(list.size())))];
}

// The manifests of the options, each on an RKSP of the agent's office.
void fillManifests(QSqlDatabase db, const SyntheticDb::Options& o, QRandomGenerator& r, const QStringList& rkspCars,
                   SyntheticDb::Summary& s)
{
    // Each manifest needs an RKSP to refer to, so without any RKSP none is made and the summary's
    // manifest values stay as they were.
    if (rkspCars.isEmpty())
        return;
    // The entries "group1", "group2", "date" and "time" are placeholders, not columns:
    // headerInsert puts the real names of the inward or outward table in their places.
    const QStringList headerColumns = {
        QStringLiteral("car"), QStringLiteral("status"), QStringLiteral("kdkpbc"), QStringLiteral("kdmoang"),
        QStringLiteral("nmangk"), QStringLiteral("regkapal"), QStringLiteral("voyflag"), QStringLiteral("novoy"),
        QStringLiteral("pelmuat"), QStringLiteral("pelbkr"), QStringLiteral("carrksp"), QStringLiteral("hjmlbl"),
        QStringLiteral("hjmlcont"), QStringLiteral("hbruto"), QStringLiteral("hvolume"), QStringLiteral("hjmlkemas"),
        QStringLiteral("nobc10"), QStringLiteral("tgbc10"), QStringLiteral("pelnext"), QStringLiteral("pelakhir"),
        QStringLiteral("idpguna"), QStringLiteral("npwppguna"), QStringLiteral("namapguna"), QStringLiteral("almtpguna"),
        QStringLiteral("kodeagen"), QStringLiteral("lengkap"), QStringLiteral("kade"), QStringLiteral("nobc11"),
        QStringLiteral("tgbc11"), QStringLiteral("nihil"), QStringLiteral("group1"), QStringLiteral("group2"),
        QStringLiteral("date"), QStringLiteral("time")};
    // Replaces the four placeholders where they stand, so the order of the columns is the same for
    // both tables and a single list of values fits either header. The statement is built directly
    // in the caller's variable and not copied.
    auto headerInsert = [&](const QString& table, const QString& g1, const QString& g2, const QString& date,
                            const QString& time) {
        QStringList c = headerColumns;
        c.replace(c.indexOf(QStringLiteral("group1")), g1);
        c.replace(c.indexOf(QStringLiteral("group2")), g2);
        c.replace(c.indexOf(QStringLiteral("date")), date);
        c.replace(c.indexOf(QStringLiteral("time")), time);
        return Insert(db, table, c);
    };
    // The inward header carries the groups 01I and 02I and the arrival; the outward one below
    // carries 04E and 05E and the departure. These names must agree with the group codes chosen
    // for each manifest.
    Insert inHeader = headerInsert(QStringLiteral("tblInManHeader"), QStringLiteral("g01i"), QStringLiteral("g02i"),
                                   QStringLiteral("tgtiba"), QStringLiteral("jamtiba"));
    Insert outHeader = headerInsert(QStringLiteral("tblOutManHeader"), QStringLiteral("g04e"), QStringLiteral("g05e"),
                                    QStringLiteral("tgjalan"), QStringLiteral("jamjalan"));
    // From here on the inward and outward tables have the same columns, so one list prepares both
    // statements and the rows below need no distinction between directions.
    const QStringList detilColumns = {
        QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"), QStringLiteral("subpos"),
        QStringLiteral("subsubpos"), QStringLiteral("dpelmuat"), QStringLiteral("dpelbkr"), QStringLiteral("nobl"),
        QStringLiteral("tgbl"), QStringLiteral("nmshipper"), QStringLiteral("alshipper"), QStringLiteral("nmconsg"),
        QStringLiteral("alconsg"), QStringLiteral("nmnotify"), QStringLiteral("alnotify"), QStringLiteral("jmlcont"),
        QStringLiteral("jmlkemas"), QStringLiteral("jnkemas"), QStringLiteral("merkkemas"), QStringLiteral("urbrg"),
        QStringLiteral("bruto"), QStringLiteral("volume"), QStringLiteral("dtlok"), QStringLiteral("npecah"),
        QStringLiteral("kodeagen")};
    Insert inDetil(db, QStringLiteral("tblInManDetil"), detilColumns);
    Insert outDetil(db, QStringLiteral("tblOutManDetil"), detilColumns);
    // This table calls the position "pos", where the other manifest tables say "nopos"; the value
    // written is the same.
    const QStringList hsColumns = {QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("pos"),
                                   QStringLiteral("subpos"), QStringLiteral("subsubpos"), QStringLiteral("hs"),
                                   QStringLiteral("description")};
    Insert inHs(db, QStringLiteral("tblInManHS"), hsColumns);
    Insert outHs(db, QStringLiteral("tblOutManHS"), hsColumns);
    const QStringList contColumns = {QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"),
                                     QStringLiteral("subpos"), QStringLiteral("subsubpos"), QStringLiteral("nourut"),
                                     QStringLiteral("nocont"), QStringLiteral("ukcont"), QStringLiteral("tipecont"),
                                     QStringLiteral("sealnum")};
    Insert inCont(db, QStringLiteral("tblInManContainer"), contColumns);
    Insert outCont(db, QStringLiteral("tblOutManContainer"), contColumns);
    const QStringList dokColumns = {QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"),
                                    QStringLiteral("subpos"), QStringLiteral("subsubpos"), QStringLiteral("dokkode"),
                                    QStringLiteral("dokno"), QStringLiteral("doktg"), QStringLiteral("dokkpbc")};
    Insert inDok(db, QStringLiteral("tblInManDokumen"), dokColumns);
    Insert outDok(db, QStringLiteral("tblOutManDokumen"), dokColumns);

    const QStringList goods = {QStringLiteral("SPARE PARTS"), QStringLiteral("GARMENTS"), QStringLiteral("FROZEN FISH"),
                               QStringLiteral("ELECTRONIC GOODS"), QStringLiteral("CERAMIC TILES"),
                               QStringLiteral("PLASTIC RESIN"), QStringLiteral("PAPER ROLLS"), QStringLiteral("TYRES")};
    const QStringList packs = {QStringLiteral("CT"), QStringLiteral("PK"), QStringLiteral("BG"), QStringLiteral("PL"),
                               QStringLiteral("RO")};
    const QString null;
    // Runs over all manifests and is never reset, so two manifests of the same office, noreg and
    // day still get different cars.
    int sequence = 1;
    // Also runs over all manifests, so container numbers do not repeat among them.
    int container = 1;
    // The pos still to be given out. Each manifest takes its share from it, so that together they
    // come to manifestPos.
    int posLeft = o.manifestPos;
    for (int m = 0; m < o.manifests; ++m) {
        // The first two manifests are always inward, as they are the ones the summary names for
        // their size. Of the others about seven in ten are. For the first two no number is drawn
        // at all.
        const bool inward = m <= 1 || r.bounded(10) < 7;
        const int left = o.manifests - m;
        // The first two take a fixed size if the options ask for one, and the last takes what is
        // left. The others draw up to about twice the average still due: with 100,000 pos left for
        // 1,000 manifests the draw is from 1 to 199, which averages 100. The lower limit of 2
        // keeps the range from being empty.
        int posCount = m == 0 && o.bigManifestPos > 0        ? o.bigManifestPos
                       : m == 1 && o.thousandManifestPos > 0 ? o.thousandManifestPos
                       : left == 1                           ? posLeft
                                                             : int(r.bounded(1, qMax(2, 2 * posLeft / left)));
        // Keeps one pos back for every manifest still to come. With 3 manifests, 10 pos and a big
        // one of 20 asked for, the first gets 8 and the others 1 each. A manifest never has fewer
        // than one pos, so 3 manifests with manifestPos 2 still give 3 pos.
        posCount = qMax(1, qMin(posCount, posLeft - (left - 1)));
        posLeft -= posCount;
        // Drawn independently for each manifest, so several can share one RKSP and some RKSPs have
        // none.
        const QString rksp = rkspCars.at(int(r.bounded(qsizetype(rkspCars.size()))));
        // The day after the RKSP's own date, which is read back out of its car.
        const QDate day = QDate::fromString(rksp.mid(12, 8), QStringLiteral("yyyyMMdd")).addDays(1);
        // Keeps the RKSP's first twelve characters, office and noreg, and puts the manifest's own
        // day and number behind them.
        const QString manifestCar = rksp.left(12) + day.toString(QStringLiteral("yyyyMMdd"))
                                  + QStringLiteral("%1").arg(sequence++, 6, 10, QLatin1Char('0'));
        // The summary remembers the cars of the first two manifests by position, whatever size
        // they have, and the first outward one with 50 to 200 pos. If no outward manifest falls in
        // that range, its car stays empty.
        if (m == 0)
            s.bigManifestCar = manifestCar;
        else if (m == 1)
            s.thousandManifestCar = manifestCar;
        else if (!inward && s.outwardManifestCar.isEmpty() && posCount >= 50 && posCount <= 200)
            s.outwardManifestCar = manifestCar;
        const QString g1 = inward ? QStringLiteral("01I") : QStringLiteral("04E");
        const QString g2 = inward ? QStringLiteral("02I") : QStringLiteral("05E");
        // About one in four of the later manifests is split over two groups. The first two never
        // are, so the positions of the large ones run through in one sequence.
        const bool twoGroups = m > 1 && r.bounded(4) == 0;
        const QString status = r.bounded(3) == 0 ? QStringLiteral("00") : QStringLiteral("21");
        // References, so the statements prepared before the loop are used again for each manifest.
        // Below this point the code is the same for both directions.
        Insert& det = inward ? inDetil : outDetil;
        Insert& hs = inward ? inHs : outHs;
        Insert& cont = inward ? inCont : outCont;
        Insert& dok = inward ? inDok : outDok;
        // Summed up over the pos and written to the header at the end, so the header's totals
        // agree with its details.
        double bruto = 0, volume = 0, kemas = 0;
        int conts = 0;
        for (int p = 0; p < posCount; ++p) {
            // The second half goes to the second group and its numbering starts again at 1: of 7
            // pos, 3 are numbered 1 to 3 in the first group and 4 are numbered 1 to 4 in the
            // second. A split manifest of a single pos has it in the second group, because half of
            // 1 is 0.
            const QString group = twoGroups && p >= posCount / 2 ? g2 : g1;
            const int number = twoGroups && p >= posCount / 2 ? p - posCount / 2 + 1 : p + 1;
            const QString nopos = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
            // Drawn as whole hundredths and then divided, which gives two decimals: 1.00 to
            // 19999.99 for the weight and 0.01 to 99.99 for the volume.
            const double b = double(r.bounded(100, 2000000)) / 100.0;
            const double v = double(r.bounded(1, 10000)) / 100.0;
            const int k = int(r.bounded(1, 2000));
            bruto += b;
            volume += v;
            kemas += k;
            // The values follow detilColumns one by one. The container count written here is the
            // number of rows the loop further down adds, so change the two together. The BL number
            // is made of the manifest's and the pos's index: manifest 3, pos 12 gives
            // "BL000300012", which keeps it distinct.
            det.row({manifestCar, group, nopos, QString(), QString(), QStringLiteral("SGSIN"), QStringLiteral("IDTPP"),
                     QStringLiteral("BL%1%2").arg(m, 4, 10, QLatin1Char('0')).arg(p, 5, 10, QLatin1Char('0')),
                     day.addDays(-10).toString(QStringLiteral("dd/MM/yyyy")),
                     // Longest: a party's text fills one record of the message
                     // (172 characters), the marks one of theirs (70).
                     longest(QStringLiteral("SHIPPER %1 PTE LTD").arg(r.bounded(1, 500)), 172, o.longestTexts),
                     longest(QStringLiteral("%1 ORCHARD ROAD SINGAPORE").arg(r.bounded(1, 999)), 172, o.longestTexts),
                     longest(QStringLiteral("PT PENERIMA %1").arg(r.bounded(1, 800)), 172, o.longestTexts),
                     longest(QStringLiteral("JL INDUSTRI %1 JAKARTA UTARA").arg(r.bounded(1, 99)), 172, o.longestTexts),
                     longest(QStringLiteral("SAME AS CONSIGNEE"), 172, o.longestTexts), null, o.containersPerPos, k,
                     pick(r, packs), longest(QStringLiteral("NO MARKS"), 70, o.longestTexts), pick(r, goods), b, v, -1, 0,
                     s.installationCode});
            // Eight drawn digits with "00" behind them, ten in all. The first digit is never zero.
            hs.row({manifestCar, group, nopos, QString(), QString(),
                    QStringLiteral("%1").arg(r.bounded(10000000, 99999999)) + QStringLiteral("00"),
                    longest(pick(r, goods), 350, o.longestTexts)});
            // The date here is written year first, while the detail and header rows of the same
            // manifest use dd/MM/yyyy. The office is again the start of the RKSP's car.
            dok.row({manifestCar, group, nopos, QString(), QString(), QStringLiteral("1"),
                     QStringLiteral("%1").arg(r.bounded(1, 999999), 6, 10, QLatin1Char('0')),
                     day.addDays(-5).toString(QStringLiteral("yyyy-MM-dd")), rksp.left(6)});
            // The containers are numbered from 1 within their pos, while the container number
            // itself goes on across all manifests. With containersPerPos at 0 no row is written.
            for (int c = 0; c < o.containersPerPos; ++c) {
                cont.row({manifestCar, group, nopos, QString(), QString(), c + 1,
                          QStringLiteral("MSCU%1").arg(container++, 7, 10, QLatin1Char('0')),
                          r.bounded(2) ? QStringLiteral("20") : QStringLiteral("40"), QStringLiteral("F"),
                          QStringLiteral("SL%1").arg(r.bounded(100000, 999999))});
                ++conts;
            }
        }
        Insert& h = inward ? inHeader : outHeader;
        // Comes after the details because it needs their totals. The order is that of
        // headerColumns, the replaced names included. Only status "21" gets a BC 1.1 number and
        // date. The first group's column is always -1, the second's only in a split manifest,
        // matching the groups used in the details.
        h.row({manifestCar, status, rksp.left(6), QStringLiteral("1"), QStringLiteral("KM SYNTHETIC %1").arg(m),
               QStringLiteral("R%1").arg(m, 4, 10, QLatin1Char('0')), QStringLiteral("ID"),
               QStringLiteral("V%1").arg(m % 999, 3, 10, QLatin1Char('0')), QStringLiteral("SGSIN"), QStringLiteral("IDTPP"),
               rksp, posCount, conts, bruto, volume, kemas, QStringLiteral("%1").arg(m + 1, 6, 10, QLatin1Char('0')),
               day.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("IDSUB"), QStringLiteral("MYPKG"),
               QStringLiteral("5"), QStringLiteral("012345678901234"), QStringLiteral("PT AGEN"), QStringLiteral("JL AGEN 1"),
               s.installationCode, -1, QStringLiteral("K12"),
               status == QLatin1String("21") ? QStringLiteral("%1").arg(m + 1, 6, 10, QLatin1Char('0')) : null,
               status == QLatin1String("21") ? day.toString(QStringLiteral("dd/MM/yyyy")) : null, 0, -1,
               twoGroups ? -1 : 0, day.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("10:30")});
        // Counts what was written, which may differ from the options where the limits above had to
        // step in.
        s.manifestPos += posCount;
        s.containers += conts;
        ++s.manifests;
    }
}


// PPKB requests and bay plans of the agents' ships, numbered as the windows
// number them (the PPKB number behind its agent's code, the bay plan's ten
// digits), the counters of the settings row moved past them. Dates are
// dd-MM-yyyy and times HH:mm, as the two windows store them.
void fillPpkbAndBayplans(QSqlDatabase db, const SyntheticDb::Options& o, QRandomGenerator& r, const QList<Agent>& agents,
                         const QList<QList<Ship>>& fleet, const QStringList& domestic, const QStringList& foreign,
                         SyntheticDb::Summary& s)
{
    auto dmy = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    // The movement, status and unit lists are static, so they are built on the first call only.
    static const QStringList kMovements = {QStringLiteral("Kedatangan"), QStringLiteral("Dalam Pelabuhan"),
                                           QStringLiteral("Keberangkatan")};
    // "05" stands here three times so that an even draw gives it to half of the requests and bay
    // plans.
    static const QStringList kPpkbStatuses = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                              QStringLiteral("05"), QStringLiteral("05"), QStringLiteral("05")};
    const QString null = QString();
    Insert header(db, QStringLiteral("tblHeaderPPKB"),
                  {QStringLiteral("noaju"), QStringLiteral("jnsppkb"), QStringLiteral("jnsgerak"),
                   QStringLiteral("tgentry"), QStringLiteral("jamentry"), QStringLiteral("status"),
                   QStringLiteral("allop"), QStringLiteral("snrf"), QStringLiteral("tgkirim"),
                   QStringLiteral("jamkirim"), QStringLiteral("norksp"), QStringLiteral("tgrksp"),
                   QStringLiteral("nmkapal"), QStringLiteral("regkapal"), QStringLiteral("flagvoy"),
                   QStringLiteral("owner"), QStringLiteral("gtkapal"), QStringLiteral("dwtkapal"),
                   QStringLiteral("loakapal"), QStringLiteral("haluan"), QStringLiteral("buritan"),
                   QStringLiteral("kdagen"), QStringLiteral("nmagen"), QStringLiteral("almagen"),
                   QStringLiteral("pemberitahu"), QStringLiteral("satbkr"), QStringLiteral("satmuat"),
                   QStringLiteral("jmlbkr"), QStringLiteral("jmlmuat"), QStringLiteral("pelasal"),
                   QStringLiteral("peltujuan"), QStringLiteral("tgtiba"), QStringLiteral("jamtiba"),
                   QStringLiteral("tgjalan"), QStringLiteral("jamjalan"), QStringLiteral("poskapal"),
                   QStringLiteral("lokasi"), QStringLiteral("noppkb")});
    Insert cargo(db, QStringLiteral("tblDetilPPKB"),
                 {QStringLiteral("noaju"), QStringLiteral("id_rec"), QStringLiteral("satuan"),
                  QStringLiteral("lapangan"), QStringLiteral("gudang"), QStringLiteral("truck"), QStringLiteral("pipa"),
                  QStringLiteral("conveyor"), QStringLiteral("tongkang")});
    // One unit for each cargo row, found by id_rec - 1. The order and the count of ten must match
    // the loop that writes those rows.
    static const QStringList kUnits = {QStringLiteral("Ton"), QStringLiteral("M3"), QStringLiteral("Box"),
                                       QStringLiteral("Unit/Ekor"), QStringLiteral("Ton"), QStringLiteral("M3"),
                                       QStringLiteral("Box"), QStringLiteral("Unit/Ekor"),
                                       QStringLiteral("Jml Bongkar"), QStringLiteral("Jml Muat")};
    // Goes up only for requests that count as sent, so their numbers have no gaps.
    int ppkbSnrf = 3100001;
    for (int i = 0; i < o.ppkb; ++i) {
        // The same index picks the agent and its fleet. Both lists must have entries, so the
        // options need at least one agent and one ship for each.
        const int ai = int(r.bounded(qsizetype(agents.size())));
        const Agent& a = agents[ai];
        const Ship& sh = fleet[ai][int(r.bounded(qsizetype(fleet[ai].size())))];
        const QDate entry = o.firstDay.addDays(r.bounded(o.days));
        const QString status = pick(r, kPpkbStatuses);
        // A comparison of texts, correct because all statuses have two digits. "00" and "01" are
        // not yet sent and get no reference number and no sending date or time.
        const bool sent = status >= QLatin1String("02");
        const QDate tiba = entry.addDays(1 + r.bounded(5));
        // The number runs over all agents and does not start again for each: the first request
        // might be "A07-000001" and the next "A02-000002".
        const QString noaju = a.code + QStringLiteral("-") + six(i + 1);
        // The values follow the column list of the header statement. An unsent request skips the
        // draw for its sending time, so its status also shifts the draws that follow. The owner
        // gets the agent's full name, nmagen its first 20 characters.
        header.row({noaju, QStringLiteral("Dokumen Awal"), pick(r, kMovements), dmy(entry), hhmm(r), status,
                    QStringLiteral("01"), sent ? QStringLiteral("%1").arg(ppkbSnrf++, 8, 10, QLatin1Char('0')) : null,
                    sent ? dmy(entry.addDays(1)) : null, sent ? hhmm(r) : null, six(1 + r.bounded(99999)),
                    dmy(entry.addDays(-1)), sh.name, sh.reg, sh.flag, a.name, sh.grt, sh.grt * 1.6, sh.loa, sh.haluan,
                    sh.buritan, a.code, a.name.left(20), a.address, a.name, QStringLiteral("Ton/Box"),
                    QStringLiteral("Ton/Box"), double(r.bounded(5000)), double(r.bounded(5000)), pick(r, foreign),
                    pick(r, domestic), dmy(tiba), hhmm(r), dmy(tiba.addDays(1 + r.bounded(4))), hhmm(r),
                    QStringLiteral("L A U T"), QStringLiteral("L A U T"),
                    status == QLatin1String("05") ? QStringLiteral("PPKB%1").arg(i + 1, 8, 10, QLatin1Char('0')) : null});
        // Every request gets all ten cargo rows. Only rows 1, 9 and 10 carry an amount, and it is
        // written to lapangan and truck alike; the others hold the text "0", not a null.
        for (int id = 1; id <= 10; ++id) {
            const bool used = id == 1 || id == 9 || id == 10;
            const QString n = used ? QString::number(r.bounded(1, 2000)) : QStringLiteral("0");
            cargo.row({noaju, id, kUnits[id - 1], n, QStringLiteral("0"), used ? n : QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
        }
    }
    s.ppkb = o.ppkb;

    Insert plan(db, QStringLiteral("tblHeaderBayplanBkr"),
                {QStringLiteral("noaju"), QStringLiteral("tgaju"), QStringLiteral("nobc10"), QStringLiteral("tgbc10"),
                 QStringLiteral("kdto"), QStringLiteral("regkapal"), QStringLiteral("nmkapal"), QStringLiteral("novoy"),
                 QStringLiteral("bendera"), QStringLiteral("kdagen"), QStringLiteral("nmagen"),
                 QStringLiteral("pelasal"), QStringLiteral("pelnext"), QStringLiteral("tgtiba"),
                 QStringLiteral("jamtiba"), QStringLiteral("tgjalan"), QStringLiteral("jamjalan"),
                 QStringLiteral("status"), QStringLiteral("tgkirim"), QStringLiteral("jamkirim"),
                 QStringLiteral("snrf")});
    // Cells carry the noaju and the tgaju of their plan, the date as the same dd-MM-yyyy text, so
    // both must be written exactly as in the plan's header.
    Insert cell(db, QStringLiteral("tblDetilBayplanBkr"),
                {QStringLiteral("noaju"), QStringLiteral("tgaju"), QStringLiteral("jnbarang"),
                 QStringLiteral("lokasi_sel"), QStringLiteral("parent_sel"), QStringLiteral("nmbarang"),
                 QStringLiteral("brbarang"), QStringLiteral("nocont"), QStringLiteral("brcont"),
                 QStringLiteral("kdagenbrg"), QStringLiteral("nmagenbrg"), QStringLiteral("kdimdg"),
                 QStringLiteral("pelmuat"), QStringLiteral("pelbkr"), QStringLiteral("pelkirim"),
                 QStringLiteral("mode"), QStringLiteral("kdiso")});
    static const QStringList kOwners = {QStringLiteral("MSKU"), QStringLiteral("TCLU"), QStringLiteral("SEGU"),
                                        QStringLiteral("MSCU"), QStringLiteral("TGHU")};
    static const QStringList kIso = {QStringLiteral("22G1"), QStringLiteral("45G1"), QStringLiteral("42G1"),
                                     QStringLiteral("22R1")};
    // A range apart from that of the PPKBs, and likewise moved on only by plans that count as
    // sent.
    int planSnrf = 4100001;
    // Counts over all plans for the summary, whereas k below starts again with each plan.
    int cells = 0;
    for (int i = 0; i < o.bayplans; ++i) {
        const int ai = int(r.bounded(qsizetype(agents.size())));
        const Agent& a = agents[ai];
        const Ship& sh = fleet[ai][int(r.bounded(qsizetype(fleet[ai].size())))];
        const QDate tgaju = o.firstDay.addDays(r.bounded(o.days));
        const QString status = pick(r, kPpkbStatuses);
        const bool sent = status >= QLatin1String("02");
        const QString noaju = QStringLiteral("%1").arg(i + 1, 10, 10, QLatin1Char('0'));
        const QString day = dmy(tgaju);
        // Drawn once and kept, since the cells of the plan repeat it as their loading and sending
        // port.
        const QString from = pick(r, foreign);
        plan.row({noaju, day, six(1 + r.bounded(99999)), dmy(tgaju.addDays(-2)), QStringLiteral("TO001"), sh.reg,
                  sh.name, QStringLiteral("V%1").arg(r.bounded(1, 999)), sh.flag, a.code, a.name, from,
                  pick(r, domestic), dmy(tgaju.addDays(1)), hhmm(r), dmy(tgaju.addDays(2)), hhmm(r), status,
                  sent ? dmy(tgaju) : null, sent ? hhmm(r) : null,
                  sent ? QStringLiteral("%1").arg(planSnrf++, 8, 10, QLatin1Char('0')) : null});
        // Bays 001, 003, …; rows 01-12; tiers 02-10 on deck, 82-90 below.
        int k = 0;
        // The bays have no upper limit; the count of cells ends the loop. A bay holds 12 rows of
        // 10 tiers, 120 cells, so a plan of 200 fills bay 001 and rows 01 to 08 of bay 003.
        for (int bay = 1; k < o.bayplanCells; bay += 2)
            for (int row = 1; row <= 12 && k < o.bayplanCells; ++row)
                for (int tier : {2, 4, 6, 8, 10, 82, 84, 86, 88, 90}) {
                    // Leaves the loop over the tiers only; the conditions of the two outer loops
                    // then end them for the same reason.
                    if (k >= o.bayplanCells)
                        break;
                    // Three digits for the bay, two each for the row and the tier: bay 3, row 1,
                    // tier 2 is "0030102". The loops visit each combination once, so a plan has no
                    // cell twice.
                    const QString at = QStringLiteral("%1%2%3").arg(bay, 3, 10, QLatin1Char('0'))
                                           .arg(row, 2, 10, QLatin1Char('0')).arg(tier, 2, 10, QLatin1Char('0'));
                    const QString nocont = pick(r, kOwners) + QStringLiteral("%1").arg(r.bounded(10000000), 7, 10,
                                                                                      QLatin1Char('0'));
                    // About one cell in ten is break bulk: it gets type "5", a goods name and a
                    // goods weight. The others get type "4" and nulls in those two columns. Both
                    // kinds carry a container number.
                    const bool breakbulk = r.bounded(10) == 0;
                    const double weight = 2000 + r.bounded(28000);
                    // The same location goes to lokasi_sel and parent_sel, so each cell is its own
                    // parent.
                    cell.row({noaju, day, breakbulk ? QStringLiteral("5") : QStringLiteral("4"), at, at,
                              breakbulk ? QStringLiteral("MESIN INDUSTRI") : null, breakbulk ? QVariant(weight) : QVariant(),
                              nocont, weight, a.code, a.name, null, from, QStringLiteral("IDTPP"), from,
                              r.bounded(5) == 0 ? QStringLiteral("EMPTY") : QStringLiteral("FULL"), pick(r, kIso)});
                    ++k;
                    ++cells;
                }
    }
    s.bayplans = o.bayplans;
    s.bayplanCells = cells;

    // The one settings row: its counters past the numbers made here.
    QSqlQuery q(db);
    // Has no WHERE, as the table holds one row. That row must be there already, because an UPDATE
    // that finds none succeeds and changes nothing; fill() inserts it before calling this
    // function.
    q.prepare(QStringLiteral("UPDATE tblSetting SET noppkb = ?, nobaybkr = ?"));
    // The next free numbers: after 6,000 requests "006001", after 600 bay plans "0000000601". If
    // one of the two kinds was not asked for, its counter stays at 1.
    q.addBindValue(six(o.ppkb + 1));
    q.addBindValue(QStringLiteral("%1").arg(o.bayplans + 1, 10, 10, QLatin1Char('0')));
    if (!q.exec())
        Database::raise(q.lastError(), QStringLiteral("tblSetting"));
}
}  // namespace

// Returns a changed copy and leaves this object alone. It spreads 2,000 ships over 25 agents, 80
// for each, and asks for the longest texts; the numbers of documents and the seed stay as they
// were.
SyntheticDb::Options SyntheticDb::Options::longShape() const
{
    Options o = *this;
    const int ships = 2000;
    o.agents = 25;
    o.shipsPerAgent = ships / o.agents;
    o.longestTexts = true;
    return o;
}

// Only the exact value "long" changes the shape; if the variable is unset or holds anything else,
// the options come back as they are.
SyntheticDb::Options SyntheticDb::Options::shapeFromEnvironment() const
{
    return qEnvironmentVariable("KAV_BENCH_SHAPE") == QLatin1String("long") ? longShape() : *this;
}

// The ship count is formatted in English on every machine, so the long shape reads "25 agents,
// 2,000 ships, longest texts" whatever the system's language is.
QString SyntheticDb::Options::shapeName() const
{
    return QStringLiteral("%1 agents, %2 ships%3")
        .arg(agents)
        .arg(QLocale(QLocale::English).toString(agents * shipsPerAgent))
        .arg(longestTexts ? QStringLiteral(", longest texts") : QString());
}

// Sets only the document counts and the arrival rows of a JKSP; everything else keeps its default,
// and callers add manifests, PPKBs and bay plans themselves.
SyntheticDb::Options SyntheticDb::Options::large()
{
    Options o;
    o.rksp = 50000;
    o.jksp = 30000;
    o.jkspArrivalRows = 5;
    return o;
}

// One text for one set of options, so equal keys mean equally built databases. Any new option that
// changes the rows must be added here, or two different databases would share a key. The parts at
// the end appear only when their option is set. The compile time brings blanks and colons into the
// text.
QString SyntheticDb::Options::key() const
{
    // The time this file was compiled stands for the generator's own
    // version: a changed generator builds its databases anew.
    return QStringLiteral("%1-%2-%3-%4-%5-%6-%7-%8-%9")
        .arg(agents).arg(shipsPerAgent).arg(rksp).arg(jksp).arg(jkspArrivalRows).arg(longJkspRows).arg(manifests)
        .arg(manifestPos).arg(bigManifestPos)
        + QStringLiteral("-%1-%2-%3-%4-%5-%6")
              .arg(thousandManifestPos).arg(containersPerPos).arg(firstDay.toString(Qt::ISODate)).arg(days).arg(seed)
              .arg(QStringLiteral(__DATE__ " " __TIME__))
        + (longestTexts ? QStringLiteral("-longest") : QString()) + (timeOrdered ? QStringLiteral("-timed") : QString())
        + (ppkb || bayplans ? QStringLiteral("-p%1-b%2-%3").arg(ppkb).arg(bayplans).arg(bayplanCells) : QString());
}

// The names written here are the ones fromJson() looks up, so a new field of the summary has to be
// added to both. The date is written in ISO form because JSON has no type for dates.
QByteArray SyntheticDb::toJson(const Summary& s)
{
    QJsonObject o{{"agents", s.agents}, {"ships", s.ships}, {"rksp", s.rksp}, {"jksp", s.jksp},
                  {"arrivalRows", s.arrivalRows}, {"userAgent", s.userAgent}, {"installationCode", s.installationCode},
                  {"longJkspCar", s.longJkspCar}, {"longJkspNoaju", s.longJkspNoaju}, {"longJkspKdkpbc", s.longJkspKdkpbc},
                  {"longJkspKdagen", s.longJkspKdagen}, {"longJkspTgaju", s.longJkspTgaju.toString(Qt::ISODate)},
                  {"manifests", s.manifests}, {"manifestPos", s.manifestPos}, {"containers", s.containers},
                  {"bigManifestCar", s.bigManifestCar}, {"thousandManifestCar", s.thousandManifestCar},
                  {"outwardManifestCar", s.outwardManifestCar}, {"ppkb", s.ppkb}, {"bayplans", s.bayplans},
                  {"bayplanCells", s.bayplanCells}};
    return QJsonDocument(o).toJson();
}

// Reports no error: text that is not JSON, or a missing name, leaves zeros, empty texts and an
// invalid date. A caller that needs to know whether the summary was complete must check the
// values.
SyntheticDb::Summary SyntheticDb::fromJson(const QByteArray& json)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    Summary s;
    s.agents = o.value("agents").toInt();
    s.ships = o.value("ships").toInt();
    s.rksp = o.value("rksp").toInt();
    s.jksp = o.value("jksp").toInt();
    s.arrivalRows = o.value("arrivalRows").toInt();
    s.userAgent = o.value("userAgent").toString();
    s.installationCode = o.value("installationCode").toString();
    s.longJkspCar = o.value("longJkspCar").toString();
    s.longJkspNoaju = o.value("longJkspNoaju").toString();
    s.longJkspKdkpbc = o.value("longJkspKdkpbc").toString();
    s.longJkspKdagen = o.value("longJkspKdagen").toString();
    s.longJkspTgaju = QDate::fromString(o.value("longJkspTgaju").toString(), Qt::ISODate);
    s.manifests = o.value("manifests").toInt();
    s.manifestPos = o.value("manifestPos").toInt();
    s.containers = o.value("containers").toInt();
    s.bigManifestCar = o.value("bigManifestCar").toString();
    s.thousandManifestCar = o.value("thousandManifestCar").toString();
    s.outwardManifestCar = o.value("outwardManifestCar").toString();
    s.ppkb = o.value("ppkb").toInt();
    s.bayplans = o.value("bayplans").toInt();
    s.bayplanCells = o.value("bayplanCells").toInt();
    return s;
}

// Needs a database whose schema and reference rows exist, and options with at least one agent, one
// ship for each and one day. It reads and checks before it writes anything, and the settings row
// it adds is meant to be the only one.
SyntheticDb::Summary SyntheticDb::fill(QSqlDatabase db, const Options& o)
{
    QRandomGenerator r(o.seed);
    // Hides the function of the same name within fill() and spares passing the generator; it draws
    // from the same r, so the sequence of draws is a common one.
    auto pick = [&r](const QStringList& list) -> const QString& { return list[int(r.bounded(qsizetype(list.size())))]; };

    // Both queries sort by the office code, so an office and its name stand at the same index in
    // the two lists.
    const QStringList offices = column(db, QStringLiteral("SELECT kdKpbc FROM tblKpbc ORDER BY kdKpbc"));
    const QStringList officeNames = column(db, QStringLiteral("SELECT urkdKpbc FROM tblKpbc ORDER BY kdKpbc"));
    const QStringList domestic = column(db, QStringLiteral("SELECT kdport FROM PortDN ORDER BY kdport"));
    const QStringList foreign = column(db, QStringLiteral("SELECT kdport FROM PortLN ORDER BY kdport"));
    const QStringList countries = column(db, QStringLiteral("SELECT kdCountry FROM tblCountry ORDER BY kdCountry"));
    const QStringList berths = column(db, QStringLiteral("SELECT kd_tambat FROM tblTambat ORDER BY kd_tambat"));
    // Stops before the first insert. The berths are not among the conditions, since the documents
    // make up a berth when that list is empty.
    if (offices.isEmpty() || domestic.isEmpty() || foreign.isEmpty() || countries.isEmpty())
        throw KavError(-1, QStringLiteral("The delivered reference rows are missing."), QStringLiteral("SyntheticDb"));
    // The busiest offices take most of the documents, as in a real port.
    const QStringList busyOffices = offices.mid(0, qMin<qsizetype>(6, offices.size()));

    Summary s;
    // Opened before the first insert and committed after the last, so the rows of the two helper
    // functions belong to it as well.
    Transaction t(db);

    // Agents, each registered at one office.
    QList<Agent> agents;
    {
        Insert ins(db, QStringLiteral("tblShipping"),
                   {QStringLiteral("kodeagen"), QStringLiteral("namaagen"), QStringLiteral("alamat"),
                    QStringLiteral("notelp"), QStringLiteral("nofax"), QStringLiteral("accagen"),
                    QStringLiteral("pemberitahu"), QStringLiteral("kdkpbc"), QStringLiteral("noreg"),
                    QStringLiteral("kdnpwp"), QStringLiteral("npwp")});
        for (int i = 0; i < o.agents; ++i) {
            Agent a;
            a.code = QStringLiteral("A%1").arg(i + 1, 2, 10, QLatin1Char('0'));  // three characters, as the flat file takes
            // The widths of the arrival flat file's agent name and address.
            a.name = longest(QStringLiteral("PT %1 %2 LINES").arg(kCompanyWords[i % kCompanyWords.size()],
                                                                  kCompanyWords[(i * 7 + 3) % kCompanyWords.size()]),
                             40, o.longestTexts);
            a.address = longest(QStringLiteral("JL. PELABUHAN RAYA NO. %1, JAKARTA UTARA").arg(10 + i * 3), 50,
                                o.longestTexts);
            // Gives out the offices in turn: with six busy offices, agents 0, 6 and 12 share the
            // first one.
            a.office = busyOffices[i % busyOffices.size()];
            // Different for each agent, so agents at one office still have different beginnings in
            // their cars. Agent 2 gets 100075.
            a.noreg = six(100001 + i * 37);
            a.kdnpwp = QStringLiteral("0");
            // Ten drawn digits, padded to 13 and put behind "01", make 15 characters. The 64-bit
            // type is needed because nine digits times ten no longer fit into 32 bits.
            a.npwp = QStringLiteral("01%1").arg(quint64(r.bounded(1000000000)) * 10 + quint64(r.bounded(10)), 13, 10,
                                                QLatin1Char('0'));
            ins.row({a.code, a.name, a.address, QStringLiteral("021-43%1").arg(i, 5, 10, QLatin1Char('0')),
                     QStringLiteral("021-44%1").arg(i, 5, 10, QLatin1Char('0')),
                     QStringLiteral("ACC%1").arg(i, 4, 10, QLatin1Char('0')), a.name, a.office, a.noreg, a.kdnpwp,
                     a.npwp});
            agents << a;
        }
        s.agents = int(agents.size());
    }

    // The EDI partner of every customs office.
    {
        Insert ins(db, QStringLiteral("tblPartner"),
                   {QStringLiteral("kdkpbc"), QStringLiteral("nmlokal"), QStringLiteral("edinumber"),
                    QStringLiteral("keterangan")});
        // Covers every office of the reference table, not just the busy ones. value() gives an
        // empty text rather than failing if a name is missing.
        for (int i = 0; i < offices.size(); ++i)
            ins.row({offices[i], QStringLiteral("KPPBC %1").arg(offices[i]),
                     QStringLiteral("BC%1EDI").arg(offices[i]), officeNames.value(i)});
    }

    // Ships, each kept by one agent.
    QList<QList<Ship>> fleet;
    {
        Insert ins(db, QStringLiteral("tblKapal"),
                   {QStringLiteral("kdagen"), QStringLiteral("regkapal"), QStringLiteral("nmkapal"),
                    QStringLiteral("pemilikkapal"), QStringLiteral("grtkapal"), QStringLiteral("loakapal"),
                    QStringLiteral("haluan"), QStringLiteral("buritan"), QStringLiteral("dwtkapal"),
                    QStringLiteral("flag"), QStringLiteral("stskapal"), QStringLiteral("jnskapal"),
                    QStringLiteral("jnsplyr"), QStringLiteral("stsplyr"), QStringLiteral("isfree")});
        int n = 0;
        for (const Agent& a : agents) {
            QList<Ship> ships;
            // k counts the ships of this agent, n those of all agents, which keeps the
            // registrations distinct throughout the fleet. From ship 9,000 on they would have five
            // characters.
            for (int k = 0; k < o.shipsPerAgent; ++k, ++n) {
                Ship sh;
                sh.reg = QString::number(1000 + n);  // four characters, as the ship window takes
                // At most 17 characters: the flat file's standard ship name.
                sh.name = QStringLiteral("%1 %2 %3").arg(pick(kShipPrefixes), pick(kShipWords)).arg(1 + n % 97);
                sh.name = longest(sh.name, 17, o.longestTexts);
                // A third of the ships are set to "ID"; the country drawn for the others can be
                // the same one again.
                sh.flag = r.bounded(3) == 0 ? QStringLiteral("ID") : pick(countries);
                sh.grt = 500 + r.bounded(60000);
                sh.loa = 40 + r.bounded(300);
                // Between 3.0 and 11.9 in tenths; the value below adds up to 1.9 and is therefore
                // never the smaller of the two.
                sh.haluan = 3 + r.bounded(90) / 10.0;
                sh.buritan = sh.haluan + r.bounded(20) / 10.0;
                ins.row({a.code, sh.reg, sh.name, a.name, sh.grt, sh.loa, sh.haluan, sh.buritan, sh.grt * 1.6, sh.flag,
                         QString::number(1 + r.bounded(4)), QString::number(1 + r.bounded(23)),
                         QString::number(1 + r.bounded(4)), QString::number(1 + r.bounded(2)), QStringLiteral("00")});
                ships << sh;
            }
            // Added once for each agent and in the agents' order; fleet[i] belonging to agents[i]
            // rests on this.
            fleet << ships;
        }
        s.ships = n;
    }

    Insert header(db, QStringLiteral("tblHeaderPKK"),
                  {QStringLiteral("car"), QStringLiteral("noaju"), QStringLiteral("tgaju"), QStringLiteral("kdkpbc"),
                   QStringLiteral("nmnahkoda"), QStringLiteral("kddok"), QStringLiteral("tgdok"),
                   QStringLiteral("jamdok"), QStringLiteral("moda"), QStringLiteral("status"),
                   QStringLiteral("nmkapal"), QStringLiteral("regkapal"), QStringLiteral("callsign"),
                   QStringLiteral("grtkapal"), QStringLiteral("loakapal"), QStringLiteral("haluan"),
                   QStringLiteral("buritan"), QStringLiteral("kdagen"), QStringLiteral("idagen"),
                   QStringLiteral("nmagen"), QStringLiteral("almagen"), QStringLiteral("flagvoy"),
                   QStringLiteral("pelasal"), QStringLiteral("pelmuat"), QStringLiteral("pelakhir"),
                   QStringLiteral("pelbkr"), QStringLiteral("pelnext"), QStringLiteral("snrf"),
                   QStringLiteral("tgkirim"), QStringLiteral("jamkirim"), QStringLiteral("kade"),
                   QStringLiteral("description")});
    Insert detail(db, QStringLiteral("tblDetilPKK"),
                  {QStringLiteral("car"), QStringLiteral("nodatang"), QStringLiteral("tgdatang"),
                   QStringLiteral("nobc"), QStringLiteral("tgbc"), QStringLiteral("novoy"),
                   QStringLiteral("novoydep"), QStringLiteral("tgvoy"), QStringLiteral("jamvoy"),
                   QStringLiteral("tgtiba"), QStringLiteral("jamtiba"), QStringLiteral("tgjalan"),
                   QStringLiteral("jamjalan"), QStringLiteral("kdkpbc"), QStringLiteral("tgrespon"),
                   QStringLiteral("jamrespon"), QStringLiteral("carrespon"), QStringLiteral("note1"),
                   QStringLiteral("note2"), QStringLiteral("tgdepvoy")});

    // The RKSP agenda counter numbers RKSPs and the arrival rows of JKSPs
    // alike, so an arrival number is unique across both.
    int agenda = 1;
    // Starts well above the agenda numbers and has six digits as a car needs. With large() the
    // agenda counter ends at 200001, so the two ranges stay apart.
    int jkspNumber = 700001;
    int snrf = 2131815;
    int bc10 = 500;
    const QString null = QString();

    // day: the agenda date's day from the first, or -1 to draw one.
    auto document = [&](bool isJksp, int rows, int day = -1) {
        // Writes one header and its arrival rows and returns the car. It moves the counters and
        // the summary outside it, so the order of the calls decides the numbers.
        const int ai = int(r.bounded(qsizetype(agents.size())));
        const Agent& a = agents[ai];
        const Ship& sh = fleet[ai][int(r.bounded(qsizetype(fleet[ai].size())))];
        // Nothing is drawn when the caller passes a day, because the caller has drawn it before.
        const QDate tgaju = o.firstDay.addDays(day >= 0 ? day : r.bounded(o.days));
        const QString noaju = isJksp ? QString::number(jkspNumber++) : six(agenda++);
        const QString docCar = car(a.office, a.noreg, tgaju, noaju);
        // Older documents have mostly gone the whole road.
        const double age = double(tgaju.daysTo(o.firstDay.addDays(o.days))) / o.days;
        // The age runs from 1 on the first day down to nearly 0 on the last. On the first day 60
        // in 100 documents become "05" at once, halfway 30 in 100; the rest draw evenly from all
        // statuses, which may give "05" as well. The age must be a double, as whole numbers would
        // give 0 for all but the first day.
        const QString status = r.generateDouble() < age * 0.6 ? QStringLiteral("05") : pick(kStatuses);
        const bool sent = status >= QLatin1String("02");
        const QDate sentOn = tgaju.addDays(r.bounded(3));
        const QDate tiba = tgaju.addDays(1 + r.bounded(14));
        // The first two letters of the ship name's second word and three digits: "KM SINAR 5" may
        // give "SI042".
        const QString novoy = QStringLiteral("%1%2").arg(sh.name.section(u' ', 1, 1).left(2)).arg(r.bounded(1, 999), 3, 10,
                                                                                               QLatin1Char('0'));
        // The values follow the header's column list. The agenda date is written year first, but
        // the sending date as dd/MM/yy with a two-digit year. The times get seconds here, unlike
        // those of the arrival rows.
        header.row({docCar, noaju, iso(tgaju), a.office, longest(pick(kCaptains), 30, o.longestTexts),
                    isJksp ? QStringLiteral("957") : QStringLiteral("781"), iso(tgaju),
                    QStringLiteral("%1:%2").arg(hhmm(r)).arg(r.bounded(60), 2, 10, QLatin1Char('0')), QStringLiteral("1"),
                    status, sh.name, sh.reg, null /* callsign: only the file loader writes it */, sh.grt, sh.loa, sh.haluan,
                    sh.buritan, a.code, a.kdnpwp + a.npwp, a.name, a.address, sh.flag, pick(foreign), pick(foreign),
                    pick(domestic), pick(domestic), pick(domestic), sent ? QStringLiteral("%1").arg(snrf++, 8, 10, QLatin1Char('0')) : null,
                    sent ? sentOn.toString(QStringLiteral("dd/MM/yy")) : null,
                    sent ? QStringLiteral("%1:%2").arg(hhmm(r)).arg(r.bounded(60), 2, 10, QLatin1Char('0')) : null,
                    berths.isEmpty() ? QStringLiteral("K%1").arg(r.bounded(1, 30)) : pick(berths), null});
        // Each arrival starts from the departure before it, so the rows of one document go forward
        // in time and do not overlap.
        QDate arrive = tiba;
        for (int k = 0; k < rows; ++k) {
            // An RKSP has one arrival and repeats its own number; each arrival of a JKSP takes a
            // new number from the agenda counter.
            const QString nodatang = isJksp ? six(agenda++) : noaju;
            const QDate depart = arrive.addDays(1 + r.bounded(4));
            const bool answered = status == QLatin1String("05");
            const bool rejected = status == QLatin1String("06");
            // "05" brings a BC number, its date and the answer's date and time; "06" brings the
            // answer and a note of refusal but no number. Any other status leaves all of them
            // null.
            detail.row({docCar, nodatang, iso(isJksp ? arrive.addDays(-1) : tgaju), answered ? six(bc10++) : null,
                        answered ? iso(sentOn.addDays(1)) : null, novoy, novoy + QStringLiteral("D"), iso(tgaju), hhmm(r),
                        iso(arrive), hhmm(r), iso(depart), hhmm(r), a.office,
                        answered || rejected ? iso(sentOn.addDays(1)) : null, answered || rejected ? hhmm(r) : null,
                        answered || rejected ? docCar : null,
                        rejected ? QStringLiteral("DATA KAPAL TIDAK SESUAI DENGAN DATA PADA SISTEM") : null, null,
                        iso(depart)});
            // A document of more than ten rows goes on the day after each departure, which keeps a
            // very long one within a short span. Otherwise the ship is away for 20 to 59 days.
            arrive = depart.addDays(rows > 10 ? 1 : r.bounded(20, 60));
            ++s.arrivalRows;
        }
        return docCar;
    };
    QStringList rkspCars;
    if (o.timeOrdered) {
        // Every document's day and kind drawn first, then made in date order.
        std::vector<std::pair<int, bool>> made;  // day, JKSP
        made.reserve(size_t(o.rksp + o.jksp));
        for (int i = 0; i < o.rksp + o.jksp; ++i)
            made.emplace_back(int(r.bounded(o.days)), i >= o.rksp);
        // Stable, so documents of the same day keep the order they were drawn in, the RKSPs before
        // the JKSPs, and the result does not depend on how the library sorts.
        std::stable_sort(made.begin(), made.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [day, isJksp] : made) {
            const QString docCar = document(isJksp, isJksp ? o.jkspArrivalRows : 1, day);
            if (!isJksp)
                rkspCars << docCar;
        }
    } else {
        // In this order all RKSPs have the lowest agenda numbers and the JKSPs' arrivals follow;
        // the dates are drawn freely and do not rise with the numbers.
        for (int i = 0; i < o.rksp; ++i)
            rkspCars << document(false, 1);
        for (int i = 0; i < o.jksp; ++i)
            document(true, o.jkspArrivalRows);
    }
    s.rksp = o.rksp;
    s.jksp = o.jksp;
    // Made in addition to the o.jksp documents, hence the extra count, and last of all, so asking
    // for it does not change the documents before it.
    if (o.longJkspRows > 0) {
        s.longJkspCar = document(true, o.longJkspRows);
        ++s.jksp;
        // Taken out of the car by position: office, number and date.
        s.longJkspKdkpbc = s.longJkspCar.left(6);
        s.longJkspNoaju = s.longJkspCar.right(6);
        s.longJkspTgaju = QDate::fromString(s.longJkspCar.mid(12, 8), QStringLiteral("yyyyMMdd"));
        // The car does not contain the agent's code, so it is read back from the header just
        // written, still inside the transaction. If the query fails, the field stays empty.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT kdagen FROM tblHeaderPKK WHERE car = ?"));
        q.addBindValue(s.longJkspCar);
        if (q.exec() && q.next())
            s.longJkspKdagen = q.value(0).toString();
    }

    // The installation: the first agent's office, its counters after the
    // generated numbers, and one user working for it.
    s.userAgent = agents.first().code;
    // Must be set before the manifests are made, since they write it as their agent's code.
    s.installationCode = agents.first().code;
    {
        QSqlQuery q(db);
        // Sixteen columns, ten of them bound. The fixed '000001' and '0000000001' for noppkb and
        // nobaybkr are replaced later if PPKBs or bay plans are made.
        q.prepare(QStringLiteral(
            "INSERT INTO tblSetting (code,name,address,phone,fax,offcode,software,nomanif,noagenda,noppkb,nojksp,"
            "nobaybkr,korvudir,portedinum,nmuser,id) VALUES (?,?,?,?,?,?,?,'000001',?,'000001',?,'0000000001',"
            "'TRENVIK/','IDTPPEDI',?,'JAKARTA')"));
        const Agent& a = agents.first();
        // Bound by position, in the order of the question marks. Agenda and JKSP counters hold the
        // next free number here, because both were raised after each use; so all documents must
        // exist by now.
        for (const QVariant& v : QVariantList{a.code, a.name, a.address, QStringLiteral("021-4300000"),
                                              QStringLiteral("021-4400000"), a.office, a.noreg, six(agenda),
                                              QString::number(jkspNumber), a.code})
            q.addBindValue(v);
        if (!q.exec())
            Database::raise(q.lastError(), QStringLiteral("tblSetting"));
        // The fields are stored just as makeUserRow returns them, so how the row is formed is left
        // to the login code. The user works for the first agent, as does the settings row.
        const LoginCheck::UserRow u = LoginCheck::makeUserRow(QStringLiteral("OPERATOR"), QStringLiteral("RAHASIA"), a.code);
        QSqlQuery qu(db);
        qu.prepare(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"));
        qu.addBindValue(u.myusername);
        qu.addBindValue(u.mypassword);
        qu.addBindValue(u.kdagen);
        if (!qu.exec())
            Database::raise(qu.lastError(), QStringLiteral("tblUser"));
    }
    // Comes after the documents, because each manifest refers to one of the RKSPs collected in
    // rkspCars.
    if (o.manifests > 0)
        fillManifests(db, o, r, rkspCars, s);
    // Has to follow the insert into tblSetting, whose counters it updates. It runs if either kind
    // is asked for; the count of the other may be 0.
    if (o.ppkb > 0 || o.bayplans > 0)
        fillPpkbAndBayplans(db, o, r, agents, fleet, domestic, foreign, s);
    // No ANALYZE: the program never runs it, so the planner sees what it
    // sees in an office.
    t.commit();
    // Returned only after the commit, so the cars and counts in it describe rows that are in the
    // database.
    return s;
}
