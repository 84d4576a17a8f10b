/*
 * Reads and writes the settings row of tblSetting by column number and the coded rows of
 * tblconfigurasi, and creates or deletes the hand-over flag files. Setting access goes through
 * SettingColumn, which turns a number into a column name for the SQL text, while values are bound.
 * LoadConfigMarks keeps two marks in g_loadedMarks; LoadedConfigMarks and LongFieldWidths answer
 * from that copy, and both marks are empty until it has run. The flag readers turn a database
 * error into a notice and a default, whereas the row editors let it through and report conflicts
 * as a BoundRowResult.
 */
#include "common/data/settings.h"

#include "platform/database.h"
#include "platform/onerow.h"
#include "platform/keptstatement.h"
#include "platform/kaverror.h"
#include "platform/safefilewrite.h"
#include "platform/programfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
// The position in this array is the setting number (13 is "korvudir", 22 is "id"), so inserting or
// moving an entry would redirect the settings after it to other columns.
const char* const kColumns[23] = {
    "code", "name", "address", "phone", "fax", "offcode", "software", "identitas", "nomanif", "nojksp", "noagenda",
    "noppkb", "nobaybkr", "korvudir", "portedinum", "jnnetwork", "nmnetwork", "nmuser", "mode", "url", "connstring",
    "versi", "id",
};

}

QString SettingColumn(int number)
{
    // The bounds must follow the size of kColumns. Callers test for the empty text before they
    // build any SQL.
    if (number < 0 || number > 22)
        return QString();
    return QString::fromLatin1(kColumns[number]);
}

QString ReadSetting(int number)
{
    // Answered before the column lookup, so the connstring column is not what a reader of 20 gets.
    if (number == 20)
        return QStringLiteral("Data Source=") + Database::workingFile();
    const QString column = SettingColumn(number);
    if (column.isEmpty())
        return QString();
    // A column name cannot be a bound parameter, so it is joined into the text; it comes from
    // kColumns, not from the caller.
    KeptStatement lookup(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM tblSetting"));
    QSqlQuery& q = lookup.run();
    // A missing row and a Null both read as empty text, so a caller cannot tell them from a stored
    // empty value.
    if (!q.next() || q.value(0).isNull())
        return QString();
    return q.value(0).toString();
}

// A null QString would be bound as SQL NULL, so it is replaced by empty text before the update.
void WriteSetting(int number, const QString& value)
{
    // ReadSetting computes 20 itself, so a stored value would not be seen there. Number 21 can be
    // read but not changed through here.
    if (number == 20 || number == 21)
        return;
    const QString column = SettingColumn(number);
    if (column.isEmpty())
        return;
    // The one settings row of the installation.
    KeptStatement(QStringLiteral("UPDATE tblSetting SET ") + column + QStringLiteral(" = ?"))
        .run({value.isNull() ? QStringLiteral("") : value});
}

QString ConfigMark(const QString& code)
{
    // The code is compared without trimming, so a row stored with blanks around its code is not
    // found here until SaveConfigRow has rewritten it.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code = ?"), {code});
    if (!q.next() || q.value(0).isNull())
        return QString();
    return q.value(0).toString().trimmed();
}

namespace {
ConfigMarks g_loadedMarks;

// The trimmed mark of configuration code `code`, or `fallback` when it has
// no row; a failed read adds its box to notices and gives the fallback.
QString configFlag(const char* code, const QString& fallback, Notices& notices, bool* defaulted = nullptr)
{
    try {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT mark FROM tblconfigurasi where code = ?"),
                                     {QString::fromLatin1(code)});
        // A Null mark counts as no row and gives the fallback, but a blank mark is a value and
        // comes back as empty text. After a failed read *defaulted keeps whatever the caller put
        // in it.
        const bool have = q.next() && !q.value(0).isNull();
        if (defaulted)
            *defaulted = !have;
        return have ? q.value(0).toString().trimmed() : fallback;
    } catch (const KavError& e) {
        notices << ConfigReadFailureNotice(e);
        return fallback;
    }
}
}

Notice ConfigReadFailureNotice(const KavError& e)
{
    // The platform box under the application title.
    return Notice::msgBox(e.description() + QStringLiteral("\r\n\r\nTry to update !"),
                          MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, QString());
}

bool GatewayClientFlag(Notices& notices)
{
    // The empty fallback differs from "2", so a missing row or a failed read means "not a client".
    return configFlag("001", QString(), notices) == QLatin1String("2");
}

QString TransportModeFlag(Notices& notices)
{
    return configFlag("003", QStringLiteral("1"), notices);
}

QString TranslatorKindFlag(Notices& notices, bool* defaulted)
{
    return configFlag("004", QStringLiteral("1"), notices, defaulted);
}

QString ConnectionKindFlag(Notices& notices)
{
    return configFlag("005", QStringLiteral("Leased Line"), notices);
}

void LoadConfigMarks()
{
    // Both marks are read before the assignment, so when either read throws, the previous pair
    // stays in place.
    g_loadedMarks = {ConfigMark(QStringLiteral("003")), ConfigMark(QStringLiteral("006"))};
}

const ConfigMarks& LoadedConfigMarks()
{
    return g_loadedMarks;
}

