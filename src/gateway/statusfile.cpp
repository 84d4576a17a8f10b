#include "gateway/statusfile.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include "common/data/documentcodes.h"
#include <QDate>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "common/data/settings.h"
#include "gateway/dropbox.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace GatewayStatus {

namespace {

struct Width
{
    int start, length;
};
// car kdgrup kdpel angkutke nopos subpos subsubpos status snrf tgproses
// jamproses kdkpbc jndokumen kodekirim nobc11 tgbc11
constexpr Width kManifest[16] = {{1, 26},  {27, 3},   {30, 5},   {35, 50},  {85, 4},   {89, 2},
                                 {91, 2},  {93, 2},   {95, 10},  {105, 10}, {115, 10}, {125, 6},
                                 {131, 3}, {134, 10}, {144, 6},  {150, 10}};
constexpr Width kRksp[4] = {{1, 26}, {27, 2}, {29, 6}, {35, 10}};

// How a field is fitted to its width: a text padded and cut to it, or a
// date in the file's short form.
enum class StatusFit { Text, Date };
constexpr StatusFit kManifestFit[16] = {
    StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text,
    StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Text,
    StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Date};
constexpr const char* kManifestNames[16] = {"car",       "kdgrup",    "kdpel",    "angkutke",  "nopos",  "subpos",
                                            "subsubpos", "status",    "snrf",     "tgproses",  "jamproses",
                                            "kdkpbc",    "jndokumen", "kodekirim", "nobc11",   "tgbc11"};
constexpr StatusFit kRkspFit[4] = {StatusFit::Text, StatusFit::Text, StatusFit::Text, StatusFit::Date};
constexpr const char* kRkspNames[4] = {"car", "status", "nobc", "tgbc"};

// A date of the file: the short date dd/MM/yyyy, as the date is kept.
constexpr const char* kFileDate = "dd/MM/yyyy";

// A stored date (ISO, or the short date text) in the file's form; empty
// text stays empty. Anything else is refused.
QString statusFileDate(const QString& stored, const QString& field)
{
    const QString t = TrimBlanks(stored);
    if (t.isEmpty())
        return t;
    // Also the yyyymmdd an older installation left is the day it names.
    const QDate d = ReadStoredDate(t);
    if (!d.isValid())
        RefuseFlatField(QStringLiteral("%1 bukan tanggal: \"%2\".").arg(field, t));
    return d.toString(QLatin1String(kFileDate));
}

// The date of a file's field, read as the file writes it (older gateways
// wrote ISO, which is read too); a blank field is no date.
QDate readStatusDate(const QString& text, const QString& fileName, int lineNumber, const char* field)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    // form: the status file's d/M/yyyy
    QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));  // form: an older gateway's ISO
    if (!d.isValid())
        throw KavError(13, QStringLiteral("File %1 baris %2: %3 \"%4\" bukan tanggal").arg(fileName).arg(lineNumber)
                               .arg(QLatin1String(field), t),
                       QStringLiteral("GetStatus"));
    return d;
}

// One field of a line in its columns.
QString fitStatusField(const QString& value, int width, StatusFit fit, const QString& document, const char* name)
{
    const QString field = QStringLiteral("%1, %2").arg(document, QLatin1String(name));
    const QString t = fit == StatusFit::Date ? statusFileDate(value, field) : TrimBlanks(value);
    return PadText(t, width, field);
}

QList<QString*> fields(ManifestLine& l)
{
    return {&l.car,     &l.kdgrup,   &l.kdpel,     &l.angkutke,  &l.nopos,     &l.subpos,
            &l.subsubpos, &l.status, &l.snrf,      &l.tgproses,  &l.jamproses, &l.kdkpbc,
            &l.jndokumen, &l.kodekirim, &l.nobc11, &l.tgbc11};
}

QList<QString*> fields(RkspLine& l)
{
    return {&l.car, &l.status, &l.nobc, &l.tgbc};
}

