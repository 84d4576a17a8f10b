// How the lists and the entry windows read: the paged list model (pages,
// sort, find), the keyed record set (keys held, rows read when reached), and
// every statement the arrival lists, the BC 1.0 window and the entry windows
// run, in every order a heading click gives, reading through an index: no
// plan scans a whole table. A list that does shows its first page later the
// more documents an office has.
#include "listsfixture.h"
#include "testhome.h"

#include "arrival/lists/bc10pickerquery.h"
#include "arrival/print/bc10response.h"
#include "arrival/lists/jksplistquery.h"
#include "arrival/lists/rksplistquery.h"
#include "arrival/lists/rksppickerquery.h"
#include "arrival/lists/statusdokumenlist.h"
#include "common/data/recordset.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <algorithm>
#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace ListsFixture;
Q_DECLARE_METATYPE(SqlListModel::Column)
Q_DECLARE_METATYPE(ListStatement)
Q_DECLARE_METATYPE(QList<SortTerm>)

namespace {
// The names the plans use for a table: its own name or the list's alias.
const QStringList kTables = {QStringLiteral("tblHeaderPKK"), QStringLiteral("tblDetilPKK"), QStringLiteral("h"),
                             QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("tblInManHeader"),
                             QStringLiteral("tblOutManHeader"), QStringLiteral("m")};

// The plan's lines that read a whole table.
QStringList tableScans(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds);
    QStringList out;
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    while (q.next()) {
        const QString detail = q.value(3).toString();
        const QRegularExpressionMatch m = scan.match(detail);
        if (m.hasMatch() && m.captured(2).isEmpty() && kTables.contains(m.captured(1)))
            out << detail;
    }
    return out;
}

QVariantList withPage(QVariantList binds)
{
    return binds << 101 << 0;
}
}

class TestListPlans : public QObject
{
    Q_OBJECT
private slots:
    void listStatementsUseIndexes_data();
    void listStatementsUseIndexes();
    void entryWindowStatementsUseIndexes();
    void pickerLooksUpManifestsByIndex();
    void oneAgentListsUseTrimmedAgentIndex();
    void modelReadsPagesSortsAndFinds();
    void countBeforeARowIsItsPlaceInEveryOrder();
    void arrivalRowCountsFollowEveryWrite();
    void sortTermsOrderPagesFindsAndCounts_data();
    void sortTermsOrderPagesFindsAndCounts();
    void cellsAreMadeForTheRowsShownOnly();
    void keyedRecordsetReadsRowsWhenReached();
    void dateFindOverStoredColumnMatchesShownText();
    void keyedFromEndReadsEveryKeyWhenNeeded();
    void rereadCurrentKeepsItsPlaceOnlyWhileTheOrderHolds();
};

void TestListPlans::listStatementsUseIndexes_data()
{
    QTest::addColumn<ListStatement>("statement");
    QTest::addColumn<QList<SqlListModel::Column>>("columns");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QVariantList>("findBinds");

    auto add = [](const char* name, const ListStatement& s, const QList<SqlListModel::Column>& columns,
                  const ListStatement& find) {
        QTest::newRow(name) << s << columns << find.sql << find.binds;
    };
    const ListStatement rkspFind = RkspListQuery::findCondition(QStringLiteral("SINAR"), true);
    add("rksp every agent", RkspListQuery::full(QStringLiteral("781"), QStringLiteral("QAV")), RkspListQuery::columns(),
        rkspFind);
    add("rksp one agent", RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1")), RkspListQuery::columns(),
        rkspFind);
    RkspListFilter f;
    f.ship = QStringLiteral("SINAR");
    add("rksp filter ship", RkspListQuery::filtered(f, QStringLiteral("AG1")), RkspListQuery::columns(), rkspFind);
    f = {};
    f.arrivalDate = QStringLiteral("20/03/2011");
    add("rksp filter arrival", RkspListQuery::filtered(f, QStringLiteral("QAV")), RkspListQuery::columns(), rkspFind);
    f = {};
    f.status = QStringLiteral("REJECT");
    add("rksp filter status", RkspListQuery::filtered(f, QStringLiteral("QAV")), RkspListQuery::columns(), rkspFind);

    const ListStatement jkspFind = JkspListQuery::findCondition(QStringLiteral("SINAR"), false);
    add("jksp every agent", JkspListQuery::full(QStringLiteral("957"), QStringLiteral("QAV"), QStringLiteral("AG1")),
        JkspListQuery::columns(false), jkspFind);
    add("jksp own agent", JkspListQuery::full(QStringLiteral("957"), QStringLiteral("AG1"), QStringLiteral("AG1")),
        JkspListQuery::columns(false), jkspFind);
    const QDate from(2011, 3, 1), to(2011, 3, 31);
    for (const QString& kind : JkspListQuery::filterKinds()) {
        const QByteArray name = "jksp filter " + kind.toLatin1();
        add(name.constData(), JkspListQuery::filtered(kind, QStringLiteral("X"), from, to, QStringLiteral("01")),
            JkspListQuery::columns(true), JkspListQuery::findCondition(QStringLiteral("SINAR"), true));
    }
    add("bc 1.0 picker every ship", Bc10PickerQuery::statement(QStringLiteral("ALL")), Bc10PickerQuery::columns(),
        {QStringLiteral("nobc LIKE ?"), {QStringLiteral("%1%")}, {}, {}});
    add("bc 1.0 picker one ship", Bc10PickerQuery::statement(QStringLiteral("R0001")), Bc10PickerQuery::columns(),
        {QStringLiteral("nobc LIKE ?"), {QStringLiteral("%1%")}, {}, {}});
    for (bool inward : {true, false}) {
        const QByteArray way = inward ? " inward" : " outward";
        const ListStatement none{QStringLiteral("nmkapal LIKE ?"), {QStringLiteral("%KM%")}, {}, {}};
        add(("rksp picker arrivals" + way).constData(),
            RkspPickerQuery::statement(QStringLiteral("PLUS"), false, inward),
            RkspPickerQuery::columns(QStringLiteral("PLUS"), false), none);
        add(("rksp picker manifests with rksp" + way).constData(),
            RkspPickerQuery::statement(QStringLiteral("ALL"), false, inward),
            RkspPickerQuery::columns(QStringLiteral("ALL"), false), none);
    }
    add("status list", StatusDokumenList::statement(), StatusDokumenList::columns(),
        {QStringLiteral("noaju LIKE ?"), {QStringLiteral("%1%")}, {}, {}});
    add("bc 1.0 documents", {Bc10Response::documentsSql(), {}, SortTerm::by(QStringLiteral("car")), {}},
        {{QStringLiteral("No"), {}}}, {QStringLiteral("noaju LIKE ?"), {QStringLiteral("%1%")}, {}, {}});
}

