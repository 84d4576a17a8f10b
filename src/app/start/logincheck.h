#pragma once
#include <QString>

// The login's check of a user name and password against tblUser. User names
// and agent codes are kept shifted (ShiftText); passwords as salted hashes.
namespace LoginCheck {
// True when a row holds exactly this user name and password (case, blanks and
// length count). The agent code of a matching row (the last one in table
// order) is written into setting 17 and kept as this program's logged-in
// agent (LoggedInAgent); no match changes nothing.
// Throws KavError (database error, a stored name that cannot be shifted back).
bool checkUser(const QString& userName, const QString& password);
// The values of a new user row: the shifted name, the password's hash and
// the shifted agent code. Throws KavError when a text cannot be shifted.
struct UserRow
{
    QString myusername, mypassword, kdagen;
};
UserRow makeUserRow(const QString& userName, const QString& password, const QString& agentCode);
}
