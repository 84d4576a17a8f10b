/*
 * Answers a keyword and a code with one database value. GetData finds the keyword's query in a
 * fixed table, binds the code where the query takes one and returns the first row's value; text
 * flattens the result to a string. Both knows and GetData search the same table, so they agree on
 * which keywords exist. Nothing is kept between calls: each lookup runs its query again.
 */
#include "arrival/print/printlookups.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
struct Lookup
{
    const char* keyword;
    // Results are read by position, not by the MyValue names, so the order of the selected columns
    // matters.
    const char* sql;
    // Must be true exactly when sql holds a "?", because it decides whether GetData passes one
    // bind value or none.
    bool bindsCode;
};

// Tried in this order; the first equal keyword decides.
constexpr Lookup kLookups[] = {
    {"Port", "SELECT nmport AS MyValue FROM tblPelabuhan WHERE kdport = ?", true},
    {"Country", "SELECT nmcountry AS MyValue FROM tblCountry WHERE kdcountry = ?", true},
    {"KPBC", "SELECT nmlokal AS MyValue FROM tblPartner WHERE kdkpbc = ?", true},
    {"Kantor", "SELECT keterangan AS MyValue FROM tblPartner WHERE kdkpbc = ?", true},
    {"Cabang", "SELECT urkdkpbc AS MyValue FROM tblKpbc WHERE kdkpbc = ?", true},
    {"NoAju", "SELECT noagenda AS MyValue FROM tblSetting", false},
    {"CekAju", "SELECT noaju AS MyValue FROM tblHeaderPKK WHERE noaju = ?", true},
    {"OffCode", "SELECT kdkpbc AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE", true},
    {"Noreg", "SELECT noreg AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE", true},
    {"NPWP", "SELECT kdnpwp AS MyValue1, npwp AS MyValue2 FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE", true},
    {"Company", "SELECT namaagen AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE", true},
    {"Address", "SELECT alamat AS MyValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE", true},
};

const Lookup* find(const QString& keyword)
{
    for (const Lookup& l : kLookups)
        if (keyword == QLatin1String(l.keyword))
            return &l;
    return nullptr;
}
}

bool PrintLookups::knows(const QString& keyword)
{
    return find(keyword) != nullptr;
}

QVariant PrintLookups::GetData(const QString& keyword, const QString& code)
{
    const Lookup* l = find(keyword);
    if (!l)
        throw KavError::runtime(5, keyword, QStringLiteral("GetData"));
    // A null QString can be bound as SQL Null, which equals nothing; empty text still compares
    // with a stored empty code.
    const QVariantList binds = l->bindsCode ? QVariantList{code.isNull() ? QStringLiteral("") : code} : QVariantList{};
    QSqlQuery q = Database::exec(QString::fromLatin1(l->sql), binds);
    if (!q.next())
        return QString(QStringLiteral(""));
    // The one keyword with two columns: "1" and "0123" give "10123".
    if (keyword == QLatin1String("NPWP")) {
        const QVariant kind = q.value(0);
        const QVariant number = q.value(1);
        if (kind.isNull() && number.isNull())
            return QVariant();
        return (kind.isNull() ? QString() : kind.toString()) + (number.isNull() ? QString() : number.toString());
    }
    return q.value(0);
}

QString PrintLookups::text(const QString& keyword, const QString& code)
{
    const QVariant v = GetData(keyword, code);
    return v.isNull() ? QString() : v.toString();
}