void TestListPlans::listStatementsUseIndexes()
{
    QFETCH(ListStatement, statement);
    const QString& sql = statement.sql;
    const QVariantList& binds = statement.binds;
    QFETCH(QList<SqlListModel::Column>, columns);
    QFETCH(QString, find);
    QFETCH(QVariantList, findBinds);
    TestHome home;
    addStandardDocs(home.db());
    SqlListModel model;
    model.setColumns(columns, [](const QSqlRecord&) { return QStringList(); });
    model.setStatement(home.db().connectionName(), statement);
    QCOMPARE(tableScans(home.db(), model.pageSql(), withPage(binds)), QStringList());
    QCOMPARE(tableScans(home.db(), QStringLiteral("SELECT count(*) FROM (") + sql + QStringLiteral(") AS l"), binds),
             QStringList());
    QCOMPARE(tableScans(home.db(), model.findSql(find), binds + findBinds), QStringList());
    // Every heading that sorts, both ways.
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sort.isEmpty())
            continue;
        for (Qt::SortOrder o : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(c, o);
            QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
            QCOMPARE(tableScans(home.db(), model.pageSql(), withPage(binds)), QStringList());
        }
    }
}

void TestListPlans::entryWindowStatementsUseIndexes()
{
    TestHome home;
    // The RKSP and JKSP entry windows' keys and rows, as they read them.
    const QString rkspKeys = QStringLiteral(
        "SELECT tblHeaderPKK.car AS car, b.nodatang AS nodatang "
        "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' ORDER BY tblHeaderPKK.tgaju, tblHeaderPKK.noaju, tblHeaderPKK.car, "
        "b.nodatang");
    const QString rkspLast = QStringLiteral(
        "SELECT tblHeaderPKK.car AS car, b.nodatang AS nodatang "
        "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' ORDER BY tblHeaderPKK.tgaju DESC, tblHeaderPKK.noaju DESC, "
        "tblHeaderPKK.car DESC, b.nodatang DESC LIMIT ?");
    const QString rkspRow = QStringLiteral(
        "SELECT tblHeaderPKK.*, b.nodatang FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' AND tblHeaderPKK.car = ? AND b.nodatang = ?");
    const QString jkspKeys = QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju, car");
    const QString jkspLast =
        QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju DESC, car DESC LIMIT ?");
    const QString jkspRow = QStringLiteral("SELECT tblHeaderPKK.* FROM tblHeaderPKK WHERE tblHeaderPKK.car = ?");
    QCOMPARE(tableScans(home.db(), rkspKeys, {}), QStringList());
    QCOMPARE(tableScans(home.db(), rkspLast, {64}), QStringList());
    QCOMPARE(tableScans(home.db(), rkspRow, {QString(), QString()}), QStringList());
    QCOMPARE(tableScans(home.db(), jkspLast, {QStringLiteral("957"), 64}), QStringList());
    QCOMPARE(tableScans(home.db(), jkspKeys, {QStringLiteral("957")}), QStringList());
    QCOMPARE(tableScans(home.db(), jkspRow, {QString()}), QStringList());
    // The check itself sees a scan.
    QCOMPARE(tableScans(home.db(), QStringLiteral("SELECT * FROM tblHeaderPKK WHERE description = ?"), {QString()}),
             QStringList{"SCAN tblHeaderPKK"});
}

void TestListPlans::pickerLooksUpManifestsByIndex()
{
    // Whether an arrival already has a manifest is one index look-up per
    // arrival, not a read of every manifest header.
    TestHome home;
    for (bool inward : {true, false}) {
        const ListStatement s = RkspPickerQuery::statement(QStringLiteral("PLUS"), false, inward);
        QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + s.ordered(), s.binds);
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        const QString lookUp = inward ? QStringLiteral("SEARCH m USING INDEX idxInManHeaderRksp (<expr>=?)")
                                      : QStringLiteral("SEARCH m USING INDEX idxOutManHeaderRksp (<expr>=?)");
        QVERIFY2(plan.contains(lookUp), qPrintable(plan.join(u'\n')));
    }
}

