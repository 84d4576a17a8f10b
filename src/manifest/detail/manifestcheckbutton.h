#pragma once
#include "manifest/record/manifestcheck.h"

#include <QString>
#include <QVariant>

// What the "Cek" button of the manifest entry window does for the status
// word in its status box.
namespace ManifestCheckButton {
enum class Action {
    Check,          // EDIT, READY or no word: the completeness check
    ResendQuestion, // COMPLETED, DELIVERED, ERRORS: ask, then check and reset for sending again
    PrintResponse,  // BC 1.1, REJECT: print the customs response
    None,           // QUEUED: the button is disabled
};
// The word is upper-cased but not trimmed, as the box shows it.
Action actionFor(const QString& statusWord);
// The question asked before a sent manifest is reset for sending again.
QString resendQuestion(const QString& statusWord);
// The refusal while a record is being added or edited.
QString editRefusal();
// The refusal when the window stands on another manifest after the resend
// question than the one it asked about.
QString otherManifestShownRefusal();
// Removes the message status and the customs responses of a manifest of one
// direction ("IN" or "OUT"), so the message windows take it for not yet
// sent, in one transaction. An inward and an outward manifest may share a
// CAR: the message rows of the other direction stay, and so do its
// responses (a response row is told by its code; one whose code names no
// direction goes only when no manifest of the other direction has the CAR).
// A response table that this installation does not have yet holds nothing
// to remove. Throws KavError when a statement fails (nothing removed then).
void resetForResend(const QString& direction, const QString& car);
// The resend, asked while the status box showed shownWord: inside one
// transaction the stored status is read again, and when its word is no
// longer the one shown (a BC 1.1 arrived while the question was open, the
// manifest was queued or deleted) nothing is written and refusal says why;
// otherwise the completeness check of the header, then resetForResend: a
// failure of either leaves the manifest as it was. Throws KavError.
ManifestHeaderCheck checkForResend(const ManifestCheckContext& context, const QString& car, const QString& shownWord,
                                   QString* refusal);
// The check asked for while the status box showed EDIT or READY ("Cek",
// "Auto Cek"): inside one transaction the stored status is read again, and
// when the manifest is no longer at a status the check may set (queued,
// sent or answered meanwhile, or deleted) nothing is written and refusal
// says why; otherwise the completeness check. Throws KavError.
ManifestHeaderCheck checkWhileCheckable(const ManifestCheckContext& context, const QString& car, QString* refusal);
// The check that follows a saved header; wordAtEdit is the status word the
// page showed while the header was being changed, codeAtEdit its status code
// when known. Inside one transaction the stored status is read again. An
// answer that arrived meanwhile (BC 1.1, REJECT, ERRORS: a word other than
// wordAtEdit, or a code other than codeAtEdit) stays with its message
// status and responses: the check's findings are returned but nothing of
// it is written, and *kept is set. Otherwise the completeness check, whose
// verdict is the status (a manifest changed at REJECT or ERRORS is offered
// for sending again). Throws KavError.
ManifestHeaderCheck checkAfterSave(const ManifestCheckContext& context, const QString& car, const QString& wordAtEdit,
                                   bool* kept, const QVariant& codeAtEdit = QVariant());
}
