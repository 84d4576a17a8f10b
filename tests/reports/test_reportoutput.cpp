#include "common/dialogs/dialogseam.h"
#include "guitest.h"
#include "platform/kaverror.h"
#include "platform/inparts.h"
#include "platform/speedtricks.h"
#include "everytrickon.h"
#include "failingfiles.h"
#include "reports/pdfjoin.h"
#include "reports/report.h"
#include "reports/reportfontmetrics.h"
#include "reports/reportoutput.h"
#include "reports/reportpaginator.h"
#include "reports/reportpainter.h"
#include "reports/reportpreview.h"
#include "reports/reporttextwriter.h"
#include "reports/ui_reportpreview.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QWindow>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QtMath>
#include <zlib.h>

namespace {

// Three pages of a one-inch detail under a page header, with the page codes
// in the page footer.
Report threePages(bool maximized = true)
{
    Report r(ReportLayout::fromJson(QByteArray(R"({
      "name": "rptTiga", "title": "Laporan Tiga Halaman", "maximized": true, "orientation": "landscape",
      "sections": [
        { "name": "pageHeader", "kind": "pageHeader", "height": 600, "controls": [
          { "type": "label", "name": "lblJudul", "caption": "DAFTAR", "width": 4000, "height": 300,
            "font": { "name": "Times New Roman", "size": 12, "bold": true } },
          { "type": "box", "name": "Shape1", "top": 320, "width": 9000, "height": 200, "fill": "#FFFF80" } ]},
        { "name": "Detil", "kind": "detail", "height": 1440, "controls": [
          { "type": "field", "name": "txtNo", "field": "no", "width": 1000, "height": 240, "align": "right" },
          { "type": "field", "name": "txtNama", "field": "nama", "left": 1200, "width": 2000, "height": 240,
            "canGrow": true, "font": { "name": "Arial Narrow" } },
          { "type": "line", "name": "Line1", "top": 1400, "width": 9000 } ]},
        { "name": "Section3", "kind": "pageFooter", "height": 400, "controls": [
          { "type": "label", "name": "lblHal", "caption": "Hal %p dari %P", "width": 3000, "height": 240,
            "font": { "name": "Courier New" } } ]}
      ]})").replace("\"maximized\": true", maximized ? "\"maximized\": true" : "\"maximized\": false")));
    // Landscape A4: 11906 - 2880 = 9026 twips of room, 5 details a page.
    QList<QVariantMap> rows;
    for (int i = 1; i <= 13; ++i)
        rows << QVariantMap{{"no", i}, {"nama", QStringLiteral("Barang %1").arg(i)}};
    r.setRows(rows);
    return r;
}

int pdfPages(const QByteArray& pdf)
{
    // Page objects, not the /Pages tree.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/")
               + pdf.count("/Type /Page>"));
}

QByteArray inflated(const QByteArray& data)
{
    z_stream s{};
    if (inflateInit(&s) != Z_OK)
        return {};
    QByteArray out;
    char buf[65536];
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        s.next_out = reinterpret_cast<Bytef*>(buf);
        s.avail_out = sizeof buf;
        rc = inflate(&s, Z_NO_FLUSH);
        out.append(buf, qsizetype(sizeof buf - s.avail_out));
    }
    inflateEnd(&s);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// The text of object `n` (found by its header, not by the table).
QByteArray object(const QByteArray& pdf, int n)
{
    const QByteArray head = "\n" + QByteArray::number(n) + " 0 obj";
    const qsizetype at = pdf.indexOf(head);
    return at < 0 ? QByteArray() : pdf.mid(at + 1, pdf.indexOf("endobj", at) - at - 1);
}

int referenceIn(const QByteArray& text, const QString& key)
{
    return QRegularExpression(key + QStringLiteral(" ([0-9]+) 0 R")).match(QString::fromLatin1(text)).captured(1).toInt();
}

// The data of a stream object, inflated when it is compressed.
QByteArray streamOf(const QByteArray& pdf, int n)
{
    const QByteArray o = object(pdf, n);
    const QRegularExpressionMatch direct =
        QRegularExpression(QStringLiteral("/Length ([0-9]+)\\s*[/>]")).match(QString::fromLatin1(o));
    const int length = direct.hasMatch()
                         ? direct.captured(1).toInt()
                         : object(pdf, referenceIn(o, QStringLiteral("/Length"))).split('\n').value(1).toInt();
    const QByteArray data = o.mid(o.indexOf("stream\n") + 7, length);
    return o.contains("/FlateDecode") ? inflated(data) : data;
}