void TestListPlans::oneAgentListsUseTrimmedAgentIndex()
{
    // The lists of one agent compare its code without blanks around it and
    // still read their page through an index on that form, not through every
    // document of the kind.
    TestHome home;
    addStandardDocs(home.db());
    const QList<QPair<const char*, ListStatement>> statements = {
        {"rksp", RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1"))},
        {"rksp filtered", RkspListQuery::filtered({}, QStringLiteral("AG1"))},
        {"jksp", JkspListQuery::full(QStringLiteral("957"), QStringLiteral("AG1"), QStringLiteral("AG1"))},
        {"jksp agent code", JkspListQuery::filtered(QStringLiteral("Agen Code"), QStringLiteral("AG1"), {}, {}, {})}};
    for (const auto& [name, st] : statements) {
        SqlListModel model;
        model.setColumns({{QStringLiteral("No"), {}}}, [](const QSqlRecord&) { return QStringList(); });
        model.setStatement(home.db().connectionName(), st);
        QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + model.pageSql(), withPage(st.binds));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        const bool byIndex = std::any_of(plan.cbegin(), plan.cend(), [](const QString& line) {
            return line.startsWith(QLatin1String("SEARCH h USING COVERING INDEX idxHeaderPKKKindAgentTrim"))
                || line.startsWith(QLatin1String("SEARCH tblHeaderPKK USING INDEX idxHeaderPKKKindAgentTrim"))
                || line.startsWith(QLatin1String("SEARCH h USING INDEX idxHeaderPKKKindAgentTrim"))
                || line.startsWith(QLatin1String("SEARCH tblHeaderPKK USING COVERING INDEX idxHeaderPKKKindAgentTrim"));
        });
        QVERIFY2(byIndex, qPrintable(QLatin1String(name) + QStringLiteral(": ") + plan.join(u'\n')));
    }
}

void TestListPlans::modelReadsPagesSortsAndFinds()
{
    TestHome home;
    // 250 documents: numbers 000000 to 000249, ship names in reverse order;
    // one ship name holds a percent sign.
    for (int i = 0; i < 250; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString ship = i == 7 ? QStringLiteral("KM 100% JAYA") : QStringLiteral("KM %1").arg(999 - i);
        addDoc(home.db(), {car("20110314", noaju), "781", noaju, "2011-03-14", "AG1", "00", ship, "R1"},
               {{"000001", "2011-03-20"}});
    }
    SqlListModel model;
    model.setColumns(RkspListQuery::columns(), [](const QSqlRecord& r) { return RkspListQuery::cells(r, true); },
                     QStringLiteral("car"));
    const ListStatement st = RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1"));
    model.setStatement(home.db().connectionName(), st);
    QCOMPARE(model.rowCount(), SqlListModel::kPageRows);
    QVERIFY(model.canFetchMore());
    QCOMPARE(model.totalRows(), 250);
    QCOMPARE(model.text(0, 0), QStringLiteral("14-03-2011 | 000000"));
    QCOMPARE(model.key(99), car("20110314", "000099"));
    model.fetchMore();
    QCOMPARE(model.rowCount(), 2 * SqlListModel::kPageRows);
    QCOMPARE(model.text(199, 0), QStringLiteral("14-03-2011 | 000199"));
    QVERIFY(model.fetchTo(249));
    QCOMPARE(model.rowCount(), 250);
    QVERIFY(!model.canFetchMore());
    QVERIFY(!model.fetchTo(250));

    // A heading click: the first page again, in the column's order.
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(model.rowCount(), SqlListModel::kPageRows);
    QCOMPARE(model.text(0, 1), QStringLiteral("KM 999"));
    QCOMPARE(model.text(0, 0), QStringLiteral("14-03-2011 | 000000"));
    // The find counts places in that order, and reads no page itself.
    const ListStatement percent = RkspListQuery::findCondition(QStringLiteral("100%"), true);
    const int at = model.findRow(percent.sql, percent.binds, 0);
    QVERIFY(at >= 0);
    QVERIFY(model.fetchTo(at));
    QCOMPARE(model.text(at, 1), QStringLiteral("KM 100% JAYA"));
    // "%" and "_" are found as they stand, not as wildcards.
    const ListStatement underscore = RkspListQuery::findCondition(QStringLiteral("M_9"), true);
    QCOMPARE(model.findRow(underscore.sql, underscore.binds, 0), -1);
    const ListStatement word = RkspListQuery::findCondition(QStringLiteral("edit"), true);
    QCOMPARE(model.findRow(word.sql, word.binds, 5), 5);
    const ListStatement date = RkspListQuery::findCondition(QStringLiteral("20-03-2011"), true);
    QCOMPARE(model.findRow(date.sql, date.binds, 249), 249);
    QCOMPARE(model.findRow(date.sql, date.binds, 250), -1);
    // In the descending order the ship names run KM 999 (row 0) down, KM 992
    // being the one with the percent sign: KM 899 to KM 800 are rows 99 to 198.
    const ListStatement ship = RkspListQuery::findCondition(QStringLiteral("KM 8"), true);
    QCOMPARE(model.findRow(ship.sql, ship.binds, 0), 99);
    QCOMPARE(model.findRow(ship.sql, ship.binds, 101), 101);
    QCOMPARE(model.findRow(ship.sql, ship.binds, 199), -1);

    // A found row far below the rows read: it and its neighbours are read,
    // the rows between stand unread until asked for.
    model.sort(0, Qt::AscendingOrder);
    QCOMPARE(model.rowCount(), SqlListModel::kPageRows);
    model.setCheckable(true);
    model.setChecked(3, true);
    const ListStatement far = RkspListQuery::findCondition(QStringLiteral("000230"), true);
    QCOMPARE(model.findRow(far.sql, far.binds, 0), 230);
    QVERIFY(model.fetchTo(230));
    QCOMPARE(model.rowCount(), 250);
    QCOMPARE(model.text(230, 0), QStringLiteral("14-03-2011 | 000230"));
    QCOMPARE(model.key(179), car("20110314", "000179"));
    QCOMPARE(model.text(150, 0), QStringLiteral("14-03-2011 | 000150"));
    QCOMPARE(model.data(model.index(101, 1)).toString(), QStringLiteral("KM 898"));
    QCOMPARE(model.checkedKeys(), QStringList{car("20110314", "000003")});
    QVERIFY(!model.fetchTo(250));
    model.refresh();
    QCOMPARE(model.rowCount(), SqlListModel::kPageRows);
    QVERIFY(model.fetchTo(249));
    QCOMPARE(model.text(249, 0), QStringLiteral("14-03-2011 | 000249"));
    QCOMPARE(model.text(120, 0), QStringLiteral("14-03-2011 | 000120"));

    // A statement that fails: the model is empty and says why.
    QVERIFY_THROWS_EXCEPTION(KavError, model.setStatement(home.db().connectionName(),
                                                          QStringLiteral("SELECT nothing FROM nowhere"), {}, {}, {}));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.lastError().isEmpty());
}