// The lines of a file another installation wrote, each ended by its line
// end: a last line without one is where a copy broke off, and the file is
// refused whole.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw KavError::runtime(75, path, QStringLiteral("GetStatus"));
    const QByteArray bytes = f.readAll();
    const QString name = QFileInfo(path).fileName();
    if (const QString fault = WholeLinesFault(bytes); !fault.isEmpty())
        throw KavError(13, QStringLiteral("File %1 %2").arg(name, fault), QStringLiteral("GetStatus"));
    QStringList lines;
    for (QString line : Ansi::decode(bytes).split(u'\n')) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        lines << line;
    }
    // The piece after the last line end, and blanks or an end-of-file mark
    // there, are no line.
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last().trimmed() == QStringLiteral("\x1a")
                                || lines.last().trimmed().isEmpty()))
        lines.removeLast();
    return lines;
}

// A line cut short of its record: the fields after the cut would read as
// empty and be applied so.
void needRecord(const QString& line, int length, const QString& fileName, int lineNumber)
{
    if (line.size() < length)
        throw KavError(13, QStringLiteral("File %1 baris %2: baris terpotong, %3 karakter, seharusnya %4")
                               .arg(fileName)
                               .arg(lineNumber)
                               .arg(line.size())
                               .arg(length),
                       QStringLiteral("GetStatus"));
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += Ansi::encode(l) + QByteArrayLiteral("\r\n");
    return bytes;
}

// Appends lines to the files of their digits.
QStringList appendByDigit(const QString& outbox, const QString& suffix, const QList<std::pair<QString, QString>>& lines,
                          bool replace)
{
    QMap<QString, QStringList> byFile;
    for (const auto& [car, text] : lines) {
        if (car.size() < 21)
            continue;  // no agenda number, no client to give it to
        byFile[car.at(20) + suffix] << text;
    }
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        const QString path = outbox + it.key();
        QByteArray bytes;
        if (!replace && QFile::exists(path)) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                throw KavError::runtime(75, path, QStringLiteral("WriteStatusFile"));
            bytes = f.readAll();
        }
        DropBox::WriteWhole(path, bytes + encodeLines(it.value()));
    }
    return byFile.keys();
}

// The car a document of the table is stored under, for a car a status line
// names: another installation or an older database may have stored it with
// blanks around it, or in another case. The document stored exactly so
// comes first. Empty when no document has it.
QString storedStatusCar(const char* table, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM %1 WHERE trim(car) = trim(?) COLLATE NOCASE "
                                                "ORDER BY car = ? COLLATE BINARY DESC, rowid LIMIT 1")
                                     .arg(QLatin1String(table)),
                                 {car, car});
    return q.next() ? q.value(0).toString() : QString();
}

// Keeps the lines of other installations in the file; removes it when none is left.
void leave(const QString& path, const QStringList& rest)
{
    if (rest.isEmpty()) {
        if (!QFile::remove(path))
            throw KavError::runtime(75, path, QStringLiteral("GetStatus"));
    } else {
        DropBox::WriteWhole(path, encodeLines(rest));
    }
}

// A status line that cannot be written (a character the file cannot
// hold) is logged with its document and left out; the other lines, and the
// other status file of the run, are still written.
template <class Line>
void addLine(QList<std::pair<QString, QString>>& lines, const QString& car, Line line)
{
    try {
        lines.append({car, line()});
    } catch (const KavError& e) {
        if (e.number() != kFlatFieldError)
            throw;
        DropBox::AppendLog(ProgramFolder::file(QStringLiteral("gateway.log")), e.description(), car);
    }
}

