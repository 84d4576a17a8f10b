#pragma once
#include "reports/report.h"
#include "reports/reportdocument.h"
#include "reports/reportpaginator.h"

#include <QWidget>
#include <memory>

namespace Ui {
class ReportPreview;
}

// The preview window of a report: its pages at a chosen zoom, page by page,
// with print and export to PDF and to text. It keeps its own copy of the
// report, so it stays as it was shown while the report that made it is bound
// and printed again. Its caption and maximised state come from the layout.
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    // Lays the report out and shows it in a new preview window, modeless; the
    // window deletes itself when closed. Throws KavError when the report
    // cannot be laid out (nothing is shown then).
    static ReportPreview* showReport(const Report& report, QWidget* parent = nullptr);
    // The same, waiting until the user closes the window (through the seam).
    static void showReportModal(const Report& report, QWidget* parent = nullptr);

    explicit ReportPreview(const Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The whole document and its number of pages (the pages still to come
    // are laid out first).
    const ReportDocument& document() const;
    int page() const { return m_page; }  // 1-based
    int pageCount() const { return document().pageCount(); }
    void setPage(int page);
    int zoom() const { return m_zoom; }  // percent
    void setZoom(int percent);
    // Fits the window in the available screen, centred over the window that
    // opened it (kept within the screen).
    void placeOnScreen();
    // Shows the window where its layout puts it (maximised, or placed on the
    // screen), in front of the window that opened it, the page focused.
    void showInPlace();
    // The pages laid out whole so far (the others follow while the window
    // is open).
    int pagesLaidOut() const { return readyPages(); }
    // The window's buttons and page area by their names (tests).
    const Ui::ReportPreview& widgets() const { return *ui; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::ReportPreview> ui;
    Report m_report;
    // Laid out a part at a time: the first pages show at once, the others
    // follow while the window is open.
    std::unique_ptr<ReportPaging> m_paging;
    int m_page = 1;
    int m_zoom = 100;
    // The pages laid out whole so far.
    int readyPages() const;
    // Lays out until the page is whole (0: every page). Throws KavError.
    void layOutTo(int page) const;
    void layOutMore();
    // The page counter and buttons, and with `image` the page itself.
    void showPage(bool image = true);
    void printReport();
    void exportPdf();
    void exportText();
};
