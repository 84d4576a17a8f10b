#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// The texts the arrival prints share: the print stamp, the sending line, the
// agent's tax number, the number line and the rebuilt document number. Every
// stored value is taken as text with Null as empty text, so a missing value
// prints as nothing and never stops a print.
class PrintTexts
{
public:
    // "Dicetak di (" code ") " name " // " ddMMMyy " // " HH:mm:ss, with the
    // installation's settings 0 and 1; `now` is the moment of printing.
    // Throws KavError when the settings cannot be read.
    static QString printStamp(const QDateTime& now);
    static QString printStamp(const QString& code, const QString& name, const QDateTime& now);

    // "Dikirim pada " tgkirim " // " jamkirim " // SNRF : " snrf and the
    // status word, for the sent statuses 02, 03, 04, 05 and 99; empty text
    // for any other status. The three values as stored.
    static QString sendingLine(const QVariant& status, const QVariant& tgkirim, const QVariant& jamkirim,
                               const QVariant& snrf);
    // " // Status : QUEUED" ... for a sent status; empty text otherwise.
    static QString sendingLineEnding(const QString& status);

    // The agent's tax number from idagen (a kind character, then the number):
    // 16 characters as 99.999.999.9-999.999, 13 as 99.999.999.9-999, any
    // other length as everything after the first character (the kind of
    // identity), unchanged.
    static QString npwpText(const QVariant& idagen);

    // Characters 1-6, 7-12 and 13-20 of a document number and the agenda
    // number, joined by "-".
    static QString numberLine(const QString& car, const QString& agenda);

    // "dd-mm-yyyy" written yyyymmdd (by position: the last four, the fourth
    // and fifth, the first two characters).
    static QString yyyymmdd(const QString& dayMonthYear);

    // The document number as the agent's identity gives it now: its office
    // code and registration number, the agenda date as yyyymmdd, the agenda
    // number. Throws KavError when the lookups fail.
    static QString rebuildCar(const QString& agent, const QString& dayMonthYear, const QString& noaju);

    // A stored date as "dd-mm-yyyy" and a stored time as "HH:mm"; Null and
    // empty give empty text.
    static QString date(const QVariant& value);
    static QString time(const QVariant& value);
    // A stored value as text, Null as empty text, untrimmed.
    static QString text(const QVariant& value);

    // The description of the error that ends a print whose transport mode is
    // not a number.
    static QString modeNotANumber(const QString& mode);

    // The status word of the two print windows: 01 READY, 02 QUEUED,
    // 03 DELIVERED, 04 COMPLETED, 05 BC 1.0; any other code empty text.
    static QString printListWord(const QString& status);

    // The text from a 1-based start (nothing beyond the end), and its last
    // characters.
    static QString mid(const QString& text, int start, int length);
    static QString right(const QString& text, int length);
};