// Each page's drawing, in the page tree's order: its texts, their glyphs
// written as the characters they stand for and their fonts by their names
// (every writer numbers its fonts and their glyphs its own way), and its
// lines and boxes; not the changes of the drawing state (colours, pens,
// saves), which a writer writes as its painter's history asks.
QList<QByteArray> pageDrawings(const QByteArray& pdf)
{
    static const QRegularExpression ref(QStringLiteral("([0-9]+) 0 R"));
    static const QRegularExpression fontEntry(QStringLiteral("/(F[0-9]+) ([0-9]+) 0 R"));
    static const QRegularExpression glyph(QStringLiteral("<([0-9A-F]{4})> Tj"));
    static const QRegularExpression fontUse(QStringLiteral("/(F[0-9]+) ([0-9.]+) Tf"));
    static const QRegularExpression stateChange(QStringLiteral("(^| )(q|Q|cm|SCN|scn|w|J|j|d|gs|cs|CS)$"));
    static const QRegularExpression range(QStringLiteral("<([0-9A-F]{4})> <[0-9A-F]{4}> \\[([^\\]]*)\\]"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-F]{4})>"));
    const int root = referenceIn(pdf.right(200), QStringLiteral("/Root"));
    const int tree = referenceIn(object(pdf, root), QStringLiteral("/Pages"));
    QList<QByteArray> pages;
    auto kids = ref.globalMatch(QString::fromLatin1(object(pdf, tree)));
    while (kids.hasNext()) {
        const QByteArray page = object(pdf, kids.next().captured(1).toInt());
        // The page's fonts: their names and what each glyph stands for.
        QHash<QString, QString> names;
        QHash<QString, QHash<QString, QString>> characters;
        auto fonts =
            fontEntry.globalMatch(QString::fromLatin1(object(pdf, referenceIn(page, QStringLiteral("/Resources")))));
        while (fonts.hasNext()) {
            const QRegularExpressionMatch f = fonts.next();
            const QByteArray font = object(pdf, f.captured(2).toInt());
            names[f.captured(1)] =
                QRegularExpression(QStringLiteral("/BaseFont /(\\S+)")).match(QString::fromLatin1(font)).captured(1);
            const QString map = QString::fromLatin1(streamOf(pdf, referenceIn(font, QStringLiteral("/ToUnicode"))));
            auto ranges = range.globalMatch(map);
            while (ranges.hasNext()) {
                const QRegularExpressionMatch r = ranges.next();
                int g = r.captured(1).toInt(nullptr, 16);
                auto codes = code.globalMatch(r.captured(2));
                while (codes.hasNext())
                    characters[f.captured(1)][QStringLiteral("%1").arg(g++, 4, 16, QLatin1Char('0')).toUpper()] =
                        QChar(codes.next().captured(1).toInt(nullptr, 16));
            }
        }
        const QString drawing = QString::fromLatin1(streamOf(pdf, referenceIn(page, QStringLiteral("/Contents"))));
        QString out;
        QString current;
        for (const QString& line : drawing.split(u'\n')) {
            if (const QRegularExpressionMatch u = fontUse.match(line); u.hasMatch()) {
                current = u.captured(1);
                out += QString(line).replace(u.captured(1), names.value(current)) + u'\n';
            } else if (const QRegularExpressionMatch g = glyph.match(line); g.hasMatch()) {
                out += QString(line).replace(g.captured(1),
                                             characters.value(current).value(g.captured(1), QStringLiteral("?")))
                     + u'\n';
            } else if (!stateChange.match(line).hasMatch()) {
                out += line + u'\n';
            }
        }
        pages << out.toUtf8();
    }
    return pages;
}

}  // namespace

class TestReportOutput : public WindowTest
{
    Q_OBJECT
private slots:
    void fontsInstalled_data();
    void fontsInstalled();
    void fontMetricsGrow();
    void responseCaptionsFit_data();
    void responseCaptionsFit();
    void pdfPagesAndText();
    void grownRowOverPagesInPrintFonts();
    void pdfInPartsIsOnePdf();
    void pdfSameWithoutEachSpeedTrick_data();
    void pdfSameWithoutEachSpeedTrick();
    void pdfJoinRefusesOtherForms_data();
    void pdfJoinRefusesOtherForms();
    void previewNavigates();
    void previewOfLongReportShowsFirstPage();
    void previewClosesWithEscapeInFrontOfItsCaller_data();
    void previewClosesWithEscapeInFrontOfItsCaller();
    void previewExports();
    void printWithoutPrinter();
    void boxesAndPictures();
    void modalPreview();
};