// The BC 1.0 numbers of one RKSP's lines onto its arrival rows. The gateway
// writes a car's lines in the order of its arrival numbers, one per row; the
// line names no row, so:
// - one arrival row takes every line's number in turn (the last one stays);
// - as many lines as rows: the k-th line goes to the k-th row by arrival
//   number;
// - otherwise the rows no longer match the gateway's, and a number is put
//   only where it cannot replace another: a row already holding it takes its
//   date, and a row holding no number takes it when all of the car's lines
//   carry that one number.
// A line without a number leaves the rows as they are.
void applyBc10Numbers(const QString& car, const QList<RkspLine>& lines)
{
    const auto date = [](const RkspLine& l) {
        return l.tgbc.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(l.tgbc);
    };
    QStringList rows;  // arrival numbers, in the writer's order
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nodatang FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"), {car});
    while (q.next())
        rows << q.value(0).toString();
    q.finish();
    if (rows.size() == 1 || rows.size() == lines.size()) {
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString number = lines.at(k).nobc.trimmed();
            if (number.isEmpty())
                continue;
            Database::exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ? WHERE car = ? AND nodatang = ?"),
                           {number, date(lines.at(k)), car, rows.at(rows.size() == 1 ? 0 : k)});
        }
        return;
    }
    QSet<QString> numbers;
    for (const RkspLine& l : lines)
        if (!l.nobc.trimmed().isEmpty())
            numbers.insert(l.nobc.trimmed());
    for (const RkspLine& l : lines) {
        const QString number = l.nobc.trimmed();
        if (number.isEmpty())
            continue;
        // The arrival rows of the document that hold the number, or hold none yet.
        Database::exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ? WHERE car = ? AND (TRIM(nobc) = ? COLLATE NOCASE"
                                      " OR (? AND TRIM(COALESCE(nobc, '')) = ''))"),
                       {number, date(l), car, number, numbers.size() == 1});
    }
}

void info(const QString& text)
{
    MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

const QString kTryAgain = QStringLiteral("\nPlease Try Again a few minute later ");

}  // namespace

QString ReadStatusField(const QString& line, int start, int length)
{
    const QString f = line.trimmed().mid(start - 1, length).trimmed();
    return f.isEmpty() ? QStringLiteral(" ") : f;
}

QString ManifestLineText(const ManifestLine& line)
{
    ManifestLine l = line;
    QString text;
    const QList<QString*> f = fields(l);
    const QString document = QStringLiteral("Status manifest %1").arg(line.car);
    for (int i = 0; i < 16; ++i)
        text += fitStatusField(*f.at(i), kManifest[i].length, kManifestFit[i], document, kManifestNames[i]);
    return text;
}

QString RkspLineText(const RkspLine& line)
{
    RkspLine l = line;
    QString text;
    const QList<QString*> f = fields(l);
    const QString document = QStringLiteral("Status RKSP %1").arg(line.car);
    for (int i = 0; i < 4; ++i)
        text += fitStatusField(*f.at(i), kRksp[i].length, kRkspFit[i], document, kRkspNames[i]);
    return text;
}

ManifestLine ReadManifestLine(const QString& line, const QString& fileName, int lineNumber)
{
    needRecord(line, kManifest[15].start + kManifest[15].length - 1, fileName, lineNumber);
    ManifestLine l;
    const QList<QString*> f = fields(l);
    for (int i = 0; i < 16; ++i)
        *f.at(i) = ReadStatusField(line, kManifest[i].start, kManifest[i].length);
    // The BC 1.1 date is kept as the short date text.
    const QDate bc11 = readStatusDate(l.tgbc11, fileName, lineNumber, "tgbc11");
    if (bc11.isValid())
        l.tgbc11 = bc11.toString(QLatin1String(kFileDate));
    return l;
}

RkspLine ReadRkspLine(const QString& line, const QString& fileName, int lineNumber)
{
    needRecord(line, kRksp[3].start + kRksp[3].length - 1, fileName, lineNumber);
    RkspLine l;
    const QList<QString*> f = fields(l);
    for (int i = 0; i < 4; ++i)
        *f.at(i) = ReadStatusField(line, kRksp[i].start, kRksp[i].length);
    // The BC 1.0 date is kept as a date value (yyyy-MM-dd); none is empty.
    l.tgbc = readStatusDate(l.tgbc, fileName, lineNumber, "tgbc").toString(QStringLiteral("yyyy-MM-dd"));
    return l;
}

