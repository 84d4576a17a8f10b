// A row found far down a long list: the list jumps to it without counting
// every row above it first. The row found, its number once the rows above
// are counted, and the rows a user scrolls to from it (up and down, before
// and after the count) must be the very rows of the list read from the top,
// in every order a heading click gives, with Null dates, documents of two
// arrival rows, and "Next" from a row found far down.
#include "listsfixture.h"
#include "guitest.h"
#include "testhome.h"

#include "arrival/lists/arrivallistfinder.h"
#include "arrival/lists/rksplistquery.h"
#include "common/data/sqllistmodel.h"
#include "common/dialogs/inputbehaviour.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTreeView>

#include <memory>

using namespace ListsFixture;

namespace {
constexpr int kDocs = 3000;

// 3,000 documents, ten an agenda day, ship "SINAR <n>"; every fourth has
// two arrival rows; six have no agenda date.
void addManyDocs(QSqlDatabase db)
{
    exec(db, QStringLiteral("BEGIN"));
    const QDate day0(2011, 1, 1);
    for (int i = 0; i < kDocs; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString date = day0.addDays(i / 10).toString(QStringLiteral("yyyyMMdd"));
        const QVariant tgaju = i % 500 == 7 ? QVariant() : QVariant(day0.addDays(i / 10).toString(Qt::ISODate));
        QList<Arrival> arrivals{Arrival(QStringLiteral("000001"), QStringLiteral("2011-06-01"))};
        if (i % 4 == 0)
            arrivals << Arrival(QStringLiteral("000002"), QStringLiteral("2011-06-02"));
        addDoc(db, {car(date, noaju), "781", noaju, tgaju, "AG1", "00", QStringLiteral("SINAR %1").arg(i), "R1"},
               arrivals);
    }
    exec(db, QStringLiteral("COMMIT"));
}

constexpr int kTiedDocs = 2600;

// Agent AG9: 2,600 documents whose ships are only 13 names (many documents
// share each), every 40th without a ship; every third has two arrival rows.
void addTiedDocs(QSqlDatabase db)
{
    exec(db, QStringLiteral("BEGIN"));
    const QDate day0(2012, 1, 1);
    for (int i = 0; i < kTiedDocs; ++i) {
        const QString noaju = QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString date = day0.addDays(i / 10).toString(QStringLiteral("yyyyMMdd"));
        const QVariant ship = i % 40 == 3 ? QVariant() : QVariant(QStringLiteral("KAPAL %1").arg(i * 7 % 13));
        QList<Arrival> arrivals{Arrival(QStringLiteral("000001"))};
        if (i % 3 == 0)
            arrivals << Arrival(QStringLiteral("000002"));
        addDoc(db, {car(date, noaju), "781", noaju, day0.addDays(i / 10).toString(Qt::ISODate), "AG9", "00", ship, "R9"},
               arrivals);
    }
    exec(db, QStringLiteral("COMMIT"));
}

struct Lists
{
    SqlListModel read;    // read from the top by offset: the rows as they are
    SqlListModel jumped;  // the list a find jumps in
};

// byDocuments: the rows above a row found far down counted per document, in
// one step after the jump (as the browse list does); otherwise row by row, in
// pieces (as a list without row groups does).
void open(SqlListModel& m, QSqlDatabase db, int column, Qt::SortOrder order, bool byDocuments = false,
          const QString& agent = QStringLiteral("AG1"))
{
    m.setColumns(RkspListQuery::columns(), [](const QSqlRecord& r) { return RkspListQuery::cells(r, true); },
                 QStringLiteral("car"));
    ListStatement st = RkspListQuery::full(QStringLiteral("781"), agent);
    if (!byDocuments)
        st.groups = {};
    m.setStatement(db.connectionName(), st);
    if (column >= 0)
        m.sort(column, order);
}

// Every row of the list, read from the top.
int readAll(SqlListModel& m)
{
    while (m.canFetchMore())
        m.fetchMore();
    return m.rowCount();
}

// The jumped list's rows from `from` to `to` (either way) are the list's.
bool sameRows(SqlListModel& jumped, SqlListModel& read, int from, int to, int shift = 0)
{
    const int step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
        while (i >= jumped.rowCount() && jumped.canFetchMore())
            jumped.fetchMore();
        if (i >= jumped.rowCount() || jumped.key(i) != read.key(i + shift)
            || jumped.rowTexts(i) != read.rowTexts(i + shift)) {
            qWarning("row %d differs (list row %d)", i, i + shift);
            return false;
        }
        if (i == to)
            return true;
    }
}
}  // namespace

