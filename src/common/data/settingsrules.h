#pragma once
#include <QHash>
#include <QSet>
#include <QString>

// The rules of the settings window that are not about widgets: how the
// counter boxes are normalised when they are left, what a save checks, and
// the writes of a save.
namespace SettingsRules {

// The RKSP, PPKB and manifest counters: the last 6 characters of "000000"
// followed by the text.
QString sixDigitCounter(const QString& text);
// The JKSP counter: "7" and the last 5 characters of "00000" followed by the text.
QString jkspCounter(const QString& text);
// The bay plan counter: the last 10 characters of "0000000000" followed by the
// number the text begins with (0 when it begins with none).
QString bayplanCounter(const QString& text);

// The five counters of the settings window.
enum class Counter { Rksp, Jksp, Ppkb, Manifest, Bayplan };
// What a counter box holds after its rule has run, and the message when the
// value is refused (empty when accepted).
struct CounterCheck
{
    QString shown;
    QString refusal;
};
// The rule a counter box runs when it is left, and the save runs again: the
// text normalised as above; the RKSP, PPKB and bay plan counters refuse 0. A
// number longer than the counter holds is refused and shown as typed: cut,
// it would be another number.
CounterCheck checkCounter(Counter counter, const QString& text);

// A translator folder as it is saved: trimmed, with a trailing separator
// added when it has none ('\' when the text uses only backslashes, else '/').
// Otherwise kept as typed; readers join it with Paths::join.
QString folderWithSeparator(const QString& folder);
// A folder of this platform: not blank, no drive letter ("C:...") and no
// network path (two separators at the start).
bool folderAccepted(const QString& folder);

// The port's web address as it is saved: "http://" in front unless it
// already begins with "http://" or "https://" (in any letter case).
QString urlWithScheme(const QString& url);

}

// What the boxes of the settings window hold when it saves.
struct SettingsForm
{
    // The settings (by number) whose boxes the clerk edited: a save writes
    // these and keeps every other setting as it is stored.
    QSet<int> edited;
    // The counters as the window read them: an edited counter is saved only
    // while the stored one is still that.
    QHash<int, QString> seen;

    QString noagenda;    // 10
    QString nojksp;      // 9
    QString noppkb;      // 11
    QString nomanif;     // 8
    QString nobaybkr;    // 12
    QString korvudir;    // 13
    QString network;     // 15: the combo's text
    QString nmnetwork;   // 16
    QString portedinum;  // 14
    bool leasedLine = true;  // 18: "0" leased line, "1" dial-up
    QString url;         // 19
    QString kota;        // 22
};

// The first failed check of a save: its message and the field of the form
// whose box gets the focus. Empty when the form may be saved.
struct SettingsCheck
{
    // The fields a failed check sends the user back to.
    enum class Field { None, Noppkb, Nomanif, Nobaybkr, Korvudir, Nmnetwork, Portedinum, Url };

    QString message;
    Field field = Field::None;
    bool ok() const { return message.isEmpty(); }
};

// Checks the form in the window's order. On success the folder has its
// trailing separator and the web address its scheme.
SettingsCheck CheckSettingsForm(SettingsForm& form);
// Writes the edited settings of the form in the window's order, all or
// nothing. An edited counter whose stored value is no longer what the
// window read (a document took a number meanwhile) stops the save: nothing
// is written, the result names each such counter and its stored value, and
// `seen` of the form is given those values. Empty when saved. Throws KavError.
QString SaveSettingsForm(SettingsForm& form);
