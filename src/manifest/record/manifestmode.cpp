/*
 * Derives the table names, captions and wording of the manifest window from its direction or entry
 * mode. Both directions share one naming pattern, so code that takes a ManifestTables can serve
 * either. ManifestMode::of settles the direction first and then fetches the matching tables.
 */
#include "manifest/record/manifestmode.h"

ManifestTables ManifestTables::of(ManifestDirection direction)
{
    // The word fills each pattern below: "In" gives tblInmanHeader and tblhisInmanHeader, "Out"
    // gives tblOutmanHeader and tblhisOutmanHeader.
    const QString d = direction == ManifestDirection::Inward ? QStringLiteral("In") : QStringLiteral("Out");
    ManifestTables t;
    t.tblHeader = QStringLiteral("tbl%1manHeader").arg(d);
    t.tblDetil = QStringLiteral("tbl%1manDetil").arg(d);
    t.tblhs = QStringLiteral("tbl%1manHS").arg(d);
    t.tblDokumen = QStringLiteral("tbl%1manDokumen").arg(d);
    t.tblContainer = QStringLiteral("tbl%1manContainer").arg(d);
    t.v_tblhisHeader = QStringLiteral("tblhis%1manHeader").arg(d);
    t.v_tblhisDetil = QStringLiteral("tblhis%1manDetil").arg(d);
    t.v_tblhishs = QStringLiteral("tblhis%1manhs").arg(d);
    t.v_tblhisContainer = QStringLiteral("tblhis%1manContainer").arg(d);
    return t;
}

bool IsInwardDirection(const QString& word)
{
    // Blanks and case are ignored, so " in " is inward; any other word, the empty one included,
    // gives false.
    return word.trimmed().compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0;
}

bool ManifestTables::isInwardHeader(const QString& headerTable)
{
    return headerTable.compare(of(ManifestDirection::Inward).tblHeader, Qt::CaseInsensitive) == 0;
}

QString ManifestDefaultCaption() { return QStringLiteral("Header Manifest"); }

ManifestMode ManifestMode::of(ManifestEntryMode entry)
{
    ManifestMode m;
    m.entry = entry;
    m.caption = ManifestDefaultCaption();
    m.dateWord = QStringLiteral("Tiba");
    // An entry matching no branch keeps the general caption and "Tiba". The inward and split
    // branches set no direction and rely on the default of ManifestMode.
    if (entry == ManifestEntryMode::Inward) {
        m.known = true;
        m.caption = QStringLiteral("Inward Manifest - Header");
    } else if (entry == ManifestEntryMode::PosSplit) {
        m.known = true;
        m.splitMode = true;
        m.caption = QStringLiteral("Pecah Pos Inward Manifest - Header");
    } else if (entry == ManifestEntryMode::Outward) {
        m.known = true;
        m.direction = ManifestDirection::Outward;
        m.caption = QStringLiteral("Outward Manifest - Header");
        m.dateWord = QStringLiteral("Jalan");
    }
    // This must follow the branches, since outward entry changes the direction there; earlier, it
    // would get the default direction's tables.
    m.tables = ManifestTables::of(m.direction);
    return m;
}
