#include "reports/reportoutput.h"
#include "platform/safefilewrite.h"

#include "common/dialogs/dialogseam.h"
#include "platform/inparts.h"
#include "platform/kaverror.h"
#include "platform/givememoryback.h"
#include "reports/pdfjoin.h"
#include "reports/report.h"
#include "reports/reportfontmetrics.h"
#include "reports/reportpaginator.h"
#include "reports/reportpainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QThread>


namespace {

constexpr double kTwipsPerInch = 1440.0;

QPageLayout pageLayout(const ReportLayout& l)
{
    return QPageLayout(QPageSize(QPageSize::A4), l.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

[[noreturn]] void cannotWrite(const QString& path)
{
    throw KavError::runtime(75, path, QStringLiteral("Report"));
}

// Paints pages from..to (1-based) of the document on the device. Runs on
// any thread: each call has its own painter and its own fonts.
void paintPages(const ReportDocument& document, QPagedPaintDevice& device, int from, int to)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw KavError(482, QStringLiteral("Printer error."), QStringLiteral("Report"));
    const double scale = device.logicalDpiX() / kTwipsPerInch;
    ReportPainter pages;
    from = qMax(1, from);
    to = qMin(document.pageCount(), to);
    for (int p = from; p <= to; ++p) {
        if (p > from)
            device.newPage();
        painter.save();
        painter.scale(scale, device.logicalDpiY() / kTwipsPerInch);
        pages.paintPage(painter, document, p - 1);
        painter.restore();
    }
    painter.end();
}

// Pages from..to of the document as a PDF file of their own.
QByteArray pdfOf(const ReportDocument& document, int from, int to)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(int(kTwipsPerInch));
        pdf.setPageLayout(pageLayout(*document.layout));
        pdf.setTitle(document.layout->title);
        pdf.setCreator(QStringLiteral("Kavrindolo"));
        paintPages(document, pdf, from, to);
    }
    return buffer.data();
}

// The document's pages painted in `parts` ranges at once, each on a thread
// of its own but the first, and joined; empty when the files of the ranges
// could not be joined.
QByteArray pdfInParts(const ReportDocument& document, int parts)
{
    const int pages = document.pageCount();
    QList<QByteArray> pdfs(parts);
    RunInParts(parts, [&](int i) { pdfs[i] = pdfOf(document, i * pages / parts + 1, (i + 1) * pages / parts); });
    return PdfJoin::join(pdfs);
}

QString suggestedName(const ReportDocument& document, const QString& extension)
{
    QString n = document.layout->name.isEmpty() ? QStringLiteral("report") : document.layout->name;
    return n + extension;
}

}  // namespace

ReportDocument ReportOutput::paginate(const Report& report)
{
    ReportFontMetrics metrics;
    return report.paginate(metrics);
}

void ReportOutput::paint(const ReportDocument& document, QPagedPaintDevice& device, int from, int to)
{
    // Qt's PDF engine (the printer's too) compresses each page through two
    // buffers of 10 MB; the C library keeps them between pages (its mmap
    // threshold rises to a block once freed) and they go back when done.
    paintPages(document, device, from, to);
    GiveMemoryBack();
}

void ReportOutput::writePdf(const Report& report, const QString& path)
{
    writePdf(paginate(report), path);
}

void ReportOutput::writePdf(const ReportDocument& document, const QString& path, int parts)
{
    // Opened before the pages are painted: a folder that cannot be written
    // is told at once.
    SafeFileWrite file(path);
    if (!file.open())
        cannotWrite(path);
    const auto written = [&](const QByteArray& bytes) {
        if (!file.write(bytes) || !file.commit())
            throw file.diskFull(QStringLiteral("Report"));
    };
    parts = parts > 0 ? qMin(parts, document.pageCount() / kPdfPagesPerPart)
                      : PartsFor(document.pageCount(), kPdfPagesPerPart, QThread::idealThreadCount());
    if (parts > 1) {
        const QByteArray joined = pdfInParts(document, parts);
        GiveMemoryBack();
        // Files the join does not understand: the report in one piece.
        if (!joined.isEmpty()) {
            written(joined);
            return;
        }
    }
    // Painted in memory and written whole, so that every write of the file
    // is checked.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(int(kTwipsPerInch));
        pdf.setPageLayout(pageLayout(*document.layout));
        pdf.setTitle(document.layout->title);
        pdf.setCreator(QStringLiteral("Kavrindolo"));
        paint(document, pdf, 1, document.pageCount());
    }
    written(bytes);
}

QImage ReportOutput::renderPage(const ReportDocument& document, int page, double dpi)
{
    const ReportLayout& l = *document.layout;
    const double scale = dpi / kTwipsPerInch;
    QImage img(qMax(1, qRound(l.pageWidth() * scale)), qMax(1, qRound(l.pageHeight() * scale)), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(scale, scale);
    ReportPainter().paintPage(painter, document, page);
    painter.end();
    return img;
}

bool ReportOutput::print(const Report& report, QWidget* parent, bool showDialog)
{
    return print(paginate(report), parent, showDialog);
}

bool ReportOutput::print(const ReportDocument& document, QWidget* parent, bool showDialog)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return askExportPdf(document);
    // A printer of this job's own: orientation and paper are set on it, never
    // on the system's default printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(*document.layout));
    printer.setDocName(document.layout->title);
    printer.setFromTo(0, 0);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, qMax(1, document.pageCount()));
        DialogSeam::runModal(&dialog, [&dialog] { dialog.exec(); });
        if (dialog.result() != QDialog::Accepted)
            return false;
    }
    int from = 1, to = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage() > 0 ? printer.toPage() : to;
    }
    paint(document, printer, from, to);
    return printer.printerState() != QPrinter::Error;
}

bool ReportOutput::askExportPdf(const ReportDocument& document)
{
    const QString path = AskSaveFile(QStringLiteral("Export PDF"), suggestedName(document, QStringLiteral(".pdf")),
                                     QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    writePdf(document, path);
    return true;
}

bool ReportOutput::askExportText(const Report& report)
{
    QString name = report.layout().name.isEmpty() ? QStringLiteral("report") : report.layout().name;
    const QString path = AskSaveFile(QStringLiteral("Export Text"), name + QStringLiteral(".txt"),
                                     QStringLiteral("Text (*.txt)"));
    if (path.isEmpty())
        return false;
    report.exportText(path);
    return true;
}
