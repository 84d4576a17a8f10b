#pragma once
#include <QString>

// The first look at a database file before SQLite opens it: its header of
// 100 bytes and its length. SQLite writes whole pages and records in the
// header how many (valid when the header's change counter is the one it was
// written with), so a file cut short on its way, or one with bytes that no
// page holds, shows here, before a read runs into the damage.
struct DatabaseFileLook
{
    bool exists = false;
    qint64 size = 0;
    bool database = false;      // begins with the 16 bytes of every database file
    qint64 pageSize = 0;        // 512 to 65536, a power of two; 0 when not readable
    quint32 pages = 0;          // the pages the header records
    bool pagesRecorded = false; // the header's count of pages is valid

    static DatabaseFileLook of(const QString& file);
    // The file holds whole pages.
    bool wholePages() const { return pageSize > 0 && size % pageSize == 0; }
    // Shorter than the pages its header records.
    bool cutShort() const { return pagesRecorded && size < qint64(pages) * pageSize; }
    // Longer than the pages its header records.
    bool lengthened() const { return pagesRecorded && size > qint64(pages) * pageSize; }
};
