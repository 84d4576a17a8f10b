/*
 * Exercises the report engine from JSON layout to finished pages. A test builds a Report from a
 * layout, gives it rows, a query, a recordset or a model, and paginates it with ReportGridMetrics.
 * It then compares the resulting ReportDocument item by item: text, section and position in twips.
 * Because the metrics work on a fixed character grid, the expected coordinates are plain sums of
 * heights and margins that can be checked by hand. The formatter and the regional settings are
 * shared by the whole process, so a test that changes them has to put them back.
 */
#include "testhome.h"

#include "common/data/recordset.h"
#include "common/text/regional.h"
#include "platform/kaverror.h"
#include "reports/report.h"
#include "reports/reportpaginator.h"
#include "reports/reportformat.h"
#include "reports/reportgridmetrics.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name "test" is what a layout error would quote as its source; layoutErrors() passes a name
// of its own to check exactly that.
Report fromJson(const QByteArray& json)
{
    return Report(ReportLayout::fromJson(json, QStringLiteral("test")));
}

// A page header, a one-inch detail, a page footer with the page codes, and
// the report header and footer.
const char* kPaged = R"({
  "name": "rptPaged", "margins": 1440,
  "sections": [
    { "name": "rptHeader", "kind": "reportHeader", "height": 500, "controls": [
      { "type": "label", "name": "lblJudul", "caption": "JUDUL", "width": 3000, "height": 240 } ]},
    { "name": "pageHeader", "kind": "pageHeader", "height": 1000, "controls": [
      { "type": "label", "name": "lblKepala", "caption": "KEPALA", "width": 3000, "height": 240 } ]},
    { "name": "Detil", "kind": "detail", "height": 1000, "controls": [
      { "type": "field", "name": "txtNo", "field": "no", "width": 1000, "height": 240 } ]},
    { "name": "Section3", "kind": "pageFooter", "height": 1000, "controls": [
      { "type": "label", "name": "lblHal", "caption": "Hal %p dari %P", "width": 3000, "height": 240 } ]},
    { "name": "rptFooter", "kind": "reportFooter", "height": 500, "controls": [
      { "type": "label", "name": "lblAkhir", "caption": "AKHIR", "width": 3000, "height": 240 } ]}
  ]})";

// Row i holds i in the column "no", counting from 1, so the text of txtNo in kPaged is also the
// row's position. A lost, repeated or swapped row shows up as a wrong number.
QList<QVariantMap> numbered(int n)
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= n; ++i)
        rows << QVariantMap{{QStringLiteral("no"), i}};
    return rows;
}

// "section:text" of every text item of a page, in print order.
QStringList bands(const ReportDocument& doc, int page)
{
    QStringList out;
    // The page index counts from 0, while the printed page code counts from 1. Order matters here:
    // tests compare the whole list, so a band printed in the wrong place fails just as a missing
    // one does.
    for (const ReportItem& it : doc.pages[page].items)
        if (it.control->hasText())
            out << it.section->name + u':' + it.text;
    return out;
}

// A fixed two by two model for Report::setModel(). Cell texts carry their own row and column, such
// as "r1c1", so a swapped index is visible in the result.
class TableModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& = {}) const override { return 2; }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // Roles other than DisplayRole give an invalid QVariant, so the expected texts can only
        // come from a reader that asks for the display text.
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("r%1c%2").arg(i.row()).arg(i.column())) : QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        // The horizontal headers become the column names of the report data; the vertical ones
        // stay empty.
        return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(s ? QStringLiteral("Kedua") : QStringLiteral("Pertama"))
                                                              : QVariant();
    }
};

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row of it.
class TestReports : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one. An
    // empty function brings back the default formatting, so a hook set in formatterHook() cannot
    // leak into later tests.
    void cleanup() { ReportFormat::setFormatter({}); }
    void layoutErrors_data();
    void layoutErrors();
    void layoutNamesAndFonts();
    void fontFamilies_data();
    void fontFamilies();
    void detailAcrossPages();
    void pageCodesOnThreePages();
    void layOutAPartAtATime();
    void rowsFormedAsLaidOut_data();
    void rowsFormedAsLaidOut();
    void groupsAtEachChange();
    void canGrowPushesBelow();
    void bandTallerThanAPageGoesOn();
    void hiddenControlsAndSections();
    void pageBreakAfter();
    void missingColumn();
    void runningSums();
    void dataSources();
    void defaultFormat_data();
    void defaultFormat();
    void formatterHook();
    void textExportGolden();
    void textExportCollisions();
    void copiesAreIndependent();
    void wideReportScaled();
};

// Each row is one faulty layout. Those built with sec() have a well-formed report around the
// section list, so the fault lies in the sections; the others are written out because the fault
// concerns the report as a whole.
void TestReports::layoutErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    auto sec = [](const char* s) { return QByteArray(R"({"name":"r","sections":[)") + s + "]}"; };
    QTest::newRow("not json") << QByteArray("{ nope");
    QTest::newRow("no sections") << QByteArray(R"({"name":"r"})");
    // The misspelt key is deliberate: an unknown key has to raise an error, since ignoring it
    // would quietly leave the band at another height.
    QTest::newRow("unknown key") << sec(R"({"name":"D","kind":"detail","heigth":10})");
    QTest::newRow("unknown kind") << sec(R"({"name":"D","kind":"body"})");
    QTest::newRow("no kind") << sec(R"({"name":"D"})");
    QTest::newRow("group without field") << sec(R"({"name":"G","kind":"groupHeader"})");
    QTest::newRow("two details") << sec(R"({"name":"D","kind":"detail"},{"name":"E","kind":"detail"})");
    // "D" and "d" count as one name although the kinds differ, because sections are looked up
    // without regard to case. The same holds for the controls "A" and "a" in the next row.
    QTest::newRow("same section name") << sec(R"({"name":"D","kind":"detail"},{"name":"d","kind":"pageHeader"})");
    QTest::newRow("same control name")
        << sec(R"({"name":"D","kind":"detail","controls":[{"type":"label","name":"A"},{"type":"label","name":"a"}]})");
    QTest::newRow("field without column")
        << sec(R"({"name":"D","kind":"detail","controls":[{"type":"field","name":"T"}]})");
    QTest::newRow("bad colour")
        << sec(R"({"name":"D","kind":"detail","controls":[{"type":"box","name":"B","fill":"yellow"}]})");
    QTest::newRow("control without type") << sec(R"({"name":"D","kind":"detail","controls":[{"name":"B"}]})");
    QTest::newRow("letter paper") << QByteArray(R"({"pageSize":"Letter","sections":[]})");
    // The margins take 6000 + 6000 = 12000 twips, more than the 11906 an A4 page is wide, so no
    // printable width is left.
    QTest::newRow("margins too wide") << QByteArray(R"({"margins":{"left":6000,"right":6000},"sections":[]})");
    // GA opens before GB, so b is the inner group and its footer has to come first. Listing FA
    // before FB would close the outer group while the inner one is still open.
    QTest::newRow("footers outermost first")
        << sec(R"({"name":"GA","kind":"groupHeader","group":"a"},{"name":"GB","kind":"groupHeader","group":"b"},
                  {"name":"FA","kind":"groupFooter","group":"a"},{"name":"FB","kind":"groupFooter","group":"b"})");
}

