/*
 * Fills the manifest tables with a few headers and status rows, runs the browse list's statements
 * on them and compares the status words, the row order, the filter results and the cell texts. The
 * rows go in through two insert helpers, and a third helper runs a statement and gives back one
 * text per row, either the status word or the car. Each test makes its own TestHome before it
 * inserts or queries, so the expected lists hold just the rows that test put in.
 */
#include "testhome.h"

#include "manifest/lists/manifestbrowselist.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {
// Cars of 31-03-2013 and 01-04-2013; the later one has the smaller agenda number.
const QString kApril = QStringLiteral("04030012345620130401000001");
// The date sits in digits 13 to 20 and the agenda number in the last six, so this car is shown as
// "14-03-2013 | 000123".
const QString kMarch14 = QStringLiteral("04030012345620130314000123");

// Column 0 gives the status word from "uraian"; a negative column gives the car instead, for tests
// that ask which rows came and in what order.
QStringList run(const ListStatement& s, int column = 0)
{
    // ordered() is used rather than the bare sql, because the callers compare whole lists and a
    // different row order would fail them.
    QSqlQuery q = Database::exec(s.ordered(), s.binds);
    QStringList out;
    while (q.next())
        out << (column < 0 ? q.value(QStringLiteral("car")).toString() : q.value(QStringLiteral("uraian")).toString());
    return out;
}

// The extra columns come as one comma-separated text and need as many values as names. "kodeagen,
// nmangk" with two values ends in "(car, lengkap, kodeagen, nmangk) VALUES (?, ?, ?, ?)".
void addHeader(TestHome& home, const QString& table, const QString& car, int lengkap, const QString& extra = QString(),
               const QVariantList& extraValues = {})
{
    home.exec(QStringLiteral("INSERT INTO %1 (car, lengkap%2) VALUES (?, ?%3)")
                  .arg(table, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra,
                       QString(QStringLiteral(", ?")).repeated(extraValues.size())),
              QVariantList{car, lengkap} + extraValues);
}

void addStatus(TestHome& home, const QString& car, const QString& dir, const QString& kind, const QString& status)
{
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, jndokumen, kodekirim, status) VALUES (?, ?, ?, ?)"),
              {car, dir, kind, status});
}
}

class TestManifestBrowseList : public QObject
{
    Q_OBJECT
private slots:
    void statusWords();
    void orderAndFilters();
    void cellsAndFlatRefusal();
};

void TestManifestBrowseList::statusWords()
{
    TestHome home;
    // The dates rise from a to d, and the statement's order follows them, so the expected words
    // below can be matched to the rows by position.
    const QString a = QStringLiteral("04030012345620130301000001"), b = QStringLiteral("04030012345620130302000002"),
                  c = QStringLiteral("04030012345620130303000003"), d = QStringLiteral("04030012345620130304000004");
    addHeader(home, QStringLiteral("tblInManHeader"), a, -1);  // no message row: READY
    addHeader(home, QStringLiteral("tblInManHeader"), b, 0);   // only a change row: EDIT
    addStatus(home, b, QStringLiteral(" IN "), QStringLiteral("Perubahan"), QStringLiteral("02"));
    addHeader(home, QStringLiteral("tblInManHeader"), c, 0);   // Original and change rows: the Original's word
    addStatus(home, c, QStringLiteral("IN"), QStringLiteral("Original"), QStringLiteral("03"));
    addStatus(home, c, QStringLiteral("IN"), QStringLiteral("Perubahan"), QStringLiteral("02"));
    // A row brought from another installation, its direction and kind in
    // small letters and between blanks: the Original's word all the same.
    const QString e = QStringLiteral("04030012345620130305000005");
    addHeader(home, QStringLiteral("tblInManHeader"), e, -1);
    addStatus(home, e, QStringLiteral(" in "), QStringLiteral("original "), QStringLiteral("04"));
    addHeader(home, QStringLiteral("tblOutManHeader"), d, 0);  // outward, two Original rows: the greater word
    // Codes 02 and 03 read as QUEUED and DELIVERED. The greater is taken by the word, not by the
    // code, so QUEUED is expected although 02 is the smaller code.
    addStatus(home, d, QStringLiteral("OUT"), QStringLiteral("Original"), QStringLiteral("02"));
    addStatus(home, d, QStringLiteral("OUT"), QStringLiteral("Original"), QStringLiteral("03"));
    QCOMPARE(run(ManifestBrowseList::full(true)), (QStringList{QStringLiteral("READY"), QStringLiteral("EDIT"), QStringLiteral("DELIVERED"),
                                                            QStringLiteral("COMPLETED")}));
    QCOMPARE(run(ManifestBrowseList::full(false)), QStringList{QStringLiteral("QUEUED")});
}

