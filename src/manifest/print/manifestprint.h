#pragma once
#include <QString>

#include "manifest/record/manifestmode.h"

class ManifestPrintDialog;

// Starting a manifest print: the question, the progress window, the print
// dialog hidden while the rows are written, and the report's preview.
namespace ManifestPrint {

// The print of a browse list: the manifest, kind and search conditions are
// those the list set in Parameters::instance() just before, the direction the
// list's. The manifest browse list's "Cetak" passes its group box's code, the
// pos list's "&Cetak" the group of its selected pos row. No pos range.
void CetakManifesGrup(const QString& group, ManifestDirection direction);

// The print of a print dialog: its chosen manifest line and pos-range
// selection; "Nihil" prints the nil manifest.
void CetakManifesGrup(const QString& group, ManifestPrintDialog* dialog);

}  // namespace ManifestPrint
