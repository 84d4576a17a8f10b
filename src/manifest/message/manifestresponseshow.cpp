#include "manifest/message/manifestresponseshow.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "manifest/message/manifestresponseprint.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

namespace {
void show(const ManifestResponsePrint::Request& request)
{
    const std::optional<Report> report = ManifestResponsePrint::Prepare(request);
    if (report)
        ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
}
}  // namespace

void ManifestResponseShow::PrintListedResponse(const QString& line)
{
    try {
        show(ManifestResponsePrint::FromListedLine(line));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ManifestResponseShow::PrintManifestResponse(const QString& car)
{
    try {
        if (const auto request = ManifestResponsePrint::FromManifest(car))
            show(*request);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
