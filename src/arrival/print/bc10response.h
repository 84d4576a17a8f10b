#pragma once
#include "common/data/notice.h"
#include "reports/report.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

// The BC 1.0 responses of the arrival documents: the list of every RKSP and
// JKSP, the arrival rows of one document with their BC 1.0 numbers (or, for
// a rejected document, with the office's notes), and the one-page notice of
// one arrival row's response (layout rptBCRespon).
//
// Documents are found by their stored number (car), so a document stays
// reachable after its agent's office code or registration number changed.
class Bc10Response
{
public:
    struct Document
    {
        QString car;
        QString noaju;
        QString tgaju;   // "dd-mm-yyyy"
        QString kdkpbc;
        QString kdagen;  // empty when Null
        QString status;  // the status word
    };
    struct Arrival
    {
        QString nodatang;
        QString tgdatang;    // "dd-mm-yyyy"
        QString nobc;
        QString tgbc;        // "dd-mm-yyyy"
        QString keterangan;  // the two notes of a rejection
    };

    // 00 EDIT, 01 READY, 02 QUEUED, 03 DELIVERED, 04 COMPLETED, 05 BC 1.0,
    // 06 REJECT, 99 ERRORS; anything else empty text.
    static QString statusWord(const QString& code);

    // The statement of the document list (every RKSP and JKSP of every
    // agent) without its order, which is the document number, "car".
    static QString documentsSql();
    // The cells of a row of documentsSql: number, date, office, agent, status word.
    static QStringList documentCells(const QSqlRecord& record);
    // Every RKSP and JKSP of every agent, in document-number order. Throws KavError.
    static QList<Document> documents();
    // The arrival rows of a document that carry a BC 1.0 number; for a
    // document listed as "REJECT" every arrival row with its two notes.
    // Throws KavError.
    static QList<Arrival> arrivals(const QString& car, const QString& statusWord);

    // Whether the stored rows still hold the response a list showed: the
    // document's stored status word is still statusWord, and its arrival row
    // nodatang is still there with the BC 1.0 number nobc (a listed
    // rejection: the row and the status only). Read when the response is
    // printed, so a print never shows a response the document no longer
    // has. Throws KavError.
    static bool responseStillStored(const QString& car, const QString& statusWord, const QString& nodatang,
                                    const QString& nobc);
    // The refusal of a print whose response is gone: the document's stored
    // row no longer has the BC 1.0 response the list showed.
    static QString responseChangedMessage();

    // The notice of one arrival row's response, read from the working
    // database, or on a gateway client from the gateway installation's
    // database; the names of country, office and port always from the working
    // database. Nothing when the document or the arrival row is missing there.
    // Throws KavError (the gateway's database cannot be opened, a failing
    // query). The gateway flag's box, when it could not be read, is added
    // to notices.
    static std::optional<Report> notice(const QString& car, const QString& nodatang, Notices& notices);
    // The same from a given database.
    static std::optional<Report> notice(QSqlDatabase source, const QString& car, const QString& nodatang);

    // The gateway installation's database file on a gateway client.
    // Throws KavError when the gateway's folder is not configured.
    static QString gatewayDatabaseFile();

    static QString noResponseMessage();
};