QStringList WriteManifestStatusFile(const QString& outbox, bool replace)
{
    // Each distinct row once, with the number of the first stored row that
    // gives it.
    QSqlQuery q = Database::exec(QStringLiteral(
        "SELECT a.car, a.kdgrup, a.kdpel, a.angkutke, a.nopos, a.subpos, a.subsubpos, a.status, a.snrf,"
        " a.tgproses, a.jamproses, a.kdkpbc, a.jndokumen, a.kodekirim, b.nobc11, b.tgbc11, MIN(a.rowid)"
        " FROM tblStatusKom AS a, tblInManHeader AS b WHERE a.car = b.car"
        " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16"));
    struct Row
    {
        ManifestLine line;
        qint64 day, rowid;
        QString time;
    };
    QList<Row> rows;
    while (q.next()) {
        Row r;
        const QList<QString*> f = fields(r.line);
        for (int i = 0; i < 16; ++i)
            *f.at(i) = q.value(i).toString();
        // The time of the message's last status, in the queue's form or the
        // communication log's; a date that does not read comes first.
        const QDate day = ReadStoredDate(r.line.tgproses);
        r.day = day.isValid() ? day.toJulianDay() : std::numeric_limits<qint64>::min();
        r.time = r.line.jamproses;
        r.time.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        r.time = r.time.leftJustified(6, u'0');
        r.rowid = q.value(16).toLongLong();
        rows << r;
    }
    // A client's header takes the status of the last line of its car, so a
    // car's lines follow its messages' times, the latest last (the order the
    // gateway's own header took their statuses in), whatever the order of
    // the stored rows (a re-sent original keeps the row of the first).
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return std::tie(x.line.car, x.day, x.time, x.rowid) < std::tie(y.line.car, y.day, y.time, y.rowid);
    });
    QList<std::pair<QString, QString>> lines;
    for (const Row& r : rows)
        addLine(lines, r.line.car, [&] { return ManifestLineText(r.line); });
    return appendByDigit(outbox, QStringLiteral(".Manrps"), lines, replace);
}

QStringList WriteRkspStatusFile(const QString& outbox, bool replace)
{
    // One line per arrival row, a car's rows in the order of their arrival
    // number: the line carries no arrival number, so a client matches the
    // k-th line of a car to its k-th arrival row in that same order.
    QSqlQuery q = Database::exec(QStringLiteral(
        "SELECT a.car, a.status, b.nobc, b.tgbc FROM tblHeaderPKK AS a, tblDetilPKK AS b WHERE a.car = b.car"
        " ORDER BY a.car, b.nodatang"));
    QList<std::pair<QString, QString>> lines;
    while (q.next()) {
        RkspLine l{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        if (l.car.size() >= 21 && l.car.at(20) == u'7')
            continue;  // a JKSP
        addLine(lines, l.car, [&] { return RkspLineText(l); });
    }
    return appendByDigit(outbox, QStringLiteral(".rksprps"), lines, replace);
}

int ReadManifestStatusFile(const QString& outbox, const QString& digit)
{
    const QString name = digit + QStringLiteral(".Manrps");
    const QString path = outbox + name;
    if (digit.isEmpty() || !QFile::exists(path))
        return -1;
    const QStringList lines = readLines(path);
    QStringList rest;
    int applied = 0;
    QList<ManifestLine> parsed;
    // The directions each car's lines carry.
    QHash<QString, QStringList> directions;
    for (int n = 0; n < lines.size(); ++n) {
        parsed << ReadManifestLine(lines.at(n), name, n + 1);
        QStringList& of = directions[parsed.last().car];
        const QString direction = parsed.last().jndokumen.trimmed();
        if (!of.contains(direction))
            of << direction;
    }
    QSet<QString> replaced;
    Transaction tx;
    for (int n = 0; n < parsed.size(); ++n) {
        ManifestLine l = parsed.at(n);
        const QString fileCar = l.car;
        l.car = storedStatusCar("tblInManHeader", fileCar);
        if (l.car.isEmpty()) {
            rest << lines.at(n);
            continue;
        }
        // The file holds every status row of the car: they replace the rows
        // the client had, all of them, not only the last one read. An
        // outward manifest of the same CAR here keeps the rows of the
        // directions the file does not bring (its own, and those naming
        // none that may be its).
        if (!replaced.contains(l.car)) {
            if (!storedStatusCar("tblOutManHeader", l.car).isEmpty()) {
                for (const QString& direction : directions.value(fileCar))
                    // Every status row of the car in one direction the file brings.
                    Database::exec(QStringLiteral("DELETE FROM tblStatusKom WHERE car = ? AND TRIM(IFNULL(jndokumen, '')) = ? COLLATE NOCASE"),
                                   {l.car, direction});
            } else {
                // Every status row of the car.
                Database::exec(QStringLiteral("DELETE FROM tblStatusKom WHERE car = ?"), {l.car});
            }
            replaced.insert(l.car);
        }
        Database::exec(QStringLiteral("INSERT INTO tblStatusKom (car, kdgrup, kdpel, angkutke, nopos, subpos, subsubpos,"
                                      " status, snrf, tgproses, jamproses, kdkpbc, jndokumen, kodekirim)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {l.car, l.kdgrup, l.kdpel, l.angkutke, l.nopos, l.subpos, l.subsubpos, l.status, l.snrf,
                        l.tgproses, l.jamproses, l.kdkpbc, l.jndokumen, l.kodekirim});
        // The inward header takes the status of its own messages: a line of
        // an outward manifest of the same CAR (the gateway writes it beside
        // the inward one) carries that manifest's status, not this one's.
        if (!l.nobc11.trimmed().isEmpty() && l.jndokumen.trimmed().compare(QLatin1String("OUT"), Qt::CaseInsensitive) != 0)
            Database::exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, nobc11 = ?, tgbc11 = ? WHERE car = ?"),
                           {l.status, l.nobc11, l.tgbc11, l.car});
        // Each response once: the file repeats every status at every run.
        if (l.status != DocStatus::ManifestBc11)
            Database::exec(QStringLiteral(
                               "INSERT INTO tblResponMan (car, kdgrup, nopos, subpos, kdres, kdkpbc)"
                               " SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM tblResponMan WHERE car = ?"
                               " AND kdgrup = ? AND nopos = ? AND subpos = ? AND kdres = ? AND kdkpbc = ?)"),
                           {l.car, l.kdgrup, l.nopos, l.subpos, l.status, l.kdkpbc, l.car, l.kdgrup, l.nopos,
                            l.subpos, l.status, l.kdkpbc});
        ++applied;
    }
    // Applying a file again gives the same rows, so the file is changed only
    // after the commit.
    tx.commit();
    leave(path, rest);
    return applied;
}

