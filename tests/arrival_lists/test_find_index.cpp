// The find of the RKSP and JKSP browse lists through the index of their
// texts: it finds exactly the row the list's condition alone finds (every
// list, order and starting row, over texts of every kind), the index follows
// every write to the headers and arrival rows (and a status-only update does
// not touch it), an upgraded database gets it filled, and the find reads
// through it rather than row by row.
#include "listsfixture.h"
#include "testhome.h"

#include "arrival/lists/arrivalfindindex.h"
#include "arrival/lists/jksplistquery.h"
#include "arrival/lists/rksplistquery.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace ListsFixture;

namespace {

// The lists the find runs over, as their windows fill them.
struct List
{
    const char* name;
    ListStatement statement;
    QList<SqlListModel::Column> columns;
    bool rksp;
    bool filtered;  // RKSP: without voyage; JKSP: with the arrival date
};

QList<List> lists()
{
    RkspListFilter ship;
    ship.ship = QStringLiteral("KM");
    return {
        {"rksp every agent", RkspListQuery::full(QStringLiteral("781"), QStringLiteral("QAV")), RkspListQuery::columns(),
         true, false},
        {"rksp one agent", RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1")), RkspListQuery::columns(),
         true, false},
        {"rksp filtered", RkspListQuery::filtered(ship, QStringLiteral("QAV")), RkspListQuery::columns(), true, true},
        {"jksp every agent", JkspListQuery::full(QStringLiteral("957"), QStringLiteral("QAV"), QStringLiteral("AG1")),
         JkspListQuery::columns(false), false, false},
        {"jksp own agent", JkspListQuery::full(QStringLiteral("957"), QStringLiteral("AG1"), QStringLiteral("AG1")),
         JkspListQuery::columns(false), false, false},
        {"jksp filtered", JkspListQuery::filtered(QStringLiteral("Agen Code"), QStringLiteral("AG1"), {}, {}, {}),
         JkspListQuery::columns(true), false, true},
        {"jksp filtered by arrival",
         JkspListQuery::filtered(QStringLiteral("Arival Date"), {}, QDate(2010, 1, 1), QDate(2012, 12, 31), {}),
         JkspListQuery::columns(true), false, true},
    };
}

ListStatement condition(const List& l, const QString& text)
{
    return l.rksp ? RkspListQuery::findCondition(text, !l.filtered) : JkspListQuery::findCondition(text, l.filtered);
}

QList<SqlListModel::FindPart> parts(const List& l, const QString& text)
{
    return l.rksp ? RkspListQuery::findParts(Database::main(), text) : JkspListQuery::findParts(Database::main(), text);
}

// Documents whose texts differ in every way the find looks at: ISO and other
// dates, Null and empty columns, wildcards and the escape character in
// names, letters outside ASCII in both cases, a quote, characters outside
// the basic plane, every status, several arrival rows or none, and a JKSP
// header without a car.
void addVariedDocs(QSqlDatabase db)
{
    const QVariantList ships = {QStringLiteral("KM SINAR"),        QStringLiteral("km sinar jaya"),
                                QStringLiteral("KM 100% JAYA"),    QStringLiteral("MV M_9 STAR"),
                                QStringLiteral("KM A!B LAUT"),     QStringLiteral("KM ÉTOILE"),
                                QStringLiteral("km étoile"),       QStringLiteral("KM \"DUA\" PUTRI"),
                                QStringLiteral("KM 😀😀 JAYA"),    QVariant(),
                                QStringLiteral("KM   TIGA"),       QStringLiteral("")};
    const QVariantList dates = {QStringLiteral("2011-03-14"), QStringLiteral("2012-11-30"), QStringLiteral("14/03/2011"),
                                QVariant(), QStringLiteral("2010-01-05 08:30"), QStringLiteral("2011-12-03"),
                                QStringLiteral("20110314")};
    const QStringList statuses = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                  QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("99"),
                                  QString()};
    for (int i = 0; i < 48; ++i) {
        const bool rksp = i % 4 != 3;
        const QString noaju = QStringLiteral("%1").arg(rksp ? 100 + i * 7 : 700000 + i, 6, 10, QLatin1Char('0'));
        const QVariant tgaju = dates[i % dates.size()];
        Doc d(car(QStringLiteral("2011%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                  noaju),
              rksp ? QStringLiteral("781") : QStringLiteral("957"), noaju, tgaju,
              i % 3 == 0 ? QStringLiteral("AG2") : QStringLiteral("AG1"), statuses[i % statuses.size()],
              ships[i % ships.size()], QStringLiteral("R%1").arg(i), i % 5 == 0 ? QStringLiteral("040100") : QStringLiteral("040300"));
        QList<Arrival> arrivals;
        for (int a = 0; a < i % 3 + (rksp ? 1 : 0); ++a)
            arrivals << Arrival(QStringLiteral("00000%1").arg(a + 1), dates[(i + a + 1) % dates.size()],
                                dates[(i + a + 2) % dates.size()],
                                a == 1 ? QVariant() : QVariant(QStringLiteral("V%1-%2").arg(i).arg(a)));
        addDoc(db, d, arrivals);
    }
    exec(db, QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, tgaju, kdagen, status, nmkapal) "
                            "VALUES (NULL, '957', '799999', '2011-05-05', 'AG1', '01', 'KM TANPA CAR')"));
}

