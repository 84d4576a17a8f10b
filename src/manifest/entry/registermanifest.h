#pragma once

// Registers the manifest entry window (frmManifest) with the window registry,
// so the menu items "Inward Manifest", "Outward Manifest" and "Pecah Pos"
// open it in its modes.
void registerManifestWindows();
// Binds the menu items that open the manifest windows to the windows'
// openings (and the entry window's mode, the print's pos range).
void bindManifestMenuOpenings();
