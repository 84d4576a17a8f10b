#pragma once
#include "testhome.h"

#include <QString>
#include <QVariant>

// Manifests as the checks and the pos windows see them: a header complete by
// the delivered rules (inward or outward) and pos rows complete by them.
namespace CheckFixture {

inline const QString kCar = QStringLiteral("04030012345620240301000001");

// A header that every delivered header rule finds filled; nobc10 as given
// (Null when empty).
inline void addHeader(TestHome& home, const QString& table, const QString& nobc10, const QString& status = QStringLiteral("00"),
                      const QString& car = kCar)
{
    const bool inward = table.contains(QLatin1String("In"));
    home.exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, kdmoang, idpguna, npwppguna, namapguna, almtpguna, "
                             "kodeagen, regkapal, nmangk, novoy, voyflag, pelmuat, pelbkr, pelakhir, pelnext, %2, %3, nobc10) "
                             "VALUES (?, ?, '040300', '1', '5', '012345678901234', 'PT AGEN', 'JL SATU', 'AG1', 'R001', "
                             "'KM CONTOH', 'V01', 'ID', 'SGSIN', 'IDTPP', 'IDTPP', 'IDSUB', '02/03/2024', '10:30', ?)")
                  .arg(table, inward ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan"),
                       inward ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan")),
              {car, status, nobc10.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(nobc10)});
}

// A pos row that every delivered pos rule finds filled, with no containers
// declared.
inline void addPos(TestHome& home, const QString& table, const QString& kdgrup, const QString& nopos,
                   const QString& subpos = QString(), const QString& subsubpos = QString(), double bruto = 100,
                   const QString& car = kCar)
{
    home.exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, dpelmuat, kpbcmuat, "
                             "dpelbkr, kpbcbkr, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, jmlkemas, "
                             "jnkemas, bruto, volume, jmlcont, npecah) VALUES (?, ?, ?, ?, ?, 'BL1', '01/03/2024', "
                             "'CNSHA', 'SGSIN', 'IDTPP', 'IDJKT', 'SHIPPER', 'AL SHIPPER', 'CONSIGNEE', 'AL CONSG', "
                             "'NOTIFY', 'AL NOTIFY', 10, 'CT', ?, 1.5, 0, 0)")
                  .arg(table),
              {car, kdgrup, nopos, subpos.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(subpos),
               subsubpos.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(subsubpos), bruto});
}
}