int ReadRkspStatusFile(const QString& outbox, const QString& digit)
{
    const QString name = digit + QStringLiteral(".rksprps");
    const QString path = outbox + name;
    if (digit.isEmpty() || !QFile::exists(path))
        return -1;
    const QStringList lines = readLines(path);
    QStringList rest;
    int applied = 0;
    QStringList cars;  // in the order of their first line
    QHash<QString, QList<RkspLine>> linesOf;
    Transaction tx;
    for (int n = 0; n < lines.size(); ++n) {
        RkspLine l = ReadRkspLine(lines.at(n), name, n + 1);
        l.car = storedStatusCar("tblHeaderPKK", l.car);
        if (l.car.isEmpty()) {
            rest << lines.at(n);
            continue;
        }
        Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ? AND kddok = '781'"),
                       {l.status.trimmed(), l.car});
        if (!linesOf.contains(l.car))
            cars << l.car;
        linesOf[l.car] << l;
        ++applied;
    }
    for (const QString& car : cars)
        applyBc10Numbers(car, linesOf.value(car));
    // Applying a file again gives the same rows, so the file is changed only
    // after the commit.
    tx.commit();
    leave(path, rest);
    return applied;
}

QStringList WriteUnsentFile(const QString& outbox, const QList<Unsent>& unsent)
{
    QList<std::pair<QString, QString>> lines;
    for (const Unsent& u : unsent) {
        // The reason on the line: no line end, only what the file can carry.
        QString why = u.why.simplified();
        for (QChar& c : why)
            if (Ansi::code(c) < 0 || IsControlCharacter(c))
                c = u'?';
        lines.append({u.car, u.car.leftJustified(26, u' ') + why});
    }
    const QStringList written = appendByDigit(outbox, QStringLiteral(".Catatan"), lines, true);
    // A digit with nothing unsent this run keeps no note of an earlier one.
    for (const QString& name : QDir(outbox).entryList({QStringLiteral("*.Catatan")}, QDir::Files))
        if (!written.contains(name) && !QFile::remove(outbox + name))
            throw KavError::runtime(75, outbox + name, QStringLiteral("WriteUnsentFile"));
    return written;
}

