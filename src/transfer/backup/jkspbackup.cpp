#include "platform/safefilewrite.h"
#include "transfer/backup/jkspbackup.h"

#include "common/data/documentevents.h"
#include "common/text/vbformat.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backuplist.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlRecord>
#include <QTime>

namespace {

const QSet<QString>& dateColumns()
{
    static const QSet<QString> s{"tgaju", "tgdok", "tgdatang", "tgbc", "tgvoy", "tgtiba", "tgjalan"};
    return s;
}
const QSet<QString>& timeColumns()
{
    static const QSet<QString> s{"jamdok", "jamvoy", "jamtiba", "jamjalan"};
    return s;
}

// A date and a time of day in one text ("<date> HH:mm:ss", "<date> HH:mm"
// or ISO's "<date>THH:mm:ss"), the date in `dateForm`; an invalid date when
// the text is not one.
std::pair<QDate, QTime> dateAndTime(const QString& text, const char* dateForm)
{
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (cut < 0)
        return {};
    // form: the caller's dateForm, a stored ISO date or the file's day first
    const QDate day = QDate::fromString(text.left(cut), QString::fromLatin1(dateForm));
    QTime time;
    for (const char* f : {"H:mm:ss", "H:mm"}) {
        time = QTime::fromString(text.mid(cut + 1).trimmed(), QString::fromLatin1(f));
        if (time.isValid())
            break;
    }
    if (!day.isValid() || !time.isValid())
        return {};
    return {day, time};
}

// A stored value as the file carries it: stored dates (yyyy-MM-dd, and a
// date alone in the other stored forms) as the system's short date, a stored date and time (yyyy-MM-dd HH:mm:ss, as the
// voyage date tgvoy may hold) as the short date and "HH:mm:ss", everything
// else as its text.
QString fileText(const QString& column, const QVariant& v)
{
    if (v.isNull())
        return QString();
    const QString text = v.toString();
    if (dateColumns().contains(column.toLower())) {
        // form: ISO as this program stores a date; the other stored forms below
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        const auto [day, time] = dateAndTime(text, "yyyy-MM-dd");
        if (day.isValid())
            return day.toString(QStringLiteral("dd/MM/yyyy ")) + time.toString(QStringLiteral("HH:mm:ss"));
        // A date alone in another stored form (the yyyymmdd an older
        // installation stored too) is the day it names.
        if (const QDate other = ReadStoredDate(text); other.isValid() && text.trimmed().size() <= 10)
            return other.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return text;
}

// A file value in its stored form: a date dd/mm/yyyy (or ISO) becomes
// yyyy-MM-dd, a date and time yyyy-MM-dd HH:mm:ss, a time HH:mm (jamdok
// HH:mm:ss); other text stays as it stands.
QString storedText(const QString& column, const QString& value)
{
    const QString col = column.toLower();
    const QString t = value.trimmed();
    if (dateColumns().contains(col)) {
        for (const char* f : {"d/M/yyyy", "yyyy-MM-dd", "d-M-yyyy"}) {
            // form: the backup file's day first, ISO
            const QDate d = QDate::fromString(t, QString::fromLatin1(f));
            if (d.isValid())
                return d.toString(QStringLiteral("yyyy-MM-dd"));
        }
        for (const char* f : {"d/M/yyyy", "yyyy-MM-dd"}) {
            const auto [day, time] = dateAndTime(t, f);
            if (day.isValid())
                return day.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"));
        }
    } else if (timeColumns().contains(col)) {
        for (const char* f : {"H:mm:ss", "H:mm"}) {
            const QTime tm = QTime::fromString(t, QString::fromLatin1(f));
            if (tm.isValid())
                return tm.toString(col == QLatin1String("jamdok") ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        }
    }
    return value;
}

// The columns of a table in the order the file holds them: the leading
// positions that every installation reads alike, then the table's other
// columns in its own order. A leading column the table lacks keeps its
// position, written empty and not read back.
QStringList fileColumns(const QString& table)
{
    static const QStringList header{"car", "noaju", "tgaju", "kdkpbc", "nmnahkoda", "kddok", "tgdok", "jamdok"};
    static const QStringList detail{"car",    "nodatang", "tgdatang", "nobc",    "tgbc",   "novoy",
                                    "tgvoy",  "jamvoy",   "tgtiba",   "jamtiba", "tgjalan", "jamjalan"};
    QStringList columns = table.compare(QLatin1String("tblDetilPKK"), Qt::CaseInsensitive) == 0 ? detail : header;
    const QSqlRecord rec = Database::main().record(table);
    for (int i = 0; i < rec.count(); ++i) {
        if (!columns.contains(rec.fieldName(i), Qt::CaseInsensitive))
            columns << rec.fieldName(i);
    }
    return columns;
}

JkspBackupLine lineOf(const QString& table, const QSqlQuery& q, const QString& car)
{
    JkspBackupLine line;
    line.document = car;
    const QSqlRecord rec = q.record();
    for (const QString& column : fileColumns(table)) {
        line.columns << column;
        const int at = rec.indexOf(column);
        line.values << (at < 0 ? QString() : fileText(column, q.value(at)));
    }
    return line;
}

const QString kRefresh = QStringLiteral("\r\nTekan Re&fresh, lalu pilih dokumen lagi.");

KavError chosenGone(const QString& car, const QString& nodatang)
{
    const QString what = nodatang.isEmpty() ? QStringLiteral("JKSP %1").arg(car)
                                            : QStringLiteral("JKSP %1 (kedatangan %2)").arg(car, nodatang);
    return KavError(-1,
                    what + QStringLiteral(" tidak ada lagi: dihapus atau dinomori ulang sejak daftar ditampilkan. "
                                          "File backup tidak dibuat.")
                        + kRefresh,
                    QStringLiteral("Backup"));
}

// Whether the lines hold one with exactly these values.
bool holds(const QList<JkspBackupLine>& lines, const JkspBackupLine& line)
{
    for (const JkspBackupLine& l : lines)
        if (l.document == line.document && l.values == line.values)
            return true;
    return false;
}

bool anyRow(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next();
}

void insertLine(const QString& table, const JkspBackupLine& line, const QString& fileLabel)
{
    const QSqlRecord rec = Database::main().record(table);
    const QStringList columns = fileColumns(table);
    if (line.values.size() > columns.size())
        throw KavError(-1,
                       QStringLiteral("Baris %1: %2 isian, tabel %3 hanya mempunyai %4 kolom.")
                           .arg(line.lineNumber)
                           .arg(line.values.size())
                           .arg(fileLabel)
                           .arg(columns.size()),
                       QStringLiteral("Restore"));
    QStringList cols, marks;
    QVariantList binds;
    for (int i = 0; i < line.values.size(); ++i) {
        if (line.values[i].trimmed().isEmpty() || rec.indexOf(columns[i]) < 0)
            continue;
        cols << u'"' + columns[i] + u'"';
        marks << QStringLiteral("?");
        binds << storedText(columns[i], line.values[i]);
    }
    Database::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u',')),
                   binds);
}
}

