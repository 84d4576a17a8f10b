#pragma once
#include <QString>
#include <QVariant>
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
// The notes as stored (Null kept), nullopt when there is no such header.
std::optional<QVariant> stored(const QString& headerTable, const QString& car);
// Stores the text as it stands (quotes included). Throws KavError.
void save(const QString& headerTable, const QString& car, const QString& text);
// Stores the typed text while the header still holds the notes shown
// (`shown`, as stored()); false, and nothing written, when the header is
// gone or its notes were changed elsewhere since. Throws KavError.
bool change(const QString& headerTable, const QString& car, const QVariant& shown, const QString& text);
}
