#pragma once
#include "testhome.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QVariant>

// Arrival documents for the list tests: a header with any number of arrival
// rows, by car. Values not given stay Null.
namespace ListsFixture {

struct Doc
{
    Doc(const QString& car_, const QString& kddok_ = QStringLiteral("781"), const QVariant& noaju_ = {},
        const QVariant& tgaju_ = {}, const QVariant& kdagen_ = QStringLiteral("AG1"),
        const QVariant& status_ = QStringLiteral("00"), const QVariant& nmkapal_ = {}, const QVariant& regkapal_ = {},
        const QVariant& kdkpbc_ = QStringLiteral("040300"))
        : car(car_), kddok(kddok_), noaju(noaju_), tgaju(tgaju_), kdagen(kdagen_), status(status_), nmkapal(nmkapal_),
          regkapal(regkapal_), kdkpbc(kdkpbc_)
    {
    }
    QString car;
    QString kddok;
    QVariant noaju;
    QVariant tgaju;
    QVariant kdagen;
    QVariant status;
    QVariant nmkapal;
    QVariant regkapal;
    QVariant kdkpbc;
    QVariant snrf;
    QVariant tgkirim;
    QVariant jamkirim;
};

struct Arrival
{
    Arrival(const QString& nodatang_ = QStringLiteral("000001"), const QVariant& tgtiba_ = {}, const QVariant& tgjalan_ = {},
            const QVariant& novoy_ = {}, const QVariant& nobc_ = {}, const QVariant& tgbc_ = {})
        : nodatang(nodatang_), tgtiba(tgtiba_), tgjalan(tgjalan_), novoy(novoy_), nobc(nobc_), tgbc(tgbc_)
    {
    }
    QString nodatang;
    QVariant tgtiba;
    QVariant tgjalan;
    QVariant novoy;
    QVariant nobc;
    QVariant tgbc;
    QVariant tgdatang;
};

inline void exec(QSqlDatabase db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        QTest::qFail(qPrintable(q.lastError().text() + QStringLiteral(" in ") + sql), __FILE__, __LINE__);
}

inline void addDoc(QSqlDatabase db, const Doc& d, const QList<Arrival>& arrivals = {Arrival{}})
{
    exec(db,
         QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, tgaju, kdagen, status, nmkapal, regkapal, kdkpbc, snrf, "
                        "tgkirim, jamkirim) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
         {d.car, d.kddok, d.noaju, d.tgaju, d.kdagen, d.status, d.nmkapal, d.regkapal, d.kdkpbc, d.snrf, d.tgkirim,
          d.jamkirim});
    for (const Arrival& a : arrivals)
        exec(db,
             QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, tgtiba, tgjalan, novoy, nobc, tgbc) "
                            "VALUES (?,?,?,?,?,?,?,?)"),
             {d.car, a.nodatang, a.tgdatang, a.tgtiba, a.tgjalan, a.novoy, a.nobc, a.tgbc});
}

// A car of office 040300, registration 123456, that date (yyyyMMdd) and number.
inline QString car(const QString& yyyymmdd, const QString& noaju)
{
    return QStringLiteral("040300123456") + yyyymmdd + noaju;
}

// RKSPs and JKSPs of agents AG1 and AG2 that several tests share:
//  R1 AG1 14-03-2011 000101 KM SINAR status 00, two arrivals (V01, V02)
//  R2 AG1 15-03-2011 000102 KM BINTANG status 06
//  R3 AG2 14-03-2011 000103 KM SINAR JAYA status 05
//  J1 AG1 16-03-2011 700001 KM SINAR status 01, no arrival row
//  J2 AG2 17-03-2011 700002 KM SINAR status 06, two arrivals
inline void addStandardDocs(QSqlDatabase db)
{
    addDoc(db, {car("20110314", "000101"), "781", "000101", "2011-03-14", "AG1", "00", "KM SINAR", "R0001"},
           {{"000001", "2011-03-20", "2011-03-22", "V01"}, {"000002", "2011-04-01", "2011-04-02", "V02"}});
    addDoc(db, {car("20110315", "000102"), "781", "000102", "2011-03-15", "AG1", "06", "KM BINTANG", "R0002"},
           {{"000001", "2011-03-21", "2011-03-23", "V03"}});
    addDoc(db, {car("20110314", "000103"), "781", "000103", "2011-03-14", "AG2", "05", "KM SINAR JAYA", "R0003",
                "040100"},
           {{"000001", "2011-03-20", "2011-03-25", "V04"}});
    addDoc(db, {car("20110316", "700001"), "957", "700001", "2011-03-16", "AG1", "01", "KM SINAR", "R0001"}, {});
    addDoc(db, {car("20110317", "700002"), "957", "700002", "2011-03-17", "AG2", "06", "KM SINAR", "R0004"},
           {{"000001", "2011-03-18"}, {"000002", "2011-03-19"}});
}
}