void TestManifestBrowseList::orderAndFilters()
{
    TestHome home;
    const QString t = QStringLiteral("tblInManHeader");
    // Agenda number 99 on 31 March must come before number 1 on 1 April, which fails if the number
    // is compared ahead of the date.
    const QString march = QStringLiteral("04030012345620130331000099");
    addHeader(home, t, kApril, -1, QStringLiteral("nmangk, namapguna, nobc11"), {QStringLiteral("KM O'HARA"), QStringLiteral("PT 50%"), QStringLiteral("001234")});
    // "PT 500" would match a search for "50%" if the percent sign worked as a wildcard. The empty
    // nobc11 keeps this row out of the "BC 1.1" case.
    addHeader(home, t, march, -1, QStringLiteral("nmangk, namapguna, nobc11"), {QStringLiteral("KM BIRU"), QStringLiteral("PT 500"), QString()});
    // Stored with lengkap 0 and no status row, which reads as EDIT; the two headers above with -1
    // read as READY.
    addHeader(home, t, kMarch14, 0);
    QCOMPARE(run(ManifestBrowseList::full(true), -1), (QStringList{kMarch14, march, kApril}));

    struct Case { ManifestBrowseFilter f; QStringList cars; };
    // The conditions narrow each other: 000123 alone finds the March 14 car, but together with
    // READY it finds nothing, since that car is EDIT.
    const QList<Case> cases = {
        {{}, {kMarch14, march, kApril}},
        {{QStringLiteral("000123"), {}, {}, {}, {}}, {kMarch14}},
        {{QStringLiteral("000123"), {}, {}, {}, QStringLiteral("READY")}, {}},
        {{{}, {}, {}, {}, QStringLiteral("EDIT")}, {kMarch14}},
        {{{}, {}, {}, {}, QStringLiteral("edit")}, {kMarch14}},                // typed in small letters
        {{{}, {}, {}, {}, QStringLiteral("Ready")}, {march, kApril}},
        {{{}, {}, {}, {}, QStringLiteral("BC 1.1")}, {kApril}},
        {{{}, {}, {}, QStringLiteral("o'hara"), {}}, {kApril}},               // a quote is text
        {{{}, {}, QStringLiteral("50%"), {}, {}}, {kApril}},                  // so is a wildcard
        {{{}, {}, {}, QStringLiteral("x' OR '1'='1"), {}}, {}},
    };
    for (const Case& c : cases)
        QCOMPARE(run(ManifestBrowseList::filtered(true, c.f), -1), c.cars);
}

void TestManifestBrowseList::cellsAndFlatRefusal()
{
    TestHome home;
    // The blanks around both values and the leading zeros of the agent code are there to be
    // removed: " 0000AG0001 " must be shown as "AG0001".
    addHeader(home, QStringLiteral("tblInManHeader"), kMarch14, 0, QStringLiteral("kodeagen, nmangk"),
              {QStringLiteral(" 0000AG0001 "), QStringLiteral(" KM BIRU ")});
    QSqlQuery q = Database::exec(ManifestBrowseList::full(true).sql);
    QVERIFY(q.next());
    const QStringList cells = ManifestBrowseList::cells(q.record());
    // The texts are matched to the headings by position, so a missing cell would shift the later
    // ones under the wrong heading.
    QCOMPARE(cells.size(), ManifestBrowseList::captions().size());
    QCOMPARE(cells.at(0), QStringLiteral("14-03-2013 | 000123"));
    QCOMPARE(cells.at(1), QStringLiteral("AG0001"));
    QCOMPARE(cells.at(2), QStringLiteral("-"));
    QCOMPARE(cells.at(4), QStringLiteral("KM BIRU"));
    QCOMPARE(cells.at(9), QStringLiteral("EDIT"));

    // The stored state decides, not the word the list showed.
    QCOMPARE(ManifestBrowseList::flatRefusal(true, kMarch14), QStringLiteral("Status Masih EDIT . "));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
    // An empty text means there is no refusal and the file may be made.
    QCOMPARE(ManifestBrowseList::flatRefusal(true, kMarch14), QString());
    QCOMPARE(ManifestBrowseList::flatRefusal(true, QString()), QStringLiteral("Choose Manifest to create flat file!"));
    // The car exists among the inward headers only, so asked for as outward it gets the same
    // answer as no choice at all.
    QCOMPARE(ManifestBrowseList::flatRefusal(false, kMarch14), QStringLiteral("Choose Manifest to create flat file!"));
}

QTEST_GUILESS_MAIN(TestManifestBrowseList)
#include "test_manifest_browse_list.moc"
