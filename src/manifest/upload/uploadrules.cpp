#include "manifest/upload/uploadrules.h"

#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/stat.h>

#include <optional>

static void initRulesResource()
{
    Q_INIT_RESOURCE(validate);
}

namespace UploadRules {

namespace {
const QString kSource = QStringLiteral("validate.mdb");

// The tag as the rules query compares it: SQLite's upper() turns only the
// letters a to z into capitals.
QString upperTag(const QString& tag)
{
    QString out = tag;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

// What tells one state of a file from another without reading it: its file
// system entry, its size, and the times of its last write and last change.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileState& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
            && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
            && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileState> stateOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileState{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A file written less than two seconds ago can be written again within the
// same tick of the file system's clock, keeping its times and size: its
// rules are read again at every check until it has been still that long.
bool settled(const FileState& state)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return now - qint64(state.modified.tv_sec) >= 2 && now - qint64(state.changed.tv_sec) >= 2;
}
}

QString file()
{
    return ProgramFolder::file(QStringLiteral("validate.mdb"));
}

QStringList scripts()
{
    initRulesResource();
    return QDir(QStringLiteral(":/validate")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

void create(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    const QStringList names = scripts();
    if (names.isEmpty())
        throw KavError(-1, QStringLiteral("The delivered rules scripts are missing."), kSource);
    // Built under a temporary name and renamed into place, so a failure never
    // leaves a half-made rules file for the next start to keep.
    const QString temp = path + QStringLiteral(".new");
    QFile::remove(temp);
    const QString conn = QStringLiteral("kav_validate_create");
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(temp);
        if (!db.open()) {
            failure = FailureText::ofDatabase(db.lastError());
        } else {
            try {
                db.transaction();
                for (const QString& n : names) {
                    QFile f(QStringLiteral(":/validate/") + n);
                    if (!f.open(QIODevice::ReadOnly))
                        throw KavError(-1, QStringLiteral("Cannot read %1").arg(n), kSource);
                    Database::runScript(db, QString::fromUtf8(f.readAll()));
                }
                if (!db.commit())
                    Database::raise(db.lastError());
            } catch (const KavError& e) {
                db.rollback();
                failure = e.description();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (failure.isEmpty() && !QFile::rename(temp, path))
        failure = QStringLiteral("%1 tidak dapat diganti namanya menjadi %2.")
                      .arg(QDir::toNativeSeparators(temp), QDir::toNativeSeparators(path));
    if (!failure.isEmpty()) {
        QFile::remove(temp);
        throw KavError(-1, failure, kSource);
    }
}

Connection::Connection(const QString& path) : m_name(QStringLiteral("cnValidate"))
{
    if (!QFileInfo::exists(path))
        throw KavError(-2147467259, QStringLiteral("File '%1' tidak ditemukan.").arg(QDir::toNativeSeparators(path)), kSource);
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        // The reason in the clerk's words; SQLite's own goes to the log.
        const QString reason = FailureText::ofDatabase(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw KavError(-2147467259,
                       QStringLiteral("File '%1' tidak dapat dibuka: %2.").arg(QDir::toNativeSeparators(path), reason),
                       kSource);
    }
}

Connection::~Connection()
{
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QHash<QString, QList<Rule>> Connection::allRules() const
{
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_name, false),
                                 QStringLiteral("SELECT HdrName, PosAwal, PosEnd, Mandatory, Message FROM TblValidasi ORDER BY rowid"));
    QHash<QString, QList<Rule>> out;
    while (q.next()) {
        const Rule rule{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toString()};
        out[upperTag(rule.hdrName)] << rule;
    }
    return out;
}

const QList<Rule>& RuleSet::rulesOf(const QString& tag) const
{
    static const QList<Rule> none;
    const auto it = m_byTag.constFind(upperTag(tag));
    return it == m_byTag.constEnd() ? none : *it;
}

std::shared_ptr<const RuleSet> Current(const QString& path)
{
    static QMutex mutex;
    static QString keptPath;
    static FileState keptState;
    static std::shared_ptr<const RuleSet> kept;
    const QMutexLocker lock(&mutex);
    const std::optional<FileState> before = stateOf(path);
    if (kept && before && path == keptPath && *before == keptState)
        return kept;
    kept.reset();
    QHash<QString, QList<Rule>> rules;
    {
        const Connection connection(path);
        rules = connection.allRules();
    }
    auto set = std::make_shared<const RuleSet>(std::move(rules));
    // Kept only when the file was the same before and after it was read.
    if (const std::optional<FileState> after = stateOf(path); before && after && *before == *after && settled(*after)) {
        kept = set;
        keptPath = path;
        keptState = *after;
    }
    return set;
}

QList<Rule> Connection::rulesOf(const QString& tag) const
{
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_name, false),
                                 QStringLiteral("SELECT HdrName, PosAwal, PosEnd, Mandatory, Message FROM TblValidasi "
                                                "WHERE upper(HdrName) = upper(?) ORDER BY rowid"),
                                 {tag});
    QList<Rule> out;
    while (q.next())
        out << Rule{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                    q.value(4).toString()};
    return out;
}
}
