#include "app/start/userrules.h"

#include "app/start/logincheck.h"
#include "common/data/boundrow.h"
#include "common/data/recordset.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/passwordhash.h"
#include "reference/rules/referencenames.h"

#include <QSqlQuery>

namespace {
QString unshifted(const QVariant& v)
{
    if (v.isNull())
        return QString();
    try {
        return UnshiftText(v.toString());
    } catch (const KavError&) {
        // A stored text that no shift produced names nobody: shown empty.
        return QString();
    }
}
}

std::optional<UserRules::Failure> UserRules::check(const QString& name, const QString& password, const QString& agentCode)
{
    if (name.trimmed().isEmpty())
        return Failure{QStringLiteral("Nama user/pengguna tidak boleh kosong."), Field::User};
    if (name.size() < 6)
        return Failure{QStringLiteral("Nama user/pengguna minimal 6 karakter."), Field::User};
    if (password.trimmed().isEmpty())
        return Failure{QStringLiteral("Password tidak boleh kosong."), Field::Password};
    if (password.size() < 6)
        return Failure{QStringLiteral("Password minimal 6 karakter."), Field::Password};
    if (agentCode.trimmed().isEmpty())
        return Failure{QStringLiteral("Kode agen sodravemi belum diisi."), Field::Kode};
    return std::nullopt;
}

bool UserRules::mayAddOrDelete(const QString& installationCode, const QString& loggedCode)
{
    // The all-agents code is "QAV" with its case on both sides: an agent
    // coded "qav" adding users of an all-agents installation would give them
    // every agent.
    return ReferenceNames::isInstallationAgent(loggedCode, installationCode);
}

bool UserRules::mayChangePassword(const QString& rowUser, const QString& loggedUser, const QString& installationCode,
                                  const QString& loggedCode)
{
    if (!loggedUser.isEmpty() && rowUser == loggedUser)
        return true;
    return mayAddOrDelete(installationCode, loggedCode);
}

Recordset UserRules::openRows(const QString& loggedCode)
{
    const QString columns = QStringLiteral("SELECT rowid, myusername, mypassword, kdagen FROM tblUser");
    if (isAllAgents(loggedCode)) {
        Recordset rs(Database::main(), columns);
        rs.setTable(QStringLiteral("tblUser"), {QStringLiteral("rowid")});
        return rs;
    }
    // The codes are stored shifted, and a shift depends on the text's
    // length: a code stored with a blank around it is no ShiftText of the
    // code. Each stored code is read back and compared as the agent's code
    // is everywhere (the table holds the installation's few users).
    QVariantList rowids;
    QStringList marks;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT rowid, kdagen FROM tblUser"));
    while (q.next())
        if (!q.value(1).isNull() && ReferenceNames::sameAgent(unshifted(q.value(1)), loggedCode)) {
            rowids << q.value(0);
            marks << QStringLiteral("?");
        }
    q.finish();
    Recordset rs = rowids.isEmpty()
        ? Recordset(Database::main(), columns + QStringLiteral(" WHERE 0 = 1"))
        : Recordset(Database::main(), columns + QStringLiteral(" WHERE rowid IN (") + marks.join(u',') + u')', rowids);
    rs.setTable(QStringLiteral("tblUser"), {QStringLiteral("rowid")});
    return rs;
}

QString UserRules::agentName(const QString& code)
{
    // The agent also where another installation stored its code with blanks
    // around it or in other letters.
    return ReferenceNames::agentName(code);
}

bool UserRules::nameTaken(const QString& name, qint64 exceptRowId)
{
    // The names are stored shifted: each is read back and compared as typed.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT rowid, myusername FROM tblUser"));
    while (q.next())
        if (q.value(0).toLongLong() != exceptRowId && unshifted(q.value(1)) == name)
            return true;
    return false;
}

int UserRules::userCount()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM tblUser"));
    return q.next() ? q.value(0).toInt() : 0;
}

qint64 UserRules::addUser(const QString& name, const QString& password, const QString& agentCode)
{
    // Stored exactly as the login reads it back.
    const LoginCheck::UserRow row = LoginCheck::makeUserRow(name, password, agentCode);
    QSqlQuery q
        = Database::exec(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"),
                         {row.myusername, row.mypassword, row.kdagen});
    return q.lastInsertId().toLongLong();
}

std::optional<qint64> UserRules::addUserWithFreeName(const QString& name, const QString& password,
                                                    const QString& agentCode)
{
    Transaction tx;
    if (nameTaken(name))
        return std::nullopt;
    const qint64 row = addUser(name, password, agentCode);
    tx.commit();
    return row;
}

BoundRowResult UserRules::setPassword(qint64 rowId, const QVariantMap& shown, const QString& password)
{
    return WriteBoundRow({QStringLiteral("tblUser"), QStringLiteral("rowid = ?"), {rowId}, shown,
                          {{QStringLiteral("mypassword"), PasswordHash::make(password)}}});
}

std::optional<BoundRowResult> UserRules::deleteUser(qint64 rowId, const QVariantMap& shown)
{
    Transaction tx;
    if (userCount() <= 1)
        return std::nullopt;
    const BoundRowResult result = DeleteBoundRow({QStringLiteral("tblUser"), QStringLiteral("rowid = ?"), {rowId}, shown, {}});
    tx.commit();
    return result;
}

QVariantMap UserRules::shownColumns(const Recordset& rows)
{
    return {{QStringLiteral("myusername"), rows.value(QStringLiteral("myusername"))},
            {QStringLiteral("kdagen"), rows.value(QStringLiteral("kdagen"))}};
}

QString UserRules::storedName(const QVariant& myusername) { return unshifted(myusername); }
QString UserRules::storedAgent(const QVariant& kdagen) { return unshifted(kdagen); }

bool UserRules::matches(const QVariant& myusername, const QVariant& mypassword, const QString& name,
                        const QString& password)
{
    return !myusername.isNull() && unshifted(myusername) == name && PasswordHash::verify(password, mypassword.toString());
}
