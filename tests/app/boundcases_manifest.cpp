// The manifest entry window: its header page and its pos page.
#include "boundcases.h"

#include <QWidget>

#include "manifest/entry/frmmanifest.h"

namespace {
const QString kManifestCar = QStringLiteral("04030012345620300101999101");

// An inward manifest of agent AG1, the last of the window's order, with
// what a clerk cannot type: an office, flag, berth and ports missing from
// their tables, small letters, a voyage with a letter the files refuse, no
// BC 1.0 number, padding blanks; and a pos of group 01I with parties in
// small letters, a B/L with such a letter, ports and a package code missing
// from their tables, more decimals than the boxes show.
QStringList manifestFixture()
{
    return {
        QStringLiteral("DELETE FROM tblInManDetil WHERE car = '%1'").arg(kManifestCar),
        QStringLiteral("INSERT OR REPLACE INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, novoy, voyflag, "
                       "pelmuat, pelbkr, pelnext, pelakhir, kade, tgtiba, jamtiba, idpguna, namapguna, npwppguna, "
                       "almtpguna, kodeagen, regkapal, g01i, nihil) VALUES ('%1', '00', '999999', '1', 'kapal contoh ', "
                       "'VÉ01', 'qq', 'xxabc', 'xxdef', 'xxghi', 'xxjkl', 'zz9', '10/01/2030', '10:00', '0', "
                       "'pt agen kecil', '012345678901234', ' jl satu ', 'AG1', 'R9001', -1, 0)")
            .arg(kManifestCar),
        QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, nmshipper, "
                       "alshipper, nmconsg, alconsg, nmnotify, alnotify, dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, jnkemas, "
                       "jmlkemas, jmlcont, bruto, volume, mothervessel, urbrg, merkkemas, npecah) VALUES ('%1', '01I', "
                       "'0001', '', '', 'BL-É01', '13/01/2030', 'pt kirim', 'jl kirim ', 'pt terima', 'jl terima', "
                       "'pt tahu', 'jl tahu', 'xxabc', 'xxdef', 'xxghi', 'xxjkl', 'zz', 12, 0, 1.123456, 2.5, "
                       "'mv kecil', ' barang ', 'merk', 0)")
            .arg(kManifestCar),
    };
}

// The header check that follows a header save writes these.
const QStringList kHeaderChecked = {
    QStringLiteral("status: the header check after the save sets EDIT or READY"),
    QStringLiteral("lengkap: the header check after the save writes its verdict"),
    QStringLiteral("nihil: the header check after the save marks a manifest without rows")};

const BoundCaseFile manifestCases{
    {QStringLiteral("manifest header"), QStringLiteral("frmManifest"), manifestFixture(),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar), kHeaderChecked},
    {QStringLiteral("manifest pos"), QStringLiteral("frmManifest"), manifestFixture(), QStringLiteral("tblInManDetil"),
     QStringLiteral("car = '%1'").arg(kManifestCar), {},
     [](QWidget* window, DialogScript&) {
         if (auto* m = qobject_cast<frmManifest*>(window)) {
             m->showManifest(kManifestCar);
             m->ToDetil(QStringLiteral("01I"), QString());
         }
     }},
};
}
