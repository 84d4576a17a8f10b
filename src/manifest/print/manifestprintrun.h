#pragma once
#include "common/data/notice.h"
#include "common/data/sessioncarryover.h"
#include "manifest/print/manifestprintparams.h"
#include "manifest/print/manifestprintrows.h"
#include "reports/report.h"

#include <QDateTime>
#include <QString>
#include <functional>

// The report of a manifest print: one group of a manifest (or the pos rows a
// pos range or a browse-list search selects) on RptManifesDetil, or a nil
// manifest on RptManifesNihil. It writes the header and footer captions from
// the manifest header row, the totals of the printed rows, fills the scratch
// rows of a group print and binds the layout to them. It shows nothing and
// asks nothing: its messages are added to the notices for the window to
// show.
//
// Two prints share it: the print of the print dialog and the browse lists,
// and the print started from the manifest entry window, which checks the
// manifest's RKSP/JKSP arrival, builds its footer first and writes plainer
// captions and texts.
namespace ManifestPrintRun {

struct Request
{
    ManifestPrintRows::Style style = ManifestPrintRows::Style::Dialog;
    ManifestPrint::Source source = ManifestPrint::Source::Dialog;
    QString direction;              // "IN" or "OUT": title, dates, group names
    ManifestPrint::Tables tables;   // the manifest tables the print reads
    QString group;                  // the group printed, "Nihil" for a nil print
    bool nihil = false;             // a nil print
    QString car;
    QString agenda;                 // entry-window print: agenda number of the chosen line
    bool posRangeMode = false;
    ManifestPrint::PosRange range;  // the dialog's pos-range selection
    ManifestPrint::RowFilter posListSql;  // the pos list's search
    TransportMedia media = TransportMedia::Sea;  // transport of the installation
    std::function<void()> progress;  // while the scratch rows are formed (ManifestPrintRows::Input)
};

// When a group print's rows are formed.
enum class Rows {
    Whole,      // every row before Prepare returns
    AsLaidOut,  // as the report is laid out: a preview shows its first page
                // at once and the rest is formed behind it; whatever needs
                // every row (printing, an export) forms the rest first
};

// The captions set, the rows bound, the scratch tables filled (group print;
// one transaction, once the last row is formed). `now` is the date the pages
// print. Throws KavError when the database fails; the scratch tables then
// keep the last print's rows (rows formed as laid out: the lay-out throws).
// What the user is to see (a header, an arrival or a BC 1.0 number not
// found) is added to notices in order, also when it throws.
Report Prepare(const Request& request, Notices& notices, const QDateTime& now = QDateTime::currentDateTime(),
               Rows rows = Rows::Whole);

// Thrown by Prepare for a nil print of a manifest that carries pos now
// (stored after it was chosen, perhaps while the question was open): its
// nil page would deny cargo it has. The reason is in the notices; no report.
struct NilWithPos
{
};
// The reason told, which the print dialog also tells before it asks.
QString NilWithPosMessage();

// The car cut 6-6-8-rest and joined by "-".
QString SplitCar(const QString& car);

// The confirmation question of a print of that group.
QString Question(const QString& group);

}  // namespace ManifestPrintRun
