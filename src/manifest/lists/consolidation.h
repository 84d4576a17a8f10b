#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"
#include "reports/report.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The consolidation list of one manifest: its pos rows with their B/L
// number, earlier and present pos number and partner, for every partner or
// one; the report that prints it; and the two consolidation files of its
// inward pos rows and containers.
class Consolidation
{
public:
    // "tblinmandetil" or "tbloutmandetil".
    static QString detailTable(bool inward);
    // The distinct cars of a detail table, in car order.
    static QStringList cars(const QString& table);
    // "Semua", then "kode - partner" of each partner.
    static QStringList partners();

    // The partner code a "kode - partner" entry names: its code without
    // blanks, at most three characters.
    static QString partnerCode(const QString& partnerEntry);
    // The pos rows of a car: ordered by pos, or, when a partner entry is
    // given ("Semua" for all), in the order stored and for that partner's
    // code, matched without blanks around it and without regard to case.
    // Every value bound.
    static ListStatement list(const QString& table, const QString& car);
    static ListStatement partnerList(const QString& table, const QString& car, const QString& partnerEntry);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

    // The report of the list as last filled, in its order; `rows` gets the
    // count of its rows (none: the caller says the car is not there).
    static Report report(const ListStatement& list, bool inward, const QDate& today, int* rows = nullptr);
};

// The consolidation files: "<name>_detil.txt", one 712-character line per
// pos row of the car, and "<name>_cont.txt", one 31-character line per
// container, read from the tables of the manifest's direction (an outward
// manifest has no rows in the inward tables, and its files would come out
// empty); Windows-1252, CR LF. Texts are cut to their width; a count or
// measure that does not fit its field is refused, naming the manifest, the
// pos and the field, and nothing is written.
class KonsolFiles
{
public:
    static QString detailLine(const QSqlRecord& row);
    static QString containerLine(const QSqlRecord& row);
    static QByteArray detailBytes(const QString& car, bool inward = true);
    static QByteArray containerBytes(const QString& car, bool inward = true);
    // Writes both files, each under a temporary name renamed into place.
    // Throws KavError (a value that does not fit, a file that cannot be
    // written); the tables are only read.
    static void write(const QString& car, const QString& basePath, bool inward = true);
    // The detail and the container file write() writes for the chosen name.
    static QStringList fileNames(const QString& basePath);
    // "File Create : N _detil.txt dan  N_cont.txt", N the name without its folder.
    static QString message(const QString& basePath);
};
