#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "reports/report.h"

// The PPKB diskette transfer: the transfer file (the documents one after
// another in the transfer form of the PPKB flat file, built as TEMP.FLT in
// the program folder and copied to the drive as EDIPPKB.FLT), its list in
// tblTransferPPKB and the cover list, and the restore on the receiving
// installation.
class PpkbTransfer
{
public:
    // One row of tblTransferPPKB.
    struct ListRow
    {
        QString nourut;    // "1.", "2.", ...
        QString noaju;     // number / entry date / entry time
        QString nmkapal;   // registration - name
        QString jnsgerak;  // movement word
        QString jnsdok;    // kind word
    };
    struct Entry
    {
        QStringList lines;  // thirty lines
        ListRow row;
    };

    // programFolder/TEMP.FLT.
    static QString WorkFile();

    // The lines and the list row of one stored document; nullopt when it is
    // gone. Throws KavError (a refused field names the document and field).
    static std::optional<Entry> GenPPKBTransferFile(const QString& noaju, const QString& nourut);

    // The numbers of the documents that are no longer stored as READY, in
    // the order given. Throws KavError.
    static QStringList Gone(const QStringList& noajus);
    // The refusal of a run that names such documents.
    static QString GoneText(const QStringList& noajus);

    // Writes the documents, in order, as TEMP.FLT (under a temporary name,
    // renamed into place) and refills tblTransferPPKB with their rows in one
    // transaction. The running numbers count the documents asked for, so a
    // document that is gone leaves its number out. Nothing changes when any
    // document is refused. Returns the number written. Throws KavError.
    // `written`, when given, receives the rows as stored, read before the
    // table is let go: another copy of the program on the same database may
    // refill it at once. A document that is no longer stored as READY when
    // the rows are stored (another copy of the program changed it while its
    // lines were read) leaves everything as it was: Write returns 0 and
    // `notReady`, when given, receives such documents.
    static int Write(const QStringList& noajus, ReportData* written = nullptr, QStringList* notReady = nullptr);

    // "Lembar Pengantar Transfer PPKB Disket" over the rows Write stored (or,
    // without them, over tblTransferPPKB), its header filled from the agent of
    // the document noaju. Throws KavError.
    static Report CoverList(const QString& noaju, const ReportData* written = nullptr);

    struct RestoreResult
    {
        int restored = 0;       // documents added
        QStringList present;    // numbers passed over: already stored
        QStringList problems;   // damaged documents: "<file>, baris <n>: ..."
        // Restored documents whose berth code has no row in tblTambat here:
        // "<noaju>: kode tambatan <code> (lokasi|tujuan)"; stored without
        // the berth's name and in EDIT (status "00").
        QStringList unknownBerths;
    };
    // Adds every document of the transfer file whose number is not stored
    // yet, each whole (header with status "01", "00" with an unknown berth,
    // and its ten cargo rows) in a transaction of its own; a damaged
    // document is named in problems and the others are restored. Throws KavError when the file cannot be read.
    static RestoreResult Restore(const QString& path);
};
