#pragma once
#include <QString>

// The mode the manifest entry window is opened in: inward entry, the pos
// split of inward manifests, outward entry; None before any was chosen.
enum class ManifestEntryMode { None, Inward, PosSplit, Outward };

// The installation's transport (configuration code 003, whose stored mark
// is "1" sea, "2" air): a mark other than "2" counts as sea.
enum class TransportMedia { Sea, Air };
TransportMedia TransportMediaOfMark(const QString& mark003);

// What outlives the window that set it, because a window opened later
// relies on it: the values of the session (who logged in, the agent code
// and the medium read at start), and the last choices the manifest windows
// still read after the window they were made for has closed. Everything a
// single action needs is passed to it as a parameter instead; nothing is
// added here unless a window read later depends on it.
struct SessionCarryOver
{
    QString userName;     // the name typed at login; the users window lets that user change his own password
    QString var_mKdagen;  // agent code of the user this program logged in (set by the login)
    TransportMedia flg_media = TransportMedia::Sea;  // code 003, read at start and changed by the settings


    static SessionCarryOver& instance();
};

// The agent code of the user this program logged in: the rights ("QAV" sees
// every agent) and the user recorded on rows. The login also writes it as
// setting 17, but that one row is shared by every program on the database,
// so a login in another program rewrites it; the windows of this program go
// by its own login.
inline QString LoggedInAgent() { return SessionCarryOver::instance().var_mKdagen; }
