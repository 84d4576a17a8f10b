#pragma once
#include <QString>
#include <optional>

// The free-text notes of a manifest: the description column of its header.
namespace ManifestNotes {
// The header table the notes window works on for the entry window's caption:
// the inward header when the caption contains "In" (with its case), else the
// outward one.
QString headerTableFor(const QString& entryCaption);
// The notes of the manifest; empty text when Null, nullopt when the table
// holds no header with that number. Throws KavError.
std::optional<QString> load(const QString& headerTable, const QString& car);
// Stores the text as it stands (quotes included). Throws KavError.
void save(const QString& headerTable, const QString& car, const QString& text);
}
