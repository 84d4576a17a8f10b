#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlRecord;

// One RKSP or JKSP as the flat-file writers take it and the file loader gives
// it back: the header (tblHeaderPKK) and its arrival rows (tblDetilPKK).
// Texts are held as stored (Null as empty text). Dates and times stay as
// variants: a stored text (ISO "yyyy-MM-dd", "HH:mm") or, from the file
// reader, a QDate and an "HH:mm" text; Null or blank means none. The four
// ship numbers are variants too, so a Null stays apart from a 0.
struct ArrivalDocument
{
    struct Row
    {
        QString car;
        QString nodatang;
        QString novoy;
        QString novoydep;
        QVariant tgdatang;
        QVariant tgvoy;
        QVariant tgtiba;
        QVariant jamtiba;
        QVariant tgjalan;
        QVariant jamjalan;

        static Row FromRecord(const QSqlRecord& record);
    };

    // Where the header is read from.
    enum class Source {
        Rksp,    // tblHeaderPKK with kddok "781", and only with an arrival row
        Jksp,    // the JKSP headers (HdrJKSP)
        Any,     // tblHeaderPKK, any kind
    };

    QString car;
    QString noaju;
    QString kdkpbc;
    QString nmnahkoda;
    QString kddok;
    QString moda;
    QString status;
    QString nmkapal;
    QString regkapal;
    QString callsign;
    QString kdagen;
    QString idagen;
    QString nmagen;
    QString almagen;
    QString flagvoy;
    QString pelasal;
    QString pelmuat;
    QString pelakhir;
    QString pelbkr;
    QString pelnext;
    QString snrf;
    QString tgkirim;
    QString jamkirim;
    QString kade;
    QString description;
    QVariant tgaju;
    QVariant tgdok;
    QVariant jamdok;
    QVariant grtkapal;
    QVariant loakapal;
    QVariant haluan;
    QVariant buritan;
    QList<Row> rows;

    // "RKSP" for kddok 781, "JKSP" for 957, else "Dokumen"; with the car, for
    // messages that name the document.
    QString label() const;

    static ArrivalDocument FromRecord(const QSqlRecord& record);
    // The document with its arrival rows (in the order the database returns
    // them), or nothing when there is no such header (for Source::Rksp also
    // when it has no arrival row). Values are bound. Throws KavError.
    static std::optional<ArrivalDocument> Load(const QString& car, Source source);
};