void TestReportOutput::fontsInstalled_data()
{
    QTest::addColumn<QString>("design");
    QTest::newRow("arial") << "Arial";
    QTest::newRow("narrow") << "Arial Narrow";
    QTest::newRow("times") << "Times New Roman";
    QTest::newRow("courier") << "Courier New";
}

void TestReportOutput::fontsInstalled()
{
    // The mapped family is really there (fonts-liberation, fonts-liberation2),
    // so positions in twips hold.
    QFETCH(QString, design);
    ReportFont f;
    f.name = design;
    QCOMPARE(QFontInfo(ReportFontMetrics::font(f)).family(), ReportFont::platformFamily(design));
}

void TestReportOutput::fontMetricsGrow()
{
    ReportFontMetrics m;
    ReportFont arial;
    // Liberation Sans has Arial's widths: "W" at 8.25 pt is 0.944 em.
    QVERIFY(qAbs(QFontMetricsF(ReportFontMetrics::font(arial)).horizontalAdvance(QStringLiteral("W")) - 155.8) < 1.0);
    const QString longText = QStringLiteral("Mesin pendingin dengan suku cadang dan perlengkapan pemasangan lengkap");
    const QStringList lines = m.lines(longText, arial, 2000, true);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.join(u' ').simplified(), longText);
    QCOMPARE(m.lines(longText, arial, 2000, false), QStringList{longText});
    QCOMPARE(m.lines(QStringLiteral("a\rb\r\nc"), arial, 2000, true), (QStringList{"a", "b", "c"}));
    QVERIFY(m.height(arial, 2) > 2 * 165);

    Report r = threePages();
    r.setRows({{{"no", 1}, {"nama", longText}}});
    const ReportDocument doc = ReportOutput::paginate(r);
    QCOMPARE(doc.find(0, QStringLiteral("txtNama"))->rect.height(), m.height(r.control("txtNama").font, int(m.lines(longText, r.control("txtNama").font, 2000, true).size())));
    QVERIFY(doc.find(0, QStringLiteral("Line1"))->rect.top() > 600 + 1400);
}

