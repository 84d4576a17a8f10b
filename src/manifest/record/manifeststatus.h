#pragma once
#include <QString>
#include <QVariant>

// The status word the manifest entry window shows for a header's two-character
// status code. The code is compared exactly as stored, with its blanks:
// "00", "" and " " are EDIT, "01" READY, "02" QUEUED, "03" DELIVERED,
// "04" COMPLETED, "21" and "31" BC 1.1, "99" ERRORS, and every other code
// ("05", "47", "48", "06", "00 ", "1", ...) REJECT. The toolbars, the check
// button and the gateway send act on these words.
QString GetStatusManifest(const QString& code);

// What the status box shows for a stored status: the word, or empty text
// when the status is Null.
QString ManifestStatusBoxText(const QVariant& status);