void TestReports::layoutErrors()
{
    QFETCH(QByteArray, json);
    try {
        ReportLayout::fromJson(json, QStringLiteral("rptBad.json"));
        QFAIL("no error");
    } catch (const KavError& e) {
        // The message has to name the layout, since the person who reads it needs to know which
        // file to correct. The name comes from the second argument of fromJson().
        QVERIFY2(e.description().contains(QLatin1String("rptBad.json")), qPrintable(e.description()));
    }
}

void TestReports::layoutNamesAndFonts()
{
    Report r = fromJson(R"({"font":{"name":"Times New Roman","size":10},"sections":[
        {"name":"pageHeader","kind":"pageHeader","controls":[
          {"type":"label","name":"lblA","caption":"A"},
          {"type":"label","name":"lblB","caption":"B","font":{"bold":true,"italic":true}}]},
        {"name":"Detil","kind":"detail","controls":[{"type":"field","name":"Text1","field":"x"}]}]})");
    // Both names are given in the wrong case on purpose: section and control lookups disregard it.
    QCOMPARE(r.control(QStringLiteral("PAGEHEADER"), QStringLiteral("lbla")).caption, QStringLiteral("A"));
    r.setCaption(QStringLiteral("pageheader"), QStringLiteral("LBLB"), QStringLiteral("baru"));
    // Reads the caption back through layout() and the section, another path than setCaption()
    // took, to show that the change reached the report's own layout.
    QCOMPARE(r.layout().section(QStringLiteral("pageHeader"))->control(QStringLiteral("lblB"))->caption,
             QStringLiteral("baru"));
    // Without a section name, the control is searched for in the whole report.
    r.setCaption(QStringLiteral("lblA"), QStringLiteral("di mana saja"));
    QCOMPARE(r.control(QStringLiteral("lblA")).caption, QStringLiteral("di mana saja"));
    r.setField(QStringLiteral("Detil"), QStringLiteral("text1"), QStringLiteral("y"));
    QCOMPARE(r.control(QStringLiteral("Text1")).field, QStringLiteral("y"));
    // lblA exists but is a label, and a label has no column to bind, so setField() throws instead
    // of storing a field that would not print.
    QVERIFY_THROWS_EXCEPTION(KavError, r.setField(QStringLiteral("pageHeader"), QStringLiteral("lblA"), QStringLiteral("y")));
    QVERIFY(r.hasControl(QStringLiteral("detil"), QStringLiteral("TEXT1")));
    // hasControl() is the way to ask without an exception. lblA does exist, but in pageHeader, so
    // the section given does limit the search.
    QVERIFY(!r.hasControl(QStringLiteral("Detil"), QStringLiteral("lblA")));
    // Three lookups that must fail: a control that lives in another section, a control found
    // nowhere, and an unknown section. The std::function wrapper gives the three lambdas one
    // common type, which the braced list needs.
    for (auto call : {std::function<void()>([&] { r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblA"), {}); }),
                      std::function<void()>([&] { r.setCaption(QStringLiteral("lblZ"), {}); }),
                      std::function<void()>([&] { r.setSectionVisible(QStringLiteral("Summary"), false); })}) {
        try {
            call();
            QFAIL("no error");
        } catch (const KavError& e) {
            // Callers can tell a failed lookup from other errors by this number, so it is part of
            // the contract and not just the wording of a message.
            QCOMPARE(e.number(), 9);
        }
    }
    // A control's font: the layout's unless it names parts of its own.
    const ReportFont a = r.control(QStringLiteral("lblA")).font;
    const ReportFont b = r.control(QStringLiteral("lblB")).font;
    QCOMPARE(a.name, QStringLiteral("Times New Roman"));
    QCOMPARE(a.size, 10.0);
    QVERIFY(!a.bold());
    QCOMPARE(b.name, QStringLiteral("Times New Roman"));
    // lblB names only bold and italic. Its family still comes from the layout's font, which shows
    // that the parts are merged one by one and the font is not replaced as a whole.
    QVERIFY(b.bold() && b.italic);
}

void TestReports::fontFamilies_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("family");
    QTest::newRow("arial") << "Arial" << "Liberation Sans";
    QTest::newRow("narrow") << "Arial Narrow" << "Liberation Sans Narrow";
    QTest::newRow("times") << "Times New Roman" << "Liberation Serif";
    // Written in lower case to show that the design name is matched without regard to case.
    QTest::newRow("courier") << "courier new" << "Liberation Mono";
    QTest::newRow("ms sans serif") << "MS Sans Serif" << "Liberation Sans";
    // A family without an entry of its own falls back to Liberation Sans, so a layout with an
    // unfamiliar font still prints.
    QTest::newRow("other") << "Trebuchet MS" << "Liberation Sans";
}

void TestReports::fontFamilies()
{
    QFETCH(QString, design);
    QFETCH(QString, family);
    QCOMPARE(ReportFont::platformFamily(design), family);
}

