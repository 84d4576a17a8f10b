/*
 * Judges a database file by its first 100 bytes and its length, leaving fields at their defaults
 * from the first check that fails.
 */
#include "platform/databasefilelook.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

DatabaseFileLook DatabaseFileLook::of(const QString& file)
{
    DatabaseFileLook look;
    const QFileInfo info(file);
    look.exists = info.isFile();
    if (!look.exists)
        return look;
    look.size = info.size();
    QFile head(file);
    const QByteArray header = head.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? head.read(100) : QByteArray();
    head.close();
    look.database = header.size() == 100 && header.startsWith(QByteArrayView("SQLite format 3", 16));
    if (!look.database)
        return look;
    auto byte = [&header](int at) { return quint32(quint8(header.at(at))); };
    const quint32 pageSize = byte(16) << 8 | byte(17);
    // The two bytes cannot hold 65536, so SQLite stores 1 for it: 0x10 0x00 gives 4096, 0x00 0x01
    // gives 65536.
    const qint64 page = pageSize == 1 ? 65536 : qint64(pageSize);
    if (page >= 512 && (page & (page - 1)) == 0)
        look.pageSize = page;
    look.pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    // Bytes 24 to 27 are the change counter, 92 to 95 its value when the page count was written.
    look.pagesRecorded = look.pageSize > 0 && look.pages != 0 && header.mid(24, 4) == header.mid(92, 4);
    return look;
}
