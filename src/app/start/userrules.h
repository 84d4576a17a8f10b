#pragma once
#include "common/data/boundrow.h"
#include "common/data/documentcodes.h"
#include <QString>
#include <QVariant>
#include <optional>

class Recordset;

// The rules of the login users (tblUser): the checks of a user before it is
// stored, who may add, delete and change whom, and the stored form of a row.
// The user name and the agent code are kept as ShiftText of the upper-case
// text; the password only as a salted slow hash (PasswordHash), which no one
// can turn back into the password: it is never shown, only replaced.
class UserRules
{
public:
    // The agent code that works for all agents.
    static QString allAgents() { return QString(kAllAgents); }
    // Whether a logged-in agent code is the all-agents code: "QAV" with its
    // case, without the blanks another installation stored around it, as
    // every list of the program takes it.
    static bool isAllAgents(const QString& code) { return code.trimmed() == kAllAgents; }

    // The boxes of a user a failed check sends the user back to.
    enum class Field { User, Password, Kode };
    struct Failure
    {
        QString message;
        Field focus = Field::User;  // the box to put the focus into
    };
    // The first check the boxes fail, in the order the user is told.
    static std::optional<Failure> check(const QString& name, const QString& password, const QString& agentCode);

    // Adding and deleting users, and changing another user's password, is
    // for the users of the installation's own agent: the two codes name one
    // agent whatever blanks are stored around them and whatever their
    // letters, but the all-agents code only as "QAV" with its case.
    static bool mayAddOrDelete(const QString& installationCode, const QString& loggedCode);
    // A user may always change his own password.
    static bool mayChangePassword(const QString& rowUser, const QString& loggedUser, const QString& installationCode,
                                  const QString& loggedCode);

    // The users the logged-in agent may see: all for "QAV", else the users of
    // his own agent, also those whose code another installation stored with
    // blanks around it or in other letters. Columns rowid, myusername,
    // mypassword, kdagen. Throws KavError.
    static Recordset openRows(const QString& loggedCode);
    // The name of an agent (tblShipping.namaagen), empty when there is none.
    static QString agentName(const QString& code);
    // Whether another user (not the row given) has this name.
    static bool nameTaken(const QString& name, qint64 exceptRowId = -1);
    // All users of the installation, whatever their agent.
    static int userCount();

    // Writes a new user; returns its row id. Throws KavError.
    static qint64 addUser(const QString& name, const QString& password, const QString& agentCode);
    // addUser, only while no user has the name: the check and the write in
    // one transaction, so that another copy of the program adding the same
    // name meanwhile does not make two. Nothing when the name is taken.
    static std::optional<qint64> addUserWithFreeName(const QString& name, const QString& password,
                                                     const QString& agentCode);
    // Replaces the password of the user the window shows, while his row
    // still holds the columns shown (name and agent as read): a user deleted
    // meanwhile, whose row number another user took, is not touched.
    // Throws KavError.
    static BoundRowResult setPassword(qint64 rowId, const QVariantMap& shown, const QString& password);
    // Deletes that user as setPassword finds him; refuses the last user
    // (no result). Throws KavError.
    static std::optional<BoundRowResult> deleteUser(qint64 rowId, const QVariantMap& shown = {});
    // The columns of the shown row that name the user.
    static QVariantMap shownColumns(const Recordset& rows);

    // The plain texts of a stored row; empty when a column cannot be read back.
    static QString storedName(const QVariant& myusername);
    static QString storedAgent(const QVariant& kdagen);
    // Whether a typed name and password match a stored row, as the login checks them.
    static bool matches(const QVariant& myusername, const QVariant& mypassword, const QString& name,
                        const QString& password);
};