void TestListPlans::countBeforeARowIsItsPlaceInEveryOrder()
{
    // Documents of both kinds and two agents whose ship, office, date and
    // number repeat or are Null, some with two arrival rows and one without.
    TestHome home;
    const char* ships[] = {"KM SINAR", "KM BINTANG", nullptr, "km sinar"};
    const char* offices[] = {"040300", "040100", nullptr};
    for (int i = 0; i < 60; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i % 25, 6, 10, QLatin1Char('0'));
        const QVariant tgaju = i % 7 == 3 ? QVariant() : QVariant(QDate(2011, 3, 1 + i % 5).toString(Qt::ISODate));
        const QVariant ship = ships[i % 4] ? QVariant(QString::fromLatin1(ships[i % 4])) : QVariant();
        const QVariant office = offices[i % 3] ? QVariant(QString::fromLatin1(offices[i % 3])) : QVariant();
        QList<Arrival> arrivals{Arrival(QStringLiteral("000001"), QStringLiteral("2011-03-20"))};
        if (i % 5 == 0)
            arrivals << Arrival(QStringLiteral("000002"), QVariant(), QStringLiteral("2011-03-22"));
        if (i == 11)
            arrivals.clear();
        addDoc(home.db(), {car("20110301", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))), i % 9 == 4 ? "957" : "781",
                           noaju, tgaju, i % 2 ? "AG1" : "AG2", QStringLiteral("0%1").arg(i % 6), ship, "R1", office},
               arrivals);
    }
    // The headings sorting by a column of the document itself count the
    // rows before a row over an index of that order alone: no document or
    // other index row is read for it.
    const QStringList headerSorts = {QStringLiteral("tgaju, noaju"), QStringLiteral("nmkapal"), QStringLiteral("kdkpbc"),
                                     QStringLiteral("kdagen"), QStringLiteral("status")};
    for (const QString& agent : {QStringLiteral("QAV"), QStringLiteral("AG1")}) {
        const ListStatement st = RkspListQuery::full(QStringLiteral("781"), agent);
        SqlListModel read, model;
        for (SqlListModel* m : {&read, &model}) {
            m->setColumns(RkspListQuery::columns(), [](const QSqlRecord& r) { return RkspListQuery::cells(r, true); },
                          QStringLiteral("car"));
            m->setStatement(home.db().connectionName(), st);
        }
        const QList<SqlListModel::Column> columns = RkspListQuery::columns();
        for (int c = 0; c < columns.size(); ++c) {
            for (Qt::SortOrder o : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                QStringList sortColumns;
                for (const SortTerm& t : columns[c].sort)
                    sortColumns << t.column;
                const QString sortText = sortColumns.join(QStringLiteral(", "));
                const QByteArray what = (agent + u' ' + sortText + (o ? QStringLiteral(" desc") : QString())).toLatin1();
                read.sort(c, o);
                model.sort(c, o);
                while (read.canFetchMore())
                    read.fetchMore();
                // Every row's place, found by its key and its arrival row
                // (the second row of a pair has no arrival date).
                QSqlQuery q = Database::exec(home.db(),
                                             QStringLiteral("SELECT * FROM (") + st.ordered() + QStringLiteral(") AS l"),
                                             st.binds);
                QStringList keys;
                while (q.next())
                    keys << q.value(QStringLiteral("car")).toString();
                QCOMPARE(read.rowCount(), keys.size());
                for (int row = 0; row < read.rowCount(); ++row) {
                    const QString key = read.key(row);
                    const bool second = read.text(row, 2).isEmpty();
                    const int at = model.findRow(QStringLiteral("car = ? AND tgtiba IS %1").arg(second ? "NULL" : "NOT NULL"),
                                                 {key}, 0);
                    QVERIFY2(at == row, qPrintable(QStringLiteral("%1: row %2 counted as %3").arg(QLatin1String(what)).arg(row).arg(at)));
                }
                if (!headerSorts.contains(sortText))
                    continue;
                // The plan of the count before the last row.
                QSqlQuery last = Database::exec(home.db(),
                                                QStringLiteral("SELECT nmkapal, tgaju, noaju, car, nodatang, kdkpbc, kdagen, "
                                                               "status FROM (") + st.sql + QStringLiteral(") AS l WHERE car = ?"),
                                                st.binds + QVariantList{read.key(read.rowCount() - 1)});
                QVERIFY(last.next());
                QVariantList values;
                for (const QString& term : sortColumns + QStringList{"tgaju", "noaju", "car", "nodatang"})
                    values << last.value(term);
                QVariantList binds;
                const QString count = model.countSql(values, 0, binds);
                QSqlQuery plan = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + count, binds);
                // The rows before it are counted per document (the count of
                // its arrival rows kept beside it), not by looking up each
                // document's arrival rows: only the parts among the arrival
                // rows of its own document (found by its key) read them.
                int arrivalReads = 0, ownDocument = 0;
                while (plan.next()) {
                    const QString line = plan.value(3).toString();
                    if (line.startsWith(QLatin1String("SEARCH d ")) || line.startsWith(QLatin1String("SCAN d")))
                        ++arrivalReads;
                    if (line.startsWith(QLatin1String("SEARCH h ")) && line.contains(QLatin1String("car=?")))
                        ++ownDocument;
                    if (line.startsWith(QLatin1String("SEARCH c ")) || line.startsWith(QLatin1String("SCAN c")))
                        QVERIFY2(line.endsWith(QLatin1String("(car=?)")),
                                 qPrintable(QLatin1String(what) + QStringLiteral(": ") + line));
                    // (A part of the rows of one key looks up its one document.)
                    if (line.startsWith(QLatin1String("SEARCH h ")) || line.startsWith(QLatin1String("SCAN h")))
                        QVERIFY2(line.startsWith(QLatin1String("SEARCH h USING COVERING INDEX"))
                                     || line.endsWith(QLatin1String("INDEX sqlite_autoindex_tblHeaderPKK_1 (car=?)")),
                                 qPrintable(QLatin1String(what) + QStringLiteral(": ") + line));
                }
                QVERIFY2(arrivalReads <= ownDocument, what.constData());
            }
        }
    }
}