class TestListFindJump : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void farRowIsShownNumberedAndScrolled_data();
    void farRowIsShownNumberedAndScrolled();
    void nextGoesOnFromTheRowFound();
    void viewKeepsTheRowFoundWhileRowsComeInAbove();
    void endGoesToTheLastRowOfTheList();
    void countAgreesWithTheRowsReadFromTheTop();

private:
    std::unique_ptr<TestHome> m_home;
};

void TestListFindJump::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    addManyDocs(m_home->db());
    addTiedDocs(m_home->db());
}

void TestListFindJump::farRowIsShownNumberedAndScrolled_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("far");
    QTest::addColumn<bool>("byDocuments");
    for (const bool byDocuments : {false, true}) {
        auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(QLatin1String(name) + (byDocuments ? QStringLiteral(", by documents") : QString())));
        };
        *row("own order, the newest") << -1 << Qt::AscendingOrder << QStringLiteral("SINAR 2987") << true << byDocuments;
        *row("own order, no date: near the top") << -1 << Qt::AscendingOrder << QStringLiteral("SINAR 2007") << false
                                                 << byDocuments;
        *row("date descending, no date: at the end") << 0 << Qt::DescendingOrder << QStringLiteral("SINAR 2507") << true
                                                     << byDocuments;
        *row("date descending, the oldest") << 0 << Qt::DescendingOrder << QStringLiteral("SINAR 0") << true << byDocuments;
        *row("ship ascending") << 1 << Qt::AscendingOrder << QStringLiteral("SINAR 999") << true << byDocuments;
        *row("ship descending") << 1 << Qt::DescendingOrder << QStringLiteral("SINAR 1000") << true << byDocuments;
    }
}

void TestListFindJump::farRowIsShownNumberedAndScrolled()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, text);
    QFETCH(bool, far);
    QFETCH(bool, byDocuments);
    Lists l;
    open(l.read, m_home->db(), column, order);
    open(l.jumped, m_home->db(), column, order, byDocuments);
    const int total = readAll(l.read);
    const ListStatement c = RkspListQuery::findCondition(text, true);
    const int number = l.read.findRow(c.sql, c.binds, 0);
    QVERIFY(number >= 0);
    QCOMPARE(number > SqlListModel::kMaxCountedRows, far);

    QSignalSpy numbered(&l.jumped, &SqlListModel::numbered);
    const int at = l.jumped.findAndFetch(c.sql, c.binds, 0);
    QCOMPARE(l.jumped.hitRow(), at);
    QCOMPARE(l.jumped.key(at), l.read.key(number));
    QCOMPARE(l.jumped.rowTexts(at), l.read.rowTexts(number));
    if (!far) {
        QVERIFY(l.jumped.isNumbered());
        QCOMPARE(at, number);
    } else {
        // Shown before the rows above are counted: the rows around it, and
        // on down from there, are the list's.
        QVERIFY(!l.jumped.isNumbered());
        QCOMPARE(at, SqlListModel::kPageRows / 2);
        const int shift = number - at;
        QVERIFY(sameRows(l.jumped, l.read, at, 0, shift));
        QVERIFY(sameRows(l.jumped, l.read, at, qMin(total - 1, number + 400) - shift, shift));
        // The count comes in pieces as the events run.
        QTRY_COMPARE(numbered.count(), 1);
        QVERIFY(l.jumped.isNumbered());
    }
    QCOMPARE(l.jumped.hitRow(), number);
    QCOMPARE(l.jumped.key(number), l.read.key(number));
    // Scrolling up from it, then down to the end: every row in its place.
    QVERIFY(sameRows(l.jumped, l.read, number, qMax(0, number - 400)));
    QVERIFY(sameRows(l.jumped, l.read, number, total - 1));
    QCOMPARE(l.jumped.rowCount(), total);
    QVERIFY(!l.jumped.canFetchMore());
    QVERIFY(sameRows(l.jumped, l.read, 0, total - 1));
    // A refill forgets the jump.
    l.jumped.refresh();
    QCOMPARE(l.jumped.rowCount(), SqlListModel::kPageRows);
    QCOMPARE(l.jumped.hitRow(), -1);
    QVERIFY(sameRows(l.jumped, l.read, 0, 250));
}

