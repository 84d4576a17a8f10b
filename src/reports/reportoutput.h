#pragma once
#include "reports/reportdocument.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QWidget;
class Report;

// The printed outputs of a report: pages laid out with the installed fonts,
// painted to a PDF file, to the printer, or to images for the preview.
class ReportOutput
{
public:
    // The report laid out for printing. Throws KavError.
    static ReportDocument paginate(const Report& report);

    // Writes a PDF file (A4 in the layout's orientation), to a temporary name
    // first and renamed into place. Throws KavError.
    // A long report is painted in up to `parts` page ranges at once, each
    // by a writer of its own on a thread of its own, and the ranges joined
    // (0: as many as the processor runs at once, QThread::idealThreadCount(),
    // each of at least kPdfPagesPerPart pages; 1: in one piece): painted in
    // one piece, the PDF of 1,000 pos takes twice as long, past its goal of
    // two seconds on the long texts.
    static void writePdf(const Report& report, const QString& path);
    static void writePdf(const ReportDocument& document, const QString& path, int parts = 0);
    static constexpr int kPdfPagesPerPart = 40;

    // One page as an image at the given resolution (dots per inch).
    static QImage renderPage(const ReportDocument& document, int page, double dpi);

    // Prints every page on A4 in the layout's orientation through a printer
    // of this job's own (the system's default printer keeps its settings).
    // With showDialog the print dialog is shown first (the user may choose the
    // printer and the pages, or cancel). Without any printer the job goes to
    // a PDF file whose name the user gives. Returns whether anything printed.
    // Throws KavError.
    static bool print(const ReportDocument& document, QWidget* parent = nullptr, bool showDialog = true);
    static bool print(const Report& report, QWidget* parent = nullptr, bool showDialog = true);

    // Ask for a file name (through the dialog seam) and export; false when
    // the user cancels. Throw KavError.
    static bool askExportPdf(const ReportDocument& document);
    static bool askExportText(const Report& report);

    // Paints pages from..to (1-based, inclusive) on a paged device whose page
    // layout is already set; the device's origin must be the paper's corner.
    static void paint(const ReportDocument& document, QPagedPaintDevice& device, int from, int to);
};