void TestListPlans::arrivalRowCountsFollowEveryWrite()
{
    // The count of each document's arrival rows that the database keeps
    // (the browse lists count the lines before a line found by it) is the
    // count of its rows after every kind of write, and an older database
    // gets it filled once.
    TestHome home;
    auto differs = [&] {
        const QString counted = QStringLiteral("SELECT car, count(*) FROM tblDetilPKK GROUP BY car");
        const QString kept = QStringLiteral("SELECT car, jmldetil FROM tblDetilPKKCount");
        return home.scalar(QStringLiteral("SELECT count(*) FROM (%1 EXCEPT %2)").arg(counted, kept)).toInt()
             + home.scalar(QStringLiteral("SELECT count(*) FROM (%1 EXCEPT %2)").arg(kept, counted)).toInt();
    };
    addStandardDocs(home.db());
    QVERIFY(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKKCount")).toInt() > 1);
    QCOMPARE(differs(), 0);
    const char* const writes[] = {
        "INSERT INTO tblDetilPKK (car, nodatang) SELECT min(car), '000009' FROM tblHeaderPKK",
        // A row replaced: the old one goes without a delete trigger.
        "INSERT OR REPLACE INTO tblDetilPKK (car, nodatang, novoy) SELECT min(car), '000009', 'V2' FROM tblHeaderPKK",
        "UPDATE tblDetilPKK SET novoy = 'V3'",
        // A row moved to another document.
        "UPDATE tblDetilPKK SET car = (SELECT max(car) FROM tblHeaderPKK) WHERE nodatang = '000009'",
        "DELETE FROM tblDetilPKK WHERE rowid = (SELECT min(rowid) FROM tblDetilPKK)",
        "DELETE FROM tblDetilPKK",
    };
    for (const char* write : writes) {
        home.exec(QString::fromLatin1(write));
        QVERIFY2(differs() == 0, write);
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKKCount")).toInt(), 0);

    for (const char* drop : {"DROP TRIGGER trgDetilPKKCountInsert", "DROP TRIGGER trgDetilPKKCountDelete",
                             "DROP TRIGGER trgDetilPKKCountUpdate", "DROP TABLE tblDetilPKKCount",
                             "DELETE FROM kav_meta WHERE key = 'script:101_arrival_row_counts.sql'"})
        home.exec(QString::fromLatin1(drop));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) SELECT car, '000001' FROM tblHeaderPKK"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) SELECT min(car), '000002' FROM tblHeaderPKK"));
    QCOMPARE(Database::upgradeSchema(home.db()), QStringList{"101_arrival_row_counts.sql"});
    QVERIFY(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKKCount")).toInt() > 1);
    QCOMPARE(differs(), 0);
    QCOMPARE(Database::upgradeSchema(home.db()), QStringList());
}

void TestListPlans::sortTermsOrderPagesFindsAndCounts_data()
{
    QTest::addColumn<QList<SortTerm>>("order");
    const SortTerm name{QStringLiteral("name")};
    const SortTerm nameDown{QStringLiteral("name"), Qt::DescendingOrder};
    const SortTerm withCase{QStringLiteral("name"), Qt::AscendingOrder, QStringLiteral("BINARY")};
    const SortTerm withCaseDown{QStringLiteral("name"), Qt::DescendingOrder, QStringLiteral("BINARY")};
    const SortTerm size{QStringLiteral("size"), Qt::DescendingOrder};
    QTest::newRow("name, its own collation") << QList<SortTerm>{name};
    QTest::newRow("name descending") << QList<SortTerm>{nameDown};
    QTest::newRow("name with its case") << QList<SortTerm>{withCase};
    QTest::newRow("name with its case, descending") << QList<SortTerm>{withCaseDown};
    QTest::newRow("size descending, then name with its case") << QList<SortTerm>{size, withCase};
}

