#pragma once
#include "testhome.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace TransferFixture {

// The installation's settings, logged in as user, with the agent AG1 of
// office 040300.
inline void setUp(TestHome& home, const QString& user = QStringLiteral("QAV"))
{
    home.addSettingsRow("AG1");
    home.exec("UPDATE tblSetting SET nmuser = ?", {user});
    home.exec("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
              "VALUES ('AG1', 'PT AGEN SATU', 'JL PELABUHAN 1', '040300', 'REG001', '0', '012345678901234')");
}

// An RKSP (kddok 781) or JKSP (957) with its arrival rows.
inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& kddok,
                        const QString& status, const QString& agent = QStringLiteral("AG1"), int arrivals = 1)
{
    home.exec("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, status, "
              "nmkapal, regkapal, kdagen, nmagen, almagen, flagvoy, pelasal, pelmuat, pelakhir, pelbkr, pelnext, kade) "
              "VALUES (?, ?, '2024-03-05', '040300', 'NAHKODA', ?, '2024-03-04', '09:30', '1', ?, "
              "'KAPAL CONTOH', 'REG1', ?, 'PT AGEN SATU', 'JL PELABUHAN 1', 'ID', 'SGSIN', 'SGSIN', 'SGSIN', "
              "'IDTPP', 'IDSUB', 'K01')",
              {car, noaju, kddok, status, agent});
    for (int i = 0; i < arrivals; ++i)
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan) "
                  "VALUES (?, ?, '2024-03-06', 'V01', '2024-03-01', '2024-03-07', '14:05', '2024-03-09', '08:00')",
                  {car, i == 0 ? noaju : QString::number(noaju.toInt() + i).rightJustified(6, u'0')});
}

// Every row of a table, each as its values joined by '|', in key order; only
// the columns given (all when none).
inline QStringList rows(QSqlDatabase db, const QString& table, const QString& columns = QStringLiteral("*"),
                        const QString& order = QStringLiteral("1, 2"))
{
    QStringList out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns, table, order));
    while (q.next()) {
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i)
            v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << v.join(u'|');
    }
    return out;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}
