// How the reference list of the code boxes reads: each of its statements over
// a table that grows (ships, RKSP arrival rows), in its own order and in every
// order a heading click gives, reads through an index, never the whole table.
// The code tables (ports, offices, countries, packages, ...) are small and may
// be read whole.
#include "testhome.h"
#include "guitest.h"

#include "common/windows/frmlistview.h"
#include "common/data/referencelookup.h"
#include "common/data/recordset.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

namespace {
// The growing tables by their names and the aliases the lists give them.
const QStringList kTables = {QStringLiteral("tblkapal"), QStringLiteral("tblheaderpkk"), QStringLiteral("tbldetilpkk"),
                             QStringLiteral("a"), QStringLiteral("h"), QStringLiteral("d")};

QStringList tableScans(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds);
    QStringList out;
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    while (q.next()) {
        const QString detail = q.value(3).toString();
        const QRegularExpressionMatch m = scan.match(detail);
        if (m.hasMatch() && m.captured(2).isEmpty() && kTables.contains(m.captured(1).toLower()))
            out << detail;
    }
    return out;
}
}

class TestReferenceListPlans : public WindowTest
{
    Q_OBJECT
private slots:
    void growingListsUseIndexes_data();
    void growingListsUseIndexes();
    void filterIsBound();
    void bc10ListReadsArrivalsInItsOrder();
};

void TestReferenceListPlans::growingListsUseIndexes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("list");
    QTest::addColumn<QVariantList>("binds");
    QTest::newRow("ships of the agent") << QStringLiteral("txtNmAngk") << int(ReferenceList::ShipsOfAgent)
                                        << QVariantList{QStringLiteral("AG1")};
    QTest::newRow("bc 1.0 numbers") << QStringLiteral("txt_bc10") << int(ReferenceList::Bc10Numbers) << QVariantList{};
}

void TestReferenceListPlans::growingListsUseIndexes()
{
    QFETCH(QString, control);
    QFETCH(int, list);
    QFETCH(QVariantList, binds);
    TestHome home;
    const ReferenceTable target = ReferenceTableOf(ReferenceList(list));
    const ReferenceListQuery query =
        BuildReferenceListQuery(control, target.table, target.keyColumn, target.descColumn, binds);
    QList<SqlListModel::Column> columns;
    for (int i = 0; i < query.columns.size(); ++i)
        columns << SqlListModel::Column{query.columns[i].caption, frmListView::sortTerms(query.columns, i)};
    SqlListModel model;
    model.setColumns(columns, [](const QSqlRecord&) { return QStringList(); });
    model.setStatement(home.db().connectionName(), query.sql, query.binds, {}, {});
    const QVariantList page = query.binds + QVariantList{101, 0};
    QCOMPARE(tableScans(home.db(), model.pageSql(), page), QStringList());
    QCOMPARE(tableScans(home.db(), QStringLiteral("SELECT count(*) FROM (") + query.sql + QStringLiteral(") AS l"),
                        query.binds),
             QStringList());
    for (int c = 0; c < columns.size(); ++c)
        for (Qt::SortOrder o : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(c, o);
            QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
            QCOMPARE(tableScans(home.db(), model.pageSql(), page), QStringList());
        }
    // A column filter narrows the same rows: it reads them through the same
    // index.
    for (int c = 0; c < query.columns.size(); ++c) {
        const QString sql = frmListView::filteredSql(query.sql, frmListView::filterCondition(query.columns[c], false));
        QCOMPARE(tableScans(home.db(), sql, query.binds + QVariantList{QStringLiteral("%A%")}), QStringList());
    }
}

