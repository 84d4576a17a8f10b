#pragma once
#include <QString>
#include <QVariant>

// The bay plan message file BAPLIE.FLT for the translator: an envelope, the
// header record and one record per cargo row, fixed width, ANSI, CR LF.
class BayplanFlatFile
{
public:
    static QString GetEdiNumber(const QString& code);     // throws KavError
    static QString GetPartnerName(const QString& code);   // throws KavError
    // "dd-MM-yyyy" as yyyymmdd; date and time as yymmddhhmm.
    static QString FormatBayplanDate(const QString& date);
    static QString FormatBayplanDateTime(const QString& date, const QString& time);
    // A number rounded to whole units, zero-filled to the picture's width.
    // Null counts as 0; a negative value or one wider than the picture is
    // refused (KavError naming the field), as it would shift every later field.
    static QString Picture(const QVariant& value, int width, const QString& field);
    // Two cargo rows of one cell told apart only by blanks around it or by
    // the case of its letters (an older database can hold them) would make
    // two records of one cell, which the terminal cannot take and a restore
    // refuses: refused (KavError naming the cell) until one row is deleted.
    static void RefuseCellTwice(const QString& noaju, const QString& tgaju);

    // The file's whole text for the bay plan; null when it has no header.
    // Throws KavError (a refused field, or the database's error).
    static QString Build(const QString& noaju, const QString& tgaju);
    // The field of the stored bay plan that its message file or its
    // diskette transfer lines cannot hold (a number wider than its picture,
    // a character outside Windows-1252), naming it; empty when both can be
    // built. Texts are cut to their fields and never named.
    static QString Problem(const QString& noaju, const QString& tgaju);
    // Writes folder + "BAPLIE.FLT" through a temporary file renamed into
    // place. Returns false (nothing written) when the bay plan has no header.
    // Throws KavError.
    static bool Write(const QString& folder, const QString& noaju, const QString& tgaju);
    // Writes the text Build made as folder + "BAPLIE.FLT", the same way.
    // Throws KavError.
    static void WriteText(const QString& folder, const QString& text);
};
