/*
 * Prepares a manifest response report, shows its notices, then opens the preview, turning a
 * KavError on the way into an error message.
 */
#include "manifest/message/manifestresponseshow.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "manifest/message/manifestresponseprint.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

#include <utility>

namespace {
// What the print told comes before its error and before its preview.
void show(const ManifestResponsePrint::Request& request, Notices& told)
{
    const std::optional<Report> report = ManifestResponsePrint::Prepare(request, told);
    // Emptied before showing, so a KavError from the preview does not make the caller's catch show
    // the same notices twice.
    ShowNotices(std::exchange(told, {}));
    if (report)
        ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
}
}  // namespace

void ManifestResponseShow::PrintResponse(const ManifestResponsePrint::Request& request)
{
    // Declared outside the try so that notices gathered before Prepare throws are still there for
    // the catch.
    Notices told;
    try {
        show(request, told);
    } catch (const KavError& e) {
        ShowNotices(told);
        ShowErrorMessage(e);
    }
}

void ManifestResponseShow::PrintManifestResponse(const QString& car)
{
    Notices told;
    try {
        // An empty result ends the call with no preview and no message from here.
        if (const auto request = ManifestResponsePrint::FromManifest(car))
            show(*request, told);
    } catch (const KavError& e) {
        ShowNotices(told);
        ShowErrorMessage(e);
    }
}