void TestListPlans::sortTermsOrderPagesFindsAndCounts()
{
    // A list's order given as terms (column, direction, collation): the
    // pages, the find of a row and the count of the rows before it (the
    // row's number) agree with the whole list read in that order, Nulls and
    // names that differ only in case among them.
    QFETCH(QList<SortTerm>, order);
    TestHome home;
    home.exec(QStringLiteral("CREATE TABLE tblSortTerms (k INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, size INTEGER)"));
    const char* const names[] = {"beta", "Alpha", "alpha", nullptr, "Beta", "gamma", "ALPHA", "b", nullptr, "Gamma"};
    for (int i = 0; i < 250; ++i)
        home.exec(QStringLiteral("INSERT INTO tblSortTerms (k, name, size) VALUES (?, ?, ?)"),
                  {i, names[i % 10] ? QVariant(QString::fromLatin1(names[i % 10])) : QVariant(), i % 3 ? QVariant(i % 4) : QVariant()});
    const ListStatement st{QStringLiteral("SELECT k, name, size FROM tblSortTerms"), {}, order, SortTerm::by(QStringLiteral("k"))};
    QSqlQuery all = Database::exec(home.db(), st.ordered());
    QStringList keys;
    while (all.next())
        keys << all.value(0).toString();
    QCOMPARE(keys.size(), 250);
    auto open = [&](SqlListModel& m) {
        m.setColumns({{QStringLiteral("Name"), {}}}, [](const QSqlRecord& r) { return QStringList{r.value(1).toString()}; },
                     QStringLiteral("k"));
        m.setStatement(home.db().connectionName(), st);
    };
    SqlListModel read;
    open(read);
    while (read.canFetchMore())
        read.fetchMore();
    QCOMPARE(read.rowCount(), 250);
    for (int row = 0; row < 250; ++row)
        QCOMPARE(read.key(row), keys[row]);
    for (int row : {0, 1, 7, 99, 100, 173, 248, 249}) {
        QCOMPARE(read.findRow(QStringLiteral("k = ?"), {keys[row]}, 0), row);
        SqlListModel found;
        open(found);
        QCOMPARE(found.findAndFetch(QStringLiteral("k = ?"), {keys[row]}, 0), row);
        QCOMPARE(found.key(row), keys[row]);
        found.numberNow();
        QCOMPARE(found.hitRow(), row);
    }
}

void TestListPlans::cellsAreMadeForTheRowsShownOnly()
{
    // A list scrolled to its end reads thousands of rows and shows a few:
    // the texts of a row's cells are made when they are first asked for,
    // once, not for every row read.
    TestHome home;
    home.exec(QStringLiteral("CREATE TABLE tblManyRows (k INTEGER PRIMARY KEY, name TEXT)"));
    home.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                             "INSERT INTO tblManyRows (k, name) SELECT i, 'row ' || i FROM n"));
    SqlListModel model;
    int made = 0;
    model.setColumns({{QStringLiteral("Name"), {}}},
                     [&made](const QSqlRecord& r) {
                         ++made;
                         return QStringList{r.value(QStringLiteral("name")).toString()};
                     },
                     QStringLiteral("k"));
    model.setStatement(home.db().connectionName(), QStringLiteral("SELECT k, name FROM tblManyRows"), {},
                       SortTerm::by(QStringLiteral("k")), {});
    while (model.canFetchMore())
        model.fetchMore();
    QCOMPARE(model.rowCount(), 5000);
    QCOMPARE(made, 0);
    QCOMPARE(model.key(4321), QStringLiteral("4321"));
    QCOMPARE(made, 0);
    for (int row = 4990; row < 5000; ++row)
        QCOMPARE(model.index(row, 0).data().toString(), QStringLiteral("row %1").arg(row));
    QCOMPARE(model.text(4999, 0), QStringLiteral("row 4999"));
    QCOMPARE(made, 10);
}

void TestListPlans::keyedRecordsetReadsRowsWhenReached()
{
    TestHome home;
    addStandardDocs(home.db());
    Recordset rs = Recordset::keyed(home.db(), QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju"),
                                    {QStringLiteral("781")},
                                    QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"));
    rs.setTable(QStringLiteral("tblHeaderPKK"), {QStringLiteral("car")});
    QVERIFY(rs.isKeyed());
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(rs.fieldIndex(QStringLiteral("NMKAPAL")), rs.fieldNames().indexOf(QStringLiteral("nmkapal")));
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000101"));
    rs.Navigate(3);
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000103"));
    rs.Navigate(2);
    QCOMPARE(rs.AbsolutePosition(), 2);
    // A key column is found among the keys; another column row by row.
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110315", "000102").toLower() + QStringLiteral("  ")));
    QCOMPARE(rs.AbsolutePosition(), 1);
    QVERIFY(rs.FindValue(QStringLiteral("nmkapal"), QStringLiteral("km sinar jaya")));
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000103"));
    QVERIFY(!rs.FindValue(QStringLiteral("nmkapal"), QStringLiteral("KM NONE")));
    QVERIFY(rs.EOF_());

    // A change is written by key.
    rs.MoveFirst();
    rs.setValue(QStringLiteral("status"), QStringLiteral("01"));
    rs.Update();
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car("20110314", "000101")})
                 .toString(),
             QStringLiteral("01"));

    // Filter, delete, add and requery keep keys and rows together.
    rs.Filter([](const Recordset& r) { return r.text(QStringLiteral("kdagen")) == QLatin1String("AG1"); });
    QCOMPARE(rs.RecordCount(), 2);
    rs.Filter({});
    QCOMPARE(rs.RecordCount(), 3);
    rs.MoveFirst();
    rs.Delete();
    QCOMPARE(rs.RecordCount(), 2);
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000102"));
    rs.AddNew({{QStringLiteral("car"), QStringLiteral("NEWCAR")}, {QStringLiteral("kddok"), QStringLiteral("781")},
               {QStringLiteral("noaju"), QStringLiteral("000200")}});
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(rs.text(QStringLiteral("car")), QStringLiteral("NEWCAR"));
    // A row deleted elsewhere is gone after the requery, which keeps the
    // cursor on its row.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {car("20110314", "000103")});
    rs.MoveLast();
    rs.Requery();
    QCOMPARE(rs.RecordCount(), 2);
    QCOMPARE(rs.AbsolutePosition(), 1);
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000200"));
}