void TestListFindJump::nextGoesOnFromTheRowFound()
{
    // Counted row by row from the row found before, or per document.
    for (const bool byDocuments : {false, true}) {
        Lists l;
        open(l.read, m_home->db(), -1, Qt::AscendingOrder);
        open(l.jumped, m_home->db(), -1, Qt::AscendingOrder, byDocuments);
        const int total = readAll(l.read);
        // "SINAR 29" is held by documents 29, 290 to 299 and 2900 to 2999: the
        // step from 299 to 2900 is a jump far down, the steps after it are near.
        const ListStatement c = RkspListQuery::findCondition(QStringLiteral("SINAR 29"), true);
        int expected = -1;
        bool jumped = false;
        for (int step = 0; step < 16; ++step) {
            expected = l.read.findRow(c.sql, c.binds, expected + 1);
            QVERIFY(expected >= 0);
            const int from = step == 0 ? 0 : l.jumped.hitRow() + 1;
            const int at = l.jumped.findAndFetch(c.sql, c.binds, from);
            QVERIFY(at >= 0);
            if (!l.jumped.isNumbered()) {
                jumped = true;
                QCOMPARE(l.jumped.key(at), l.read.key(expected));
                l.jumped.numberNow();
            }
            QCOMPARE(l.jumped.hitRow(), expected);
            QCOMPARE(l.jumped.key(expected), l.read.key(expected));
            QCOMPARE(l.jumped.rowTexts(expected), l.read.rowTexts(expected));
        }
        // A row far on is numbered at once when counted per document.
        QCOMPARE(jumped, !byDocuments);
        QVERIFY(sameRows(l.jumped, l.read, expected, 0));
        QVERIFY(sameRows(l.jumped, l.read, 0, total - 1));
        // The last one found, then none after it.
        QCOMPARE(l.jumped.findAndFetch(c.sql, c.binds, l.jumped.hitRow() + 1) >= 0,
                 l.read.findRow(c.sql, c.binds, expected + 1) >= 0);
    }
}

void TestListFindJump::viewKeepsTheRowFoundWhileRowsComeInAbove()
{
    SqlListModel read;
    open(read, m_home->db(), -1, Qt::AscendingOrder);
    readAll(read);
    const ListStatement c = RkspListQuery::findCondition(QStringLiteral("SINAR 2950"), true);
    const int number = read.findRow(c.sql, c.binds, 0);

    QTreeView view;
    view.resize(600, 300);
    SqlListModel model;
    view.setModel(&model);
    QLineEdit box;
    QPushButton button(QStringLiteral("Find"));
    ArrivalListFinder finder(&view, &model, &box, &button,
                             [](const QString& text) { return RkspListQuery::findCondition(text, true); });
    open(model, m_home->db(), -1, Qt::AscendingOrder);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    box.setText(QStringLiteral("SINAR 2950"));
    // The row found is painted before the rows above it come in, even when
    // the machine is too busy to come back to the event loop soon.
    struct FirstPaint : QObject
    {
        SqlListModel* model = nullptr;
        bool painted = false;
        bool countedBefore = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && !painted) {
                painted = true;
                countedBefore = model->isNumbered();
            }
            return false;
        }
    } firstPaint;
    firstPaint.model = &model;
    QTest::qWait(50);
    view.viewport()->installEventFilter(&firstPaint);
    finder.find();
    QThread::msleep(60);
    QCOMPARE(button.text(), QStringLiteral("Next"));
    QCOMPARE(view.currentIndex().data(SqlListModel::KeyRole).toString(), read.key(number));
    QTRY_VERIFY(model.isNumbered());
    QVERIFY(firstPaint.painted);
    QVERIFY(!firstPaint.countedBefore);
    view.viewport()->removeEventFilter(&firstPaint);
    QCOMPARE(view.currentIndex().row(), number);
    QCOMPARE(finder.findRow(), number);
    QVERIFY(view.viewport()->rect().intersects(view.visualRect(view.currentIndex())));
    // "Next" goes on from its place.
    box.setText(QStringLiteral("SINAR 295"));
    finder.find();
    const ListStatement next = RkspListQuery::findCondition(QStringLiteral("SINAR 295"), true);
    const int after = read.findRow(next.sql, next.binds, number + 1);
    QVERIFY(after > number);
    QCOMPARE(view.currentIndex().row(), after);
    QCOMPARE(view.currentIndex().data(SqlListModel::KeyRole).toString(), read.key(after));
}

