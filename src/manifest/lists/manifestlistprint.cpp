#include "manifest/lists/manifestlistprint.h"

#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintparams.h"

void ManifestListPrint::run(const ManifestListPrint& l)
{
    // The list's manifest, direction, group and last filter go to the
    // manifest print.
    ManifestPrint::Parameters& p = ManifestPrint::Parameters::instance();
    p.strJnsCetak = l.strJnsCetak;
    p.blnCetakList = l.blnCetakList;
    p.blnCetakPos = l.blnCetakPos;
    p.listCar = l.car;
    QString condition = l.strCetakSql.sql.trimmed();
    if (condition.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        condition = condition.mid(4);
    p.strCetakSql = {condition, l.strCetakSql.binds};
    ManifestPrint::CetakManifesGrup(l.group, l.inward ? ManifestDirection::Inward : ManifestDirection::Outward);
}
