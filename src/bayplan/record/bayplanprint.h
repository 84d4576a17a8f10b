#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

#include "common/data/notice.h"
#include "reports/report.h"

// The bay plan print: the work rows of tblTempBayplan, one block per cargo
// row (breakbulk, then containers, then breakbulk in containers), and the
// report rptBayplanBkr with its header and footer captions.
class BayplanPrint
{
public:
    // "0120482" as "012 04 82"; blank gives empty text.
    static QString FormatCellLocation(const QString& cell);
    // Empties tblTempBayplan and writes the bay plan's rows, in one
    // transaction; a port name that could not be looked up adds its box to
    // notices. Throws KavError.
    static void BuildBayplanPrintRows(const QString& noaju, const QString& tgaju, Notices& notices);
    // "Dicetak di : <name> (<code>)  dd MMM yyyy, HH:mm:ss".
    static QString PrintedAtLine(const QDateTime& now);
    // Rebuilds the rows and composes the report; none when the header is
    // gone. Lookups that failed add their boxes to notices. Throws KavError.
    static std::optional<Report> Compose(const QString& noaju, const QString& tgaju, const QDateTime& now,
                                         Notices& notices);
};