// Whether the index holds each header's texts as they stand, and nothing else.
bool indexMatchesTables(TestHome& home)
{
    return home.scalar(QStringLiteral(
                           "SELECT (SELECT count(*) FROM (SELECT car, texts FROM HeaderPKKFindText WHERE car IS NOT NULL "
                           "EXCEPT SELECT k.car, f.texts FROM ftsHeaderPKKFind AS f JOIN tblHeaderPKKFindKey AS k ON k.id = f.rowid)) "
                           "+ (SELECT count(*) FROM (SELECT k.car, f.texts FROM ftsHeaderPKKFind AS f "
                           "JOIN tblHeaderPKKFindKey AS k ON k.id = f.rowid "
                           "EXCEPT SELECT car, texts FROM HeaderPKKFindText)) "
                           "+ (SELECT count(*) FROM ftsHeaderPKKFind) - (SELECT count(*) FROM tblHeaderPKK WHERE car IS NOT NULL) "
                           "+ (SELECT count(*) FROM tblHeaderPKKFindKey) - (SELECT count(*) FROM tblHeaderPKK WHERE car IS NOT NULL)"))
               .toInt()
        == 0;
}

}  // namespace

class TestFindIndex : public QObject
{
    Q_OBJECT
private slots:
    void findsTheSameRowAsTheListAlone();
    void manyDocumentsAreCheckedInTheListsOrder();
    void indexFollowsWrites();
    void upgradeFillsTheIndex();
    void findReadsThroughTheIndex();
    void shortTextsAndMissingIndexLeaveTheWholeList();
};

void TestFindIndex::findsTheSameRowAsTheListAlone()
{
    // Dates as shown and as typed otherwise, the bar form, names in either
    // case and across blanks, LIKE's wildcards and escape taken as they
    // stand, letters outside ASCII (which LIKE compares with their case),
    // a quote, characters outside the basic plane, status words whole and
    // in part, texts of one and two characters, and texts nothing holds.
    const char* texts[] = {
        "14-03-2011", "03-2011", "14/03/2011", "2011 | 0001", "| 0002", "30-11-2012 | 000", "08:30", "SINAR", "sinar jaya",
        "KM S", "100%", "0% J", "M_9", "M%9", "A!B", "!B L", "ÉTOILE", "étoile", "\"DUA\"", "😀😀", "😀😀 ", "   ",
        "EDIT", "REJ", "BC 1.0", "1.0", "RRORS", "QUEUED", "ED", "S", "-20", "V7-", "040100", "AG2", "7000",
        "TANPA", "NOTHING HERE", "040300123456201105",
    };
    TestHome home;
    addVariedDocs(home.db());
    int foundTexts = 0;
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        bool found = false;
        for (const List& l : lists()) {
            SqlListModel model;
            model.setColumns(l.columns, [](const QSqlRecord&) { return QStringList(); }, QStringLiteral("car"));
            model.setStatement(home.db().connectionName(), l.statement);
            // The list's own order, a date or ship name sort down, a status
            // sort up.
            for (const auto& [column, order] : {std::pair{-1, Qt::AscendingOrder}, std::pair{2, Qt::DescendingOrder},
                                                std::pair{6, Qt::AscendingOrder}}) {
                if (column >= 0)
                    model.sort(column, order);
                const ListStatement c = condition(l, text);
                const QList<SqlListModel::FindPart> p = parts(l, text);
                const int first = model.findRow(c.sql, c.binds, 0);
                for (int from : {0, first + 1, model.totalRows() / 2}) {
                    const int alone = model.findRow(c.sql, c.binds, from);
                    const int narrowed = model.findRow(c.sql, c.binds, from, p);
                    QVERIFY2(alone == narrowed, qPrintable(QStringLiteral("\"%1\" in %2, sort %3, from %4: %5, not %6")
                                                               .arg(text, QLatin1String(l.name)).arg(column).arg(from)
                                                               .arg(narrowed).arg(alone)));
                    found = found || alone >= 0;
                }
            }
        }
        foundTexts += found;
    }
    // Most texts are found somewhere: the table is no table of misses.
    QVERIFY(foundTexts > 30);
}

