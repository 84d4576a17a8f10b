#pragma once

class frmManifest;

// The entry window's side of the manifest checks and the pos split: what
// the window reads (the manifest and pos on show, the BC 1.0 box, the page),
// the work in one transaction, and what it shows afterwards.

// Checks the manifest on show, writes its status, lengkap and nihil, shows
// the new status word and the "Nihil" marks, and lists the findings in the
// list window. A manifest without a header row on show is left alone.
void RunCekmanHeader(frmManifest* window);

// Checks the row on show of the detail page (a pos row, or with recap set a
// recap row), writes its dtlok and lists its findings in the list window.
void RunRowCheck(frmManifest* window, bool recap);

// Splits the pos on show after asking for the number of parts, and shows
// the group again on the split pos.
void RunPecahPos(frmManifest* window);
