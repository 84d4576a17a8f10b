#include "app/start/logincheck.h"

#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/passwordhash.h"

#include <QSqlQuery>

bool LoginCheck::checkUser(const QString& userName, const QString& password)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT myusername, mypassword, kdagen FROM tblUser"));
    bool matched = false;
    QString agent;
    while (q.next()) {
        if (UnshiftText(q.value(0).toString()) != userName)
            continue;
        // A password that is not a hash (or no password) never matches.
        if (!PasswordHash::verify(password, q.value(1).toString()))
            continue;
        agent = UnshiftText(q.value(2).toString());
        matched = true;
    }
    q.finish();
    if (matched) {
        WriteSetting(17, agent);
        // This program's own record of who logged in: setting 17 is rewritten
        // by a login in any other program on the database.
        SessionCarryOver::instance().var_mKdagen = agent;
    }
    return matched;
}

LoginCheck::UserRow LoginCheck::makeUserRow(const QString& userName, const QString& password, const QString& agentCode)
{
    return {ShiftText(userName), PasswordHash::make(password), ShiftText(agentCode)};
}
