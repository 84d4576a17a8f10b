#pragma once

// Registers the manifest entry window (frmManifest) with the window registry,
// so the menu items "Inward Manifest", "Outward Manifest" and "Pecah Pos"
// open it in its modes.
void registerManifestWindows();