QStringList ReadUnsentFile(const QString& outbox, const QString& digit)
{
    const QString name = digit + QStringLiteral(".Catatan");
    const QString path = outbox + name;
    if (digit.isEmpty() || !QFile::exists(path))
        return {};
    const QStringList lines = readLines(path);
    QStringList mine, rest;
    for (int n = 0; n < lines.size(); ++n) {
        needRecord(lines.at(n), 27, name, n + 1);
        const QString car = lines.at(n).left(26).trimmed();
        if (!storedStatusCar("tblHeaderPKK", car).isEmpty() || !storedStatusCar("tblInManHeader", car).isEmpty()
            || !storedStatusCar("tblOutManHeader", car).isEmpty())
            mine << car + QStringLiteral(" : ") + lines.at(n).mid(26).trimmed();
        else
            rest << lines.at(n);
    }
    leave(path, rest);
    return mine;
}

void GetStatus()
{
    try {
        const QString outbox = DropBox::ClientOutbox();
        const auto busy = [] { info(QStringLiteral("Server is busy ... ... ...") + kTryAgain); };
        if (DropBox::IsBusy(outbox)) {
            busy();
            return;
        }
        const QString manifestDigit = ReadSetting(8).left(1);
        const QString rkspDigit = ReadSetting(10).left(1);
        int manifests = -1;
        int arrivals = -1;
        QStringList unsent;
        {
            // The files are read and rewritten under this client's hand-over
            // flag, as a send writes: a gateway run that began after the
            // busy test withdraws us, and none begins until the flag is
            // down, so the files a run writes are never replaced by the rest
            // of older ones. The flag is down before any message is shown.
            const auto digitOf = [](const QString& d) {
                return d.size() == 1 && d.at(0) >= u'0' && d.at(0) <= u'9' ? d.at(0).unicode() - '0' : -1;
            };
            // The RKSP counter's digit is this client's own; every client's
            // manifest counter begins with 0.
            const int digit = digitOf(rkspDigit) >= 0 ? digitOf(rkspDigit) : digitOf(manifestDigit);
            // An outbox that is not there holds no status file to read.
            std::optional<HandOverFlag> flag;
            if (QFileInfo(outbox).isDir()) {
                flag.emplace(outbox, digit >= 0 ? digit : 0);
                if (!flag->acquire()) {
                    busy();
                    return;
                }
            }
            manifests = ReadManifestStatusFile(outbox, manifestDigit);
            // The statuses and numbers written show at once in the open
            // windows and lists, not only after they are opened again.
            if (manifests > 0)
                DocumentEvents::notify(QStringLiteral("manifest"));
            arrivals = ReadRkspStatusFile(outbox, rkspDigit);
            if (arrivals > 0)
                DocumentEvents::notify(DocumentEvents::arrival());
            // What the gateway could not send stays READY there and at the
            // client: the clerk learns why here, not only in the gateway's
            // log.
            unsent = ReadUnsentFile(outbox, manifestDigit);
            if (rkspDigit != manifestDigit)
                unsent << ReadUnsentFile(outbox, rkspDigit);
        }
        bool noResponse = manifests <= 0;
        if (arrivals <= 0)
            info(QStringLiteral("Response not found....") + kTryAgain);
        else
            noResponse = false;
        info(noResponse ? QStringLiteral("Response not found....") + kTryAgain : QStringLiteral("Response found...."));
        if (!unsent.isEmpty())
            MsgBox(QStringLiteral("Catatan gateway untuk dokumen berikut:\r\n") + unsent.join(QStringLiteral("\r\n")),
                   MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
    } catch (const KavError& e) {
        MsgBox(QStringLiteral("Error Found : ") + e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation,
               QStringLiteral(".:"));
    }
}

}  // namespace GatewayStatus
