/*
 * Hands a browse list's print request to the manifest print, with the filter conditions reshaped
 * to stand alone.
 */
#include "manifest/lists/manifestlistprint.h"

#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintparams.h"

void ManifestListPrint::run(const ManifestListPrint& l)
{
    // The list's manifest, direction, group and last filter go to the
    // manifest print.
    ManifestPrint::ListPrint p;
    p.group = l.group;
    p.direction = l.inward ? ManifestDirection::Inward : ManifestDirection::Outward;
    p.fromPosList = l.blnCetakPos;
    p.car = l.car;
    // " and nobl like ? and kdgrup = ?" becomes "nobl like ? and kdgrup = ?"; the binds keep their
    // order.
    QString condition = l.strCetakSql.sql.trimmed();
    if (condition.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        condition = condition.mid(4);
    p.posListSql = {condition, l.strCetakSql.binds};
    ManifestPrint::CetakManifesGrup(p);
}
