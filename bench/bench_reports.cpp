// Renders a 1,000-row report (a manifest-like landscape list with groups,
// growing fields and page numbers) to PDF and to text, and prints the times.
#include "reports/report.h"
#include "reports/reportoutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Each "field" name must match a key of the row maps built in main: kdgrup both opens the group
// header and closes the footer that sums bruto. The detail fields marked canGrow may get taller
// than their 285 height, so the rows differ in height and page breaks depend on the text. The raw
// string ends at the first closing parenthesis followed by a double quote, so no caption may
// contain that pair.
const char* kLayout = R"({
  "name": "rptBench", "title": "Bench", "orientation": "landscape", "margins": 720, "width": 14835,
  "sections": [
    { "name": "pageHeader", "kind": "pageHeader", "height": 900, "controls": [
      { "type": "box", "name": "Shape1", "top": 300, "width": 14400, "height": 500, "fill": "#FFFF80" },
      { "type": "label", "name": "lblJudul", "caption": "INWARD MANIFES", "width": 3300, "height": 285,
        "font": { "size": 12, "bold": true } },
      { "type": "label", "name": "Label12", "caption": "No. Pos", "top": 400, "width": 900, "height": 240 },
      { "type": "label", "name": "Label13", "caption": "Bill of Lading", "left": 1140, "top": 400, "width": 1575, "height": 240 },
      { "type": "label", "name": "Label14", "caption": "Shipper, Consignee", "left": 2755, "top": 400, "width": 3800, "height": 240 },
      { "type": "line", "name": "Line6", "top": 880, "width": 14400 } ]},
    { "name": "GH", "kind": "groupHeader", "group": "kdgrup", "height": 300, "controls": [
      { "type": "field", "name": "tGrup", "field": "kdgrup", "width": 3000, "height": 285, "font": { "bold": true } } ]},
    { "name": "Detil", "kind": "detail", "height": 405, "controls": [
      { "type": "field", "name": "Text3", "field": "xnopos", "left": 190, "top": 59, "width": 870, "height": 285, "canGrow": true },
      { "type": "field", "name": "Text1", "field": "xnobl", "left": 1104, "top": 60, "width": 1590, "height": 285, "canGrow": true },
      { "type": "field", "name": "txtNmShipper", "field": "xNmShipper", "left": 2760, "top": 63, "width": 3805, "height": 285, "canGrow": true },
      { "type": "field", "name": "Text2", "field": "xnocont", "left": 6596, "top": 63, "width": 1980, "height": 285, "canGrow": true },
      { "type": "field", "name": "txtkemasan", "field": "xkemasan", "left": 8612, "top": 57, "width": 3180, "height": 285, "canGrow": true },
      { "type": "field", "name": "txtBruto", "field": "bruto", "format": "#,##0.0000", "left": 11820, "top": 60, "width": 2757,
        "height": 285, "align": "right" } ]},
    { "name": "GF", "kind": "groupFooter", "group": "kdgrup", "height": 300, "controls": [
      { "type": "field", "name": "tSum", "field": "bruto", "aggregate": "sum", "format": "#,##0.0000", "left": 11820,
        "width": 2757, "height": 285, "align": "right" } ]},
    { "name": "Footer", "kind": "pageFooter", "height": 400, "controls": [
      { "type": "line", "name": "Line5", "width": 14400 },
      { "type": "label", "name": "Label19", "caption": "%d", "width": 1440, "height": 240 },
      { "type": "label", "name": "Label7", "caption": "Halaman %p dari %P", "left": 12000, "width": 2400, "height": 285,
        "align": "right" } ]}
  ]})";

// Reads the timer and restarts it, so successive calls cut one running timer into back-to-back
// laps. The timer must have been started before the first call, and whatever runs between two
// calls counts towards the later one.
double ms(QElapsedTimer& t)
{
    // Dividing nanoseconds by a double keeps the fraction: 1,234,567 ns gives 1.234567 ms, where
    // elapsed() would give 1.
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    // Laying out text needs font metrics, and Qt requires the application object before fonts are
    // used.
    QApplication app(argc, argv);
    Report report(ReportLayout::fromJson(kLayout, QStringLiteral("bench")));
    QList<QVariantMap> rows;
    for (int i = 0; i < 1000; ++i) {
        QString shipper = QStringLiteral("PT SHIPPER NOMOR %1 / CONSIGNEE CV PENERIMA BARANG").arg(i);
        // True for i = 0, 7, ..., 994, so 143 of the 1,000 rows carry the longer text that makes
        // the shipper field grow.
        if (i % 7 == 0)
            shipper += QStringLiteral(" DENGAN ALAMAT YANG CUKUP PANJANG SEHINGGA BARISNYA TUMBUH KE BAWAH");
        // Integer division gives five groups of 200 consecutive rows: i = 199 is still "01I", i =
        // 200 starts "02I", and the last is "05I".
        rows << QVariantMap{{"kdgrup", QStringLiteral("0%1I").arg(1 + i / 200)},
                            {"xnopos", QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                            {"xnobl", QStringLiteral("BL-%1").arg(i * 37)},
                            {"xNmShipper", shipper},
                            {"xnocont", QStringLiteral("ABCU%1").arg(1000000 + i)},
                            {"xkemasan", QStringLiteral("%1 PK / GENERAL CARGO").arg(i % 50 + 1)},
                            {"bruto", 1234.5678 + i}};
    }
    report.setRows(rows);

    // The directory and both output files are deleted when this goes out of scope, so their sizes
    // have to be read before main returns.
    QTemporaryDir dir;
    QElapsedTimer t;
    // Started only now, so parsing the layout and building the rows stay out of the figures.
    t.start();
    const ReportDocument doc = ReportOutput::paginate(report);
    const double layout = ms(t);
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    ReportOutput::writePdf(doc, pdf);
    const double paint = ms(t);
    const QString txt = dir.filePath(QStringLiteral("bench.txt"));
    // Works from the report, not from the paginated doc, so this lap includes a layout of its own.
    report.exportText(txt);
    const double text = ms(t);
    // Reuses the finished doc, so the lap holds the drawing of the first page without its layout;
    // the result is dropped.
    ReportOutput::renderPage(doc, 0, 96);
    const double preview = ms(t);

    // The row count is fixed text and must follow the loop bound above.
    std::printf("rows: 1000, pages: %d (pdf), pdf size: %lld bytes, text size: %lld bytes\n", doc.pageCount(),
                QFileInfo(pdf).size(), QFileInfo(txt).size());
    std::printf("layout with fonts: %8.1f ms\n", layout);
    std::printf("pdf painting:      %8.1f ms\n", paint);
    std::printf("pdf total:         %8.1f ms\n", layout + paint);
    std::printf("text export:       %8.1f ms (layout on the grid included)\n", text);
    std::printf("preview page 96dpi:%8.1f ms\n", preview);
    return 0;
}
