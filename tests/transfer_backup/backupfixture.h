#pragma once
#include "testhome.h"

#include "transfer/backup/backupdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Documents for the backup tests: an RKSP or JKSP header with one arrival row.
namespace BackupFixture {

inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& kddok = "781",
                        const QString& status = "01", const QString& nodatang = QString())
{
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, "
                             "status, nmkapal, grtkapal, kdagen, nmagen) VALUES (?, ?, '2024-03-05', '040300', NULL, "
                             "?, '2024-03-04', '09:30:00', ?, 'KAPAL CONTOH', 1000.5, 'AG1', 'PT AGEN SATU')"),
              {car, noaju, kddok, status});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgtiba, jamtiba, note1) "
                             "VALUES (?, ?, '2024-03-06', 'V01', '2024-03-07', '14:05', 'CATATAN')"),
              {car, nodatang.isEmpty() ? noaju : nodatang});
}

// Every row of a table, each as its values joined by '|', ordered by key;
// a row key (id) left out, as each database numbers its rows itself.
inline QStringList rows(QSqlDatabase db, const QString& table)
{
    QStringList out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
    while (q.next()) {
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i)
            if (q.record().fieldName(i).compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << v.join(u'|');
    }
    return out;
}

// A connection of the test's own to shlbkp.mdb.
inline QSqlDatabase backup()
{
    return BackupDatabase::open(QStringLiteral("test_backup"));
}
}
