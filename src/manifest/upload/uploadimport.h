#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "manifest/record/manifestmode.h"

// The manifest upload without its windows: reading the upload file's header
// record, checking the file and the header before the load ("&Transfer"),
// and the load itself into the manifest tables in one transaction. The
// upload window fills an UploadRequest from its mode members and boxes,
// calls these and shows what they return; nothing here shows a window.
namespace ManifestUpload {

// The upload method (the chooser opens the upload window with it).
enum class Method {
    NewManifest,  // "BARU": the file becomes a new manifest
    AddPos,       // "PENGGABUNGAN": the file's pos go after the last pos of carManif
    SplitPos,     // "PECAH POS (Sebelum Kirim)": the file's pos replace pos posPecah of carManif
};

// What the upload window's header boxes hold, as shown.
struct HeaderBoxes
{
    QString noaju;      // txtNoaju, the agenda number (six digits)
    QDate agendaDate;   // dtpic_et
    QString kdkpbc;     // txtKodeKPBC
    QString kodeagen;   // txtKodeAgen
    QString idpguna;    // cboIdPguna text ("5-NPWP 15 Digit"); its first character is stored
    QString npwppguna;  // txtNpwpPguna
    QString namapguna;  // txtNamaPguna
    QString almtpguna;  // txtAlmtPguna
    QString moda;       // cbomoda text ("1 - Vessel"); empty when none chosen
    QString regkapal;   // txt_Newman_et(0)
    QString nmangk;     // txt_Newman_et(1)
    QString novoy;      // txt_Newman_et(2)
    QString voyflag;    // txt_Newman_et(3)
    QString nobc10;     // txt_Newman_et(4)
    QDate tgbc10;       // dt_bc
    QString pelmuat;    // txt_Newman_et(5), port of origin
    QString pelbkr;     // txt_Newman_et(6), port of discharge
    QString pelakhir;   // txt_Newman_et(7), previous port
    QString pelnext;    // txt_Newman_et(8), next port
    QString carBase;    // txt_Newman_et(9), the CAR of the base RKSP
    QDate date;         // dt_jm_tb, arrival (inward) or departure (outward) date
    QString time;       // txt_jm_tb, "HH:mm"
};

// Everything the check and the load read of the upload window.
struct UploadRequest
{
    Method method = Method::NewManifest;
    ManifestDirection direction = ManifestDirection::Inward;  // optInward / optOutward
    QString filePath;   // txt_fl(3)
    QString carManif;   // the target manifest's CAR (add pos and split); ignored for a new manifest
    // The base RKSP's CAR as the picker listed it among the RKSPs no manifest
    // of the direction was made from; empty when the base came otherwise.
    QString unusedBase;
    QString posPecah;   // split: the number of the pos to split, four digits
    // split: the row key and B/L of that pos when it was chosen; none when
    // there was no such pos. The split goes on only while the number still
    // names that row (a row key unknown: while it holds that B/L).
    std::optional<qint64> posPecahId;
    std::optional<QString> posPecahBl;
    // split: SplitPosRows of that pos when it was chosen; none when not read.
    // The split goes on only while the rows it deletes are still those.
    std::optional<QString> posPecahRows;
    bool manual = true;  // blnManual: the header was typed or read from the file
    // The carrier registration the header reader took from the file (all ten
    // characters), the pos rows' `register`; "-" when none was read.
    QString registration = QStringLiteral("-");
    // The version of the last header record the window read, used for lines
    // before the file's own header record; empty at first.
    QString version;
    HeaderBoxes header;
    // The flag as it stood when the clerk last left its box, which finds
    // its country or empties it; a flag the file or the base document
    // brought since is not one the box checked.
    QString voyflagLeft;
    QDateTime now;  // the moment of the load (time stamp, today); the current time when invalid
    // The file's lines as the check read them (TransferCheck::lines): the
    // load takes these and does not read the file again, so what it loads is
    // the text that was checked. Empty: the load reads filePath.
    std::optional<QStringList> lines;
    // Called about every tenth of a second while the check reads a long
    // file: the window lets its events through there. None: no pause.
    std::function<void()> progress;
};

// The controls of the upload window a message sends the user back to: the
// file button, the header boxes by the header field they hold, the customs
// office and the agent.
enum class UploadField {
    None, FileButton, Nmangk, Novoy, Voyflag, Nobc10, Pelmuat, Pelbkr, Pelakhir, Pelnext, Moda, Kdkpbc, Kodeagen, Noaju
};

// One message box to show: the text, its title and whether it warns
// (exclamation) rather than informs; focus names the control to focus, None
// when none.
// How a message is shown: the program's own box, or the platform's box
// with OK alone (the load's outcome and the office box's refusals).
enum class MessageBox { Program, Platform };

struct Message
{
    QString text;
    QString title;
    bool warning = false;
    UploadField focus = UploadField::None;
    MessageBox box = MessageBox::Program;
    bool isEmpty() const { return text.isEmpty(); }
};

// The header reader's result for the chosen file.
struct FileHeader
{
    bool read = false;             // the file was read (new manifest from one file)
    bool transferEnabled = false;  // "&Transfer" enabled afterwards
    // How far the reading came before it stopped: `boxes` when the mode,
    // carrier, flag, voyage and port boxes take their values ("-" without a
    // header record); `complete` when the date was read, so the time box,
    // the port names and the RKSP box follow as well. A file that cannot
    // be opened changes no box.
    bool boxes = false;
    bool complete = false;
    Message message;               // "Salah File" or "Header Kosong"; empty when the header was read
    // The values for the boxes, "-" for a blank value; each as the file holds
    // it (the boxes limit typing only, so a ten-character register or voyage
    // is shown and stored whole).
    QString moda;  // "1 - Vessel", "2 - Air Craft", "3 - Land Tools"; empty: leave the box as it is
    QString nmangk, regkapal, voyflag, novoy, pelmuat, pelbkr, pelakhir, pelnext;
    QDate date;    // the date box's new date; invalid: leave it
    QString time;  // hour + ":" + minute
    QString registration = QStringLiteral("-");  // the pos rows' register (ten characters)
    QString version;  // columns 109-111 of the last header record, upper-cased
};

// The header reader's two messages: "Salah File" (a file of another kind)
// and "Header Kosong" (no header record: the header is entered by hand).
Message WrongFileMessage();
Message NoHeaderMessage();
// What the header reader says of a file's lines: "Salah File" for no line
// (or a line holding a carriage return: lines that end otherwise), "Header
// Kosong" for lines without a header record (or "Salah File" when the last
// of them is blank); empty when a header record is there.
Message HeaderRecordProblem(const QStringList& lines);

// Reads the upload file's header record. `readFile` is true only for a new
// manifest from the one-file panel; otherwise nothing is read and Transfer
// is enabled (stsPlusSatu false) or left as it is (stsPlusSatu true).
FileHeader ReadFileHeader(const QString& path, bool readFile, bool stsPlusSatu, const QDate& today);

// The check "&Transfer" makes before the load.
struct TransferCheck
{
    // Set when the Transfer ends here (file missing, incomplete header, an
    // unknown office, a used BC 1.0 number, an unreadable file ...); nothing
    // is loaded then.
    Message stop;
    // The numbered findings of the file check, each line ending in CR LF;
    // empty when none. They only warn: the window shows them in frmValid
    // and loads when it is closed.
    QString findingsText;
    QStringList findings;  // the same, one finding an item, without line ends
    QString version;       // the upload version after the check
    // The file's lines the check read, for the load (UploadRequest::lines);
    // empty when the check stopped before reading them.
    std::optional<QStringList> lines;
    bool proceed() const { return stop.isEmpty(); }
};
TransferCheck CheckTransfer(const UploadRequest& request);

// A new manifest or a split whose BC 1.0 number a manifest of the direction
// with a BC 1.1 number already carries: the refusal; empty otherwise. The
// check asks it, and the load again in its transaction: a response taken
// while the findings were shown may have given that manifest its BC 1.1.
// Throws KavError when the lookup fails.
Message UsedBc10Refusal(const UploadRequest& request);

// A new manifest whose base RKSP the picker listed as unused, a manifest of
// the direction having been made from it since (another window, another
// copy of the program): the refusal; empty otherwise. Asked by the check
// and again by the load in its transaction. Throws KavError when the lookup
// fails.
Message UsedBaseRefusal(const UploadRequest& request);

// A new manifest's header code that its table lost after its box was left
// (deleted in its own window or by another copy of the program): the
// refusal in the box's words, focused on the box; empty otherwise. The
// boxes that find their code when left or filled: the customs office and
// the four ports always, the flag when it is the one the clerk left in its
// box. Asked by the check and again by the load in its transaction.
// Throws KavError when a lookup fails.
Message UnknownCodeRefusal(const UploadRequest& request);

// Pos to add or split with no manifest chosen in the window (or, for a
// split, no pos): the refusal that says what to choose; empty otherwise.
Message MissingTargetRefusal(const UploadRequest& request);

// The text frmValid shows for the findings.
QString FindingsWindowText(const QString& filePath, const QString& findingsText);

// The fingerprint of every row a split of pos `pos` of the inward manifest
// `car` deletes (the pos rows of the number in group 01I, their HS,
// container and document rows), every column. Throws KavError.
QString SplitPosRows(const QString& car, const QString& pos);

// The load's result.
struct UploadResult
{
    bool ok = false;        // committed
    QString car;            // the manifest written into
    QStringList findings;   // the error entries (without their numbers); nothing was stored
    QString errorLog;       // the error log written for the findings
    QString timeStamp;      // v_now, "ddmmyyhhmmss"
    Message message;        // "Data telah berhasil di-load.", "Data gagal di load..... " or the failure
    QString version;        // the upload version after the load
    int posStored = 0;      // pos rows written
    QString agendaProposal; // the next free agenda number, when the one shown was taken meanwhile
};
// Loads the file into the manifest tables in one transaction on the working
// connection: everything or nothing.
UploadResult ImportFlatFile(const UploadRequest& request);
}
