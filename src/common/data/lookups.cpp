#include "common/data/lookups.h"
#include "common/text/storedtext.h"

#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCoreApplication>
#include <algorithm>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

[[noreturn]] void invalidNull() { throw KavError::runtime(94); }

// A looked-up value as text; a Null one is an error, as it is to a string.
QString nonNullText(const QVariant& v)
{
    if (v.isNull())
        invalidNull();
    return CStr(v);
}

void requireIdentifier(const QString& name)
{
    if (!IsSqlIdentifier(name))
        throw KavError(5, QStringLiteral("Nama tabel atau kolom tidak sah: \"%1\"").arg(name));
}

struct LookupKind
{
    const char* kind;
    const char* sql;
};

// The statements by kind; the code is always the one bound value.
const LookupKind kLookups[] = {
    {"ID", "SELECT kdnpwp AS myValue1, npwp AS myValue2 FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"Name", "SELECT namaagen AS myValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"Address", "SELECT alamat AS myValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"OffCode", "SELECT kdkpbc AS myValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    {"Noreg", "SELECT noreg AS myValue FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"},
    // A country or port code stored with blanks around it, by another
    // installation in the table or on the document, is the same code.
    {"Bendera", "SELECT nmcountry AS myValue FROM tblCountry WHERE trim(kdcountry) = trim(?) COLLATE NOCASE "
                "ORDER BY rowid LIMIT 1"},
    {"Pelabuhan", "SELECT nmport AS myValue FROM tblPelabuhan WHERE trim(kdport) = trim(?) COLLATE NOCASE "
                  "ORDER BY rowid LIMIT 1"},
    {"Partner", "SELECT nmlokal AS myValue FROM tblPartner WHERE kdkpbc = ?"},
};

QString lookup(const QString& kind, const QString& code)
{
    const LookupKind* found = nullptr;
    for (const LookupKind& k : kLookups)
        if (kind == QLatin1String(k.kind))
            found = &k;
    if (!found)
        throw KavError(5, QStringLiteral("Jenis lookup tidak dikenal: \"%1\"").arg(kind));
    QSqlQuery q = Database::exec(QLatin1String(found->sql), {TextOrEmpty(code)});
    if (!q.next())
        return QString();
    if (kind == u"ID") {
        const QVariant kindDigit = q.value(0);
        const QVariant number = q.value(1);
        if (kindDigit.isNull() && number.isNull())
            invalidNull();
        return CStr(kindDigit) + CStr(number);
    }
    return nonNullText(q.value(0));
}

}  // namespace

bool IsSqlIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!ok)
            return false;
    }
    return true;
}

QString GetLookupValue(const QString& kind, const QString& code, Notices& notices)
{
    try {
        return lookup(kind, code);
    } catch (const KavError& e) {
        // One action's lookups that meet the same failure (a damaged page
        // read by each) tell it once.
        const Notice n = LookupFailureNotice(e);
        if (std::none_of(notices.cbegin(), notices.cend(),
                         [&n](const Notice& told) { return told.box == n.box && told.text == n.text; }))
            notices << n;
        return QString();
    }
}

Notice LookupFailureNotice(const KavError& e)
{
    return Notice::msgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly,
                          AppTitle());
}

QString GetFieldValue(const QString& value, const QString& table, const QString& keyColumn, const QString& column)
{
    requireIdentifier(table);
    requireIdentifier(keyColumn);
    requireIdentifier(column);
    // No yielding here, for the same reason as the settings reads: a lookup
    // runs inside other handlers.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, keyColumn),
                                 {TextOrEmpty(value)});
    return q.next() ? nonNullText(q.value(0)) : QString();
}

QString GetUraian(const QString& listNumber, const QString& code)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Uraian FROM tblTabel WHERE KdTab = ? AND KdRec = ?"),
                                 {TextOrEmpty(listNumber), TextOrEmpty(code)});
    return q.next() ? nonNullText(q.value(0)) : QString();
}

QString FieldText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    return TrimBlanks(CStr(value));
}

namespace {

// Closes and forgets a connection of ExecSQL's own.
void dropConnection(const QString& name)
{
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}
}

void ExecSQL(const QString& statement, const QVariantList& binds)
{
    // A connection of its own on the working database: the statement is not
    // part of a transaction open on cnMain, and a rollback there leaves it.
    static int serial = 0;
    const QString name = QStringLiteral("kav_execsql_%1").arg(++serial);
    const QString file = Database::main().databaseName();
    try {
        QSqlDatabase db = Database::openFile(file, name);
        // A writing transaction open on cnMain holds the file's write lock,
        // and only this thread could let it go: waiting for it would only
        // wait out the busy time. The statement is refused at once instead.
        // Beside a ReadOnly one it waits for another copy as any write does.
        if (Transaction::HoldsWriteLock())
            Database::exec(db, QStringLiteral("PRAGMA busy_timeout = 0"));
        Database::exec(db, statement, binds);
    } catch (const KavError& e) {
        dropConnection(name);
        if (Database::isLocked(e))
            throw KavError(e.number(),
                           QStringLiteral("Database sedang diubah oleh proses yang belum selesai; perintah tidak "
                                          "dijalankan. Ulangi setelah proses itu selesai."),
                           QStringLiteral("ExecSQL"));
        throw;
    }
    dropConnection(name);
}

QString EscapeQuote(const QString& text)
{
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return out;
}