void TestFindIndex::manyDocumentsAreCheckedInTheListsOrder()
{
    // More documents hold the text than the find looks up one by one: the
    // list is then read in its order and checked against the documents the
    // index gives.
    TestHome home;
    Database::exec(home.db(), QStringLiteral("BEGIN"));
    for (int i = 0; i < SqlListModel::kMaxLookedUpKeys + 100; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        addDoc(home.db(),
               {car(QStringLiteral("20110314"), noaju), "781", noaju, "2011-03-14", i % 2 ? "AG1" : "AG2", "04",
                QStringLiteral("KM LAUT %1").arg(i)},
               {{"000001", "2011-03-20"}});
    }
    Database::exec(home.db(), QStringLiteral("COMMIT"));
    const List l = lists()[1];
    SqlListModel model;
    model.setColumns(l.columns, [](const QSqlRecord&) { return QStringList(); }, QStringLiteral("car"));
    model.setStatement(home.db().connectionName(), l.statement);
    for (const QString& text : {QStringLiteral("LAUT"), QStringLiteral("LAUT 10"), QStringLiteral("AUT 1099")}) {
        const ListStatement c = condition(l, text);
        for (int from : {0, 1, 300, 549}) {
            const int alone = model.findRow(c.sql, c.binds, from);
            QCOMPARE(model.findRow(c.sql, c.binds, from, parts(l, text)), alone);
        }
    }
    const ListStatement c = condition(l, QStringLiteral("LAUT 1099"));
    QCOMPARE(model.findRow(c.sql, c.binds, 0, parts(l, QStringLiteral("LAUT 1099"))), 549);

    // The list jumps to a row found far below by its place in the order:
    // the same rows around it as a list read from its top, in the list's
    // order and in a heading's.
    struct Jump
    {
        int column;
        Qt::SortOrder order;
        QString text;
    };
    for (const Jump& j : {Jump{-1, Qt::AscendingOrder, QStringLiteral("LAUT 1099")},
                          Jump{1, Qt::AscendingOrder, QStringLiteral("LAUT 5")},
                          Jump{1, Qt::AscendingOrder, QStringLiteral("LAUT 999")},
                          Jump{1, Qt::DescendingOrder, QStringLiteral("LAUT 1")}}) {
        const int column = j.column;
        const QString& text = j.text;
        SqlListModel read, jumped;
        for (SqlListModel* m : {&read, &jumped}) {
            m->setColumns(l.columns, [](const QSqlRecord& r) { return RkspListQuery::cells(r, true); },
                          QStringLiteral("car"));
            m->setStatement(home.db().connectionName(), l.statement);
            if (column >= 0)
                m->sort(column, j.order);
        }
        const ListStatement f = condition(l, text);
        const int at = jumped.findRow(f.sql, f.binds, 0, parts(l, text));
        QVERIFY2(at > SqlListModel::kPageRows, qPrintable(text));
        QVERIFY(jumped.fetchTo(at));
        QVERIFY(read.fetchTo(549));
        for (int i = 0; i < 550; ++i)
            read.text(i, 0);
        for (int i = at - SqlListModel::kPageRows; i < qMin(550, at + SqlListModel::kPageRows); ++i) {
            QCOMPARE(jumped.key(i), read.key(i));
            QCOMPARE(jumped.rowTexts(i), read.rowTexts(i));
        }
        QCOMPARE(jumped.canFetchMore(), at + SqlListModel::kPageRows < 550);
    }
}