JkspBackupContent JkspBackup::collect(const QList<JkspChoice>& chosen, const std::function<void()>& documentDone)
{
    JkspBackupContent content;
    // Read in one transaction: the file holds the rows as they stood together.
    Transaction t(Transaction::ReadOnly);
    for (const JkspChoice& c : chosen) {
        // The keys as stored, blanks and all: the statements compare them exactly.
        const QString& car = c.car;
        QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ? AND kddok = '957'"), {car});
        if (!h.next())
            throw chosenGone(car, c.nodatang);
        const QString status = h.value(QStringLiteral("status")).isNull() ? QString() : h.value(QStringLiteral("status")).toString();
        if (c.status && status != *c.status)
            throw KavError(-1,
                           QStringLiteral("Status JKSP %1 berubah dari %2 menjadi %3 sejak daftar ditampilkan. File "
                                          "backup tidak dibuat.")
                                   .arg(car, BackupList::statusText(*c.status), BackupList::statusText(status))
                               + kRefresh,
                           QStringLiteral("Backup"));
        content.headers << lineOf(QStringLiteral("tblHeaderPKK"), h, car);
        if (documentDone)
            documentDone();
    }
    for (const JkspChoice& c : chosen) {
        const QString& car = c.car;
        const QString& nodatang = c.nodatang;
        QSqlQuery d = nodatang.isEmpty()
                          ? Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"), {car})
                          : Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                                           {car, nodatang});
        bool any = false;
        while (d.next()) {
            content.details << lineOf(QStringLiteral("tblDetilPKK"), d, car);
            any = true;
        }
        if (!any && !nodatang.isEmpty())
            throw chosenGone(car, nodatang);
    }
    // Refused here, before a file exists, with the document and field named.
    JkspBackupFile::write(content);
    return content;
}

