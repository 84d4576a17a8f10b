#pragma once
#include <QString>
#include <QVariant>

// The PPKB counter, the kind codes of a document, the ship's cycle code
// (tblKapal.isfree) and the follow-up copy of a document. Errors of the
// database reach the caller as KavError.
class PpkbNumbering
{
public:
    // Stores the number after the given six-digit text as setting 11:
    // 000123 -> 000124, 999999 -> 000000; a text without leading digits
    // counts as 0.
    static void SetNextNoPPKB(const QString& number);
    // The number a new first document shows: the counter's, or the first
    // after it that no document holds; the counter advanced past it in the
    // same transaction.
    static QString TakeNextNoPPKB();
    // The counter's number, or the first after it that no document holds
    // (blanks around the counter's text aside).
    static QString FreeNumber(const QString& counter);
    static QString NextNumber(const QString& number);
    // The six digits a new document takes from the counter's text: the
    // number it begins with after any blanks (0 when none), in six digits:
    // 41 -> 000041, " 5" -> 000005.
    static QString CounterNumber(const QString& counter);

    // Two-digit kind code (01 .. 23, odd) of a document kind and a movement;
    // an unknown kind counts as "Pembatalan", an unknown movement as
    // "Keberangkatan". Case counted.
    static QString GetKodeJenisPPKB(const QString& kind, const QString& movement);
    // The kind code of a stored document's kind and movement, read as the
    // files read them: trimmed, in any letter case ("KEDATANGAN" is an
    // arrival); empty when either is none of the words (Null, empty, another
    // word), where GetKodeJenisPPKB would guess a cancellation or departure.
    static QString KodeJenisOfStored(const QString& kind, const QString& movement);
    // Whether a document kind or movement as stored is the word: trimmed, in
    // any letter case, as another installation or an older database stores
    // it (" dokumen awal", "KEDATANGAN "). The stored text itself is kept.
    static bool IsStoredWord(const QString& stored, QLatin1String word);
    // Kind and movement of a follow-up code; both empty for an unknown code.
    static void KindOfCode(const QString& code, QString& kind, QString& movement);

    // The ship's cycle code (tblKapal.isfree). A blank register names no
    // ship, and a blank or Null code is no code: neither writes anything.
    static void SetStatusKapal(const QString& regkapal, const QString& code);

    // The document a follow-up was made from: of the documents with the
    // port number, the one numbered madeFrom first; without a port number,
    // the document madeFrom. Never the document `follower` itself (a
    // document whose port number is also the one it follows). Its number,
    // its cycle code (allop, Null kept), the port number it follows and the
    // number it was made from, trimmed.
    struct Predecessor
    {
        bool found = false;
        QString noaju;
        QVariant allop;
        QString portNumber;
        QString madeFrom;
    };
    static Predecessor FindPredecessor(const QString& portnumber, const QString& madeFrom,
                                       const QString& follower = QString());

    // Makes the follow-up newnumber of the document predecessor with the kind
    // code: the header copied (READY, no service requested), its cargo rows
    // (fresh zeros, or the predecessor's for a cancellation), the flags and
    // the ship's cycle code. All of it or nothing: one transaction. A
    // predecessor stored with a follow-up already is refused (KavError 5).
    static void CreatePPKBLanjutan(const QString& predecessor, const QString& newnumber, const QString& code);

    // Flags of a cancellation: the cancellation and the cancelled document
    // may no longer be followed up; the cancelled document's own predecessor
    // may again; the ship takes the cancelled document's cycle code, or "00"
    // when it was the first of its chain. The cancelled document is the one
    // of the port number's documents the cancellation was made from
    // (predecessor), or, while the port has given it none (empty
    // portnumber), the document predecessor. Another document sharing a
    // port number keeps its flag. Nothing when no document is found.
    static void SetFollowUpPembatalan(const QString& newnumber, const QString& portnumber, const QString& regkapal,
                                      const QString& predecessor = QString());
};
