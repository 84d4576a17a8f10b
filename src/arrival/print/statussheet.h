#pragma once
#include "common/data/notice.h"
#include "reports/report.h"

#include <QString>
#include <optional>

// The status sheet of a sent RKSP or JKSP (layout rptStatus): a page that
// holds nothing but the document's sending line, at the place where the
// printed document has its own, so it prints onto an already printed page.
class StatusSheet
{
public:
    // The left margin of the sheet: that of the printed RKSP for the kind
    // "RKSP", that of the printed JKSP for any other kind.
    static int leftMargin(const QString& kind);

    // The document number rebuilt from the list row: the agent's office code
    // and registration number as they are now, the agenda date "dd-mm-yyyy"
    // as yyyymmdd, the agenda number. A lookup that failed adds its box to
    // notices.
    static QString rebuildCar(const QString& noaju, const QString& tgaju, const QString& kdagen, Notices& notices);

    // The sheet of the document, or nothing when no header has that number or
    // its status has no sending line (not 02, 03, 04, 05 or 99). Throws KavError.
    static std::optional<Report> build(const QString& kind, const QString& car);
};
