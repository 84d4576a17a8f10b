/*
 * Turns the stored rows of the exchange documents into the texts the windows show. A paged list
 * gets three parts that belong together: a statement that selects and sorts, the column captions,
 * and a function that makes one row's cells in the order of those captions. ReadyRksp and
 * QueuedArrivals run the same statements and cell functions themselves, so their texts agree with
 * the paged lists. Queue starts from QueuedArrivals and adds the other families by queries of its
 * own. Rows are picked by status code in the SQL, and the code becomes a word only when the cells
 * are made.
 */
#include "edi/comm/edilists.h"

#include "common/data/documentcodes.h"
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "common/text/regional.h"
#include "common/text/vbformat.h"
#include "edi/comm/komlog.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// Null becomes an empty text and blanks are kept; callers that compare codes trim the result
// themselves.
QString value(const QSqlQuery& q, const char* column)
{
    return q.value(QString::fromLatin1(column)).toString();
}

// FieldText: the value trimmed, empty for Null.
QString fieldText(const QSqlQuery& q, const char* column)
{
    return value(q, column).trimmed();
}

// The fifth of March 2024 shows as "05-03-2024". Such texts do not sort by date, so the lists are
// ordered by the stored column in SQL and not by their cells.
QString shownDate(const QVariant& v)
{
    return ReadStoredDate(v).toString(QStringLiteral("dd-MM-yyyy"));
}

// The families of other subsystems come with their own tables; until those
// are in the database the console has nothing of theirs to list.
bool exists(const QString& name)
{
    // A view counts as well as a table, since both can be selected from. The name is compared
    // without case because SQLite itself finds tables that way. The count gives one row even when
    // nothing matches, so the number decides and not the presence of a row.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                                                "AND name = ? COLLATE NOCASE"),
                                 {name});
    return q.next() && q.value(0).toInt() > 0;
}

