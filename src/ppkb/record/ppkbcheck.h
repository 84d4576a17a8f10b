#pragma once
#include <QDateTime>
#include <QString>

#include "common/data/notice.h"
#include "ppkb/record/ppkbform.h"

// Completeness of a PPKB as the entry window shows it, and the small
// predicates on texts, dates and times that the check, the save and the
// service boxes share.
class PpkbCheck
{
public:
    static bool IsBlank(const QString& text);
    static bool IsFilled(const QString& text);

    // The numbered list of missing or wrong entries, one line each ending in
    // CR LF; empty when complete. Writes nothing to the database; the four
    // dates it tests come back in dd-mm-yyyy form when valid.
    static QString CheckPPKBCompleteness(PpkbForm& form);
    // The field of the stored document noaju that its message or transfer
    // file cannot hold (a number whose digits do not fit, a character
    // outside Windows-1252), as a numbered line of the check's list; empty
    // when both files can be built or there is no such document. Texts are
    // cut to their fields and never listed.
    static QString FlatFileProblem(const QString& noaju);

    // Nothing when the berth start lies at least a minute after the
    // anchorage request, or one of the four boxes is blank; otherwise
    // "Waktu tambat harus setelah waktu labuh.", for the window to show.
    static Notices CekWaktuTambat(const PpkbForm& form);
    // At least that many hours lie between now and the given moment.
    static bool IsWaktuCukup(const QString& date, const QString& time, qint16 hours,
                             const QDateTime& now = QDateTime::currentDateTime());
    // The moment lies at least a minute after the departure of the form.
    static bool IsLewatKeberangkatan(const PpkbForm& form, const QString& date, const QString& time);

    // The check button: a document that is not EDIT is told its status; an
    // incomplete one gets its list in the status window. A complete one is
    // stored READY ("01") and the form's status becomes "READY", but only
    // while browsing (entering false) and only when its stored row is still
    // EDIT. A complete new document (not stored yet) shows "READY" and
    // nothing is stored: its save decides the stored status. While a stored
    // document is changed the check reports and writes nothing. Shows
    // nothing: returns what the window tells. Throws KavError when the
    // update fails.
    static Notices Cek(PpkbForm& form, bool entering = false);
    static QString CompleteWhileEnteringMessage();

    static QString EditStatusText(const QString& list);
};