void TestReportOutput::responseCaptionsFit_data()
{
    QTest::addColumn<QString>("layout");
    // The printed manifest responses (BC 1.1, its rejections and the others).
    for (const char* name : {"RptResMan21_31", "RptResMan22_32", "RptResMan23_25", "RptResMan24_26", "RptResMan33"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestReportOutput::responseCaptionsFit()
{
    // Every fixed caption of the layout prints whole in its box: its lines,
    // broken where the box wraps them, take no more room than the box has
    // unless it grows, and no line is wider than the box.
    QFETCH(QString, layout);
    const ReportLayout l = ReportLayout::load(QStringLiteral(":/reports/%1.json").arg(layout));
    ReportFontMetrics m;
    QStringList cut;
    for (const ReportSection& section : l.sections)
        for (const ReportControl& c : section.controls) {
            // Captions the print fills in carry the control's name until then.
            if (c.kind != ReportControlKind::Label || !c.visible || c.caption.isEmpty()
                || c.caption.compare(c.name, Qt::CaseInsensitive) == 0 || c.caption.contains(u'%'))
                continue;
            const QStringList lines = m.lines(c.caption, c.font, c.width, c.wordWrap);
            const QFontMetricsF fm(ReportFontMetrics::font(c.font));
            double widest = 0;
            for (const QString& line : lines)
                widest = qMax(widest, fm.horizontalAdvance(line.trimmed()));
            if (widest > c.width || (!c.canGrow && m.height(c.font, int(lines.size())) > c.height))
                cut << QStringLiteral("%1 \"%2\": %3 lines, %4 twips wide, in %5 x %6")
                           .arg(c.name, c.caption).arg(lines.size()).arg(qCeil(widest)).arg(c.width).arg(c.height);
        }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The manifest's detail layout measured in the printed fonts: a row whose
// container column holds more lines than a page prints every line once,
// above each page's footer.
void TestReportOutput::grownRowOverPagesInPrintFonts()
{
    Report r(ReportLayout::load(QStringLiteral(":/reports/RptManifesDetil.json")));
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("CONU%1;").arg(i, 7, 10, QLatin1Char('0'));
    QList<QVariantMap> rows;
    for (const QString& nopos : {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")})
        rows << QVariantMap{{QStringLiteral("xnopos"), nopos}, {QStringLiteral("xnobl"), QStringLiteral("BL")},
                            {QStringLiteral("xNmShipper"), QStringLiteral("PT KIRIM")},
                            {QStringLiteral("xnocont"), nopos == QLatin1String("0002") ? lines.join(u'\r') : QStringLiteral("-")},
                            {QStringLiteral("xkemasan"), QStringLiteral("KAPAS")}, {QStringLiteral("xkpbcmuat"), QStringLiteral("SGSIN")}};
    r.setRows(rows);
    const ReportDocument doc = ReportOutput::paginate(r);
    QVERIFY(doc.pageCount() >= 4);
    QStringList printed;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const int footer = doc.find(p, QStringLiteral("Line5"))->rect.top();
        for (const ReportItem& it : doc.pages[p].items)
            if (it.section->name == QLatin1String("Detil")) {
                QVERIFY2(it.rect.bottom() < footer, qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(it.text)));
                if (it.control->name == QLatin1String("Text2"))
                    printed << it.text.split(QRegularExpression(QStringLiteral("[\\r\\n]")));
            }
    }
    QCOMPARE(printed, QStringList{"-"} + lines + QStringList{"-"});
}

void TestReportOutput::pdfPagesAndText()
{
    Report r = threePages();
    const ReportDocument doc = ReportOutput::paginate(r);
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.find(1, QStringLiteral("lblHal"))->text, QStringLiteral("Hal 2 dari 3"));
    QCOMPARE(doc.texts(2), (QStringList{"DAFTAR", "11", "Barang 11", "12", "Barang 12", "13", "Barang 13", "Hal 3 dari 3"}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiga.pdf"));
    ReportOutput::writePdf(r, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPages(pdf), 3);
    // Landscape A4 in points.
    QVERIFY(pdf.contains("/MediaBox [0 0 842"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tiga.pdf"});

    // A folder that does not exist: an error, not a silent success.
    QVERIFY_THROWS_EXCEPTION(KavError, ReportOutput::writePdf(r, dir.filePath(QStringLiteral("no/such/dir/x.pdf"))));

    // A full disk at the write or the sync, for the PDF and the text form:
    // the file written before stays.
    QCOMPARE(FailingFiles::refusedAtEachPoint(path, QByteArray("older"), [&] { ReportOutput::writePdf(doc, path, 1); }), 2);
    const QString text = dir.filePath(QStringLiteral("tiga.txt"));
    QCOMPARE(FailingFiles::refusedAtEachPoint(text, QByteArray("older\r\n"), [&] { ReportTextWriter::write(doc, text); }), 2);
    // The text form in a folder that is not there is told in the clerk's
    // words, naming the file.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/dir/tiga.txt"));
    try {
        ReportTextWriter::write(doc, nowhere);
        QFAIL("written to a folder that is not there");
    } catch (const KavError& e) {
        QCOMPARE(e.description(), "File " + QDir::toNativeSeparators(nowhere) + " tidak dapat ditulis.");
    }
}

void TestReportOutput::pdfInPartsIsOnePdf()
{
    // 82 pages painted in three ranges at once and joined: one file whose
    // pages, in order, draw what the pages of the file in one piece draw,
    // every table entry in place, and no subset tag given to two fonts.
    Report r = threePages();
    QList<QVariantMap> rows;
    for (int i = 1; i <= 410; ++i)
        rows << QVariantMap{{"no", i}, {"nama", QStringLiteral("Barang %1").arg(i)}};
    r.setRows(rows);
    const ReportDocument doc = ReportOutput::paginate(r);
    QCOMPARE(doc.pageCount(), 82);
    QTemporaryDir dir;
    ReportOutput::writePdf(doc, dir.filePath(QStringLiteral("utuh.pdf")), 1);
    ReportOutput::writePdf(doc, dir.filePath(QStringLiteral("bagian.pdf")), 3);
    QCOMPARE(FailingFiles::refusedAtEachPoint(dir.filePath(QStringLiteral("baru.pdf")), std::nullopt,
                                              [&] { ReportOutput::writePdf(doc, dir.filePath(QStringLiteral("baru.pdf")), 3); }),
             2);
    auto read = [&](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray whole = read("utuh.pdf"), joined = read("bagian.pdf");
    QCOMPARE(pdfPages(joined), 82);
    QVERIFY(joined != whole);  // three writers' fonts: not the same bytes
    const QList<QByteArray> a = pageDrawings(whole), b = pageDrawings(joined);
    QCOMPARE(a.size(), 82);
    QCOMPARE(b.size(), 82);
    for (int i = 0; i < a.size(); ++i)
        QVERIFY2(!a[i].isEmpty() && a[i] == b[i], qPrintable(QStringLiteral("page %1").arg(i + 1)));
    QVERIFY(a[41].contains("<B> Tj") && !a[41].contains("?"));  // the glyphs were read as characters

    const qsizetype xref = joined.mid(joined.lastIndexOf("startxref") + 9).trimmed().split('\n').value(0).toLongLong();
    const QList<QByteArray> entries = joined.mid(xref).split('\n');
    QCOMPARE(entries.value(0), QByteArray("xref"));
    const int size = entries.value(1).split(' ').value(1).toInt();
    QVERIFY(size > 82 * 4);
    for (int n = 1; n < size; ++n) {
        const QByteArray e = entries.value(n + 2);
        QVERIFY2(e.endsWith(" n ") && joined.mid(e.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj"),
                 qPrintable(QStringLiteral("object %1: %2").arg(n).arg(QString::fromLatin1(e))));
    }
    QStringList tags;
    auto names = QRegularExpression(QStringLiteral("/FontName /([A-Z]{6})\\+")).globalMatch(QString::fromLatin1(joined));
    while (names.hasNext())
        tags << names.next().captured(1);
    QVERIFY(tags.size() >= 6);
    QCOMPARE(QSet<QString>(tags.begin(), tags.end()).size(), tags.size());
}

void TestReportOutput::pdfSameWithoutEachSpeedTrick_data()
{
    QTest::addColumn<QList<int>>("off");  // SpeedTricks
    QTest::newRow("one piece") << QList<int>{int(SpeedTrick::WorkInParts)};
}

// The PDF of a long report written as the program writes it, with each
// speed trick under it turned off by its switch: the same pages drawing the
// same text. In one piece it is written by one writer, whose bytes differ
// from the joined ranges'.
void TestReportOutput::pdfSameWithoutEachSpeedTrick()
{
    QFETCH(const QList<int>, off);
    const EveryTrickOn on;
    Report r = threePages();
    QList<QVariantMap> rows;
    for (int i = 1; i <= 410; ++i)
        rows << QVariantMap{{"no", i}, {"nama", QStringLiteral("Barang %1").arg(i)}};
    r.setRows(rows);
    const ReportDocument doc = ReportOutput::paginate(r);
    QCOMPARE(doc.pageCount(), 82);
    QTemporaryDir dir;
    auto written = [&](const QString& name) {
        const QString path = dir.filePath(name);
        ReportOutput::writePdf(doc, path);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const bool inParts = PartsFor(doc.pageCount(), ReportOutput::kPdfPagesPerPart, QThread::idealThreadCount()) > 1;
    const QByteArray with = written(QStringLiteral("dengan.pdf"));
    for (int t : off)
        qputenv(SpeedTricks::switchOf(SpeedTrick(t)), "1");
    const QByteArray without = written(QStringLiteral("tanpa.pdf"));
    for (int t : off)
        qunsetenv(SpeedTricks::switchOf(SpeedTrick(t)));

    QCOMPARE(pdfPages(with), 82);
    QCOMPARE(pdfPages(without), 82);
    const QList<QByteArray> a = pageDrawings(with), b = pageDrawings(without);
    QCOMPARE(a.size(), 82);
    QCOMPARE(b.size(), 82);
    for (int i = 0; i < a.size(); ++i)
        QVERIFY2(!a[i].isEmpty() && a[i] == b[i], qPrintable(QStringLiteral("page %1").arg(i + 1)));
    QVERIFY(a[81].contains("<B> Tj") && !a[81].contains("?"));  // the glyphs were read as characters
    if (off.contains(int(SpeedTrick::WorkInParts)) && inParts)
        QVERIFY(without != with);
}

void TestReportOutput::pdfJoinRefusesOtherForms_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("no table") << QByteArray("startxref") << QByteArray("startXref");
    QTest::newRow("catalog with an outline") << QByteArray("/Type /Catalog\n")
                                             << QByteArray("/Type /Catalog\n/Outlines 1 0 R\n");
    QTest::newRow("page tree of trees") << QByteArray("/Type /Pages\n") << QByteArray("/Type /Pages\n/Parent 2 0 R\n");
}

void TestReportOutput::pdfJoinRefusesOtherForms()
{
    // A file of a form the join does not know gives nothing to write (the
    // report is then written in one piece), never a file with lost pages.
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const ReportDocument doc = ReportOutput::paginate(threePages());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.pdf"));
    ReportOutput::writePdf(doc, path, 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QVERIFY(good.contains(from));
    QByteArray bad = good;
    bad.replace(from, to);
    QVERIFY(!PdfJoin::join({good, good}).isEmpty());
    QVERIFY(PdfJoin::join({good, bad}).isEmpty());
    QVERIFY(PdfJoin::join({bad, good}).isEmpty());
}

void TestReportOutput::previewNavigates()
{
    Report r = threePages();
    ReportPreview* w = ReportPreview::showReport(r);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QStringLiteral("Laporan Tiga Halaman"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    const Ui::ReportPreview& ui = w->widgets();
    QLabel* page = ui.lblPage;
    QLabel* image = ui.lblImage;
    // On a busy machine the first page is shown before the rest is laid
    // out behind it; the count follows once it is known.
    QTRY_COMPARE_WITH_TIMEOUT(page->text(), QStringLiteral("1 / 3"), 60000);
    QVERIFY(!ui.cmdPrev->isEnabled());
    ui.cmdNext->click();
    QCOMPARE(w->page(), 2);
    QCOMPARE(page->text(), QStringLiteral("2 / 3"));
    ui.cmdLast->click();
    QCOMPARE(page->text(), QStringLiteral("3 / 3"));
    QVERIFY(!ui.cmdNext->isEnabled());
    ui.cmdPrev->click();
    QCOMPARE(w->page(), 2);
    ui.cmdFirst->click();
    QCOMPARE(w->page(), 1);

    // 100 %: landscape A4 at 96 dpi, 1123 pixels wide; 200 % twice that.
    QCOMPARE(image->pixmap().width(), 1123);
    w->setZoom(200);
    QCOMPARE(image->pixmap().width(), 2245);
    // The page shows ink where the report prints.
    const QImage shown = image->pixmap().toImage();
    QVERIFY(shown.pixelColor(10, 10) == QColor(Qt::white));
    bool ink = false;
    for (int y = 190; y < 260 && !ink; ++y)
        for (int x = 190; x < 700 && !ink; ++x)
            ink = shown.pixelColor(x, y).lightness() < 128;
    QVERIFY(ink);

    // The preview keeps what it was shown with when the report is refilled.
    r.setRows({});
    QCOMPARE(w->pageCount(), 3);
    QPointer<ReportPreview> guard(w);
    ui.cmdClose->click();
    QTRY_VERIFY(guard.isNull());
}

void TestReportOutput::previewOfLongReportShowsFirstPage()
{
    // Twenty thousand rows take far longer to lay out than a window may keep
    // its user waiting: the first page shows as soon as it is laid out, the
    // others follow once the window is open.
    Report r = threePages();
    QList<QVariantMap> rows;
    for (int i = 1; i <= 20000; ++i)
        rows << QVariantMap{{"no", i}, {"nama", QStringLiteral("Barang %1").arg(i)}};
    r.setRows(rows);
    ReportPreview w(r);
    QCOMPARE(w.pagesLaidOut(), 1);
    QCOMPARE(w.widgets().lblPage->text(), QStringLiteral("1 / ..."));
    QCOMPARE(w.pageCount(), 4000);
}

void TestReportOutput::previewClosesWithEscapeInFrontOfItsCaller_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("maximised by its layout") << true;
    QTest::newRow("placed on the screen") << false;
}

void TestReportOutput::previewClosesWithEscapeInFrontOfItsCaller()
{
    QFETCH(bool, maximized);
    QWidget caller;
    caller.resize(400, 300);
    caller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caller));
    const Report r = threePages(maximized);
    QPointer<ReportPreview> w = ReportPreview::showReport(r, &caller);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), maximized);
    // In front of its caller until it closes, not modal.
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowHandle()->transientParent(), caller.windowHandle());
    // The page has the focus; the arrows and F10 leave the zoom alone.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* scroll = w->widgets().scrPage;
    QCOMPARE(QApplication::focusWidget(), scroll);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w->zoom(), 100);
    QCOMPARE(w->widgets().cboZoom->focusPolicy(), Qt::NoFocus);
    // Escape closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    QVERIFY(caller.isVisible());
}

void TestReportOutput::previewExports()
{
    Report r = threePages();
    ReportPreview w(r);
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("EDIPPKB.TXT"));
    const QString pdf = dir.filePath(QStringLiteral("tiga.pdf"));
    {
        DialogScript script;
        script.answer(txt).answer(pdf).answer(QString());
        w.widgets().cmdExportText->click();
        w.widgets().cmdExportPdf->click();
        // Cancelled: nothing written, nothing said.
        w.widgets().cmdExportText->click();
        QCOMPARE(script.count(), 3);
        QCOMPARE(script.shown()[0].kind, DialogRequest::SaveFile);
        QVERIFY(script.shown()[0].defaultText.contains(QLatin1String("txt")) || script.shown()[0].prompt.contains(QLatin1String("Text")));
    }
    QFile t(txt);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), r.toText().toLatin1());
    QFile p(pdf);
    QVERIFY(p.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(p.readAll()), 3);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestReportOutput::printWithoutPrinter()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here; the fallback to a PDF file is for machines without one");
    Report r = threePages();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cetak.pdf"));
    DialogScript script;
    script.answer(pdf);
    QVERIFY(ReportOutput::print(r, nullptr, true));
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(f.readAll()), 3);
    // Cancelled: nothing printed.
    script.answer(QString());
    QVERIFY(!ReportOutput::print(r, nullptr, true));
}

