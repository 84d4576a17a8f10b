#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

// The upload rules database validate.mdb in the program folder: a database
// file of its own, without a password, holding TblValidasi (one row per
// field rule). The set-up step lays it out from its own scripts; the upload
// reads it on a connection of its own while it checks a file.
namespace UploadRules {

struct Rule
{
    QString hdrName;
    int posAwal = 0;    // first column, from 1
    int posEnd = 0;     // the field's length
    int mandatory = 0;  // 1: must not be blank
    QString message;
};

// validate.mdb in the program folder.
QString file();
// Creates the file from the delivered rules scripts; an existing file is
// kept as it is (its rows are the installation's). Throws KavError.
void create(const QString& file);
// The delivered rules scripts, in the order they run.
QStringList scripts();

// The rules database opened on its own connection while it lives; closed
// again when it goes. Throws KavError when the file is missing or unreadable.
class Connection
{
public:
    explicit Connection(const QString& file = UploadRules::file());
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The rules of a tag (compared upper-cased on both sides), in the
    // table's order. Throws KavError.
    QList<Rule> rulesOf(const QString& tag) const;

    // Every rule of the table, by its tag upper-cased, in the table's order.
    QHash<QString, QList<Rule>> allRules() const;

private:
    QString m_name;
};

// The rules of every tag of a rules file, read at once.
class RuleSet
{
public:
    explicit RuleSet(QHash<QString, QList<Rule>> byTag) : m_byTag(std::move(byTag)) {}
    // The rules of a tag (compared upper-cased on both sides, as the table
    // is queried), in the table's order; none for a tag the table lacks.
    const QList<Rule>& rulesOf(const QString& tag) const;

private:
    QHash<QString, QList<Rule>> m_byTag;
};

// The rules of the file. Read on a connection of their own the first time
// and kept while the file stays the very same file (same file system entry,
// size and modification and change times): a check that follows another
// opens no database, and a file the clerk replaced or changed is read again.
// Throws KavError as Connection does when the file is missing or unreadable.
std::shared_ptr<const RuleSet> Current(const QString& file = UploadRules::file());
}