void TestReports::detailAcrossPages()
{
    Report r = fromJson(kPaged);
    // 25 rows fill two pages and leave a third partly empty: 11 + 11 + 3.
    r.setRows(numbered(25));
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    // Printable height 16838 - 2880 = 13958. Page 1: report header 500, page
    // header 1000, footer 1000 leave room for 11 rows; later pages for 11.
    QCOMPARE(doc.pageCount(), 3);
    // Page 1 has 13958 - 500 - 1000 - 1000 = 11458 twips for details, later pages 11958. With
    // bands of 1000 both hold 11, and the remainder is too small for a twelfth.
    const QList<int> perPage{11, 11, 3};
    // Runs on across the pages without a reset, so the check also covers the step from one page to
    // the next: page 2 has to begin with row 12.
    int next = 1;
    for (int p = 0; p < 3; ++p) {
        const QStringList b = bands(doc, p);
        // On the first page the report header stands above the page header; on the others the page
        // header comes first.
        QCOMPARE(b.first(), p == 0 ? QStringLiteral("rptHeader:JUDUL") : QStringLiteral("pageHeader:KEPALA"));
        QCOMPARE(b.count(QStringLiteral("pageHeader:KEPALA")), 1);
        QCOMPARE(b.last(), QStringLiteral("Section3:Hal %1 dari 3").arg(p + 1));
        QStringList details;
        for (const QString& s : b)
            if (s.startsWith(QLatin1String("Detil:")))
                details << s;
        QCOMPARE(details.size(), perPage[p]);
        for (const QString& d : std::as_const(details))
            QCOMPARE(d, QStringLiteral("Detil:%1").arg(next++));
        // The page footer stands at the foot of the printable area.
        QCOMPARE(doc.find(p, QStringLiteral("lblHal"))->rect.top(), 13958 - 1000);
    }
    QCOMPARE(bands(doc, 2).count(QStringLiteral("rptFooter:AKHIR")), 1);
    QCOMPARE(bands(doc, 0).count(QStringLiteral("rptFooter:AKHIR")), 0);
    // Detail bands follow one another by their height.
    QCOMPARE(doc.findAll(1, QStringLiteral("txtNo"))[0]->rect.top(), 1000);
    QCOMPARE(doc.findAll(1, QStringLiteral("txtNo"))[1]->rect.top(), 2000);

    // No rows: one page with the headers and footers.
    r.clearData();
    const ReportDocument empty = r.paginate(ReportGridMetrics());
    QCOMPARE(empty.pageCount(), 1);
    // The report footer comes before the page footer in print order, though it is the last section
    // of the layout. "%P" gives 1 here, as the page without rows still counts.
    QCOMPARE(bands(empty, 0), (QStringList{"rptHeader:JUDUL", "pageHeader:KEPALA", "rptFooter:AKHIR", "Section3:Hal 1 dari 1"}));
}

void TestReports::pageCodesOnThreePages()
{
    Report r = fromJson(kPaged);
    // 11 + 11 + 1 rows, so the third page exists for a single row.
    r.setRows(numbered(23));
    // "%p" and "%P" differ only in case: page number and page count. The percent sign at the end
    // is followed by no code letter and has to print as it stands.
    r.setCaption(QStringLiteral("lblKepala"), QStringLiteral("%p/%P %d 100%"));
    // A fixed date makes the output repeatable. "%d" prints only the day part, 15/03/2011; the
    // time does not appear.
    r.setPrintDate(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9)));
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    QCOMPARE(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(doc.find(p, QStringLiteral("lblKepala"))->text, QStringLiteral("%1/3 15/03/2011 100%").arg(p + 1));
        QCOMPARE(doc.find(p, QStringLiteral("lblHal"))->text, QStringLiteral("Hal %1 dari 3").arg(p + 1));
    }
    // A detail band with the page number: the row that goes on to the next
    // page shows that page's number, the others their own.
    {
        Report withNumber = fromJson(kPaged);
        withNumber.setRows(numbered(23));
        // Built by hand instead of from JSON. Left at 1200 puts it beside txtNo, which ends at
        // 1000, so the two do not overlap.
        ReportControl c;
        c.kind = ReportControlKind::Label;
        c.name = QStringLiteral("lblBarisHal");
        c.caption = QStringLiteral("hal %p");
        c.left = 1200;
        c.width = 2000;
        c.height = 240;
        // section() gives access to the report's own layout, so the appended control takes part in
        // the next paginate().
        withNumber.section(QStringLiteral("Detil")).controls.append(c);
        const ReportDocument numberedDoc = withNumber.paginate(ReportGridMetrics());
        QCOMPARE(numberedDoc.pageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            const QList<const ReportItem*> items = numberedDoc.findAll(p, QStringLiteral("lblBarisHal"));
            QVERIFY(!items.isEmpty());
            // Row 12 is the critical one: it is tried on page 1, finds no room and moves to page
            // 2. Its text has to be formed for the page it lands on, "hal 2" and not "hal 1".
            for (const ReportItem* it : items)
                QCOMPARE(it->text, QStringLiteral("hal %1").arg(p + 1));
        }
    }
    // The report footer that no longer fits opens a page of its own.
    r.section(QStringLiteral("rptFooter")).height = 1000;
    r.setRows(numbered(22));
    const ReportDocument full = r.paginate(ReportGridMetrics());
    QCOMPARE(full.pageCount(), 3);
    QCOMPARE(bands(full, 2), (QStringList{"pageHeader:3/3 15/03/2011 100%", "rptFooter:AKHIR", "Section3:Hal 3 dari 3"}));
}

// The first pages whole while the rest is to come, "%P" left as it stands
// until the last page, and in the end the very pages of a lay-out in one go.
void TestReports::layOutAPartAtATime()
{
    Report r = fromJson(kPaged);
    r.setRows(numbered(25));
    r.setPrintDate(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9)));
    // Serves as the reference that the piecemeal lay-out below has to match in the end.
    const ReportDocument whole = r.paginate(ReportGridMetrics());
    QCOMPARE(whole.pageCount(), 3);

    // The paging lives on after this call, so it takes ownership of its metrics, whereas
    // paginate() can work with a temporary.
    ReportPaging paging = r.paging(std::make_unique<ReportGridMetrics>());
    r.setRows(numbered(2));  // the paging keeps its own copy of the rows
    // layOut(n) returns whether the whole report is finished, not whether n pages are ready. Page
    // 1 is ready here and the answer is still false.
    QVERIFY(!paging.layOut(1));
    QVERIFY(!paging.done());
    QCOMPARE(paging.document().pageCount(), 2);  // page 1 whole, page 2 begun
    // The total is not known yet, so the reference is turned back from "dari 3" to "dari %P"
    // before comparing. bands() returns a fresh list, so the replacement leaves the reference
    // document untouched.
    QCOMPARE(bands(paging.document(), 0), bands(whole, 0).replaceInStrings(QStringLiteral("dari 3"), QStringLiteral("dari %P")));
    QVERIFY(!paging.layOut(2));
    // Asking for more pages than there are simply runs to the end. This is also the moment when
    // "%P" is filled in on the earlier pages.
    QVERIFY(paging.layOut(5));
    QVERIFY(paging.done());
    // A finished paging answers true for a smaller page number too, and the pages stay as they
    // are.
    QVERIFY(paging.layOut(1));
    QCOMPARE(paging.document().pageCount(), 3);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(bands(paging.document(), p), bands(whole, p));
}

