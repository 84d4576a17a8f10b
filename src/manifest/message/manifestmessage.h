#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/data/notice.h"

#include "manifest/message/manifestmessagefile.h"
#include "manifest/message/manifestmessagemode.h"
#include "manifest/message/manifestmessageselection.h"

// Builds the message of one manifest as DOKMANIF.FLT and hands it on: to the
// translator's queue (channel "EDI", ManifestQueue) or to a diskette file
// (channel "DISKET").
//
// The message windows and the gateway's run call it:
//
//     ManifestMessage::Request r = ManifestMessage::Request::For(car, mode);
//     // change and pos-split messages: the window's choice
//     r.kdmsg = "36"; r.withPos = true;
//     r.posList = {{"01I 0001  ", true}, ...}; r.currentEntry = 0;
//     r.posDipilih = "01I 0001 02";            // pos split
//     r.diskTarget = chosenPath;               // channel "DISKET"
//     ManifestMessage::Build(r);
//
// Build first checks that the manifest is ready, by what is stored at that
// moment: the header exists and is complete (lengkap, set by the check),
// its agent is known (the notifier of the message), an inward manifest has
// its BC 1.0 number, the customs office has a trading partner with an EDI
// number. Each missing item is told, then "Tidak Siap untuk Pembuatan
// Flatfile", and no file is touched. Nothing of an earlier build is reused.
//
// The whole file is formed in memory first; a value that does not fit its
// field is refused with a message naming the manifest, pos and field, and no
// file is written. The file is written under a temporary name and renamed
// into place: ipdata/DOKMANIF.FLT in the translator folder for translator
// kind 1, DOKMANIF.FLT in the translator folder for kind 2 and for the
// diskette channel, whose file is then copied (again through a temporary
// name) to the chosen target.
class ManifestMessage
{
public:
    struct Request
    {
        QString car;
        QString direction = QStringLiteral("IN");     // "IN" or "OUT"
        QString kind = QStringLiteral("Original");    // "Original", "Perubahan", "PecahPos"
        QString channel = QStringLiteral("EDI");      // "EDI" or "DISKET"
        QString kdmsg;           // change message function: "33" header only, "36" with pos
                                 // (empty: "36" when withPos, else "33")
        bool withPos = false;    // change with "Header dan Pos/SubPos/SubsubPos"
        QList<ManifestMessageSelection::PosEntry> posList;  // the window's pos list
        int currentEntry = -1;   // its current entry
        QString posDipilih;      // the entry last clicked (pos split)
        // The pos lines the window chose them by, each to be still the row
        // it showed when the rows are read (none: nothing checked).
        QList<ManifestMessageSelection::ShownPos> posShown;
        bool group09i = false;   // outward message of group 09I
        QString diskTarget;      // the diskette file chosen (channel "DISKET")
        // The fingerprint of the manifest's rows (ManifestQueue::MessageRows)
        // when the clerk was asked to send it: a manifest changed since is
        // refused before its message is made. Empty: not compared.
        QString askedOn;
        // The hand-over to the gateway (GatewayHandOver::HandedOn) past
        // which the clerk chose to send the original message from here;
        // once it is queued and its status stored, the hand-over is
        // forgotten. None: not asked, and a manifest handed over is refused.
        std::optional<QString> passedHandOver;
        QDateTime now;           // when the message is made; the clock when not set
        // The gateway's unattended run: the queue's refusals, failures and
        // success are not told, and a message its log names is recorded even
        // when the status file reports a failure (ManifestQueue::Message).
        bool unattended = false;
        // Called as the build begins, as the readiness check begins and
        // before the queue runs: the window lets its events through there.
        // None: no pause.
        std::function<void()> progress;

        // Direction, kind, channel and group flag of a message window's mode.
        static Request For(const QString& car, const ManifestMessageMode& mode);
    };

    struct Result
    {
        bool ready = false;    // the readiness check passed
        bool written = false;  // the flat file was written
        bool handedOn = false; // queued and recorded, or copied to the diskette file
        QString path;          // the flat file
        Notices notices;       // what the caller shows, in order: the refusals, the queue's
                               // failure or success, a flat file that could not be made
    };

    // MakeManifestFlatFile. Shows nothing: the caller shows the notices.
    static Result Build(const Request& request);

    // Whether each pos line still names the row it showed: the row there
    // under the manifest, its key and its B/L as shown and, for a change
    // message, not split. A line deleted, renumbered or split off since
    // would have another B/L's data sent under its number.
    static bool PosStillShown(const ManifestTables& tables, bool change, const QString& car,
                              const QList<ManifestMessageSelection::ShownPos>& lines);
    // What the clerk is told when a chosen pos line no longer stands.
    static QString PosChangedText();
    // The fingerprint of every row a manifest's message is made of, as a
    // message window reads it when it asks the clerk (Request::askedOn).
    // Throws KavError.
    static QString RowsNow(const QString& car, const QString& direction);

    // Whether the manifest is ready; tells each missing item. On success the
    // notifier and the partner's EDI number for the message.
    struct Readiness
    {
        bool ready = false;
        QString notifier;
        QString ediNumber;
        Notices notices;  // each missing item, in order
    };
    static Readiness CheckFlatFileReady(const Request& request, const QSqlRecord& header, bool headerFound);

    // tblPartner.nmlokal of a customs office, trimmed; empty when none.
    static QString GetPartnerLocalName(const QString& kdkpbc);
    // tblPartner.edinumber of a customs office; "Data trading partner belum
    // direkam" added to notices and empty text when the office has no
    // partner row.
    static QString FindPartnerEdiNumber(const QString& kdkpbc, Notices& notices);

    // Where the flat file goes for a translator kind and channel; empty for
    // an unknown kind on the "EDI" channel.
    static QString FlatFilePath(int kind, const QString& channel);

    // The field of the stored manifest that one of its files cannot hold (a
    // number whose digits do not fit, a character outside Windows-1252),
    // naming the manifest, pos and field; empty when the message, the
    // manifest text file and the gateway file can all be built. Texts are
    // cut to their fields and never named. The check runs it, so that a
    // complete manifest can always be built. Throws KavError on other errors.
    static QString FlatFileProblem(const QString& car, bool inward);
    // A file built from a manifest by a room above this one (the gateway's
    // manifest file) joins FlatFileProblem: the check loads and builds that
    // file, throwing KavError where a value does not fit. Registered once by
    // name; the checks run in the order of their names.
    using FileCheck = std::function<void(const QString& car, bool inward)>;
    static void registerFileCheck(const QString& name, FileCheck check);

    // The rows of the message (detail selection, HS rows, containers and
    // documents of each pos). Throws KavError.
    static ManifestMessageFile::Data LoadData(const Request& request, const MessageRow& header);
};