void TestFindIndex::indexFollowsWrites()
{
    TestHome home;
    addStandardDocs(home.db());
    QVERIFY(indexMatchesTables(home));
    const QString r1 = car("20110314", "000101"), r2 = car("20110315", "000102");
    auto changes = [&] { return home.scalar(QStringLiteral("SELECT total_changes()")).toInt(); };
    auto holds = [&](const QString& text) {
        QStringList cars;
        const SqlListModel::FindPart p = ArrivalFindIndex::cars(home.db(), text);
        QSqlQuery q = Database::exec(home.db(), p.sql, p.binds);
        while (q.next())
            cars << q.value(0).toString();
        cars.sort();
        return cars;
    };

    // A status-only update, and a save that writes the searched columns as
    // they were, write the header alone.
    int before = changes();
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '04' WHERE car = ?"), {r1});
    QCOMPARE(changes() - before, 1);
    before = changes();
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR', noaju = '000101', status = '01' WHERE car = ?"),
              {r1});
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'B1', tgbc = '2011-03-30', tgtiba = '2011-03-20' "
                             "WHERE car = ? AND nodatang = '000001'"),
              {r1});
    QCOMPARE(changes() - before, 2);

    // Each searched column, of the header and of an arrival row.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM CAHAYA' WHERE car = ?"), {r1});
    QCOMPARE(holds(QStringLiteral("CAHAYA")), QStringList{r1});
    QCOMPARE(holds(QStringLiteral("BINTANG")), QStringList{r2});
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgjalan = '2019-07-08', novoy = 'VX9' WHERE car = ?"), {r2});
    QCOMPARE(holds(QStringLiteral("08-07-2019")), QStringList{r2});
    QCOMPARE(holds(QStringLiteral("VX9")), QStringList{r2});
    QCOMPARE(holds(QStringLiteral("V03")), QStringList());
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba, novoy) VALUES (?, '000002', '2020-02-02', 'VN1')"),
              {r2});
    QCOMPARE(holds(QStringLiteral("02-02-2020")), QStringList{r2});
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ? AND nodatang = '000002'"), {r2});
    QCOMPARE(holds(QStringLiteral("VN1")), QStringList());
    QVERIFY(indexMatchesTables(home));

    // A new number moves the header and its arrival rows to another car.
    const QString moved = car("20110401", "000555");
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET car = ?, noaju = '000555', tgaju = '2011-04-01' WHERE car = ?"),
              {moved, r2});
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET car = ? WHERE car = ?"), {moved, r2});
    QCOMPARE(holds(QStringLiteral("01-04-2011 | 000555")), QStringList{moved});
    QCOMPARE(holds(QStringLiteral("VX9")), QStringList{moved});
    QCOMPARE(holds(QStringLiteral("000102")), QStringList());
    QVERIFY(indexMatchesTables(home));

    // A header stored again in place of itself, and the arrival rows before
    // their header.
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, kddok, noaju, tgaju, nmkapal) "
                             "VALUES (?, '781', '000101', '2011-03-14', 'KM BARU')"),
              {r1});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES ('LATER', '000001', 'VLATE')"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, nmkapal) VALUES ('LATER', '957', '000900', 'KM L')"));
    QCOMPARE(holds(QStringLiteral("BARU")), QStringList{r1});
    QCOMPARE(holds(QStringLiteral("CAHAYA")), QStringList());
    QCOMPARE(holds(QStringLiteral("VLATE")), QStringList{QStringLiteral("LATER")});
    QVERIFY(indexMatchesTables(home));

    // Deleted documents leave it, whichever table goes first.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {moved});
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {moved});
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = 'LATER'"));
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = 'LATER'"));
    QCOMPARE(holds(QStringLiteral("VX9")), QStringList());
    QCOMPARE(holds(QStringLiteral("KM L")), QStringList());
    QVERIFY(indexMatchesTables(home));
}

void TestFindIndex::upgradeFillsTheIndex()
{
    // A database from before the index: its documents are in it after the
    // upgrade, which adds it once.
    TestHome home;
    for (const char* drop :
         {"DROP TRIGGER trgHeaderPKKFindInsert", "DROP TRIGGER trgHeaderPKKFindUpdate", "DROP TRIGGER trgHeaderPKKFindDelete",
          "DROP TRIGGER trgDetilPKKFindInsert", "DROP TRIGGER trgDetilPKKFindUpdate", "DROP TRIGGER trgDetilPKKFindDelete",
          "DROP VIEW HeaderPKKFindText", "DROP TABLE ftsHeaderPKKFind", "DROP TABLE tblHeaderPKKFindKey",
          "DELETE FROM kav_meta WHERE key = 'script:099_arrival_find_index.sql'"})
        home.exec(QString::fromLatin1(drop));
    addStandardDocs(home.db());
    QVERIFY(!ArrivalFindIndex::available(home.db()));
    QCOMPARE(Database::upgradeSchema(home.db()), QStringList{"099_arrival_find_index.sql"});
    QVERIFY(ArrivalFindIndex::available(home.db()));
    QVERIFY(indexMatchesTables(home));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM ftsHeaderPKKFind")).toInt(), 5);
    QCOMPARE(Database::upgradeSchema(home.db()), QStringList());
}