void TestReports::groupsAtEachChange()
{
    // wilayah is declared before kota, so it is the outer group. Its footer names the group
    // WILAYAH, which has to pair with the header's wilayah without regard to case.
    Report r = fromJson(R"({"sections":[
        {"name":"GHWil","kind":"groupHeader","group":"wilayah","height":240,"controls":[
          {"type":"field","name":"tWil","field":"wilayah"}]},
        {"name":"GHKota","kind":"groupHeader","group":"kota","height":240,"controls":[
          {"type":"field","name":"tKota","field":"kota"}]},
        {"name":"Detil","kind":"detail","height":240,"controls":[{"type":"field","name":"tNama","field":"nama"}]},
        {"name":"GFKota","kind":"groupFooter","group":"kota","height":240,"controls":[
          {"type":"field","name":"nKota","field":"nama","aggregate":"count"}]},
        {"name":"GFWil","kind":"groupFooter","group":"WILAYAH","height":240,"controls":[
          {"type":"field","name":"sWil","field":"berat","aggregate":"sum"},
          {"type":"field","name":"sAll","field":"berat","aggregate":"sum","over":"report"}]}]})");
    auto row = [](const char* w, const char* k, const char* n, double b) {
        return QVariantMap{{"wilayah", w}, {"kota", k}, {"nama", n}, {"berat", b}};
    };
    // "barat" and "BARAT " are one group (text compared as the database
    // does); the same city under another region opens a new city group.
    r.setRows({row("BARAT", "A", "n1", 1.5), row("barat", "a", "n2", 2), row("BARAT ", "B", "n3", 3),
               row("TIMUR", "B", "n4", 4), row("TIMUR", "B", "n5", 5)});
    // The sums show the two scopes. sWil starts afresh with each region: 1.5 + 2 + 3 = 6.5, then 4
    // + 5 = 9. sAll, taken over the report, runs on from 6.5 to 15.5.
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    QCOMPARE(doc.pageCount(), 1);
    // When the region changes, the inner footer GFKota closes before GFWil, and then both headers
    // open again. City B therefore gets a second header under TIMUR, though the city column itself
    // did not change between n3 and n4.
    QCOMPARE(bands(doc, 0), (QStringList{"GHWil:BARAT", "GHKota:A", "Detil:n1", "Detil:n2", "GFKota:2",
                                         "GHKota:B", "Detil:n3", "GFKota:1", "GFWil:6.5", "GFWil:6.5",
                                         "GHWil:TIMUR", "GHKota:B", "Detil:n4", "Detil:n5", "GFKota:2", "GFWil:9",
                                         "GFWil:15.5"}));
    // Bands stack in order.
    const QList<const ReportItem*> details = doc.findAll(0, QStringLiteral("tNama"));
    // Two group headers of 240 each stand above the first row, so it starts at 480 and the next
    // one a band height later.
    QCOMPARE(details[0]->rect.top(), 480);
    QCOMPARE(details[1]->rect.top(), 720);
}

void TestReports::canGrowPushesBelow()
{
    // On the text grid a line is 240 twips and a column 120: "aaa bbb ccc"
    // in 480 twips (4 columns) takes three lines.
    Report r = fromJson(R"({"sections":[
        {"name":"Detil","kind":"detail","height":1000,"controls":[
          {"type":"field","name":"tNama","field":"nama","left":0,"top":0,"width":480,"height":240,"canGrow":true},
          {"type":"label","name":"lblKanan","caption":"kanan","left":2000,"top":100,"width":500,"height":240},
          {"type":"label","name":"lblBawah","caption":"bawah","left":2000,"top":500,"width":500,"height":240},
          {"type":"line","name":"Line1","left":0,"top":900,"width":3000,"height":0}]},
        {"name":"rptFooter","kind":"reportFooter","height":240,"controls":[
          {"type":"label","name":"lblAkhir","caption":"akhir","width":500,"height":240}]}]})");
    // Blanks at a break are dropped, however many there are, so the second line does not start
    // with spaces.
    QCOMPARE(ReportGridMetrics::wrap(QStringLiteral("aaaa    bbbb"), 4), (QStringList{"aaaa", "bbbb"}));
    // A word wider than the column is cut at the column width, so no text is lost for want of a
    // space.
    QCOMPARE(ReportGridMetrics::wrap(QStringLiteral("abcdefghij"), 4), (QStringList{"abcd", "efgh", "ij"}));
    r.setRows({{{"nama", "aaa bbb ccc"}}, {{"nama", "x"}}});
    ReportDocument doc = r.paginate(ReportGridMetrics());
    const QList<const ReportItem*> nama = doc.findAll(0, QStringLiteral("tNama"));
    // Three lines of 240. The field was designed at 240, so the growth is 480, and the positions
    // checked below shift by that amount.
    QCOMPARE(nama[0]->rect.height(), 720);
    // Beside the growing field nothing moves; below it everything moves by 480.
    QCOMPARE(doc.findAll(0, QStringLiteral("lblKanan"))[0]->rect.top(), 100);
    QCOMPARE(doc.findAll(0, QStringLiteral("lblBawah"))[0]->rect.top(), 980);
    QCOMPARE(doc.findAll(0, QStringLiteral("Line1"))[0]->rect.top(), 1380);
    // The band grew by as much: the second row starts at 1480 and keeps its size.
    QCOMPARE(nama[1]->rect.top(), 1480);
    QCOMPARE(nama[1]->rect.height(), 240);
    // The two bands take 1480 + 1000 = 2480 twips, and the report footer follows directly.
    QCOMPARE(doc.find(0, QStringLiteral("lblAkhir"))->rect.top(), 2480);

    // A band that may not grow keeps its height; its controls still move.
    r.section(QStringLiteral("Detil")).canGrow = false;
    doc = r.paginate(ReportGridMetrics());
    QCOMPARE(doc.findAll(0, QStringLiteral("tNama"))[1]->rect.top(), 1000);
    QCOMPARE(doc.findAll(0, QStringLiteral("lblBawah"))[0]->rect.top(), 980);
}

