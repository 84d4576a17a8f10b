#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "reports/report.h"

// The bay plan transfer file between installations (HDR001 and DTL001
// lines, dates and times as stored), its cover letter, and the restore.
class BayplanTransfer
{
public:
    // A number field rounded to whole units and zero-filled; a negative
    // number keeps its sign in the first place ("-0018"). A value wider than
    // the field is refused (KavError naming the field). No value (Null or
    // blank: a dimension or temperature never given) is the field in zeros,
    // as the layout carries numbers: it arrives as 0.
    static QString Number(const QVariant& value, int width, const QString& field);
    static QString HeaderLine(const QVariantMap& header);
    static QString DetailLine(const QVariantMap& row);

    // Writes the bay plans, in order, to programFolder/TEMP.FLT (through a
    // temporary file) and refills tblTransferBayplanBkr with "1.", "2.", ...;
    // a bay plan that is gone is passed over and keeps its number. Nothing is
    // written when any field is refused, nor when a bay plan is no longer
    // READY (its status read in the transaction that stores the rows): then
    // it returns 0 and `notReady` names each such "noaju / tgaju (WORD)".
    // Returns the number written. Throws KavError.
    // The header line and the detail lines of one stored bay plan, without
    // line ends; none when there is no such bay plan.
    static QStringList DocumentLines(const QString& noaju, const QString& tgaju);
    // `letterRows`, when given, receives the letter's rows as stored, read
    // before the table is let go: another copy of the program on the same
    // database may refill it at once.
    // Nor when a bay plan's lines, read again in that transaction, are no
    // longer those written (another copy of the program changed it
    // meanwhile): then it returns 0 and `changedMeanwhile` names each such
    // "noaju / tgaju".
    static int Write(const QList<QPair<QString, QString>>& bayplans, QStringList* notReady = nullptr,
                     ReportData* letterRows = nullptr, QStringList* changedMeanwhile = nullptr);
    static QString WorkFile();

    // The cover letter for the agent and terminal operator of the bay plan,
    // over the rows Write stored (or, without them, over
    // tblTransferBayplanBkr). Throws KavError.
    static Report CoverLetter(const QString& noaju, const QString& tgaju, const ReportData* letterRows = nullptr);

    // Loads folder/BAYPLAN.FLT as READY bay plans, all or nothing. A file cut
    // short (its last line without its line end, a header or container line
    // short of its width), one whose lines cannot be told apart (CR-only
    // line ends, another encoding) and one without any bay plan are refused
    // whole. A number field of blanks (as files of an earlier version of
    // this program carry a number never given) is stored as no value. Returns the
    // number of bay plans loaded. A bay plan the database holds already (by
    // noaju and tgaju) is passed over with its cells; `present`, when given,
    // receives each such "noaju / tgaju". Throws KavError.
    static int Restore(const QString& file, QStringList* present = nullptr);
};
