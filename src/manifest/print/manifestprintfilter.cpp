#include "manifest/print/manifestprintfilter.h"

namespace ManifestPrintFilter {

Filter Group(const QString& car, const QString& kdgrup)
{
    return {QStringLiteral(" WHERE car = ? AND kdgrup = ?"), {car, kdgrup}};
}

Filter PosRange(const QString& level, const QString& car, const QString& kdgrup, const QString& nopos,
                const QString& subpos, const QString& subsubpos)
{
    // 26 characters of car, 3 of the group, 4 of the pos and 2 for each
    // sub level; the zeros stand for what the user left out on the right.
    const QString zeros = QStringLiteral("00000000");
    QString rowKey = QStringLiteral("ifnull(car,'') || ifnull(kdgrup,'')");
    QString typed = car + kdgrup;
    int length = 0;
    if (level.compare(QLatin1String("Grup"), Qt::CaseInsensitive) == 0) {
        length = 33;
    } else if (level.compare(QLatin1String("Nopos"), Qt::CaseInsensitive) == 0) {
        rowKey += QStringLiteral(" || trim(ifnull(nopos,''))");
        typed += nopos.trimmed();
        length = 33;
    } else if (level.compare(QLatin1String("SubPos"), Qt::CaseInsensitive) == 0) {
        rowKey += QStringLiteral(" || trim(ifnull(nopos,'')) || trim(ifnull(subpos,''))");
        typed += nopos.trimmed() + subpos.trimmed();
        length = 35;
    } else if (level.compare(QLatin1String("SubSubPos"), Qt::CaseInsensitive) == 0) {
        rowKey += QStringLiteral(" || trim(ifnull(nopos,'')) || trim(ifnull(subpos,'')) || trim(ifnull(subsubpos,''))");
        typed += nopos.trimmed() + subpos.trimmed() + subsubpos.trimmed();
        length = 37;
    } else {
        return {QStringLiteral(" WHERE car = ?"), {car}};
    }
    // Compared without case, as the group column itself compares: a pos
    // stored with its group in small letters ("01i", another installation or
    // an older database) is printed with its group, as the whole-group print
    // prints it.
    return {QStringLiteral(" WHERE substr(%1 || '%2', 1, %3) COLLATE NOCASE = ?").arg(rowKey, zeros).arg(length),
            {(typed + zeros).left(length)}};
}

}  // namespace ManifestPrintFilter