// The same reading for a record, which is what the cell functions are given, whether the row comes
// from a query run here or from the paged model.
QString value(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

// Takes no bind values, so a statement passed in must hold its conditions as literals, as
// readyStatement does.
QList<EdiLists::ReadyRow> ready(const QString& sql, bool rksp)
{
    QSqlQuery q = Database::exec(sql);
    QList<EdiLists::ReadyRow> rows;
    while (q.next()) {
        // The cells are taken by position below, so a change of order in readyCells must be made
        // here and in readyColumns too. The car is no cell and is read from the query by name.
        const QStringList cells = EdiLists::readyCells(q.record(), rksp);
        EdiLists::ReadyRow r;
        r.car = value(q, "car");
        r.noaju = cells[0];
        r.tgaju = cells[1];
        r.nmkapal = cells[2];
        r.origin = cells[3];
        r.kdkpbc = cells[4];
        r.kdagen = cells[5];
        r.status = cells[6];
        rows << r;
    }
    return rows;
}

QList<SqlListModel::Column> unsorted(std::initializer_list<const char*> captions)
{
    QList<SqlListModel::Column> out;
    for (const char* caption : captions)
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

// An "IN" document sent as "Original" becomes "IM Original ", an "OUT" one sent as "Perubahan"
// becomes "OM Perubahan". The blank at the end of the shorter words brings the three forms to the
// same length. A sending word outside the three leaves the letter alone, and an empty direction
// gives no letter.
QString manifestKind(const QString& jndokumen, const QString& kodekirim)
{
    // The words as the row means them: another installation may store them
    // in small letters or between blanks.
    const QString letter = jndokumen.trimmed().left(1).toUpper();
    const auto is = [kind = kodekirim.trimmed()](const char* word) {
        return kind.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (is("Original"))
        return letter + QStringLiteral("M Original ");
    if (is("Perubahan"))
        return letter + QStringLiteral("M Perubahan");
    if (is("PecahPos"))
        return letter + QStringLiteral("M PecahPos ");
    return letter;
}
}

QList<EdiLists::ReadyRow> EdiLists::ReadyRksp()
{
    return ready(readyStatement(true).ordered(), true);
}

// Gives the rows with status 01, where blanks stored around the code do not matter. The left join
// keeps an RKSP that has no arrival row; its tgtiba is then Null. Both kinds sort by agenda date
// and then number.
ListStatement EdiLists::readyStatement(bool rksp)
{
    ListStatement s;
    if (rksp) {
        // As the view RKSP gives them: a document with two arrival rows is
        // listed twice.
        s.sql = QStringLiteral("SELECT h.car AS car, h.noaju AS noaju, h.tgaju AS tgaju, h.nmkapal AS nmkapal, "
                               "d.tgtiba AS tgtiba, h.kdkpbc AS kdkpbc, h.kdagen AS kdagen, h.status AS status, "
                               "d.nodatang AS nodatang FROM tblHeaderPKK AS h LEFT JOIN tblDetilPKK AS d "
                               "ON d.car = h.car WHERE h.kddok = '781' AND trim(h.status) = '01'");
        // One car can stand in several rows here, so the car alone would leave their order open;
        // nodatang settles it among the arrival rows of one document.
        s.tieBreak = SortTerm::ascending({QStringLiteral("car"), QStringLiteral("nodatang")});
    } else {
        s.sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, pelasal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                               "WHERE kddok = '957' AND trim(status) = '01'");
        s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    }
    s.order = SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")});
    return s;
}

QList<SqlListModel::Column> EdiLists::readyColumns()
{
    return unsorted({"No", "Tanggal", "Carrier", "Origin", "KPBC", "Agen", "Status"});
}

// The flag must be the one the statement was made with: tgtiba is selected only for an RKSP and
// pelasal only for a JKSP, and both fill the "Origin" cell.
QStringList EdiLists::readyCells(const QSqlRecord& r, bool rksp)
{
    return {value(r, "noaju"),
            shownDate(r.value(QStringLiteral("tgaju"))),
            value(r, "nmkapal"),
            rksp ? shownDate(r.value(QStringLiteral("tgtiba"))) : value(r, "pelasal"),
            value(r, "kdkpbc"),
            value(r, "kdagen"),
            value(r, "status").trimmed() == DocStatus::Ready ? QStringLiteral("READY") : QString()};
}

QList<EdiLists::QueuedRow> EdiLists::QueuedArrivals()
{
    const ListStatement st = queuedStatement();
    QSqlQuery q = Database::exec(st.ordered(), st.binds);
    QList<QueuedRow> rows;
    while (q.next()) {
        const QStringList c = queuedCells(q.record());
        // Filled by position: the members of QueuedRow and the cells of queuedCells must keep the
        // same order.
        rows << QueuedRow{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    }
    return rows;
}

// With kddok as the first sort term, 781 comes before 957, so the RKSP are listed ahead of the
// JKSP. The car is selected as key and tie break and is not among the cells.
ListStatement EdiLists::queuedStatement()
{
    ListStatement s;
    s.sql = QStringLiteral("SELECT car, kddok, noaju, tgaju, nmkapal, kdkpbc, kdagen, snrf, status FROM tblHeaderPKK "
                           "WHERE kddok IN ('781', '957') AND trim(status) = '02'");
    s.order = SortTerm::ascending({QStringLiteral("kddok"), QStringLiteral("tgaju"), QStringLiteral("noaju")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

QList<SqlListModel::Column> EdiLists::queuedColumns()
{
    return unsorted({"jndok", "noaju", "tgaju", "nmkapal", "kdkpbc", "agen", "snrf", "status"});
}

QStringList EdiLists::queuedCells(const QSqlRecord& r)
{
    return {KomLog::DocumentKind(value(r, "kddok")),
            value(r, "noaju"),
            shownDate(r.value(QStringLiteral("tgaju"))),
            value(r, "nmkapal"),
            value(r, "kdkpbc"),
            value(r, "kdagen"),
            value(r, "snrf"),
            value(r, "status").trimmed() == DocStatus::Queued ? QStringLiteral("QUEUED") : QString()};
}

// Sorted by kom_id and not by date and hour, so newest first rests on ids that grow from run to
// run.
ListStatement EdiLists::logEntriesStatement()
{
    ListStatement s;
    s.sql = QStringLiteral("SELECT kom_id, tgkom, jamkom FROM tblHeaderKom");
    s.order = {SortTerm{QStringLiteral("kom_id"), Qt::DescendingOrder}};
    return s;
}

QList<SqlListModel::Column> EdiLists::logEntryColumns() { return unsorted({"Date", "Hour", "Id"}); }

QStringList EdiLists::logEntryCells(const QSqlRecord& r)
{
    const QVariant jamkom = r.value(QStringLiteral("jamkom"));
    // An empty jamkom is not handed to the conversion, and one that cannot be converted gives no
    // value; either way the hour cell stays empty and the entry is still listed.
    const std::optional<QDateTime> t = jamkom.toString().trimmed().isEmpty() ? std::nullopt : ToDateValue(jamkom);
    return {shownDate(r.value(QStringLiteral("tgkom"))), t ? t->time().toString(QStringLiteral("HH:mm")) : QString(),
            value(r, "kom_id")};
}

// SQLite's rowid, selected as n, stands for the order of writing. No main order is set, so this
// tie break alone sorts the lines.
ListStatement EdiLists::logLinesStatement(qint64 komId)
{
    ListStatement s;
    s.sql = QStringLiteral("SELECT rowid AS n, jenis, nmdok, noaju, tgaju, status FROM tblDetilKom WHERE kom_id = ?");
    s.binds << komId;
    s.tieBreak = SortTerm::ascending({QStringLiteral("n")});
    return s;
}

QList<SqlListModel::Column> EdiLists::logLineColumns()
{
    return unsorted({"Kind", "Document", "No", "Date", "Status"});
}

// Only a jenis of exactly "0" counts as sent; another value, Null included, shows as received. The
// status is trimmed for the comparison alone, and a code other than the BC 1.1 one is shown as
// stored.
QStringList EdiLists::logLineCells(const QSqlRecord& r)
{
    const QString status = value(r, "status");
    return {value(r, "jenis") == QLatin1String("0") ? QStringLiteral("KIRIM:") : QStringLiteral("TERIMA:"),
            value(r, "nmdok"), value(r, "noaju"), shownDate(r.value(QStringLiteral("tgaju"))),
            status.trimmed() == DocStatus::ManifestBc11 ? QStringLiteral("BC 1.1") : status};
}

// The code is looked up as given, so blanks around it must be removed by the caller, as Queue
// does. The table is built at the first call and kept.
QString EdiLists::BayplanStatusWord(const QString& code)
{
    static const QHash<QString, QString> words = {
        {QString(DocStatus::Edit), QStringLiteral("EDIT")},      {QString(DocStatus::Ready), QStringLiteral("READY")},
        {QString(DocStatus::Queued), QStringLiteral("QUEUED")},    {QString(DocStatus::Delivered), QStringLiteral("DELIVERED")},
        {QString(DocStatus::Completed), QStringLiteral("COMPLETED")}, {QString(DocStatus::Errors), QStringLiteral("ERRORS")},
    };
    return words.value(code);
}

// The rows come back only at the end, so a query that throws loses the families already read as
// well. Each family after the arrivals is asked for only when its table or view exists.
QList<EdiLists::ConsoleRow> EdiLists::Queue()
{
    QList<ConsoleRow> rows;
    for (const QueuedRow& a : QueuedArrivals())
        rows << ConsoleRow{a.kind, a.noaju, a.tgaju, a.nmkapal, a.kdkpbc, a.snrf, a.status};

    if (exists(QStringLiteral("StatusPPKB"))) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM StatusPPKB WHERE Status = '02'"));
        while (q.next()) {
            // The partner cell stays empty for a PPKB, and tgentry is shown as stored, without the
            // date form of the arrivals.
            rows << ConsoleRow{QStringLiteral("PPKB"), value(q, "noaju"), value(q, "tgentry"), value(q, "nmkapal"),
                               QString(), value(q, "snrf"),
                               value(q, "Status").trimmed() == DocStatus::Queued ? QStringLiteral("QUEUED") : QString()};
        }
    }

    if (exists(QStringLiteral("tblStatusKom"))) {
        // Carrier names of the manifest headers by direction and car.
        QHash<QString, QString> carriers;
        const struct
        {
            const char* table;
            const char* prefix;
        } headers[] = {{"tblInManHeader", "IN"}, {"tblOutManHeader", "OUT"}};
        for (const auto& h : headers) {
            // Without its header table a direction loses only the carrier names; its queued
            // manifests are still listed below.
            if (!exists(QString::fromLatin1(h.table)))
                continue;
            QSqlQuery q
                = Database::exec(QStringLiteral("SELECT car, nmangk FROM %1").arg(QString::fromLatin1(h.table)));
            while (q.next()) {
                // The key is direction plus car in capitals, so car "ab1" of the incoming headers
                // is kept as "INAB1". The direction is needed because both header tables share one
                // map. If a key comes twice, the first name stays.
                const QString key = (QString::fromLatin1(h.prefix) + q.value(0).toString()).toUpper();
                if (!carriers.contains(key))
                    carriers.insert(key, q.value(1).toString());
            }
        }
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblStatusKom WHERE trim(Status) = '02'"));
        while (q.next()) {
            // The car is cut by position: the date is the eight characters after the first twelve,
            // the number the six after those. A car whose first twelve characters are followed by
            // "20240305000017" gives 5 March 2024 and "000017". Characters that form no date leave
            // the date cell empty.
            const QString car = value(q, "car");
            const QString jn = value(q, "jndokumen");
            // form: the document number's yyyyMMdd
            const QDate date = QDate::fromString(car.mid(12, 8), QStringLiteral("yyyyMMdd"));
            // Must build the key the way the map was filled, or no name is found. A manifest
            // without a header is still listed, with a single blank as its carrier.
            const auto carrier = carriers.constFind((jn.trimmed() + car).toUpper());
            rows << ConsoleRow{manifestKind(jn, value(q, "kodekirim")), car.mid(20, 6),
                               date.toString(Regional::current().shortDate),
                               carrier == carriers.constEnd() ? QStringLiteral(" ") : carrier.value() + u' ',
                               value(q, "kdkpbc"), fieldText(q, "snrf"),
                               value(q, "Status").trimmed() == DocStatus::Queued ? QStringLiteral("QUEUED") : QString()};
        }
    }

    if (exists(QStringLiteral("tblHeaderBayplanBkr"))) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, tgaju, nmkapal, kdto, snrf, status "
                                                    "FROM tblHeaderBayplanBkr WHERE trim(status) = '02'"));
        while (q.next()) {
            // The status is trimmed before the lookup because BayplanStatusWord matches the whole
            // code. The partner cell holds kdto.
            rows << ConsoleRow{QStringLiteral("Bayplan"), fieldText(q, "noaju"), fieldText(q, "tgaju"),
                               fieldText(q, "nmkapal"), fieldText(q, "kdto"), fieldText(q, "snrf"),
                               BayplanStatusWord(fieldText(q, "status"))};
        }
    }
    return rows;
}
