/*
 * Turns a keyword and a code into one value by picking a fixed query from a table and binding the
 * code to it. GetData and knows both go through find, so a keyword that knows accepts is never
 * refused by GetData. Only the first row of the result is read.
 */
#include "arrival/rksp/rkspgetdata.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
// The tblShipping queries trim both sides and ignore case, so "ab1 " finds the agent stored as
// "AB1"; the others compare the code untrimmed.
struct Lookup
{
    const char* keyword;
    const char* sql;  // one bound value: the code
};

// Tried in this order; the first equal keyword decides.
constexpr Lookup kLookups[] = {
    {"Port", "SELECT nmport AS MyValue FROM tblPelabuhan WHERE kdport = ?"},
    {"Country", "SELECT nmcountry AS MyValue FROM tblCountry WHERE kdcountry = ?"},
    {"KPBC", "SELECT urkdkpbc AS MyValue FROM tblKPBC WHERE kdkpbc = ?"},
    {"Agen", "SELECT namaagen AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"Pemberitahu", "SELECT pemberitahu AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"OffCode", "SELECT kdkpbc AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"Noreg", "SELECT noreg AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"CekAju", "SELECT noaju AS MyValue FROM tblHeaderPKK WHERE noaju = ?"},
    {"Partner", "SELECT nmlokal AS MyValue FROM tblPartner WHERE kdkpbc = ?"},
    {"PortDN", "SELECT nmport AS MyValue FROM PortDN WHERE kdport = ?"},
    {"Alamat", "SELECT alamat AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"NPWP", "SELECT npwp AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"kdnpwp", "SELECT kdnpwp AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"carrksp", "SELECT car AS MyValue FROM tblDetilPKK WHERE nobc = ?"},
};

const Lookup* find(const QString& tData)
{
    for (const Lookup& l : kLookups)
        if (tData == QLatin1String(l.keyword))
            return &l;
    return nullptr;
}
}

bool RkspGetData::knows(const QString& tData)
{
    return find(tData) != nullptr;
}

QString RkspGetData::GetData(const QString& tData, const QString& tValue)
{
    const Lookup* l = find(tData);
    if (!l)
        throw KavError::runtime(5, tData, QStringLiteral("GetData"));
    // A null QString would be bound as SQL NULL, which equals nothing; empty text can still match
    // a row whose code is empty.
    QSqlQuery q = Database::exec(QString::fromLatin1(l->sql), {tValue.isNull() ? QStringLiteral("") : tValue});
    // CheckRksp therefore reports a port with a Null name as unregistered, just like a missing
    // one.
    if (!q.next() || q.value(0).isNull())
        return QString(QStringLiteral(""));
    return q.value(0).toString();
}
