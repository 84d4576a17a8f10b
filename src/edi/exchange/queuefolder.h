#pragma once
#include <QString>

#include <optional>

// Which translator queued a document's message (tblAntrianTranslator). A
// reference (snrf) is one translator's own number: another copy of the
// program on the same database, with a translator folder of its own, can
// give the same reference to another document. The queue records the folder
// of its translator with the reference; a cancel refuses a message another
// translator holds (this one would take its own message of that number out
// of its queue instead), and a communication run's status lines pass over
// the documents another translator queued.
//
// A translator is known by its folder as this copy of the program names it
// (the folder of setting 13, relative to the program folder when relative).
namespace QueueFolder {

// The families whose documents are recorded.
inline constexpr const char* kArrival = "PKK";  // tblHeaderPKK by car
inline constexpr const char* kPpkb = "PPKB";    // tblHeaderPPKB by noaju
inline constexpr const char* kBayplan = "BAYPLAN";  // tblHeaderBayplanBkr by "noaju|tgaju"
inline constexpr const char* kManifest = "MANIFES"; // tblStatusKom by "direction|car|snrf" (ManifestMessageKey)

// A manifest message as tblAntrianTranslator names it: its direction, its
// manifest's car and its reference, without blanks around them and in
// capitals (a manifest may have messages of several references queued).
QString ManifestMessageKey(const QString& direction, const QString& car, const QString& snrf);
// The same of a tblStatusKom row of alias `alias`, in a statement.
QString ManifestMessageKeyColumn(const QString& alias);

// This copy's translator folder as it is recorded.
QString This();
// A translator folder as it is recorded.
QString Of(const QString& folder);

// Records that the translator of `folder` (empty: this copy's) queued the
// document's message under snrf, replacing what was recorded of the
// document before. In the caller's transaction. Throws KavError.
void Record(const char* family, const QString& document, const QString& snrf, const QString& folder = QString());
// Forgets the document's queue (its message cancelled). In the caller's
// transaction. Throws KavError.
void Forget(const char* family, const QString& document);

// The folder of the other translator that queued the document's message
// under this reference; none when this copy's translator queued it, or when
// no queue of it under this reference was recorded (an older program's).
// Throws KavError.
std::optional<QString> Elsewhere(const char* family, const QString& document, const QString& snrf);

// A statement's column that holds the folder recorded for the document of a
// header row under its own reference, empty text when none: `documentColumn`
// and `snrfColumn` name the header's columns (as "h.car", "h.snrf").
QString FolderColumn(const char* family, const QString& documentColumn, const QString& snrfColumn);
// Whether a folder read through FolderColumn is another translator's.
bool IsElsewhere(const QString& recorded);

// What the clerk is told when a cancel is refused for that reason, ending
// with the cancel's own closing line.
QString CancelRefusal(const QString& folder, const QString& closing);

}  // namespace QueueFolder