// A row whose growing field holds more lines than a page has room for (a pos
// with many containers): its lines go on over the next pages, each page
// ending above its footer, no line lost or printed twice; a label below the
// field moves along with it.
void TestReports::bandTallerThanAPageGoesOn()
{
    Report r = fromJson(kPaged);
    // A reference into the report's own layout, so the changes below reach the pages without being
    // set back.
    ReportSection& detil = r.section(QStringLiteral("Detil"));
    detil.controls[0].canGrow = true;
    ReportControl below;
    below.kind = ReportControlKind::Label;
    below.name = QStringLiteral("lblBawah");
    below.caption = QStringLiteral("bawah hal %p");
    // The field is designed to end at 240, which leaves a gap of 260 above this label. That gap
    // has to survive however far the field grows.
    below.top = 500;
    below.width = 3000;
    below.height = 240;
    detil.controls.append(below);
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("L%1").arg(i);
    // The short rows A and Z around the long one show that the bands before and after a divided
    // band are still printed once and in order.
    r.setRows({{{"no", "A"}}, {{"no", lines.join(u'\n')}}, {{"no", "Z"}}});
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    // Room below the page header on pages 2 on: 13958 - 1000 - 1000 = 11958
    // twips, 49 lines; row 2 takes pages 2 to 4, row 3 follows on page 4.
    QCOMPARE(doc.pageCount(), 4);
    QStringList printed;
    for (int p = 0; p < doc.pageCount(); ++p) {
        QCOMPARE(doc.find(p, QStringLiteral("lblHal"))->text, QStringLiteral("Hal %1 dari 4").arg(p + 1));
        for (const ReportItem& it : doc.pages[p].items) {
            if (it.section->name != QLatin1String("Detil"))
                continue;
            // QRect::bottom() is the last twip inside the rectangle, one less than top plus
            // height. An item that ends exactly at the page footer therefore has a bottom of 12957
            // and passes the strict comparison.
            QVERIFY2(it.rect.bottom() < 13958 - 1000, qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(it.text)));
            if (it.control->name == QLatin1String("txtNo"))
                printed << it.text.split(u'\n');
        }
    }
    // Joins the pieces of all pages again. Equality with the original lines rules out a lost line,
    // a repeated one and a change of order at once.
    QCOMPARE(printed, QStringList{"A"} + lines + QStringList{"Z"});
    QCOMPARE(doc.findAll(1, QStringLiteral("txtNo")).constFirst()->text.split(u'\n').size(), 49);
    // The label under the field goes with the field's last lines, and reads
    // the number of the page it lands on.
    const ReportItem* label = doc.findAll(3, QStringLiteral("lblBawah")).constFirst();
    QCOMPARE(label->text, QStringLiteral("bawah hal 4"));
    // The distance from the field's end to the label, which has to stay at the designed 260 twips.
    // The 1 is taken off because bottom() names the last twip inside the field.
    QCOMPARE(label->rect.top() - doc.findAll(3, QStringLiteral("txtNo")).constFirst()->rect.bottom() - 1, 500 - 240);
    QVERIFY(doc.findAll(1, QStringLiteral("lblBawah")).isEmpty() && doc.findAll(2, QStringLiteral("lblBawah")).isEmpty());
    QCOMPARE(bands(doc, 3).last(2), (QStringList{"rptFooter:AKHIR", "Section3:Hal 4 dari 4"}));

    // A growing label goes on the same way, each of its lines printed once.
    Report labelled = fromJson(kPaged);
    // A copy of the label above, so kind and width carry over. It starts at the top of the band,
    // and the text is now a caption instead of a row value.
    ReportControl longLabel = below;
    longLabel.name = QStringLiteral("lblPanjang");
    longLabel.caption = lines.join(u'\n');
    longLabel.canGrow = true;
    longLabel.top = 0;
    labelled.section(QStringLiteral("Detil")).controls.append(longLabel);
    labelled.setRows({{{"no", "A"}}});
    const ReportDocument labelDoc = labelled.paginate(ReportGridMetrics());
    QStringList labelLines;
    for (int p = 0; p < labelDoc.pageCount(); ++p)
        for (const ReportItem* it : labelDoc.findAll(p, QStringLiteral("lblPanjang")))
            labelLines << it->text.split(u'\n');
    QCOMPARE(labelLines, lines);
}

void TestReports::hiddenControlsAndSections()
{
    Report r = fromJson(kPaged);
    // The control is parsed from a small layout of its own and copied out, so it has the same
    // defaults as one read from a file. Its column does not exist in the rows.
    r.section(QStringLiteral("Detil")).controls.append(
        ReportLayout::fromJson(R"({"sections":[{"name":"x","kind":"detail","controls":[
            {"type":"field","name":"tRahasia","field":"tidak_ada","visible":false}]}]})")
            .sections[0]
            .controls[0]);
    r.setRows(numbered(2));
    r.setSectionVisible(QStringLiteral("rptHeader"), false);
    r.setControlVisible(QStringLiteral("Section3"), QStringLiteral("lblHal"), false);
    // A hidden field is never read, so its missing column does no harm.
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    QCOMPARE(bands(doc, 0), (QStringList{"pageHeader:KEPALA", "Detil:1", "Detil:2", "rptFooter:AKHIR"}));
    // The hidden report header takes no room.
    QCOMPARE(doc.find(0, QStringLiteral("lblKepala"))->rect.top(), 0);
    QCOMPARE(doc.find(0, QStringLiteral("txtNo"))->rect.top(), 1000);
    // find() gives null for a control that is not on the page; a hidden control leaves no item
    // behind, not even an empty one.
    QVERIFY(!doc.find(0, QStringLiteral("tRahasia")));

    // Every band of the page hidden: still one (empty) page.
    for (const char* s : {"pageHeader", "Detil", "Section3", "rptFooter"})
        r.setSectionVisible(QLatin1String(s), false);
    const ReportDocument bare = r.paginate(ReportGridMetrics());
    QCOMPARE(bare.pageCount(), 1);
    QVERIFY(bare.pages[0].items.isEmpty());
}

void TestReports::pageBreakAfter()
{
    Report r = fromJson(kPaged);
    r.section(QStringLiteral("Detil")).pageBreak = ReportPageBreak::After;
    // Hidden first, so that nothing follows the last row and an unwanted page after its break
    // would show in the page count.
    r.setSectionVisible(QStringLiteral("rptFooter"), false);
    r.setRows(numbered(3));
    ReportDocument doc = r.paginate(ReportGridMetrics());
    // One row a page, and no empty page after the last.
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(bands(doc, 2), (QStringList{"pageHeader:KEPALA", "Detil:3", "Section3:Hal 3 dari 3"}));
    // A report footer after it starts a page of its own.
    r.setSectionVisible(QStringLiteral("rptFooter"), true);
    doc = r.paginate(ReportGridMetrics());
    // The break after row 3 now has something to separate, so the footer gets page 4 instead of
    // sharing page 3.
    QCOMPARE(doc.pageCount(), 4);
    QCOMPARE(bands(doc, 3), (QStringList{"pageHeader:KEPALA", "rptFooter:AKHIR", "Section3:Hal 4 dari 4"}));
}

void TestReports::missingColumn()
{
    Report r = fromJson(kPaged);
    // The rows have "nomor" where the layout asks for "no": a similar name is not accepted in its
    // place. The error appears in paginate(), not in setRows().
    r.setRows({{{"nomor", 1}}});
    try {
        r.paginate(ReportGridMetrics());
        QFAIL("no error");
    } catch (const KavError& e) {
        QVERIFY(e.description().contains(QLatin1String("no")));
        // The message has to name the control as well as the column, so that the place in the
        // layout can be found.
        QVERIFY(e.description().contains(QLatin1String("txtNo")));
    }
    // No rows: the bound fields are never read, as the report engine promises
    // an unbound detail does not print.
    r.setRows({});
    QCOMPARE(r.paginate(ReportGridMetrics()).pageCount(), 1);
}

