#include "manifest/record/manifestmode.h"

ManifestTables ManifestTables::of(ManifestDirection direction)
{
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

QString ManifestDefaultCaption() { return QStringLiteral("Header Manifest"); }

ManifestMode ManifestMode::fromManForm(const QString& manForm)
{
    ManifestMode m;
    m.manForm = manForm;
    m.caption = ManifestDefaultCaption();
    m.dateWord = QStringLiteral("Tiba");
    if (manForm == QLatin1String("RekamManifest")) {
        m.known = true;
        m.caption = QStringLiteral("Inward Manifest - Header");
    } else if (manForm == QLatin1String("PecahPosManifest")) {
        m.known = true;
        m.splitMode = true;
        m.caption = QStringLiteral("Pecah Pos Inward Manifest - Header");
    } else if (manForm == QLatin1String("OutWardManifest")) {
        m.known = true;
        m.direction = ManifestDirection::Outward;
        m.caption = QStringLiteral("Outward Manifest - Header");
        m.dateWord = QStringLiteral("Jalan");
    }
    m.tables = ManifestTables::of(m.direction);
    return m;
}
