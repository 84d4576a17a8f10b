// How the manifest lists read: each statement the paged model runs for them
// (its first page, and every order a heading click gives) reads the growing
// manifest tables through an index, never whole. The one exception is the
// browse list's status column, a word worked out per manifest, which a click
// can only sort by reading every header of the direction.
#include "testhome.h"

#include "common/data/sqllistmodel.h"
#include "manifest/lists/consolidation.h"
#include "manifest/lists/manifestbrowselist.h"
#include "manifest/lists/manifestposlist.h"
#include "platform/database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

// The test data table carries these types through QVariant, between addColumn and QFETCH. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SqlListModel::Column)
Q_DECLARE_METATYPE(ListStatement)

namespace {
const QString kCar = QStringLiteral("04030012345620130314000123");
// Written in small letters because scans() lowers the name before it looks it up. The single
// letters are aliases: SQLite's plan names a table by its alias where the statement gives one.
const QStringList kTables = {QStringLiteral("tblinmanheader"), QStringLiteral("tbloutmanheader"),
                             QStringLiteral("tblinmandetil"),  QStringLiteral("tbloutmandetil"),
                             QStringLiteral("tblstatuskom"),   QStringLiteral("tblinmancontainer"),
                             QStringLiteral("a"),              QStringLiteral("d"),
                             QStringLiteral("s")};

// Gives back the plan lines that read one of the listed tables from end to end; an empty list is a
// pass. "SCAN tblInManDetil" is reported, while "SCAN tblInManDetil USING INDEX ..." and lines
// that begin with SEARCH are not.
QStringList scans(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds);
    QStringList out;
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    while (q.next()) {
        // SQLite's plan rows hold id, parent, an unused column and then the text, hence column 3.
        const QString detail = q.value(3).toString();
        const QRegularExpressionMatch m = scan.match(detail);
        // Tables outside the list may be scanned without failing the test.
        if (m.hasMatch() && m.captured(2).isEmpty() && kTables.contains(m.captured(1).toLower()))
            out << detail;
    }
    return out;
}
}

class TestManifestListPlans : public QObject
{
    Q_OBJECT
private slots:
    void listsReadThroughIndexes_data();
    void listsReadThroughIndexes();
    void consolidationFilesReadOneManifest();
};

void TestManifestListPlans::listsReadThroughIndexes_data()
{
    QTest::addColumn<ListStatement>("statement");
    QTest::addColumn<QList<SqlListModel::Column>>("columns");
    QTest::addColumn<QString>("unindexedSort");  // the caption of a column a click sorts by reading all

    // Both directions run the same six statements, since they read different tables and one could
    // lack an index the other has.
    for (const bool inward : {true, false}) {
        const QByteArray dir = inward ? "inward" : "outward";
        QTest::newRow(("browse " + dir).constData())
            << ManifestBrowseList::full(inward) << ManifestBrowseList::columns() << QStringLiteral("Status");
        QTest::newRow(("pos list " + dir).constData())
            << ManifestPosList::full(inward, kCar) << ManifestPosList::columns() << QString();
        QTest::newRow(("pos list group " + dir).constData())
            << ManifestPosList::group(inward, kCar, QStringLiteral("01I")) << ManifestPosList::columns() << QString();
        // Number, pos range and group are set together, so the plan is taken with these conditions
        // joined in one statement.
        ManifestPosFilter f;
        f.nobl = QStringLiteral("BL");
        f.pos1 = QStringLiteral("1");
        f.pos2 = QStringLiteral("9");
        f.group = QStringLiteral("01I");
        QTest::newRow(("pos list filter " + dir).constData())
            << ManifestPosList::filtered(inward, kCar, ManifestPosList::conditions(f)) << ManifestPosList::columns()
            << QString();
        QTest::newRow(("consolidation " + dir).constData())
            << Consolidation::list(Consolidation::detailTable(inward), kCar) << Consolidation::columns() << QString();
        QTest::newRow(("consolidation partner " + dir).constData())
            << Consolidation::partnerList(Consolidation::detailTable(inward), kCar, QStringLiteral("ABC - x"))
            << Consolidation::columns() << QString();
    }
}

void TestManifestListPlans::listsReadThroughIndexes()
{
    QFETCH(ListStatement, statement);
    QFETCH(QList<SqlListModel::Column>, columns);
    QFETCH(QString, unindexedSort);
    TestHome home;
    SqlListModel model;
    // The function that makes the cell texts can return nothing here, because the test looks at
    // the SQL and not at what is shown.
    model.setColumns(columns, [](const QSqlRecord&) { return QStringList(); });
    model.setStatement(home.db().connectionName(), statement);
    QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
    // The page statement takes two more values after the statement's own binds, so they are
    // appended last. Sorting leaves the binds alone, and the same list serves for each order
    // below.
    const QVariantList page = statement.binds + QVariantList{101, 0};
    QStringList found = scans(model.pageSql(), page);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("own order ") + found.join(u'/')));
    // Columns without a sort expression are passed over, as is the one whose caption the data row
    // names as unindexed.
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sort.isEmpty() || columns[c].caption == unindexedSort)
            continue;
        // Both directions are tried, as an index that serves one mixed order need not serve its
        // reverse.
        for (Qt::SortOrder o : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(c, o);
            QVERIFY2(model.lastError().isEmpty(), qPrintable(model.pageSql() + model.lastError()));
            found = scans(model.pageSql(), page);
            QVERIFY2(found.isEmpty(), qPrintable(columns[c].caption + u' ' + found.join(u'/')));
        }
    }
}

void TestManifestListPlans::consolidationFilesReadOneManifest()
{
    TestHome home;
    // The second statement orders by rowid, which SQLite could satisfy by walking the whole table
    // in rowid order and testing car on the way. The check makes sure it looks the manifest up by
    // car instead.
    for (const char* sql : {"SELECT * FROM tblInManDetil WHERE car = ? ORDER BY car, nopos, old_nopos, rowid",
                            "SELECT * FROM tblInManContainer WHERE car = ? ORDER BY rowid"}) {
        const QStringList found = scans(QLatin1String(sql), {kCar});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'/')));
    }
}

QTEST_GUILESS_MAIN(TestManifestListPlans)
#include "test_manifest_list_plans.moc"
