#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "common/data/notice.h"
#include "reports/report.h"

// The RKSP and JKSP diskette transfer: the documents that may travel, the
// transfer file (TEMP.FLT of the program folder, the documents one after
// another in the diskette form of the arrival-document flat file) and the
// cover letter that goes with it.
class TransferArrival
{
public:
    // One document of the transfer list.
    struct Row
    {
        QString car, noaju, tgaju, nmkapal, pelasal, kdkpbc, kdagen, status;
    };
    // One line of the cover letter.
    struct LetterRow
    {
        QString no, kddok, car, nmkapal, jumlah;
    };
    struct Letter
    {
        QList<LetterRow> rows;
        QString name, address, npwp, city;
    };

    // Every RKSP and JKSP that is not EDIT, of the agent (every agent's for
    // "QAV"), in the order of their numbers. Throws KavError.
    static QList<Row> List(const QString& agent);
    // The statement List runs, its values into binds.
    static QString ListSql(const QString& agent, QVariantList& binds);
    // The word of a status code in the list; empty text for an unknown code.
    static QString StatusWord(const QString& code);

    // TEMP.FLT of the program folder.
    static QString WorkFile();
    // Writes the documents of the cars into a new TEMP.FLT, each whole; a
    // document that is gone is reported (in notices, in order) and left
    // out, and so is one the file cannot hold. Returns the cars written.
    static QStringList WriteWorkFile(const QStringList& cars, Notices& notices);
    // The chosen rows that are no longer what the list showed: the agenda
    // number of each whose document is no longer stored (deleted or
    // renumbered) or whose status changed (set back to EDIT, queued,
    // answered), with why. Throws KavError.
    static QStringList Changed(const QList<Row>& chosen);

    // The letter of the chosen documents, in their order: one line per
    // document still stored, the identity of the agent of the last one.
    // Throws KavError.
    // Lookups of the agent that failed add their boxes to notices.
    static Letter LetterFor(const QList<Row>& chosen, Notices& notices);
    // The layout RptPengantarRKSP filled with the letter.
    static Report CoverLetter(const Letter& letter);
};
