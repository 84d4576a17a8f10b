// The reference windows that save a stored row.
#include "boundcases.h"

namespace {
const BoundCaseFile referenceCases{
    {QStringLiteral("ship"),
     QStringLiteral("frmKapal"),
     {QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, buritan, "
                     "dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES ('AG1', 'kb1', "
                     "'zeta kapal dengan nama yang jauh lebih panjang', ' pt pemilik ', 1234.5678, 0.125, 3.14159, "
                     "2.005, 0.004, '99', '2', '4', '7', 'xx', '01')")},
     QStringLiteral("tblKapal"),
     QStringLiteral("regkapal = 'kb1'"),
     {}},
    {QStringLiteral("stevedoring company"),
     QStringLiteral("frmPBM"),
     {QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp, alamat, phone, account, kdgudang, nmgudang) VALUES "
                     "('zz1', 'pbm kecil', '7012', ' jl é 2 ', NULL, '', 'gx', 'gudang')")},
     QStringLiteral("tblPBM"),
     QStringLiteral("kode = 'zz1'"),
     {}},
};
}
