/*
 * Fills a test's database with the rows an upload test starts from: an agent, manifest headers,
 * and the pos under them. Rows tie together by value alone: a pos carries its header's car, and a
 * header always names agent AG1.
 */
#pragma once
#include "testhome.h"

#include <QString>
#include <QVariant>

// Manifests as the upload's pickers see them: complete headers with pos of
// group 01I, and a registered agent.
namespace UploadWinFixture {

inline const QString kCar = QStringLiteral("04030012345620240301000007");

// Another code leaves the headers of addHeader, fixed on AG1, without this agent.
inline void addAgent(TestHome& home, const QString& code = QStringLiteral("AG1"))
{
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES (?, 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"),
              {code});
}

// A header of the table; lengkap -1 makes it complete.
inline void addHeader(TestHome& home, const QString& table, const QString& car, const QString& nmangk,
                      bool complete = true, const QString& tgbc10 = QStringLiteral("05/03/2024"))
{
    // Goes by the letters "in" in any case: tblInManDetil counts as inward, tblOutManDetil does
    // not.
    const bool inward = table.contains(QLatin1String("In"), Qt::CaseInsensitive);
    // %4 and %5 add the tgbc10 column and its "?" together, so an inward row binds four values and
    // an outward one three, its tgbc10 argument unused.
    home.exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, kdmoang, idpguna, npwppguna, namapguna, almtpguna, "
                             "kodeagen, regkapal, nmangk, novoy, voyflag, pelmuat, pelbkr, pelakhir, pelnext, %2, %3, "
                             "nobc10, lengkap%4) VALUES (?, '00', '040300', '2', '5', '012345678901234', 'PT AGEN', "
                             "'JL SATU', 'AG1', 'R001', ?, 'V01', 'ID', 'SGSIN', 'IDTPP', 'SGSIN', 'IDSUB', "
                             "'02/03/2024', '10:30', '000123', ?%5)")
                  .arg(table, inward ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan"),
                       inward ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan"),
                       inward ? QStringLiteral(", tgbc10") : QString(), inward ? QStringLiteral(", ?") : QString()),
              inward ? QVariantList{car, nmangk, complete ? -1 : 0, tgbc10} : QVariantList{car, nmangk, complete ? -1 : 0});
}

// Writes to the inward detail table only, whatever table the header went to.
inline void addPos(TestHome& home, const QString& car, const QString& nopos, const QString& nobl = QStringLiteral("BL1"),
                   const QString& tgbl = QStringLiteral("01/03/2024"), const QString& kdgrup = QStringLiteral("01I"))
{
    // An empty tgbl is bound as a typed null, so the column holds NULL and not an empty text.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl) "
                             "VALUES (?, ?, ?, '', '', ?, ?)"),
              {car, kdgrup, nopos, nobl, tgbl.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tgbl)});
}
}
