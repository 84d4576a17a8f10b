#pragma once
#include <QString>

// The response print as the windows start it: the report prepared by
// ManifestResponsePrint, shown in its preview window, maximised and modeless.
namespace ManifestResponseShow {
// A line of the response browser's list.
void PrintListedResponse(const QString& line);
// The last response of a manifest (the manifest entry window's "Cek" and its
// status box when they read "BC 1.1" or "REJECT").
void PrintManifestResponse(const QString& car);
}