JkspBackup::SeenFile JkspBackup::seeFile(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        return {};
    return {true, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()};
}

QString JkspBackup::writeFile(const QString& chosenName, const JkspBackupContent& content, const SeenFile* seen)
{
    const QString name = JkspBackupFile::fileNameFor(chosenName);
    const QByteArray bytes = JkspBackupFile::write(content);
    if (seen) {
        const SeenFile now = seeFile(name);
        if (now.exists != seen->exists || now.bytes != seen->bytes)
            throw KavError(-1,
                           QStringLiteral("File %1 sudah dibuat atau diubah di tempat lain sejak ditanyakan; file tidak "
                                          "ditulis dan tidak ada data yang dihapus.\r\nUlangi backup.")
                               .arg(QDir::toNativeSeparators(name)),
                           QStringLiteral("Backup"));
    }
    SafeFileWrite f(name);
    if (!f.writeWhole(bytes))
        throw f.openFailed()
            ? KavError(75, QStringLiteral("File %1 tidak dapat ditulis: %2").arg(QDir::toNativeSeparators(name), f.reason()),
                       QStringLiteral("Backup"))
            : f.diskFull(QStringLiteral("Backup"));
    return name;
}

int JkspBackup::deleteBc10(const QList<JkspChoice>& chosen, const JkspBackupContent& written)
{
    Transaction t;
    int touched = 0;
    for (const JkspChoice& c : chosen) {
        const QString& car = c.car;
        const QString& nodatang = c.nodatang;
        // The stored status decides, read in the transaction that deletes,
        // without the blanks an older database kept around it.
        if (!anyRow(QStringLiteral("SELECT 1 FROM tblHeaderPKK WHERE car = ? AND kddok = '957' AND trim(status) = '05'"), {car}))
            continue;
        // Only what the file holds may leave: the header and the chosen
        // arrival rows as they stand now must be the file's lines.
        QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"), {car});
        bool same = h.next() && holds(written.headers, lineOf(QStringLiteral("tblHeaderPKK"), h, car));
        QSqlQuery d = nodatang.isEmpty()
                          ? Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ?"), {car})
                          : Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                                           {car, nodatang});
        while (same && d.next())
            same = holds(written.details, lineOf(QStringLiteral("tblDetilPKK"), d, car));
        if (!same)
            throw KavError(-1,
                           QStringLiteral("JKSP %1 berubah sejak file backup dibuat; data tidak dihapus.\r\nBuat "
                                          "backup lagi, lalu hapus datanya.")
                               .arg(car),
                           QStringLiteral("Backup"));
        // Every arrival row of the document when none was named, else the one.
        if (nodatang.isEmpty())
            // Every arrival row of the document, or the one arrival named.
            Database::exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {car});
        else
            Database::exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang});
        // The header goes with its last arrival row: a document whose other
        // arrival rows were not chosen keeps its header for them.
        if (!anyRow(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE car = ?"), {car}))
            Database::exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ? AND kddok = '957'"), {car});
        ++touched;
    }
    t.commit();
    // The open windows and lists no longer show the documents that left.
    if (touched > 0)
        DocumentEvents::notify(DocumentEvents::arrival());
    return touched;
}

int JkspBackup::deleteBc10(const QList<JkspChoice>& chosen, const JkspBackupContent& written, const QString& file)
{
    // The rows leave only while the file still holds them: the question
    // before the delete leaves time for the file to change under its name.
    QFile f(file);
    const bool same = f.open(QIODevice::ReadOnly) && f.readAll() == JkspBackupFile::write(written);
    f.close();
    if (!same)
        throw KavError(-1,
                       QStringLiteral("File backup %1 sudah berubah atau tidak ada lagi sejak dibuat; data tidak "
                                      "dihapus.\r\nBuat backup lagi, lalu hapus datanya.")
                           .arg(QDir::toNativeSeparators(file)),
                       QStringLiteral("Backup"));
    return deleteBc10(chosen, written);
}

