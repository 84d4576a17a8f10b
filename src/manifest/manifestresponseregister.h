#pragma once

// Hands the manifest response file to its reader in the communication run's
// extract step, and registers the windows of manifest messages and
// responses (FrmFlatmanf, FrmFlatmanfPerubahan, FrmStatusDokumen,
// FrmShowRespon, frmResUmum) so their menu items open them.
void registerManifestResponses();

