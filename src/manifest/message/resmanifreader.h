#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/data/notice.h"
#include "manifest/message/resmaniffile.h"

// Applies the manifest response file (RESMANIF) to the database. Each
// response is applied whole in one transaction: its pos-split results
// (tblResponManDetil), its group totals (tblResponManGrup), its response row
// (tblResponMan: the first response of a manifest makes the row, later ones
// add their text to it), its effect on the manifest header (BC 1.1 number
// and date, BCP number on the outward header, rejection or pos-split status), the status of its
// message in tblStatusKom, and one line in the communication log under the
// newest run.
//
// A damaged response (one cut short included), or one the database refuses,
// is refused alone: its lines are written to a file in errlog/ and its error
// is listed in the result. A file without any response is copied whole to
// errlog/ and reported. The same transaction that applies a response records how far the
// file has been applied, so a file read again after a crash applies nothing
// twice. When the database itself cannot be had (another copy of the program
// holds it), the responses from that one on stay in the file for the next
// run and the file is not consumed. The reader shows nothing: the caller
// tells the user.
class ResManifReader
{
public:
    struct Result
    {
        bool found = false;  // a response file was there
        bool ok = true;      // false: some responses were refused, or the file could not be read
        int responses = 0;   // responses in the file
        int applied = 0;     // responses applied by this reading
        QStringList errors;  // one entry per refused response
        QString keptAs;      // the errlog/ file holding the refused responses
        bool consumed = false;  // every response is applied or kept: the file may go
        int repeated = 0;       // copies of a response the file gave before, passed over
        QString waiting;        // the database could not be had: why, and that the responses not applied wait in the file
        QString error() const { return errors.join(QStringLiteral("\r\n")); }
    };

    // The response file of the translator folder (RESMANIF.FLT for translator
    // kind 1, RESMANIF.DAT otherwise).
    static QString ResponseFile(Notices& notices);
    // The communication run's reading of a response file: applies it and
    // tells the user of the responses it could not apply, also in the
    // gateway's unattended cycle (the caller shows the notice). consumed:
    // the file may be removed.
    // Told how far the reading is: responses done of the file's responses;
    // called from time to time, and at the end with done equal to total.
    using Progress = std::function<void(int done, int total)>;
    struct RunOutcome
    {
        bool consumed = false;
        bool refusedWhole = false;  // the file holds no response that can be read
        Notices notices;  // the responses it could not apply
    };
    [[nodiscard]] static RunOutcome ReadForRun(const QString& path, const Progress& progress = {});
    // Reads and applies a response file; today is the day of reading. The
    // file is left where it is: the caller removes it when consumed. A
    // response the file repeats byte for byte (its envelope and the blank
    // lines after it aside) is taken once.
    static Result ReadFile(const QString& path, const QDate& today = QDate::currentDate(),
                           const Progress& progress = {});

    // The message kind a response settles on, by its code (trimmed):
    // "Original" 21 31, "Perubahan" 22 32, "PecahPos" 23-26 50, "RejectHS"
    // 45 46, "RejectData" 47 48, "ResponUmum" 90, nine blanks for an empty
    // code, else the kind the file gave (readerKind).
    static QString ResponseKind(const QString& code, const QString& readerKind);

    // Applies one whole response in its own transaction. Throws KavError
    // (nothing of it is written).
    static void Apply(const ManifestResponse& response, const QDate& today);
};