void TestReferenceListPlans::filterIsBound()
{
    // The filter's text is a bound value: a quote or a wildcard is only text.
    const ListViewColumn name{QStringLiteral("Nama"), 1000, QStringLiteral("nm")};
    const ListViewColumn date{QStringLiteral("Tgl"), 1000, QStringLiteral("tg"), true};
    TestHome home;
    home.exec(QStringLiteral("CREATE TEMP TABLE t (nm TEXT, tg TEXT, n INTEGER)"));
    home.exec(QStringLiteral("INSERT INTO t VALUES ('100% JAYA','2001-04-05',5), ('1000 JAYA','2002-01-01',12)"));
    auto count = [&](const ListViewColumn& c, bool numeric, const QVariant& value) {
        QSqlQuery q = Database::exec(home.db(),
                                     QStringLiteral("SELECT count(*) FROM (")
                                         + frmListView::filteredSql(QStringLiteral("select * from t"),
                                                                    frmListView::filterCondition(c, numeric))
                                         + u')',
                                     {value});
        return q.next() ? q.value(0).toInt() : -1;
    };
    QCOMPARE(count(name, false, SqlListModel::containsPattern(QStringLiteral("0%"))), 1);
    QCOMPARE(count(name, false, SqlListModel::containsPattern(QStringLiteral("jaya"))), 2);
    QCOMPARE(count(date, false, SqlListModel::containsPattern(QStringLiteral("05/04/"))), 1);
    QCOMPARE(count({QStringLiteral("N"), 1000, QStringLiteral("n")}, true, 12.0), 1);
}

void TestReferenceListPlans::bc10ListReadsArrivalsInItsOrder()
{
    // The BC 1.0 numbers of a busy office: its first page, the probe of its
    // first row and its count read the arrival rows through the index on the
    // number and date, in the list's own order, each with one look-up of its
    // document; none sorts the whole join.
    TestHome home;
    const ReferenceTable target = ReferenceTableOf(ReferenceList::Bc10Numbers);
    const ReferenceListQuery query =
        BuildReferenceListQuery(QStringLiteral("txt_bc10"), target.table, target.keyColumn, target.descColumn, {});
    SqlListModel model;
    model.setColumns({{query.columns[0].caption, {}}, {query.columns[1].caption, {}}},
                     [](const QSqlRecord&) { return QStringList(); });
    model.setStatement(home.db().connectionName(), query.sql, {}, query.order, frmListView::sortTerms(query.columns, 0));
    const QStringList statements = {model.pageSql(), QStringLiteral("SELECT * FROM (") + query.sql + QStringLiteral(") AS l LIMIT 1"),
                                    QStringLiteral("SELECT count(*) FROM (") + query.sql + QStringLiteral(") AS l")};
    for (const QString& sql : statements) {
        QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql,
                                     sql.endsWith(QStringLiteral("OFFSET ?")) ? QVariantList{101, 0} : QVariantList{});
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY2(plan.contains(QStringLiteral("SEARCH D USING INDEX idxDetilPKKNobcTgbc (nobc>?)")), qPrintable(plan.join(u'\n')));
        QVERIFY2(!plan.contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")), qPrintable(plan.join(u'\n')));
        QVERIFY2(plan.indexOf(QRegularExpression(QStringLiteral("SEARCH D .*"))) < plan.indexOf(QRegularExpression(QStringLiteral("SEARCH H .*"))),
                 qPrintable(plan.join(u'\n')));
    }

    // The same rows in the same order as the list always held: RKSPs only,
    // numbers neither Null, empty nor of a JKSP, by number and the latest
    // date first.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('R1', '781'), ('R2', '781'), ('J1', '957')"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                             "('R1', '1', '000200', '2011-03-01'), ('R1', '2', '000100', '2011-03-01'), "
                             "('R2', '3', '000200', '2011-03-05'), ('R2', '4', '', '2011-03-05'), "
                             "('R2', '5', NULL, NULL), ('J1', '6', '000050', '2011-03-01'), ('R2', '7', ' ', NULL)"));
    Recordset rs(home.db(), model.pageSql(), {101, 0});
    QStringList rows;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        rows << rs.text(QStringLiteral("nobc")) + u'|' + rs.text(QStringLiteral("tgbc"));
    QCOMPARE(rows, (QStringList{" |", "000100|2011-03-01", "000200|2011-03-05", "000200|2011-03-01"}));
    QCOMPARE(model.totalRows(), 4);
}

QTEST_MAIN(TestReferenceListPlans)
#include "test_reference_list_plans.moc"