void TestReports::runningSums()
{
    // One column is summed in five places to compare scopes. In a report or group header an
    // aggregate is the total of all its rows, known before they print; in a detail it is the
    // running value up to that row.
    Report r = fromJson(R"({"sections":[
        {"name":"rptHeader","kind":"reportHeader","height":240,"controls":[
          {"type":"field","name":"tAll","field":"b","aggregate":"sum","format":"0.00"},
          {"type":"field","name":"tRows","aggregate":"count","left":2000}]},
        {"name":"GH","kind":"groupHeader","group":"g","height":240,"controls":[
          {"type":"field","name":"tGrp","field":"b","aggregate":"sum"}]},
        {"name":"Detil","kind":"detail","height":240,"controls":[
          {"type":"field","name":"tRun","field":"b","aggregate":"sum"},
          {"type":"field","name":"tRunAll","field":"b","aggregate":"sum","over":"report","left":2000},
          {"type":"field","name":"tCnt","field":"b","aggregate":"count","left":4000}]},
        {"name":"rptFooter","kind":"reportFooter","height":240,"controls":[
          {"type":"field","name":"tSum","field":"b","aggregate":"sum","format":"#,##0.000"}]}]})");
    // Amounts add up exactly in decimal, whatever binary doubles would do.
    r.setRows({{{"g", "x"}, {"b", 0.1}}, {{"g", "x"}, {"b", 0.2}}, {{"g", "y"}, {"b", QVariant()}},
               {{"g", "y"}, {"b", "1000.7"}}});
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    // In group y the running values restart: tRun goes 0, then 1000.7, and tCnt 0, then 1. tRunAll
    // carries on from group x with 0.3 and reaches 1001. Binary doubles would give
    // 0.30000000000000004 for 0.1 + 0.2.
    QCOMPARE(bands(doc, 0), (QStringList{"rptHeader:1001.00", "rptHeader:4", "GH:0.3", "Detil:0.1", "Detil:0.1",
                                         "Detil:1", "Detil:0.3", "Detil:0.3", "Detil:2", "GH:1000.7", "Detil:0",
                                         "Detil:0.3", "Detil:0", "Detil:1000.7", "Detil:1001", "Detil:1",
                                         "rptFooter:1,001.000"}));
}

void TestReports::dataSources()
{
    // Declared first, so it is destroyed last and the database outlives the report and the
    // recordset that use it.
    TestHome home;
    // A query with bound values: a value with a quote is data, never SQL.
    Report r = fromJson(R"({"sections":[{"name":"Detil","kind":"detail","height":240,"controls":[
        {"type":"field","name":"t1","field":"NAMA"},{"type":"field","name":"t2","field":"jumlah","format":"0.00","left":3000}]}]})");
    // The four values fill the placeholders from left to right, two for each row of the union.
    r.setQuery(QStringLiteral("SELECT ? AS nama, ? AS jumlah UNION ALL SELECT ?, ?"),
               {QStringLiteral("O'Neil"), 2, QStringLiteral("B"), 3.5});
    QCOMPARE(r.paginate(ReportGridMetrics()).texts(0), (QStringList{"O'Neil", "2.00", "B", "3.50"}));
    // The query runs inside setQuery(), so a wrong table name is reported there and not later,
    // when the pages are made.
    QVERIFY_THROWS_EXCEPTION(KavError, r.setQuery(QStringLiteral("SELECT * FROM tidak_ada")));

    // Rows built by the caller: column names without regard to case; a name
    // missing in one row is Null there.
    r.setRows({{{"Nama", "x"}, {"JUMLAH", 1}}, {{"nama", "y"}}});
    // QVariantMap keeps its keys sorted, so JUMLAH comes before Nama whatever the order in the
    // braces. The "nama" of the second row joins the existing column Nama and adds no third one.
    QCOMPARE(r.data().columns(), (QStringList{"JUMLAH", "Nama"}));
    // The missing amount of the second row prints as empty text, not as 0.00.
    QCOMPARE(r.paginate(ReportGridMetrics()).texts(0), (QStringList{"x", "1.00", "y", ""}));

    Recordset rs(home.db(), QStringLiteral("SELECT 'r' AS nama, 7 AS jumlah"));
    rs.MoveLast();
    r.setRecordset(rs);
    // The new source replaces the rows set before; nothing of x and y is left.
    QCOMPARE(r.paginate(ReportGridMetrics()).texts(0), (QStringList{"r", "7.00"}));

    TableModel model;
    r.setModel(model);
    // A model has an order of its own, so its columns stay in header order and are not sorted.
    QCOMPARE(r.data().columns(), (QStringList{"Pertama", "Kedua"}));
    QCOMPARE(r.data().value(1, r.data().column(QStringLiteral("kedua"))).toString(), QStringLiteral("r1c1"));
}

// The picture decides how a value is read: digit pictures treat it as a number, day and time
// letters as a date or time. A value that cannot be read that way comes back unchanged.
void TestReports::defaultFormat_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << QVariant(12.5) << "0.00" << "12.50";
    // The double nearest to 0.285 lies slightly below it, so rounding the binary value would give
    // 0.28. The expected 0.29 needs rounding on the decimal digits.
    QTest::newRow("half away from zero") << QVariant(0.285) << "0.00" << "0.29";
    // Away from zero means down for a negative number; rounding half to even would give -2.
    QTest::newRow("negative half") << QVariant(-2.5) << "0" << "-3";
    QTest::newRow("grouped") << QVariant(1234567.891) << "#,##0.00" << "1,234,567.89";
    QTest::newRow("grouped negative") << QVariant(-1234.5) << "#,##0.00" << "-1,234.50";
    // Only a 0 in the picture forces a digit. With nothing but # before the point, the leading
    // zero is left out, and the next row shows the same for a value of zero.
    QTest::newRow("no leading digit") << QVariant(0.5) << "##############.0000" << ".5000";
    QTest::newRow("zero no digit") << QVariant(0) << "###,###,###.00" << ".00";
    QTest::newRow("optional decimals") << QVariant(1234.5) << "###,###,###,##0.###" << "1,234.5";
    // The optional decimals vanish, but the point is a fixed part of the picture and stays, so
    // zero reads "0." here.
    QTest::newRow("point stays") << QVariant(0) << "###,###,###,##0.###" << "0.";
    // Rounding carries through all the nines into a new whole digit: 9.9995 becomes 10.000.
    QTest::newRow("carry") << QVariant(9.9995) << "#,##0.000" << "10.000";
    // The percent sign also multiplies the value by 100.
    QTest::newRow("percent") << QVariant(0.25) << "0%" << "25%";
    QTest::newRow("zero filled") << QVariant(7) << "0000" << "0007";
    QTest::newRow("literal suffix") << QVariant(3) << "0\" KGM\"" << "3 KGM";
    QTest::newRow("numeric text") << QVariant("1500") << "#,##0.00" << "1,500.00";
    // Text that is already formatted does not read as a number and passes through, so a caller may
    // hand over finished text even where the control has a picture.
    QTest::newRow("formatted text stays") << QVariant("1,500.00xRp.") << "#,##0.00" << "1,500.00xRp.";
    QTest::newRow("null") << QVariant() << "#,##0.00" << "";
    QTest::newRow("iso date") << QVariant("2011-03-15") << "dd-MM-yyyy" << "15-03-2011";
    QTest::newRow("date value") << QVariant(QDate(2011, 3, 15)) << "ddMMMyy" << "15Mar11";
    QTest::newRow("time") << QVariant("14:05:09") << "HH:mm" << "14:05";
    // The date picture obeys the same rule: a dash used as a placeholder is printed as it is.
    QTest::newRow("not a date") << QVariant("-") << "dd-MM-yyyy" << "-";
    QTest::newRow("no picture double") << QVariant(2.5) << "" << "2.5";
}

