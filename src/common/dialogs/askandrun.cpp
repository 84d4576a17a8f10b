/*
 * Puts a yes/no question before one piece of guarded work on a document, then shows what the work
 * told and has the list read again.
 */
#include "common/dialogs/askandrun.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/workguard.h"
#include "platform/kaverror.h"

void AskAndRunOnDocument(const QString& what, const QString& noaju, const QString& tgaju, const QString& intent,
                         const QString& run, const std::function<Notices()>& work, const std::function<void()>& refill)
{
    const int answer = ShowMBox(what + QStringLiteral(" no/tgl aju : ") + noaju + u'/' + tgaju + intent
                                    + QStringLiteral("\r\nAnda yakin ?"),
                                MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"),
                                MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    // Declared outside the block so that the notices outlive the guard: it is released before they
    // are shown and the list is read.
    Notices told;
    {
        const WorkGuard guard(run);
        if (!guard)
            return;
        told = work();
    }
    ShowNotices(told);
    // Only a KavError of the reading is told here; one thrown by the work goes to the caller and
    // skips the refill.
    try {
        refill();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
