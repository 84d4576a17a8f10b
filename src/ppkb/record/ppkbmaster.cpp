/*
 * Reads single values from the master tables by code, with kKinds translating a kind word into the
 * table, value column and key column that GetMasterValue queries.
 */
#include "ppkb/record/ppkbmaster.h"

#include <QSqlQuery>

#include "common/data/lookups.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {

struct Kind
{
    const char* kind;
    const char* table;
    const char* value;
    const char* key;
};

const Kind kKinds[] = {
    {"Bendera", "tblCountry", "nmcountry", "kdcountry"},   {"Nmagen", "tblShipping", "namaagen", "kodeagen"},
    {"Almagen", "tblShipping", "alamat", "kodeagen"},      {"Tlpagen", "tblShipping", "notelp", "kodeagen"},
    {"Faxagen", "tblShipping", "nofax", "kodeagen"},       {"Accagen", "tblShipping", "accagen", "kodeagen"},
    {"Pemberitahu", "tblShipping", "pemberitahu", "kodeagen"}, {"Port", "tblPelabuhan", "nmport", "kdport"},
    {"KPBC", "tblKPBC", "urkdkpbc", "kdkpbc"},
};

}  // namespace

QString PpkbMaster::GetMasterValue(const QString& kind, const QString& code)
{
    for (const Kind& k : kKinds) {
        if (kind != QLatin1String(k.kind))
            continue;
        // Only the fixed names of kKinds are placed in the statement text, since identifiers
        // cannot be bound; a new kind needs just a new row there.
        const QString sql = QStringLiteral("SELECT %1 AS myValue FROM %2 WHERE %3 = ?")
                                .arg(QLatin1String(k.value), QLatin1String(k.table), QLatin1String(k.key));
        QSqlQuery q = Database::exec(sql, {code});
        return q.next() ? FieldText(q.value(0)) : QString();
    }
    // Reached only when no row of kKinds matches, so an unknown kind fails before the database is
    // asked.
    throw KavError::runtime(5);
}

QString PpkbMaster::GetUrKemas(const QString& code)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT urkemas FROM tblKemasan WHERE kdkemas = ?"), {code});
    // next() must come first: the query has no current row to read until it succeeds.
    if (!q.next() || q.value(0).isNull())
        return QString();
    return q.value(0).toString();
}
