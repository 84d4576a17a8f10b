// What the fuzz targets that load into a database share: a program folder in
// memory with a working database of the delivered schema, the input written
// as the file the reader opens, and a digest of the tables a reader may write,
// so that a target can hold the reader to its promise: a refused file writes
// nothing, a loaded one is whole.
#pragma once

#include "platform/database.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace FuzzDatabase {

inline QTemporaryDir*& folderDir()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

// The program folder, on a memory file system where there is one: the
// database's own writes and the input file then never wait for a disk.
inline void start(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    const QString shm = QStringLiteral("/dev/shm");
    folderDir() = QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/kavfuzz-XXXXXX")) : new QTemporaryDir;
    if (!folderDir()->isValid())
        std::abort();
    ProgramFolder::setOverride(folderDir()->path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    Database::openMain();
}

inline QString file(const QString& name)
{
    return folderDir()->filePath(name);
}

// Writes the input as the file name of the program folder; returns its path.
inline QString writeInput(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = file(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

// Every row of the tables, in row order, as one digest: equal digests before
// and after a refused load mean it wrote nothing.
inline QByteArray digest(const QStringList& tables)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const QString& table : tables) {
        h.addData(table.toUtf8());
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) {
                const QVariant v = q.value(i);
                h.addData(v.isNull() ? QByteArrayView("\x01N") : QByteArrayView(v.toString().toUtf8()));
                h.addData(QByteArrayView("\x1f"));
            }
            h.addData(QByteArrayView("\x1e"));
        }
    }
    return h.result();
}

inline qint64 count(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next() ? q.value(0).toLongLong() : -1;
}

// A promise broken: the fuzzer keeps the input.
[[noreturn]] inline void broken()
{
    __builtin_trap();
}
}  // namespace FuzzDatabase