void TestReportOutput::boxesAndPictures()
{
    QTemporaryDir dir;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    QVERIFY(logo.save(png));
    // At 144 dpi one pixel is 10 twips; the margins are 1440 (144 pixels).
    Report r(ReportLayout::fromJson(QStringLiteral(R"({"sections":[{"name":"Detil","kind":"detail","height":2000,"controls":[
        {"type":"box","name":"Shape1","left":0,"top":0,"width":1000,"height":500,"fill":"#FFFF80","color":"#FFFF80"},
        {"type":"label","name":"lblTeks","caption":"X","left":2000,"width":300,"height":240,"visible":false},
        {"type":"picture","name":"imgLogo","image":"%1","left":0,"top":1000,"width":2000,"height":1000,"sizeMode":"stretch"},
        {"type":"line","name":"Line1","left":3000,"top":0,"width":0,"height":1000,"lineWidth":60,"color":"#FF0000"}]}]})")
                                        .arg(png)
                                        .toUtf8()));
    r.setRows({{{"x", 1}}});
    const QImage page = ReportOutput::renderPage(ReportOutput::paginate(r), 0, 144);
    QCOMPARE(page.pixelColor(144 + 50, 144 + 25), QColor(255, 255, 128));
    QCOMPARE(page.pixelColor(144 + 100, 144 + 150), QColor(0, 0, 255));
    QCOMPARE(page.pixelColor(144 + 300, 144 + 50), QColor(255, 0, 0));
    // The hidden label left nothing.
    for (int x = 144 + 200; x < 144 + 230; ++x)
        QCOMPARE(page.pixelColor(x, 144 + 12), QColor(Qt::white));
}

void TestReportOutput::modalPreview()
{
    // A modal preview goes through the seam; the script looks at it.
    int pages = 0;
    QString title;
    DialogScript script;
    script.act([&](QObject* w) {
        auto* preview = qobject_cast<ReportPreview*>(w);
        QVERIFY(preview);
        pages = preview->pageCount();
        title = preview->windowTitle();
    });
    ReportPreview::showReportModal(threePages());
    QCOMPARE(pages, 3);
    QCOMPARE(title, QStringLiteral("Laporan Tiga Halaman"));
}

QTEST_MAIN(TestReportOutput)
#include "test_reportoutput.moc"