void TestListFindJump::endGoesToTheLastRowOfTheList()
{
    // Ctrl+End and End in a list read a page at a time go to the list's
    // last row, not to the last row read so far; the rows between stay
    // unread until shown, and Ctrl+Home comes back to the first.
    InstallKeyboardRules();
    SqlListModel read;
    open(read, m_home->db(), 2, Qt::AscendingOrder);
    const int rows = readAll(read);
    QVERIFY(rows > 3 * SqlListModel::kPageRows);
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        QTreeView view;
        view.resize(600, 300);
        SqlListModel model;
        view.setModel(&model);
        open(model, m_home->db(), 2, Qt::AscendingOrder);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
        view.setCurrentIndex(model.index(0, 0));
        QVERIFY(model.canFetchMore());
        QTest::keyClick(&view, Qt::Key_End, modifiers);
        QCOMPARE(view.currentIndex().row(), rows - 1);
        QCOMPARE(model.key(rows - 1), read.key(rows - 1));
        QVERIFY(sameRows(model, read, rows - 1, rows - 150));
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view.currentIndex().row(), 0);
        QCOMPARE(model.key(0), read.key(0));
    }
}

void TestListFindJump::countAgreesWithTheRowsReadFromTheTop()
{
    // The number a find gives its row (counted after the jump, or known from
    // a count before) is the row's place in the list read page by page from
    // the top, in a sort whose column has many equal values and Nulls, both
    // ways, counted per document and row by row. Finding the same row again
    // places it without a count; a row found next is counted afresh.
    const QStringList needles{QStringLiteral("902550"), QStringLiteral("900043"), QStringLiteral("901207"),
                              QStringLiteral("902599")};
    for (const bool byDocuments : {false, true}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const QString what = QStringLiteral("%1, %2").arg(byDocuments ? "by documents" : "row by row",
                                                              order == Qt::AscendingOrder ? "ascending" : "descending");
            SqlListModel read, jumped;
            open(read, m_home->db(), 1, order, false, QStringLiteral("AG9"));
            open(jumped, m_home->db(), 1, order, byDocuments, QStringLiteral("AG9"));
            const int total = readAll(read);
            QVERIFY2(total > kTiedDocs, qPrintable(what));
            QString farNeedle;
            for (int round = 0; round < 2; ++round) {
                for (const QString& needle : needles) {
                    int expected = -1;
                    for (int i = 0; i < total && expected < 0; ++i)
                        if (read.text(i, 0).contains(needle))
                            expected = i;
                    QVERIFY2(expected >= 0, qPrintable(what + u' ' + needle));
                    const ListStatement c = RkspListQuery::findCondition(needle, true);
                    const int at = jumped.findAndFetch(c.sql, c.binds, 0);
                    QVERIFY2(at >= 0, qPrintable(what + u' ' + needle));
                    QCOMPARE(jumped.key(at), read.key(expected));
                    // Known from the first round: numbered at once.
                    QVERIFY2(round == 0 || jumped.isNumbered(), qPrintable(what + u' ' + needle));
                    if (!jumped.isNumbered()) {
                        farNeedle = needle;
                        QTRY_VERIFY(jumped.isNumbered());
                    }
                    QCOMPARE(jumped.hitRow(), expected);
                    QCOMPARE(jumped.rowCount() <= total, true);
                    QVERIFY2(sameRows(jumped, read, expected, qMax(0, expected - 120)), qPrintable(what + u' ' + needle));
                    QVERIFY2(sameRows(jumped, read, expected, qMin(total - 1, expected + 120)),
                             qPrintable(what + u' ' + needle));
                }
            }
            QVERIFY2(!farNeedle.isEmpty(), qPrintable(what));
            QVERIFY(sameRows(jumped, read, 0, total - 1));
            // Read again, the list forgets the numbers it learnt.
            jumped.refresh();
            const ListStatement c = RkspListQuery::findCondition(farNeedle, true);
            const int at = jumped.findAndFetch(c.sql, c.binds, 0);
            QCOMPARE(at, SqlListModel::kPageRows / 2);
            QVERIFY(!jumped.isNumbered());
            jumped.numberNow();
            QCOMPARE(jumped.key(jumped.hitRow()), read.key(read.findRow(c.sql, c.binds, 0)));
        }
    }
}

QTEST_MAIN(TestListFindJump)
#include "test_list_find_jump.moc"