void TestListPlans::keyedFromEndReadsEveryKeyWhenNeeded()
{
    TestHome home;
    // 100 documents with two arrival rows each (more keys than are read
    // first), numbers 000000 to 000099; the agenda date ties every one.
    for (int i = 0; i < 100; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        addDoc(home.db(), {car("20110314", noaju), "781", noaju, "2011-03-14", "AG1", "00", "KM A", "R1"},
               {{"000001", "2011-03-20"}, {"000002", "2011-03-21"}});
    }
    const QString keys = QStringLiteral(
        "SELECT h.car AS car, b.nodatang AS nodatang FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS b "
        "ON h.car = b.car WHERE h.kddok = ? ORDER BY ");
    const QString rowSql = QStringLiteral(
        "SELECT h.*, b.nodatang AS nodatang FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS b ON h.car = b.car "
        "WHERE h.car = ? AND b.nodatang = ?");
    auto open = [&] {
        return Recordset::keyedFromEnd(home.db(), keys + QStringLiteral("h.tgaju, h.noaju, h.car, b.nodatang"),
                                       {QStringLiteral("781")},
                                       keys + QStringLiteral("h.tgaju DESC, h.noaju DESC, h.car DESC, b.nodatang DESC LIMIT ?"),
                                       rowSql);
    };
    auto at = [](const Recordset& rs) {
        return rs.text(QStringLiteral("noaju")) + u'/' + rs.text(QStringLiteral("nodatang"));
    };

    // Opened on the last row; moving back past the keys read first reads
    // them all and keeps the cursor's place.
    Recordset rs = open();
    rs.MoveLast();
    QCOMPARE(at(rs), QStringLiteral("000099/000002"));
    for (int i = 0; i < 70; ++i)
        rs.MovePrevious();
    QCOMPARE(at(rs), QStringLiteral("000064/000002"));
    QCOMPARE(rs.AbsolutePosition(), 129);
    QCOMPARE(rs.RecordCount(), 200);
    rs.Navigate(0);
    QCOMPARE(at(rs), QStringLiteral("000000/000001"));

    // The position and the count read every key first.
    rs = open();
    rs.MoveLast();
    rs.MovePrevious();
    QCOMPARE(rs.AbsolutePosition(), 198);
    rs = open();
    rs.MoveLast();
    rs.MoveNext();
    QVERIFY(rs.EOF_());
    QCOMPARE(rs.RecordCount(), 200);
    QVERIFY(rs.EOF_());
    QCOMPARE(rs.AbsolutePosition(), 200);

    // A search and a first row reach the rows before the last keys; a row
    // added meanwhile is among them.
    rs = open();
    rs.MoveLast();
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110314", "000098")));
    QCOMPARE(at(rs), QStringLiteral("000098/000001"));
    QCOMPARE(rs.AbsolutePosition(), 196);
    rs = open();
    rs.MoveLast();
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110314", "000003")));
    QCOMPARE(at(rs), QStringLiteral("000003/000001"));
    rs = open();
    rs.MoveLast();
    addDoc(home.db(), {car("20110313", "000500"), "781", "000500", "2011-03-13", "AG1", "00", "KM B", "R1"},
           {{"000001", "2011-03-20"}});
    rs.MovePrevious();
    QCOMPARE(at(rs), QStringLiteral("000099/000001"));
    QCOMPARE(rs.AbsolutePosition(), 199);
    rs.MoveFirst();
    QCOMPARE(at(rs), QStringLiteral("000500/000001"));

    // The first row from the last keys reads the first keys; moving on past
    // them, the places are those of every row.
    rs = open();
    rs.MoveLast();
    rs.MoveFirst();
    QCOMPARE(at(rs), QStringLiteral("000500/000001"));
    QCOMPARE(rs.AbsolutePosition(), 0);
    for (int i = 0; i < 70; ++i)
        rs.Navigate(2);
    QCOMPARE(at(rs), QStringLiteral("000034/000002"));
    QCOMPARE(rs.AbsolutePosition(), 70);
    QCOMPARE(rs.RecordCount(), 201);
    rs.MoveFirst();
    rs.MoveLast();
    QCOMPARE(at(rs), QStringLiteral("000099/000002"));
    // A search of a key among the first rows, then far from both ends.
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110314", "000010")));
    QCOMPARE(at(rs), QStringLiteral("000010/000001"));
    QCOMPARE(rs.AbsolutePosition(), 21);
    rs.MoveLast();
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110314", "000050")));
    QCOMPARE(rs.AbsolutePosition(), 101);
    // A change not yet written stays with its row when the cursor goes first.
    rs = open();
    rs.MoveLast();
    rs.setValue(QStringLiteral("nmkapal"), QStringLiteral("KM CHANGED"));
    rs.MoveFirst();
    rs.MoveLast();
    QCOMPARE(rs.text(QStringLiteral("nmkapal")), QStringLiteral("KM CHANGED"));

    // Fewer rows than the keys read first: every key is there at once.
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car <> ?"), {car("20110314", "000007")});
    rs = open();
    rs.MoveLast();
    QCOMPARE(rs.RecordCount(), 2);
    rs.MovePrevious();
    QCOMPARE(at(rs), QStringLiteral("000007/000001"));
    rs.MovePrevious();
    QVERIFY(rs.BOF());
}