void TestFindIndex::findReadsThroughTheIndex()
{
    // The find of a text through the index starts from the index and finds
    // each document it gives by its car; with many documents it reads the
    // list in its order through the list's index. No plan reads a whole
    // table, in the list's order or a heading's.
    TestHome home;
    addStandardDocs(home.db());
    for (const List& l : lists()) {
        SqlListModel model;
        model.setColumns(l.columns, [](const QSqlRecord&) { return QStringList(); }, QStringLiteral("car"));
        model.setStatement(home.db().connectionName(), l.statement);
        for (int column : {-1, 2}) {
            if (column >= 0)
                model.sort(column, Qt::DescendingOrder);
            for (const QString& text : {QStringLiteral("000103"), QStringLiteral("REJECT")}) {
                const ListStatement c = condition(l, text);
                const QList<SqlListModel::FindPart> p = parts(l, text);
                QVERIFY(!p.isEmpty());
                for (bool lookUp : {true, false}) {
                    QVariantList binds;
                    for (const SqlListModel::FindPart& part : p)
                        binds += !part.column.isEmpty() && lookUp ? part.binds + l.statement.binds + c.binds
                                                                  : l.statement.binds + part.binds + c.binds;
                    QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ")
                                                                + model.findSql(c.sql, p, lookUp), binds);
                    QStringList plan;
                    while (q.next())
                        plan << q.value(3).toString();
                    const QString where = QStringLiteral("%1, sort %2, %3, %4:\n")
                                              .arg(QLatin1String(l.name)).arg(column).arg(text).arg(lookUp)
                                        + plan.join(u'\n');
                    for (const QString& line : std::as_const(plan))
                        QVERIFY2(!QRegularExpression(QStringLiteral("^SCAN (h|d|tblHeaderPKK|tblDetilPKK|k)$"))
                                      .match(line)
                                      .hasMatch(),
                                 qPrintable(where));
                    QVERIFY2(plan.filter(QStringLiteral("SCAN ftsHeaderPKKFind VIRTUAL TABLE")).size() == 1,
                             qPrintable(where));
                    static const QRegularExpression byCar(
                        QStringLiteral("^SEARCH (h|tblHeaderPKK) USING INDEX sqlite_autoindex_tblHeaderPKK_1 \\(car=\\?\\)$"));
                    if (lookUp)
                        QVERIFY2(!plan.filter(byCar).isEmpty(), qPrintable(where));
                }
            }
        }
    }
}

void TestFindIndex::shortTextsAndMissingIndexLeaveTheWholeList()
{
    TestHome home;
    QVERIFY(ArrivalFindIndex::available(home.db()));
    QCOMPARE(ArrivalFindIndex::matchQuery(QStringLiteral("ab")), QString());
    QCOMPARE(ArrivalFindIndex::matchQuery(QStringLiteral("😀😀")), QString());
    QCOMPARE(ArrivalFindIndex::matchQuery(QStringLiteral("😀😀a")), QStringLiteral("\"😀😀a\""));
    QCOMPARE(ArrivalFindIndex::matchQuery(QStringLiteral("a\"b c")), QStringLiteral("\"a\"\"b c\""));
    QVERIFY(RkspListQuery::findParts(home.db(), QStringLiteral("SI")).isEmpty());
    QVERIFY(JkspListQuery::findParts(home.db(), QStringLiteral("ED")).isEmpty());
    QCOMPARE(RkspListQuery::findParts(home.db(), QStringLiteral("SINAR")).size(), 1);
    // The text and the status word "REJECT": the index and that status.
    QCOMPARE(RkspListQuery::findParts(home.db(), QStringLiteral("JEC")).size(), 2);
    home.exec(QStringLiteral("DROP TABLE ftsHeaderPKKFind"));
    QVERIFY(!ArrivalFindIndex::available(home.db()));
    QVERIFY(RkspListQuery::findParts(home.db(), QStringLiteral("SINAR")).isEmpty());
}

QTEST_GUILESS_MAIN(TestFindIndex)
#include "test_find_index.moc"
