#pragma once
#include "manifest/print/manifestprintparams.h"
#include "reports/reportdata.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// The scratch rows of a manifest group print. The report does not read the
// manifest tables: every printed pos row first becomes one row of
// tbltmpdatasourceman whose six printed columns are finished multi-line
// texts (pos, bill of lading, parties, marks and containers, goods with
// weight and volume, ports with documents). The container text and the
// document text of each pos are written beforehand to tblTmpCont and
// tbltmpdokman, where the detail step finds them.
//
// Two prints fill the same tables with texts of their own: the print of the
// print dialog and the browse lists, and the print started from the manifest
// entry window, which writes plainer texts (no labels, carriage returns
// only).
namespace ManifestPrintRows {

enum class Style { Dialog, EntryWindow };

struct Input
{
    Style style = Style::Dialog;
    QString car;
    ManifestPrint::Tables tables;
    ManifestPrint::RowFilter where;  // on the pos rows of tables.detil
    QString kdmoang;   // transport mode of the manifest header (empty: no header)
    QString mark003;   // the installation's transport mode: "1" sea, "2" air
    // Called as each table begins and every 64 rows formed: the window lets
    // its events through there. None: no pause.
    std::function<void()> progress;
};

struct Container
{
    QVariant nocont, ukcont, tipecont, sealnum;
};
struct Document
{
    QVariant dokkode, dokno, doktg, dokkpbc;
};

// The container text of a pos: "** n Kontainer **" and one entry per
// container.
QString ManifesContainerText(const QList<Container>& containers, Style style, const QString& mark003);
// The document text of a pos: one blank, then one line per document.
QString ManifesDocumentText(const QList<Document>& documents);

// The three builders. Each empties its whole table first, whatever manifest
// the old rows belonged to. The detail builder reads the rows of the other
// two, so they run first. They write on cnMain inside the caller's
// transaction, if any.
void FillManifesContainerRows(const Input& in);
void FillManifesDocumentRows(const Input& in);
void FillManifesDetailRows(const Input& in);

// The rows of a print, formed a part at a time. The printed pos rows, their
// containers and documents are read when it is made; each next() forms the
// following detail rows, and the one that forms the last writes the three
// tables whole, as the three builders leave them, in one transaction: a
// failure leaves the tables as the last print left them (and the next call
// tries again). Throws KavError.
class Body : public ReportRowSource
{
public:
    // `yielding`: the input's progress is told every so many rows (a print
    // that shows its progress); never while a report is laid out.
    explicit Body(const Input& in, bool yielding = false);
    ~Body() override;

    // The columns of tbltmpdatasourceman, as a query of the whole table
    // gives them; the rows of next() hold their values in this order.
    const QStringList& columns() const;
    // The pos rows of the print.
    int rowCount() const;
    QList<QVariantList> next(int atMost) override;
    // Every row formed and the tables written.
    bool atEnd() const override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};


}  // namespace ManifestPrintRows
