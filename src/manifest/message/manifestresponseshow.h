#pragma once
#include "manifest/message/manifestresponseprint.h"

#include <QString>

// The response print as the windows start it: the report prepared by
// ManifestResponsePrint, shown in its preview window, maximised and modeless.
namespace ManifestResponseShow {
// A response of the browser's list, by the row its line was made of.
void PrintResponse(const ManifestResponsePrint::Request& request);
// The last response of a manifest (the manifest entry window's "Cek" and its
// status box when they read "BC 1.1" or "REJECT").
void PrintManifestResponse(const QString& car);
}