void TestReports::defaultFormat()
{
    QFETCH(QVariant, value);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QCOMPARE(ReportFormat::defaultFormat(value, picture), text);
}

void TestReports::formatterHook()
{
    Report r = fromJson(R"({"sections":[{"name":"Detil","kind":"detail","height":240,"controls":[
        {"type":"field","name":"t","field":"v","format":"#,##0.00"}]}]})");
    r.setRows({{{"v", 1}}});
    // The hook receives the raw value and the picture and is given the whole job: its text is
    // printed without further formatting.
    ReportFormat::setFormatter([](const QVariant& v, const QString& p) { return p + u'|' + v.toString(); });
    QCOMPARE(r.paginate(ReportGridMetrics()).texts(0), QStringList{"#,##0.00|1"});
    ReportFormat::setFormatter({});
    // The same report gives another text without being rebuilt, so the formatter is looked up when
    // the pages are made and not when the layout is read.
    QCOMPARE(r.paginate(ReportGridMetrics()).texts(0), QStringList{"1.00"});
    // The regional separators.
    Regional reg;
    reg.decimalPoint = u',';
    reg.thousandsSeparator = u'.';
    Regional::set(reg);
    // The comma and the point in a picture are symbols for grouping and decimals. The characters
    // printed come from the regional settings, so "#,##0.00" gives 1.234,50 here.
    QCOMPARE(ReportFormat::defaultFormat(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    // cleanup() restores only the formatter, so the regional settings have to be put back here.
    Regional::reset();
}

void TestReports::textExportGolden()
{
    // QFINDTESTDATA finds the file in the source or build tree, so the test does not depend on the
    // directory it is started from.
    Report r = Report::fromFile(QFINDTESTDATA("data/twopage.json"));
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblKapal"), QStringLiteral("KM SINAR PAGI / V.012"));
    // The expected file is fixed, so the print date has to be fixed too.
    r.setPrintDate(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9)));
    QList<QVariantMap> rows;
    for (int i = 1; i <= 12; ++i) {
        QVariantMap m{{"nomor", i}, {"nama", QStringLiteral("Barang %1").arg(i)}, {"berat", i * 1250.5},
                      {"suhu", QString()}, {"ket", QStringLiteral("-")}};
        rows << m;
    }
    // Index 1 is row 2. The long name, the degree sign and the accented letter in row 3 bring
    // wrapping and characters outside ASCII into the comparison.
    rows[1]["nama"] = QStringLiteral("Mesin pendingin dengan suku cadang dan perlengkapan pemasangan lengkap");
    rows[1]["suhu"] = QStringLiteral("-18°C");
    rows[2]["ket"] = QStringLiteral("Café, tahan pecah");
    r.setRows(rows);
    QCOMPARE(r.textPages().size(), 2);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Manifest.txt"));
    r.exportText(out);
    QFile got(out), want(QFINDTESTDATA("data/twopage.txt"));
    QVERIFY(got.open(QIODevice::ReadOnly));
    QVERIFY(want.open(QIODevice::ReadOnly));
    const QByteArray bytes = got.readAll();
    // Compared as bytes, not as text, so line ends, page separators and the character encoding are
    // covered as well.
    QCOMPARE(bytes, want.readAll());
    // Replacing a file leaves nothing else behind.
    r.exportText(out);
    // The second export wrote to an existing name. A temporary or backup file left in the
    // directory would appear in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Manifest.txt"});
}

void TestReports::textExportCollisions()
{
    // Items on one line that overlap on the grid never overwrite each other;
    // lines a few twips apart share a text line; a rule stands on its own.
    Report r = fromJson(R"({"sections":[{"name":"pageHeader","kind":"pageHeader","height":1000,"controls":[
        {"type":"label","name":"a","caption":"Nama Sarana Angkut","left":0,"top":1410,"width":1665,"height":240},
        {"type":"label","name":"b","caption":":","left":1890,"top":1440,"width":150,"height":240},
        {"type":"label","name":"c","caption":"KM SINAR","left":2070,"top":1440,"width":2350,"height":240},
        {"type":"label","name":"d","caption":"12.50","left":0,"top":1700,"width":1200,"height":240,"align":"right"},
        {"type":"line","name":"l","left":0,"top":1720,"width":1200,"height":0},
        {"type":"label","name":"e","caption":"satu\r\ndua","left":0,"top":2200,"width":600,"height":240}]}]})");
    QCOMPARE(r.textPages().first(), (QStringList{"", "", "", "", "", "", "Nama Sarana Angkut : KM SINAR",
                                                 "     12.50", "----------", "", "satu", "dua"}));
}

void TestReports::copiesAreIndependent()
{
    Report r = fromJson(kPaged);
    r.setRows(numbered(1));
    const ReportDocument before = r.paginate(ReportGridMetrics());
    // Taken before the changes below, so it has to keep the old caption and the single row.
    const Report copy = r;
    r.setCaption(QStringLiteral("lblJudul"), QStringLiteral("BARU"));
    r.setRows(numbered(2));
    // A document already laid out keeps its texts too; a later change to the report shows only
    // after a new paginate().
    QCOMPARE(before.find(0, QStringLiteral("lblJudul"))->text, QStringLiteral("JUDUL"));
    QCOMPARE(copy.paginate(ReportGridMetrics()).find(0, QStringLiteral("lblJudul"))->text, QStringLiteral("JUDUL"));
    QCOMPARE(copy.data().rowCount(), 1);
}

