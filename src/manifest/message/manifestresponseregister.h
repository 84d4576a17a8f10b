#pragma once

#include "manifest/message/manifestmessage.h"

struct ManifestMessageOrder;

// Hands the manifest response file to its reader in the communication run's
// extract step, registers the windows of manifest messages and responses
// (FrmFlatmanf, FrmFlatmanfPerubahan, FrmStatusDokumen, FrmShowRespon,
// frmResUmum) so their menu items open them, and gives the message windows
// the manifest message builder.
void registerManifestResponses();

// The builder's request for what a message window ordered.
ManifestMessage::Request manifestMessageRequest(const ManifestMessageOrder& order);