void TestListPlans::dateFindOverStoredColumnMatchesShownText()
{
    // The find of a date over the stored column finds exactly the rows
    // whose shown dd-MM-yyyy (or other text as it stands) holds the text.
    TestHome home;
    Database::exec(home.db(), QStringLiteral("CREATE TEMP TABLE shown (c TEXT COLLATE NOCASE)"));
    for (const QVariant& v : {QVariant(QStringLiteral("2011-03-14")), QVariant(QStringLiteral("2011-12-01")),
                              QVariant(QStringLiteral("2009-03-20 10:15")), QVariant(QStringLiteral("14-03-2011")),
                              QVariant(QStringLiteral("1_0%")), QVariant(QStringLiteral("")), QVariant(),
                              QVariant(QStringLiteral("20110314")), QVariant(QStringLiteral("20111399"))})
        Database::exec(home.db(), QStringLiteral("INSERT INTO shown (c) VALUES (?)"), {v});
    auto rows = [&](const QString& condition, const QVariantList& binds) {
        QSqlQuery q = Database::exec(home.db(), QStringLiteral("SELECT rowid FROM shown WHERE ") + condition
                                                    + QStringLiteral(" ORDER BY rowid"), binds);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    };
    for (const QString& needle : {QStringLiteral("14"), QStringLiteral("4-03-20"), QStringLiteral("03-2011"),
                                  QStringLiteral("-03-"), QStringLiteral("12-2011"), QStringLiteral("20"),
                                  QStringLiteral("1-1"), QStringLiteral("14-03-2011"), QStringLiteral("0-03-2009"),
                                  QStringLiteral("_"), QStringLiteral("%"), QStringLiteral("10:15"),
                                  QStringLiteral("2011-03"), QStringLiteral("14-03-20110"), QStringLiteral("110314"),
                                  QStringLiteral("1399")}) {
        QVariantList binds;
        const QString fast = SqlListModel::dayMonthYearContainsSql(QStringLiteral("c"), needle, binds);
        const QList<int> shown = rows(SqlListModel::dayMonthYearSql(QStringLiteral("c")) + QStringLiteral(" LIKE ? ESCAPE '!'"),
                                      {SqlListModel::containsPattern(needle)});
        QVERIFY2(rows(fast, binds) == shown, qPrintable(needle));
        // The yyyymmdd an older installation stored shows as its day;
        // eight digits that name no month or day as they stand.
        if (needle == QLatin1String("4-03-20"))
            QCOMPARE(shown, (QList<int>{1, 4, 8}));
        if (needle == QLatin1String("110314"))
            QCOMPARE(shown, QList<int>{});
        if (needle == QLatin1String("1399"))
            QCOMPARE(shown, QList<int>{9});
    }
}

// A row written by its window is read again where it stands, as long as its
// key still gives it and the columns of the order hold what they held.
void TestListPlans::rereadCurrentKeepsItsPlaceOnlyWhileTheOrderHolds()
{
    TestHome home;
    for (int i = 0; i < 100; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        addDoc(home.db(), {car("20110314", noaju), "781", noaju, "2011-03-14", "AG1", "00", "KM A", "R1"},
               {{noaju, "2011-03-20"}});
    }
    const QString keys = QStringLiteral(
        "SELECT h.car AS car, b.nodatang AS nodatang FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS b "
        "ON h.car = b.car WHERE h.kddok = '781' ORDER BY ");
    Recordset rs = Recordset::keyedFromEnd(
        home.db(), keys + QStringLiteral("h.tgaju, h.noaju, h.car, b.nodatang"), {},
        keys + QStringLiteral("h.tgaju DESC, h.noaju DESC, h.car DESC, b.nodatang DESC LIMIT ?"),
        QStringLiteral("SELECT h.*, b.nodatang AS nodatang FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS b "
                       "ON h.car = b.car WHERE h.kddok = '781' AND h.car = ? AND b.nodatang = ?"));
    const QStringList order{QStringLiteral("tgaju"), QStringLiteral("noaju")};
    QVERIFY(rs.FindValue(QStringLiteral("car"), car("20110314", "000050")));
    const int place = rs.AbsolutePosition();
    QCOMPARE(rs.text(QStringLiteral("nmkapal")), QStringLiteral("KM A"));

    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM B' WHERE car = ?"), {car("20110314", "000050")});
    QCOMPARE(rs.text(QStringLiteral("nmkapal")), QStringLiteral("KM A"));  // as read before
    QVERIFY(rs.RereadCurrent(order));
    QCOMPARE(rs.text(QStringLiteral("nmkapal")), QStringLiteral("KM B"));
    QCOMPARE(rs.AbsolutePosition(), place);
    rs.MoveNext();
    QCOMPARE(rs.text(QStringLiteral("noaju")), QStringLiteral("000051"));
    rs.MovePrevious();

    // The date moved it in the order, or the row is gone, or no row is
    // current: the set must be read again.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgaju = '2011-03-15' WHERE car = ?"), {car("20110314", "000050")});
    QVERIFY(!rs.RereadCurrent(order));
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {car("20110314", "000049")});
    rs.MovePrevious();
    QVERIFY(!rs.RereadCurrent(order));
    rs.MoveLast();
    rs.MoveNext();
    QVERIFY(!rs.RereadCurrent(order));
}

QTEST_GUILESS_MAIN(TestListPlans)
#include "test_list_plans.moc"