int LongFieldWidths()
{
    bool ok = false;
    const int v = g_loadedMarks.mark006.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString GatewayFolder()
{
    QString path = ConfigMark(QStringLiteral("002"));
    path.replace(u'\\', u'/');
    if (path.isEmpty())
        return QString();
    // The stored text names the gateway's program file; take its folder.
    if (path.endsWith(u'/'))
        return path;
    // With "D:\gw\run.exe" the text is now "D:/gw/run.exe", the last slash is at 5 and the result
    // is "D:/gw/". A bare file name has no folder and gives empty text.
    const int slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

void SetCleanFlag(bool create, int number, const QString& folder)
{
    // Folder and number are joined without a separator, so the folder must already end in one:
    // "out/" and 5 give "out/5.cln.flg".
    QString f = folder;
    f.replace(u'\\', u'/');
    const QString name = f + QString::number(number) + QStringLiteral(".cln.flg");
    if (create) {
        SafeFileWrite file(name);
        if (!file.writeWhole("put file\r\n")) {
            if (file.openFailed())
                throw KavError(76, QStringLiteral("Folder tidak ditemukan: ") + name, QStringLiteral("SetCleanFlag"));
            throw file.diskFull(QStringLiteral("SetCleanFlag"));
        }
    } else {
        // Deleting a flag that does not exist is an error (53), kept apart from a file that exists
        // but cannot be removed (75).
        if (!QFile::exists(name))
            throw KavError::runtime(53, name, QStringLiteral("SetCleanFlag"));
        if (!QFile::remove(name))
            throw KavError::runtime(75, name, QStringLiteral("SetCleanFlag"));
    }
}

QList<QStringList> ConfigRows()
{
    QList<QStringList> rows;
    QSqlQuery q = Database::exec(QStringLiteral("select code, mark, description from tblconfigurasi order by code"));
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row << q.value(c).toString().trimmed();
        rows << row;
    }
    return rows;
}

BoundRowResult DeleteConfigRow(const QString& code, const QString& mark, const QString& description,
                               const QVariant& rowid)
{
    // The configuration rows of the line as the list shows it: code, mark
    // and description trimmed of blanks, tabs and line breaks, Null as empty
    // text. SQL's trim() takes off blanks only, so the rows are matched here.
    // The write lock first: another copy's write between the read and the
    // delete would otherwise fail this one at once.
    Transaction tx;
    QSqlQuery q = Database::exec(QStringLiteral("select rowid, code, mark, description from tblconfigurasi"));
    QVariantList rowids;
    // Separates the two refusals below: the code exists with other contents, or no row has the
    // code at all.
    bool codeStored = false;
    while (q.next()) {
        // Only the stored side is trimmed, so the caller must pass code, mark and description
        // already trimmed or nothing matches.
        if (q.value(1).toString().trimmed() != code)
            continue;
        codeStored = true;
        if (rowid.isValid() && q.value(0).toLongLong() != rowid.toLongLong())
            continue;
        if (q.value(2).toString().trimmed() == mark && q.value(3).toString().trimmed() == description)
            rowids << q.value(0);
    }
    // Another program changed the line's row since the list was filled, or
    // deleted it: nothing is deleted.
    if (rowids.isEmpty())
        return codeStored ? BoundRowResult::ChangedElsewhere : BoundRowResult::Gone;
    // Without a rowid argument, rows alike in all three columns are deleted together.
    for (const QVariant& rowid : rowids)
        Database::exec(QStringLiteral("delete from tblconfigurasi where rowid = ?"), {rowid});
    tx.commit();
    return BoundRowResult::Written;
}

QList<QVariantMap> StoredConfigRows()
{
    QList<QVariantMap> rows;
    // The rowid as second sort key gives rows of the same code a fixed order. The values stay
    // QVariants, so Null is still distinct from empty text.
    QSqlQuery q = Database::exec(
        QStringLiteral("select code, mark, description, rowid from tblconfigurasi order by code, rowid"));
    while (q.next())
        rows << QVariantMap{{QStringLiteral("code"), q.value(0)},
                            {QStringLiteral("mark"), q.value(1)},
                            {QStringLiteral("description"), q.value(2)},
                            {QStringLiteral("rowid"), q.value(3)}};
    return rows;
}

BoundRowResult UpdateConfigRow(const QVariant& rowid, const QVariantMap& shown, const QVariantMap& columns)
{
    QVariantMap changes;
    // Any other key in the given map is dropped, so a caller cannot change further columns through
    // this path.
    for (const QString& column : {QStringLiteral("code"), QStringLiteral("mark"), QStringLiteral("description")})
        if (columns.contains(column))
            changes.insert(column, columns.value(column));
    return WriteBoundRow({QStringLiteral("tblconfigurasi"), QStringLiteral("rowid = ?"), {rowid}, shown, changes});
}

BoundRowResult SaveConfigRow(const QString& code, const QString& mark, const QString& description, bool listed)
{
    Transaction tx;
    // Finds " 003 " for "003" and ignores letter case. Of several matches the lowest rowid is
    // taken, and the others are left as they are.
    QSqlQuery found = Database::exec(
        QStringLiteral("select rowid from tblconfigurasi where trim(code) = ? COLLATE NOCASE order by rowid"), {code});
    const bool stored = found.next();
    // Tested inside the transaction, so the answer still holds when the row is written below.
    if (stored && !listed)
        return BoundRowResult::ChangedElsewhere;
    if (stored)
        Database::exec(QStringLiteral("update tblconfigurasi set code = ?, mark = ?, description = ? where rowid = ?"),
                       {code, mark, description, found.value(0)});
    else
        Database::exec(QStringLiteral("insert into tblconfigurasi (code, mark, description) values (?, ?, ?)"),
                       {code, mark, description});
    tx.commit();
    return BoundRowResult::Written;
}
