#pragma once
#include <QString>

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
// Removes the message status and the customs responses of a manifest, so the
// message windows take it for not yet sent, in one transaction. A response
// table that this installation does not have yet holds nothing to remove.
// Throws KavError when a statement fails (nothing removed then).
void resetForResend(const QString& car);
}
