#pragma once

// Registers the customs documents window of a pos, the HS code master list
// and the HS codes window of a pos.
void registerManifestCheckWindows();