JkspRestoreResult JkspBackup::restore(const JkspBackupContent& content, Kind kind)
{
    JkspRestoreResult result;
    Transaction t;
    // A document's car as the database compares it, without regard to case
    // and without the blanks another installation or an older database
    // stored around it: its header and arrival lines may spell it so.
    const auto same = [](const QString& car) { return car.trimmed().toUpper(); };
    // The keys of the lines read so far: a later line with one of them is
    // the same row again, whether it was added or held already.
    QSet<QString> seen;
    const auto repeat = [&seen, &result](const QString& key) {
        if (seen.contains(key)) {
            ++result.repeated;
            return true;
        }
        seen.insert(key);
        return false;
    };
    // The kind of each document, as the file's header line gives it; a car
    // without one is of the reader's kind.
    const QString readerKind = kind == Kind::Rksp ? QStringLiteral("781") : QStringLiteral("957");
    QHash<QString, QString> kinds;
    for (const JkspBackupLine& l : content.headers)
        if (!l.values.value(0).trimmed().isEmpty() && !kinds.contains(same(l.values[0])))
            kinds.insert(same(l.values[0]), l.values.value(5).trimmed());
    // The header a car names, as the database holds it: its number is
    // found without the blanks around it, as everywhere else.
    struct HeldHeader
    {
        QString car;
        QString kddok;
    };
    const auto heldHeader = [](const QString& car) -> std::optional<HeldHeader> {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT car, ifnull(kddok, '') FROM tblHeaderPKK "
                                                    "WHERE trim(car) = trim(?) COLLATE NOCASE ORDER BY car = ? DESC, rowid"),
                                     {car, car});
        if (!q.next())
            return std::nullopt;
        return HeldHeader{q.value(0).toString(), q.value(1).toString()};
    };
    // A car the database holds as a document of another kind keeps it as
    // it is: nothing of the file's document goes under it.
    QSet<QString> otherKind;
    const auto ofOtherKind = [&](const QString& car) {
        if (otherKind.contains(same(car)))
            return true;
        const std::optional<HeldHeader> held = heldHeader(car);
        if (!held || held->kddok.trimmed() == kinds.value(same(car), readerKind))
            return false;
        otherKind.insert(same(car));
        result.otherKind << car;
        return true;
    };
    // Arrival rows of a car that no header holds (an older database left
    // them) would join the header put back: the document is passed over
    // whole and named. Decided when the car is first met, before its
    // header line goes in.
    QHash<QString, bool> rowsWithoutHeader;
    const auto heldWithoutHeader = [&](const QString& car) {
        const auto known = rowsWithoutHeader.constFind(same(car));
        if (known != rowsWithoutHeader.constEnd())
            return *known;
        const bool orphans = !heldHeader(car)
                             && anyRow(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"),
                                       {car});
        rowsWithoutHeader.insert(same(car), orphans);
        if (orphans)
            result.withoutHeader << car;
        return orphans;
    };
    for (const JkspBackupLine& l : content.headers) {
        if (l.values.value(0).trimmed().isEmpty())
            continue;
        if (repeat(QStringLiteral("H|") + same(l.values[0])))
            continue;
        if (ofOtherKind(l.values[0]) || heldWithoutHeader(l.values[0]))
            continue;
        if (heldHeader(l.values[0])) {
            ++result.skipped;
            continue;
        }
        insertLine(QStringLiteral("tblHeaderPKK"), l, QStringLiteral("tblHeaderPKK"));
        ++result.added;
    }
    for (const JkspBackupLine& l : content.details) {
        if (l.values.value(0).trimmed().isEmpty())
            continue;
        const QString nodatang = l.values.value(1).trimmed().toUpper();
        const QString key = kind == Kind::Rksp ? QStringLiteral("D|") + same(l.values[0])
                                               : QStringLiteral("D|") + same(l.values[0]) + u'|' + nodatang;
        if (repeat(key))
            continue;
        if (ofOtherKind(l.values[0]) || heldWithoutHeader(l.values[0]))
            continue;
        const bool there = kind == Kind::Rksp
                               ? anyRow(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"),
                                        {l.values[0]})
                               : anyRow(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                                       "AND trim(ifnull(nodatang, '')) = trim(?) COLLATE NOCASE"),
                                        {l.values[0], l.values.value(1)});
        if (there) {
            ++result.skipped;
            continue;
        }
        // A new arrival row joins its document under the number the
        // document is stored with, blanks and all: the windows and files
        // find a document's rows by it.
        JkspBackupLine row = l;
        if (const std::optional<HeldHeader> held = heldHeader(l.values[0]))
            row.values[0] = held->car;
        insertLine(QStringLiteral("tblDetilPKK"), row, QStringLiteral("tblDetilPKK"));
        ++result.added;
    }
    t.commit();
    if (result.added > 0)
        DocumentEvents::notify(DocumentEvents::arrival());
    return result;
}
