#pragma once
#include <QString>
#include <QStringList>

class QCloseEvent;
class QWidget;

// The checks of the lower library as the windows call them: each runs the
// check, shows at once what it refused (through the dialog seam) and answers
// as the check does. The lower library only returns what the user is to see.

// The diskette folder can take the file (DiskSpaceRefusal); otherwise shows
// why and returns false.
bool CheckDiskSpace(const QString& folder, const QString& file);

// A time box's text (ValidateTimeText); shows "Jam tidak valid." when it
// refuses the text.
bool ValidateTimeText(QString& text);
// A document-date box's text (ValidateDateBox); shows why it refuses it.
bool ValidateDateBox(QString& text);

// A value of a reference row (GetLookupValue with notices); shows the error
// of a lookup that failed and gives empty text.
QString GetLookupValue(const QString& kind, const QString& code);

// The configuration flags (settings.h) as the windows read them: a read
// that fails is shown at once and gives the flag's default.
bool GatewayClientFlag();
QString TransportModeFlag();
QString TranslatorKindFlag(bool* defaulted = nullptr);
QString ConnectionKindFlag();

// While editing, a list's choice of another document is refused: shows the
// refusal and returns true.
bool RefuseSelectionWhileEditing(bool editing);
// While editing, an action that would leave the document is refused: shows
// "Simpan atau batalkan dahulu ..." and returns editing.
bool RefuseWhileEditing(bool editing);
// A window that holds typed input owns it: a request from outside to show
// another document or row in it, change its mode, hand it a key or close it
// is refused while holdsInput. The window comes to the front and
// "Simpan atau batalkan dahulu ..." is shown; returns holdsInput.
bool RefuseHandOverWhileTyping(QWidget* window, bool holdsInput);
// A document whose entry is open in a window of this program (family and key
// as its window watches it) is not queued from another window: the message
// would go without what is typed there, and that window's save would then be
// refused by the stored status. That window comes to the front,
// "Simpan atau batalkan dahulu ..." is shown and true returned.
bool RefuseWhileEnteredElsewhere(const QString& family, const QString& key);
// The same for several documents (a backup that deletes the documents ticked
// in its list): refused at the first one whose entry is open elsewhere.
bool RefuseWhileEnteredElsewhere(const QString& family, const QStringList& keys);
// A window's own close (its close box, Escape, its closing button) while it
// holds typed input asks "Data belum disimpan. Tutup tanpa menyimpan ?",
// Enter answering "Tidak": on "Tidak" the close event is ignored and true
// returned; on "Ya" (or without input) false, and the window drops its input.
bool RefuseCloseWithTypedInput(QCloseEvent* event, bool holdsInput);
