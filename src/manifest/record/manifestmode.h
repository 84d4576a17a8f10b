#pragma once
#include <QString>

#include "common/data/sessioncarryover.h"

// The direction of a manifest: arriving cargo (inward) or departing cargo
// (outward). Each has its own set of tables, laid out alike.
enum class ManifestDirection { Inward, Outward };

// Whether a direction word as a status row keeps it ("IN" or "OUT") names
// the inward manifests; blanks around it and its case do not count (a row
// brought from another installation can keep "in ").
bool IsInwardDirection(const QString& word);

// The table names of one direction, as the entry window and its satellite
// windows name them in every statement.
struct ManifestTables
{
    QString tblHeader;
    QString tblDetil;
    QString tblhs;
    QString tblDokumen;
    QString tblContainer;
    QString v_tblhisHeader;
    QString v_tblhisDetil;
    QString v_tblhishs;
    QString v_tblhisContainer;

    static ManifestTables of(ManifestDirection direction);
    // Whether a header table name is the inward manifests' one.
    static bool isInwardHeader(const QString& headerTable);
};

// What the mode the manifest entry window loads in makes of it: the
// direction, the tables, the caption and the word that names the header's
// date and time columns ("tg"/"jam" + "Tiba" or "Jalan").
struct ManifestMode
{
    ManifestEntryMode entry = ManifestEntryMode::None;
    ManifestDirection direction = ManifestDirection::Inward;
    bool known = false;  // one of the three modes; else the window keeps its own caption
    bool splitMode = false;
    QString caption;
    QString dateWord;
    ManifestTables tables;

    static ManifestMode of(ManifestEntryMode entry);
    bool inward() const { return direction == ManifestDirection::Inward; }
    QString dateColumn() const { return QStringLiteral("tg") + dateWord; }
    QString timeColumn() const { return QStringLiteral("jam") + dateWord; }
};

// The window's caption before any mode is applied.
QString ManifestDefaultCaption();