void TestReports::wideReportScaled()
{
    // 11235 twips wide with margins of 400: wider than A4 portrait leaves
    // (11106), so it prints scaled to fit, and a page holds as much more.
    Report r = fromJson(R"({"width":11235,"margins":400,"sections":[
        {"name":"Detil","kind":"detail","height":1000,"controls":[{"type":"field","name":"t","field":"no"}]},
        {"name":"Section3","kind":"pageFooter","height":500,"controls":[{"type":"label","name":"lblHal","caption":"%p"}]}]})");
    // More rows than a page holds, so the number on the first page is set by the room there and
    // not by the data.
    r.setRows(numbered(20));
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    // 11906 - 2 * 400 = 11106 twips are printable, and the layout asks for 11235. The pages stay
    // in layout twips, and the scale is applied to them as a whole.
    QCOMPARE(doc.scale, 11106.0 / 11235.0);
    // Printable height 16038 is 16224 layout twips: 15 rows above the footer.
    QCOMPARE(doc.find(0, QStringLiteral("lblHal"))->rect.top(), 16224 - 500);
    QCOMPARE(doc.findAll(0, QStringLiteral("t")).size(), 15);
}

namespace {
// Rows handed out a few at a time, counting how many were asked for.
class ChunkSource : public ReportRowSource
{
public:
    ChunkSource(QList<QVariantList> rows, int* formed) : m_rows(std::move(rows)), m_formed(formed) {}
    QList<QVariantList> next(int atMost) override
    {
        // The counter is also the read position. At most 3 rows come back even if more are asked
        // for, so the caller has to keep asking until atEnd(); mid() shortens the last piece, as
        // with 58 rows: 19 times 3, then 1.
        const QList<QVariantList> out = m_rows.mid(*m_formed, qMin(atMost, 3));
        *m_formed += int(out.size());
        return out;
    }
    bool atEnd() const override { return *m_formed >= m_rows.size(); }

private:
    QList<QVariantList> m_rows;
    int* m_formed;
};
}  // namespace

// The same report bound to its whole rows and to rows formed as it is laid
// out: the same pages, and no more rows formed than the pages shown need
// (all of them when a header total needs every row).
void TestReports::rowsFormedAsLaidOut_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("everyRowFirst");
    QVariantList numbers;
    for (int i = 1; i <= 60; ++i)
        numbers << i;
    QTest::newRow("pages, page codes") << QByteArray(kPaged) << numbers << false;
    // The header prints the sum of its group before the group's rows, so the rows have to be known
    // before the first page can be finished.
    QTest::newRow("groups with totals") << QByteArray(R"({"sections":[
        {"name":"GH","kind":"groupHeader","group":"g","height":240,"controls":[
          {"type":"field","name":"tGrp","field":"no","aggregate":"sum"}]},
        {"name":"Detil","kind":"detail","height":1440,"controls":[{"type":"field","name":"tNo","field":"no"}]},
        {"name":"GF","kind":"groupFooter","group":"g","height":240,"controls":[
          {"type":"field","name":"nGrp","field":"no","aggregate":"count"}]}]})")
                                        << numbers << true;
    QTest::newRow("report header total") << QByteArray(R"({"sections":[
        {"name":"rptHeader","kind":"reportHeader","height":240,"controls":[
          {"type":"field","name":"tAll","field":"no","aggregate":"sum"}]},
        {"name":"Detil","kind":"detail","height":1440,"controls":[{"type":"field","name":"tNo","field":"no"}]}]})")
                                         << numbers << true;
}

void TestReports::rowsFormedAsLaidOut()
{
    QFETCH(QByteArray, layout);
    QFETCH(QVariantList, values);
    QFETCH(bool, everyRowFirst);
    const QStringList columns{QStringLiteral("no"), QStringLiteral("g")};
    QList<QVariantList> rows;
    // Whole-number division makes group 0 of the values 1 to 6, group 1 of 7 to 13 and so on; 60
    // values give nine groups, the last one incomplete.
    for (const QVariant& v : values)
        rows << QVariantList{v, v.toInt() / 7};
    Report whole = fromJson(layout);
    whole.setPrintDate(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9)));
    whole.setData(ReportData(columns, rows));
    const ReportDocument expected = whole.paginate(ReportGridMetrics());
    // Guards the test itself: with few pages, laying out the first one could need most of the
    // rows, and the count below would prove nothing.
    QVERIFY(expected.pageCount() > 3);

    int formed = 0;
    Report lazy = whole;
    // Two rows are there from the start and the source holds the remaining ones, so the counter
    // should end at two less than the total.
    lazy.setData(ReportData(columns, rows.mid(0, 2)), std::make_unique<ChunkSource>(rows.mid(2), &formed));
    QVERIFY(lazy.rowsPending());
    // Taken before the paging starts, to show that rows formed through one report also reach its
    // copies.
    const Report copy = lazy;  // shares the rows formed
    ReportPaging paging = lazy.paging(std::make_unique<ReportGridMetrics>());
    // False even when all rows had to be formed first: having the rows is not the same as having
    // the pages.
    QVERIFY(!paging.layOut(1));
    if (everyRowFirst) {
        QCOMPARE(formed, int(rows.size()) - 2);
    } else {
        // Page 1 of kPaged takes 11 rows, 2 of which were there already. The limit leaves some
        // room for reading ahead but is far below the 58 rows of the source.
        QVERIFY2(formed < 20, qPrintable(QString::number(formed)));
        QVERIFY(lazy.rowsPending());
    }
    // Zero sets no page limit and lays out everything to the end.
    QVERIFY(paging.layOut(0));
    QCOMPARE(formed, int(rows.size()) - 2);
    QCOMPARE(paging.document().pageCount(), expected.pageCount());
    for (int p = 0; p < expected.pageCount(); ++p) {
        QCOMPARE(bands(paging.document(), p), bands(expected, p));
        // bands() compares only text, so the rectangles are checked separately; a total that
        // arrived late could shift a band without changing a word.
        for (int i = 0; i < expected.pages[p].items.size(); ++i)
            QCOMPARE(paging.document().pages[p].items[i].rect, expected.pages[p].items[i].rect);
    }
    // The copy was not paged itself, yet its rows are complete and it has no second reading of the
    // source to do.
    QVERIFY(!copy.rowsPending());
    QCOMPARE(copy.data().rowCount(), int(rows.size()));
    QCOMPARE(copy.toText(), whole.toText());

    // Whatever needs every row forms them first: the text export, a lay-out
    // in one go.
    int again = 0;
    Report other = whole;
    // Starts with column names and no rows at all, so everything in the text has to come from the
    // source.
    other.setData(ReportData(columns, {}), std::make_unique<ChunkSource>(rows, &again));
    QCOMPARE(other.toText(), whole.toText());
    QCOMPARE(again, int(rows.size()));
}

// Starts Qt without a GUI, which is enough because the grid metrics need no screen fonts. The moc
// file is included below since the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestReports)
#include "test_reports.moc"
