#pragma once
#include <QString>

#include "manifest/print/manifestprintparams.h"
#include "manifest/record/manifestmode.h"

class ManifestPrintDialog;

// Starting a manifest print: the question, the progress window, the print
// dialog hidden while the rows are written, and the report's preview.
namespace ManifestPrint {

// The print of a browse list: its manifest, direction and, from the pos
// list, its search conditions. The manifest browse list's "Cetak" passes its
// group box's code, the pos list's "&Cetak" the group of its selected pos
// row. No pos range.
void CetakManifesGrup(const ListPrint& print);

// The print of a print dialog: its chosen manifest line and pos-range
// selection; "Nihil" prints the nil manifest.
void CetakManifesGrup(const QString& group, ManifestPrintDialog* dialog);

}  // namespace ManifestPrint
