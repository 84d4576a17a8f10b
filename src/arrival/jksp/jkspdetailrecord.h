#pragma once
#include <QDate>
#include <QVariantMap>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>

// The arrival rows of a JKSP: tblDetilPKK rows keyed by the header's car and
// their arrival reference number nodatang, numbered from the counter that
// the RKSP agenda numbers share (setting 10). The time rules, the row's
// completeness, the list lines and the writes, on cnMain with bound values.
class JkspDetailRecord
{
public:
    // One row as the arrival rows window stores it.
    struct Row
    {
        QString car;
        QString nodatang;
        QDate tgdatang;
        QString novoy;
        QDate tgvoy;
        QDate tgtiba;
        QString jamtiba;
        QDate tgjalan;
        QString jamjalan;
        // The columns of a stored row the clerk did not edit, as the window
        // read them: a change leaves them as they are stored now (another
        // program may have changed them since), and writes only the others.
        QVariantMap stored;
        // The columns the clerk edited, as the window read them: the row is
        // written only while they still hold that.
        QVariantMap shown;
        // The document's header as the window read it (HeaderSeen); empty:
        // not compared.
        QVariantMap headerSeen;
    };

    enum class SaveResult {
        Stored,
        Duplicate,  // a new row whose number the document already holds: nothing written
        Settled,    // the document is no longer EDIT or READY (or is gone): nothing written
        Gone,       // a changed row deleted since it was opened (another program): nothing written
        ChangedElsewhere,  // a column the clerk edited changed since it was opened (another program
                           // changed it, or deleted the row and stored another under its number):
                           // nothing written
        Renumbered, // a new row whose number the counter gave away meanwhile, or another document
                    // holds: nothing written, the counter stands at the next free number
        HeaderChanged,  // the document's header is not the one the window read (row.headerSeen):
                        // nothing written
    };

    // The document's header row as stored now, with its rowid, but for the
    // columns its messages, answers and note move: the arrival rows window
    // keeps it as it opens, since nothing but the number names a JKSP and
    // another program may delete it and store another under it. Empty when
    // there is none. Throws KavError.
    static QVariantMap HeaderSeen(const QString& car);
    // The clerk's message when the header is not the one seen.
    static QString HeaderChangedText(const QString& noaju);

    // The missing items of an open row, each preceded by CR LF; empty when
    // complete. A box counts as empty only when its text is exactly empty.
    static QString CheckFields(const QString& novoy, const QString& jamtiba, const QString& jamjalan);

    // A time as typed: digits, one ":" at position 2 or 3, hours 0 to 23,
    // one or two minute digits 0 to 59 (none counts as 0).
    static bool CheckTimeText(const QString& text);
    // A time box on saving: false when the text is wrong (longer than five
    // characters or failing CheckTimeText); otherwise true with the text
    // written as "HH:mm" ("8:5" gives "08:05", "12:" gives "12:00").
    static bool AcceptTime(QString& text);
    // Leaving a time box: a text without ":" gets one after half its length,
    // rounded half to even ("0830" gives "08:30", "830" gives "83:0").
    // Blank text and text holding ":" stay as they are.
    static QString InsertColon(const QString& text);

    // The counter value after a saved new row: the last six characters of
    // "000000" and the number the text begins with plus one.
    static QString NextArrivalNumber(const QString& nodatang);

    // The stored row of a document by its number. Throws KavError.
    static std::optional<QSqlRecord> ReadRow(const QString& car, const QString& nodatang);
    // Whether the rows of the document may change: its stored status is EDIT
    // or READY. A document sent, answered or gone keeps its rows. Reads
    // cnMain (inside the caller's transaction). Throws KavError.
    static bool Changeable(const QString& car);
    // Stores the row: a new row (newRow) is inserted and the counter set after
    // its number, in one transaction, unless the document already holds the
    // number; a changed row is rewritten in the columns the clerk edited, and
    // not stored again when it has gone since it was opened (a delete made
    // elsewhere stays done) nor when one of those columns holds something
    // else than the window read (row.shown). Nothing is written unless the document is
    // Changeable and its header still row.headerSeen, read in the same
    // transaction. Throws KavError.
    static SaveResult SaveRow(const Row& row, bool newRow);
    // Deletes the row when the document is Changeable (read in the same
    // transaction); false when it is not. Throws KavError.
    static bool DeleteRow(const QString& car, const QString& nodatang);
    // The delete of a line of the list (ListRows' line as the window shows
    // it): only while the row still reads as that line, in the transaction
    // that deletes. Settled: the document may not be changed any more.
    // With headerSeen (HeaderSeen as the window read it), also only while
    // the document's header is still that one (else HeaderChanged).
    enum class ShownDelete { Deleted, Settled, Gone, ChangedElsewhere, HeaderChanged };
    static ShownDelete DeleteShownRow(const QString& car, const QStringList& shownLine,
                                      const QVariantMap& headerSeen = {});

    // The six columns of the list for every row of the document, ordered by
    // number. Throws KavError.
    static QList<QStringList> ListRows(const QString& car);
    static QStringList ListLine(const QSqlRecord& row);

    // Stored date and time columns as the window shows them.
    static QString ShowDate(const QVariant& value);  // "dd-MM-yyyy"; empty when none
    static QDate ReadDate(const QVariant& value);    // null when none
    static QString ShowTime(const QVariant& value);  // "HH:mm"; empty when none
};
