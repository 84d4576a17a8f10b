#include "gateway/clientimport.h"

#include <algorithm>

#include "common/text/textclean.h"
#include "common/text/typeddate.h"
#include "common/data/errorlog.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalloader.h"
#include "gateway/clientfields.h"
#include "gateway/dropbox.h"
#include "gateway/gatewaymanifestfile.h"
#include "gateway/gatewayrkspfile.h"
#include "manifest/record/manifestrows.h"
#include "manifest/detail/headertotals.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestqueries.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {

const QString kManifestLog = QStringLiteral("GetManif.log");
const QString kRkspLog = QStringLiteral("GetRPSP.log");

[[noreturn]] void refuse(const QString& fileName, const QString& why)
{
    throw KavError(13, QStringLiteral("File %1: %2").arg(fileName, why), QStringLiteral("ImportClientFile"));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw KavError::runtime(53, path, QStringLiteral("ImportClientFile"));
    return f.readAll();
}

// Appends one entry to a log of the program folder: a line feed and the
// first line, then the lines given, each ended by CR LF, then a single blank.
void appendEntry(const QString& log, const QString& firstLine, const QStringList& lines)
{
    const QString path = ProgramFolder::file(log);
    QByteArray bytes;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            throw KavError::runtime(75, path, QStringLiteral("ImportClientFile"));
        bytes = old.readAll();
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale c = QLocale::c();
    QString entry = u'\n' + firstLine + QStringLiteral("\r\n") + QStringLiteral(" Tanggal  : ")
        + ShownDateText(now.date(), QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" , ")
        + c.toString(now.time(), QStringLiteral("HH:mm:ss")) + QStringLiteral("\r\n");
    for (const QString& l : lines)
        entry += l + QStringLiteral("\r\n");
    entry += QStringLiteral(" \r\n");
    DropBox::WriteWhole(path, bytes + Ansi::encode(entry));
}

// Moves a file that could not be imported out of the outbox's file list and
// records why. A file of the same name set aside earlier is kept too.
QString setAside(const QString& outbox, const QString& name, const QString& log, const QString& reason)
{
    const QString folder = ClientImport::SetAsideFolder(outbox);
    QDir().mkpath(folder);
    QString target = folder + name;
    if (QFile::exists(target))
        target += u'.' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    const bool moved = QFile::rename(outbox + name, target);
    try {
        appendEntry(log,
                    moved ? QStringLiteral("Dokumen client tidak dapat ditranslasi, disisihkan ke ditolak")
                          : QStringLiteral("Dokumen client tidak dapat ditranslasi dan tidak dapat disisihkan"),
                    {QStringLiteral(" FILE     : ") + name, QStringLiteral(" ALASAN   : ") + reason});
    } catch (const KavError& e) {
        // The file is set aside; a log that cannot be written must not stop the run.
        LogError(QStringLiteral("gateway.log"), e);
    }
    return reason;
}

// Why a file was not imported, in the program's words: a key the database
// refuses is a document (or a row of it) that is here already, never the
// database's own text.
QString readableReason(const KavError& e, const QString& fileName)
{
    switch (e.number()) {
    case 19:    // a constraint
    case 1555:  // the primary key
    case 2067:  // a unique index
        return QStringLiteral("File %1: dokumen di dalamnya sudah ada dan dilewati").arg(fileName);
    default:
        return e.description();
    }
}

using Importer = QStringList (*)(const QString&);

QList<ClientImport::Outcome> importAll(const QString& outbox, QChar kind, Importer import, const QString& log,
                                       const QString& firstLine)
{
    QList<ClientImport::Outcome> out;
    for (const QString& name : ClientImport::ClientFiles(outbox, kind)) {
        ClientImport::Outcome o;
        o.name = name;
        try {
            o.cars = import(outbox + name);
            o.imported = true;
        } catch (const KavError& e) {
            // The database held by another copy of the program, or its own
            // file in trouble: no fault of the client's file. It stays, with
            // the files after it, for the next run.
            if (Database::isUnavailable(e)) {
                o.kept = true;
                o.reason = QStringLiteral("File %1 tetap di outbox dan dicoba lagi pada jalan berikutnya: %2")
                               .arg(name, e.description());
                out << o;
                break;
            }
            o.reason = setAside(outbox, name, log, readableReason(e, name));
            out << o;
            continue;
        }
        // The rows are committed: only now does the file go. A file that
        // cannot be deleted comes again at the next run and is set aside
        // there, since its documents are here already.
        QFile::remove(outbox + name);
        for (const QString& car : o.cars) {
            try {
                appendEntry(log, firstLine, {QStringLiteral(" CAR      : ") + car});
            } catch (const KavError& e) {
                // The rows are in; a log line that cannot be written must not stop the run.
                LogError(QStringLiteral("gateway.log"), e);
            }
        }
        out << o;
    }
    return out;
}

// --- manifests ---------------------------------------------------------------

QVariant clientValue(const QString& v)
{
    return QVariant(v.isNull() ? QStringLiteral("") : v);
}

// A "yyyyMMdd" date of the file as the manifest entry window stores it,
// "dd/MM/yyyy"; blank stays empty. Refused when it is no date.
QString storedDate(const QString& value, const QString& fileName, const char* field)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return QString();
    // form: the client file's yyyyMMdd
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        refuse(fileName, QStringLiteral("%1 \"%2\" bukan tanggal").arg(QLatin1String(field), t));
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A "HHmm" time of the file as the entry window stores it, "HH:mm".
QString storedTime(const QString& value, const QString& fileName)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return QString();
    const QTime time = QTime::fromString(t, QStringLiteral("HHmm"));
    if (!time.isValid())
        refuse(fileName, QStringLiteral("jam \"%1\" bukan jam").arg(t));
    return time.toString(QStringLiteral("HH:mm"));
}

// A text of the pos as the gateway keeps it: "-" when the client sent none,
// else the whole text the client sent (the file carries it in as many
// lines as it needs; cut here, a name or an address sent would not be the
// one the gateway passes on).
QString party(const QString& v)
{
    const QString t = v.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

// --- RKSP in the <HDR>/<DTL> form --------------------------------------------

using ClientFields::ReadField;

QString lineField(const QString& line, int start, int length)
{
    return ReadField(line, start, length).trimmed();
}

// A date field "dd?mm?yyyy" (any separator) as the database keeps dates.
QString tagDate(const QString& value, const QString& fileName, int lineNo)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return QString();
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    if (t.size() < 10 || !d.isValid())
        refuse(fileName, QStringLiteral("baris %1: \"%2\" bukan tanggal").arg(lineNo).arg(t));
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString tagTime(const QString& value, const QString& fileName, int lineNo)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return QString();
    const QString hhmm = ClientFields::time_in(t);
    if (!QTime::fromString(hhmm, QStringLiteral("HH:mm")).isValid())
        refuse(fileName, QStringLiteral("baris %1: \"%2\" bukan jam").arg(lineNo).arg(t));
    return hhmm;
}

// The description of an RKSP header line: the rest of the line from its
// column, each "<\n>" a line break ("\n", as the memo window stores them),
// without the blanks that end the line and the line breaks around it.
QString memoText(const QString& line, int from)
{
    QString t = line.size() < from ? QString() : line.mid(from - 1);
    t.replace(QLatin1String("<\\n>"), QLatin1String("\n"));
    while (t.startsWith(u'\n'))
        t.remove(0, 1);
    while (t.endsWith(u' ') || t.endsWith(u'\n'))
        t.chop(1);
    return t.isNull() ? QStringLiteral("") : t;
}

// The row statements of one file, each prepared once and run for every row:
// preparing the same insert again for every pos row, HS row and container
// took most of the time of a big file.
class Statements
{
public:
    void run(const QString& sql, const QVariantList& values)
    {
        auto it = m_prepared.find(sql);
        if (it == m_prepared.end()) {
            QSqlQuery q(Database::main());
            if (!q.prepare(sql))
                Database::raise(q.lastError(), sql.left(200));
            it = m_prepared.insert(sql, q);
        }
        QSqlQuery& q = *it;
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            Database::raise(q.lastError(), sql.left(200));
    }

private:
    QHash<QString, QSqlQuery> m_prepared;
};

// An insert whose optional columns are left out when blank, so that they
// keep the table's default.
struct Insert
{
    QStringList columns;
    QVariantList values;
    void add(const QString& column, const QVariant& value)
    {
        columns << column;
        values << value;
    }
    void optional(const QString& column, const QString& value)
    {
        if (!value.trimmed().isEmpty())
            add(column, value);
    }
    QString sql(const QString& table) const
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    }
    void run(const QString& table) const { Database::exec(sql(table), values); }
    void run(const QString& table, Statements& statements) const { statements.run(sql(table), values); }
};

bool rkspExists(const QString& car)
{
    // Without the blanks an older database stored around the number.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE"), {car})
        .next();
}

void alreadyHere(const QString& fileName, const QString& car)
{
    if (rkspExists(car))
        refuse(fileName, QStringLiteral("RKSP %1 sudah ada dan dilewati").arg(car));
}

// Arrival rows of the car without their header (an older database left
// them) would join the RKSP taken in and go out in its message.
void noRowsWithoutHeader(const QString& fileName, const QString& car)
{
    if (Database::exec(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"), {car}).next())
        refuse(fileName, QStringLiteral("data kedatangan RKSP %1 sudah ada tanpa header; dilewati").arg(car));
}

// A copy of an RKSP in the <HDR>/<DTL> form: its header and arrival rows.
struct TagCopy
{
    Insert header;
    bool hasHeader = false;
    QList<Insert> rows;
    QStringList arrivals;  // nodatang of each row
    int line = 0;          // the line that opened it (its header line, or its first line)
};

struct TagForm
{
    QStringList cars;  // in the order of their first line
    QHash<QString, TagCopy> copies;  // the last copy of each
};

// The <HDR>/<DTL> form, as the clients write it (GatewayRkspFile): per car
// its header line and its arrival lines. A car sent twice before the run is
// there twice, each copy opened by its header line: the last copy counts.
// Lines of any other kind are not this form's and are passed over here.
TagForm readTagForm(const QStringList& lines, const QString& fileName)
{
    TagForm form;
    QStringList& cars = form.cars;
    QHash<QString, TagCopy>& copies = form.copies;
    namespace H = GatewayRkspFile::Hdr;
    namespace D = GatewayRkspFile::Dtl;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int n = i + 1;
        // The tag in either letters: a "<dtl>" passed over as a line of the
        // other form would bring its RKSP in without that arrival.
        const QString tag = lineField(line, 1, 5).toUpper();
        // A line cut to the first letters of its tag is a record cut short,
        // not a line of the other form: passed over, its RKSP would come in
        // without it.
        if (IsCutTag(line.toUpper(), {QStringLiteral("<HDR>"), QStringLiteral("<DTL>")}))
            refuse(fileName, QStringLiteral("baris %1 terpotong, file tidak lengkap").arg(n));
        // The rest of a header or arrival line broken in two (a memo going
        // on) holds no tag: passed over, the RKSP would come in without it.
        if (n > 1 && IsRestOfBrokenLine(QStringView(line).trimmed(), 8)) {
            const QString above = lineField(lines.at(i - 1), 1, 5).toUpper();
            if (above == QLatin1String("<HDR>") || above == QLatin1String("<DTL>"))
                refuse(fileName, QStringLiteral("baris %1 terpotong: baris %2 bukan data RKSP melainkan sambungannya")
                                     .arg(n - 1)
                                     .arg(n));
        }
        if (tag != QLatin1String("<HDR>") && tag != QLatin1String("<DTL>"))
            continue;
        if (const qsizetype at = ControlCharacterAt(line); at >= 0)
            refuse(fileName, QStringLiteral("baris %1: karakter kendali U+%2 di kolom %3")
                                 .arg(n)
                                 .arg(uint(line.at(at).unicode()), 4, 16, QLatin1Char('0'))
                                 .arg(at + 1));
        const QString car = lineField(line, H::car, 26);
        if (const QString fault = CarNumberFault(car); !fault.isEmpty())
            refuse(fileName, QStringLiteral("baris %1: %2").arg(n).arg(fault));
        if (!cars.contains(car))
            cars << car;
        TagCopy& copy = copies[car];
        if (copy.line == 0)
            copy.line = n;
        if (tag == QLatin1String("<HDR>")) {
            // A second header of the car opens its next copy.
            if (copy.hasHeader)
                copy = TagCopy();
            copy.hasHeader = true;
            copy.line = n;
            Insert& h = copy.header;
            h.add(QStringLiteral("car"), car);
            h.add(QStringLiteral("noaju"), lineField(line, H::noaju, 6));
            h.optional(QStringLiteral("tgaju"), tagDate(lineField(line, H::tgaju, 10), fileName, n));
            h.add(QStringLiteral("kdkpbc"), lineField(line, H::kdkpbc, 6));
            h.add(QStringLiteral("nmnahkoda"), lineField(line, H::nmnahkoda, 30));
            h.add(QStringLiteral("kddok"), lineField(line, H::kddok, 3));
            h.optional(QStringLiteral("tgdok"), tagDate(lineField(line, H::tgdok, 10), fileName, n));
            h.optional(QStringLiteral("jamdok"), lineField(line, H::jamdok, 10));
            h.add(QStringLiteral("moda"), lineField(line, H::moda, 1));
            h.add(QStringLiteral("status"), lineField(line, H::status, 2));
            h.add(QStringLiteral("nmkapal"), lineField(line, H::nmkapal, 30));
            h.add(QStringLiteral("regkapal"), lineField(line, H::regkapal, 9));
            h.add(QStringLiteral("callsign"), QStringLiteral(""));  // the form has no place for it
            h.add(QStringLiteral("grtkapal"), Val(lineField(line, H::grtkapal, 10)));
            h.add(QStringLiteral("loakapal"), Val(lineField(line, H::loakapal, 10)));
            h.add(QStringLiteral("haluan"), Val(lineField(line, H::haluan, 10)));
            h.add(QStringLiteral("buritan"), Val(lineField(line, H::buritan, 10)));
            h.add(QStringLiteral("kdagen"), lineField(line, H::kdagen, 3));
            h.add(QStringLiteral("idagen"), lineField(line, H::idagen, 20));
            h.add(QStringLiteral("nmagen"), lineField(line, H::nmagen, 40));
            h.add(QStringLiteral("almagen"), lineField(line, H::almagen, 50));
            h.add(QStringLiteral("flagvoy"), lineField(line, H::flagvoy, 2));
            h.add(QStringLiteral("pelasal"), lineField(line, H::pelasal, 5));
            h.add(QStringLiteral("pelmuat"), lineField(line, H::pelmuat, 5));
            h.add(QStringLiteral("pelakhir"), lineField(line, H::pelakhir, 5));
            h.add(QStringLiteral("pelbkr"), lineField(line, H::pelbkr, 5));
            h.add(QStringLiteral("pelnext"), lineField(line, H::pelnext, 5));
            h.add(QStringLiteral("snrf"), lineField(line, H::snrf, 14));
            const QString sent = tagDate(lineField(line, H::tgkirim, 10), fileName, n);
            if (!sent.isEmpty())  // the send date is text in the translator's form
                // form: the ISO text tagDate made of the file's dd/MM/yyyy
                h.add(QStringLiteral("tgkirim"), QDate::fromString(sent, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
            h.add(QStringLiteral("jamkirim"), lineField(line, H::jamkirim, 10));
            h.add(QStringLiteral("kade"), lineField(line, H::kade, 5));
            // The memo is the whole rest of the line, "<\n>" marking its line
            // breaks: it comes back with the line breaks and blank lines the
            // client's memo has.
            h.add(QStringLiteral("description"), memoText(line, H::description));
        } else {
            Insert d;
            const QString nodatang = lineField(line, D::nodatang, 6);
            if (copy.arrivals.contains(nodatang, Qt::CaseInsensitive))
                refuse(fileName, QStringLiteral("baris %1: data kedatangan %2 RKSP %3 tertulis dua kali")
                                     .arg(n)
                                     .arg(nodatang, car));
            copy.arrivals << nodatang;
            d.add(QStringLiteral("car"), car);
            d.add(QStringLiteral("nodatang"), nodatang);
            d.optional(QStringLiteral("tgdatang"), tagDate(lineField(line, D::tgdatang, 10), fileName, n));
            d.add(QStringLiteral("nobc"), lineField(line, D::nobc, 6));
            d.optional(QStringLiteral("tgbc"), tagDate(lineField(line, D::tgbc, 10), fileName, n));
            d.add(QStringLiteral("novoy"), lineField(line, D::novoy, D::novoyWidth));
            d.optional(QStringLiteral("tgvoy"), tagDate(lineField(line, D::tgvoy, 10), fileName, n));
            d.optional(QStringLiteral("jamvoy"), tagTime(lineField(line, D::jamvoy, 7), fileName, n));
            d.optional(QStringLiteral("tgtiba"), tagDate(lineField(line, D::tgtiba, 10), fileName, n));
            d.optional(QStringLiteral("jamtiba"), tagTime(lineField(line, D::jamtiba, 10), fileName, n));
            d.optional(QStringLiteral("tgjalan"), tagDate(lineField(line, D::tgjalan, 10), fileName, n));
            d.optional(QStringLiteral("jamjalan"), tagTime(lineField(line, D::jamjalan, 10), fileName, n));
            d.add(QStringLiteral("kdkpbc"), lineField(line, D::kdkpbc, 6));
            d.optional(QStringLiteral("tgrespon"), tagDate(lineField(line, D::tgrespon, 10), fileName, n));
            d.optional(QStringLiteral("jamrespon"), tagTime(lineField(line, D::jamrespon, 5), fileName, n));
            d.add(QStringLiteral("carrespon"), lineField(line, D::carrespon, 26));
            d.add(QStringLiteral("note1"), lineField(line, D::note1, 70));
            d.add(QStringLiteral("note2"), lineField(line, D::note2, 70));
            d.optional(QStringLiteral("tgdepvoy"), tagDate(lineField(line, D::tgdepvoy, 10), fileName, n));
            d.add(QStringLiteral("novoydep"), lineField(line, D::novoydep, 7));
            copy.rows << d;
        }
    }
    return form;
}

void insertTagCopy(const TagCopy& copy, const QString& car, const QString& fileName)
{
    // A document comes with its header: arrival lines alone would add rows
    // to an RKSP the gateway has (or make rows without one).
    alreadyHere(fileName, car);
    if (!copy.hasHeader)
        refuse(fileName, QStringLiteral("RKSP %1 tanpa baris <HDR>").arg(car));
    noRowsWithoutHeader(fileName, car);
    copy.header.run(QStringLiteral("tblHeaderPKK"));
    for (const Insert& d : copy.rows)
        d.run(QStringLiteral("tblDetilPKK"));
}

// The texts of a document read from fixed-width records, without the blanks
// that filled their fields: the client stored them without.
ArrivalDocument trimmed(ArrivalDocument d)
{
    for (QString* t : {&d.car, &d.noaju, &d.kdkpbc, &d.nmnahkoda, &d.kddok, &d.moda, &d.nmkapal, &d.regkapal,
                       &d.kdagen, &d.idagen, &d.nmagen, &d.almagen, &d.flagvoy, &d.pelasal, &d.pelmuat, &d.pelakhir,
                       &d.pelbkr, &d.pelnext, &d.kade})
        *t = t->trimmed();
    for (ArrivalDocument::Row& r : d.rows)
        for (QString* t : {&r.car, &r.nodatang, &r.novoy, &r.novoydep})
            *t = t->trimmed();
    return d;
}

struct ArrivalForm
{
    QStringList cars;  // in the order of their first copy
    QHash<QString, ArrivalFlatFile::ReadDocument> last;  // the last copy of each
};

// The arrival file's gateway form, as earlier clients wrote it: every
// document with its envelope; a car sent twice before the run is there
// twice, and its last copy counts. Lines of the other form are passed over.
ArrivalForm readArrivalForm(const QByteArray& bytes, const QString& fileName)
{
    ArrivalForm form;
    for (const ArrivalFlatFile::ReadDocument& rd : ArrivalFlatFile::Read(bytes, fileName)) {
        // A client's file is taken whole or not at all.
        if (!rd.error.isEmpty())
            throw KavError(13, rd.error, QStringLiteral("Flat file"));
        const QString car = rd.doc.car.trimmed();
        if (car.isEmpty())
            refuse(fileName, QStringLiteral("baris %1: dokumen tanpa record HREP0101").arg(rd.line));
        if (!form.last.contains(car))
            form.cars << car;
        form.last.insert(car, rd);
    }
    return form;
}

void insertArrivalCopy(const ArrivalFlatFile::ReadDocument& rd, const QString& car, const QString& fileName,
                       const QDateTime& now)
{
    if (!rd.complete)
        refuse(fileName, QStringLiteral("baris %1: RKSP %2 tidak lengkap").arg(rd.line).arg(car));
    if (rd.doc.rows.isEmpty())
        refuse(fileName, QStringLiteral("baris %1: RKSP %2 tanpa data kedatangan").arg(rd.line).arg(car));
    alreadyHere(fileName, car);
    noRowsWithoutHeader(fileName, car);
    ArrivalLoader::Insert(trimmed(rd.doc), now);
    // A client sends only a READY RKSP: it is READY here too. This form
    // carries no port of loading (its "9" line repeats the port of origin),
    // no call sign and no description: they stay empty.
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01', pelmuat = '', callsign = '', "
                                  "description = '' WHERE car = ?"),
                   {car});
}

}  // namespace

namespace ClientImport {

QString SetAsideFolder(const QString& outbox)
{
    return outbox + QStringLiteral("ditolak/");
}

QStringList ClientFiles(const QString& outbox, QChar kind)
{
    QStringList out;
    for (const QString& name : QDir(outbox).entryList({QStringLiteral("*cln")}, QDir::Files, QDir::Name))
        if (name.size() >= 4 && name.at(name.size() - 4) == kind)
            out << name;
    return out;
}

QList<Outcome> ImportManifestFiles(const QString& outbox)
{
    return importAll(outbox, u'm', &ImportManifestFile, kManifestLog,
                     QStringLiteral("Dilakukan translasi dokument Manifest client"));
}

QList<Outcome> ImportRkspFiles(const QString& outbox)
{
    return importAll(outbox, u'r', &ImportRkspFile, kRkspLog, QStringLiteral("Dilakukan translasi dokument RKSP client"));
}

QStringList ImportManifestFile(const QString& path)
{
    GatewayManifest read;
    return ImportManifestFile(path, read);
}

QStringList ImportManifestFile(const QString& path, GatewayManifest& read)
{
    const QString name = QFileInfo(path).fileName();
    // "<car>.<n>.<I|O>.mcln": the car and the direction come from the name.
    const QStringList parts = name.split(u'.');
    if (parts.size() != 4 || parts.at(0).size() != 26 || (parts.at(2) != QLatin1String("I") && parts.at(2) != QLatin1String("O")))
        refuse(name, QStringLiteral("nama file bukan <car>.<n>.<I/O>.mcln"));
    const QString car = parts.at(0);
    if (const QString fault = CarNumberFault(car); !fault.isEmpty())
        refuse(name, fault);
    const bool inward = parts.at(2) == QLatin1String("I");
    const ManifestDirection direction = inward ? ManifestDirection::Inward : ManifestDirection::Outward;
    const ManifestTables t = ManifestTables::of(direction);

    // The whole file is read first: a malformed one brings nothing in.
    read = GatewayManifestFile::Read(readFile(path), name);
    const GatewayManifest& m = read;
    // A header alone is a nil manifest: the client sends one as a file of its
    // HDR01 line (a manifest is sent only READY), and it is taken in with
    // totals 0. Every line of a file ends with its CR LF, so a copy that
    // broke off inside a line is refused by the reader.
    const GatewayManifest::Header& h = m.header;
    const QString date = storedDate(h.tanggal, name, inward ? "tgtiba" : "tgjalan");
    const QString time = storedTime(h.jam, name);

    Transaction tx;
    if (Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(t.tblHeader), {car}).next())
        refuse(name, QStringLiteral("Manifest %1 sudah ada dan dilewati").arg(car));
    // One CAR names one manifest here, whichever its direction: answers and
    // statuses are found by the CAR alone, and would go to both. This
    // direction's headers do not hold it, so a manifest that does is of the
    // other direction.
    const ManifestTables other = ManifestTables::of(inward ? ManifestDirection::Outward : ManifestDirection::Inward);
    if (Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(other.tblHeader), {car}).next())
        refuse(name, QStringLiteral("Manifest %1 sudah ada sebagai %2 Manifest dan dilewati")
                         .arg(car, inward ? QStringLiteral("Outward") : QStringLiteral("Inward")));
    // Rows of the car that no header holds (an older database left them)
    // would join the manifest taken in and go out in its message.
    if (ManifestQueries::rowsWithoutHeader(t, car) || ManifestQueries::rowsWithoutHeader(other, car))
        refuse(name, QStringLiteral("data Manifest %1 sudah ada tanpa header; dilewati").arg(car));
    // The message statuses of a manifest of the car deleted here: the new
    // one would take them as its own, go unsent as already sent, and its
    // client would read the old statuses back.
    if (ManifestQueries::statusesStored(car, inward))
        refuse(name, QStringLiteral("status pesan Manifest %1 dari manifest yang dihapus masih tersimpan di gateway; "
                                    "dilewati")
                         .arg(car));

    Insert hd;
    hd.add(QStringLiteral("car"), car);
    hd.add(QStringLiteral("carrksp"), QStringLiteral(""));
    hd.add(QStringLiteral("kdkpbc"), clientValue(h.kdkpbc));
    hd.add(QStringLiteral("kdmoang"), clientValue(h.kdmoang));
    hd.add(QStringLiteral("nmangk"), clientValue(h.nmangk));
    hd.add(QStringLiteral("regkapal"), clientValue(h.regkapal));
    hd.add(QStringLiteral("voyflag"), clientValue(h.voyflag));
    hd.add(QStringLiteral("novoy"), clientValue(h.novoy));
    hd.add(QStringLiteral("pelmuat"), clientValue(h.pelmuat));
    hd.add(QStringLiteral("pelbkr"), clientValue(h.pelbkr));
    hd.add(QStringLiteral("pelnext"), clientValue(h.pelnext));
    hd.add(QStringLiteral("pelakhir"), clientValue(h.pelakhir));
    hd.add(inward ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan"), clientValue(date));
    hd.add(inward ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan"), clientValue(time));
    hd.add(QStringLiteral("nobc10"), clientValue(h.nobc10));
    hd.add(QStringLiteral("tgbc10"), clientValue(h.tgbc10));
    hd.add(QStringLiteral("idpguna"), clientValue(h.idpguna));
    hd.add(QStringLiteral("namapguna"), clientValue(h.namapguna));
    hd.add(QStringLiteral("npwppguna"), clientValue(h.npwppguna));
    hd.add(QStringLiteral("almtpguna"), clientValue(h.almtpguna));
    hd.add(QStringLiteral("kodeagen"), clientValue(h.kodeagen));
    hd.run(t.tblHeader);

    // The HS codes and containers of a pos follow each of its rows (the pos
    // and its sub-pos rows) alike: they are taken once, after the pos's first
    // row. Each goes to the row its marks name (HSC/DES columns 9-10, CNT01
    // columns 30-33); one whose row the file does not hold, as every line of
    // a file without marks that has no plain pos row, goes to the pos's
    // first row.
    const auto groupOf = [inward](const GatewayManifest::Pos& p) {
        return p.kdgrup.trimmed().isEmpty() ? (inward ? QStringLiteral("01I") : QStringLiteral("06E")) : p.kdgrup;
    };
    // A sub number blank or "00" names no part (PlainPos): one pos, however
    // the file writes its empty numbers. A recap row is its series.
    const auto rowKey = [](const QString& group, const QString& nopos, const QString& subpos, const QString& subsubpos,
                           const QString& serirekap = QString()) {
        const auto part = [](const QString& n) { return PlainPos::noPart(n) ? QString() : n.trimmed(); };
        return group + u'|' + nopos.trimmed() + u'|' + part(subpos) + u'|' + part(subsubpos) + u'|' + serirekap.trimmed();
    };
    // The rows of the file by their key, with their sub numbers as stored.
    QHash<QString, std::pair<QString, QString>> rowsInFile;
    for (const GatewayManifest::Pos& p : m.pos) {
        // A row the tables here would hold twice (a blank group taken as the
        // direction's first group, a group in small letters: the tables
        // compare without case) is refused, not stored as two rows of one
        // pos whose second loses its HS codes and containers.
        const QString key = rowKey(groupOf(p), p.nopos, p.subpos, p.subsubpos, p.serirekap);
        if (rowsInFile.contains(key.toUpper()))
            refuse(name, QStringLiteral("pos %1 grup %2 tertulis dua kali")
                             .arg(p.nopos.trimmed().isEmpty() && !p.serirekap.isEmpty()
                                      ? QStringLiteral("rekap ") + p.serirekap
                                      : (p.nopos + p.subpos + p.subsubpos).trimmed(),
                                  groupOf(p)));
        rowsInFile.insert(key.toUpper(), {p.subpos.trimmed(), p.subsubpos.trimmed()});
    }
    QSet<QString> posSeen;
    QSet<QString> flags;
    Statements rows;
    for (const GatewayManifest::Pos& p : m.pos) {
        const QString group = groupOf(p);
        Insert d;
        d.add(QStringLiteral("car"), car);
        d.add(QStringLiteral("kdgrup"), group);
        d.add(QStringLiteral("nopos"), clientValue(p.nopos));
        d.add(QStringLiteral("subpos"), clientValue(p.subpos));
        d.add(QStringLiteral("subsubpos"), clientValue(p.subsubpos));
        // A recap row with its series and B/L count; a pos row has neither.
        if (!p.serirekap.isEmpty()) {
            d.add(QStringLiteral("serirekap"), p.serirekap);
            d.add(QStringLiteral("gjmbl"), Val(p.gjmbl));
        }
        // A split pos: its parts carry its amounts, and the totals count them
        // in its place.
        if (!p.npecah.isEmpty())
            d.add(QStringLiteral("npecah"), Val(p.npecah));
        d.add(QStringLiteral("dpelmuat"), clientValue(p.dpelmuat));
        d.add(QStringLiteral("dpelbkr"), clientValue(p.dpelbkr));
        d.add(QStringLiteral("kpbcmuat"), clientValue(p.kpbcmuat));
        d.add(QStringLiteral("kpbcbkr"), clientValue(p.kpbcbkr));
        d.add(QStringLiteral("register"), QStringLiteral(""));
        d.add(QStringLiteral("angkutke"), QStringLiteral("00"));
        d.add(QStringLiteral("nobl"), clientValue(p.nobl));
        d.add(QStringLiteral("tgbl"), clientValue(storedDate(p.tgbl, name, "tgbl")));
        d.add(QStringLiteral("nmshipper"), party(p.nmshipper));
        d.add(QStringLiteral("alshipper"), party(p.alshipper));
        d.add(QStringLiteral("nmconsg"), party(p.nmconsg));
        d.add(QStringLiteral("alconsg"), party(p.alconsg));
        d.add(QStringLiteral("nmnotify"), party(p.nmnotify));
        d.add(QStringLiteral("alnotify"), party(p.alnotify));
        d.add(QStringLiteral("mothervessel"), clientValue(p.mothervessel));
        d.add(QStringLiteral("jmlcont"), Val(p.jmlcont));
        d.add(QStringLiteral("jmlkemas"), Val(p.jmlkemas));
        d.add(QStringLiteral("jnkemas"), clientValue(p.jnkemas));
        // The marks with one blank after them, as the gateway has always kept them.
        d.add(QStringLiteral("merkkemas"), party(p.merkkemas) + u' ');
        d.add(QStringLiteral("urbrg"), QStringLiteral("-"));
        d.add(QStringLiteral("bruto"), Val(p.bruto));
        d.add(QStringLiteral("volume"), Val(p.volume));
        d.add(QStringLiteral("dtlok"), -1);
        d.run(t.tblDetil, rows);
        const QString flag = ManifestGroups::flagColumn(group, direction);
        if (!flag.isEmpty())
            flags.insert(flag);

        const QString key = (group + u'|' + p.nopos).toUpper();  // one pos, as the tables compare it
        if (posSeen.contains(key))
            continue;
        posSeen.insert(key);
        // The row a line's marks name, when the file holds it; else this row.
        const auto owner = [&](const QString& subpos, const QString& subsubpos) -> std::pair<QString, QString> {
            if (const auto row = rowsInFile.constFind(rowKey(group, p.nopos, subpos, subsubpos).toUpper());
                row != rowsInFile.constEnd())
                return *row;
            return {p.subpos, p.subsubpos};
        };
        for (const GatewayManifest::Hs& hs : p.hs) {
            QString description = hs.description;
            description.replace(QStringLiteral("||"), QStringLiteral("\r"));
            const auto [subpos, subsubpos] = owner(hs.subpos, hs.subsubpos);
            rows.run(QStringLiteral("INSERT INTO %1 (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)")
                         .arg(t.tblhs),
                     {car, group, clientValue(p.nopos), clientValue(subpos), clientValue(subsubpos), clientValue(hs.hs),
                      clientValue(description.trimmed())});
        }
        for (const GatewayManifest::Container& c : p.containers) {
            const auto [subpos, subsubpos] = owner(c.subpos, c.subsubpos);
            rows.run(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(t.tblContainer),
                     {car, group, clientValue(p.nopos), clientValue(subpos), clientValue(subsubpos), clientValue(c.nocont),
                      clientValue(c.ukcont), clientValue(c.tipecont)});
        }
    }
    for (const QString& flag : flags)
        Database::exec(QStringLiteral("UPDATE %1 SET %2 = -1 WHERE car = ?").arg(t.tblHeader, flag), {car});
    // The totals by the system's own rules, from the rows just stored; a nil
    // manifest's are 0.
    if (m.pos.isEmpty())
        Database::exec(QStringLiteral("UPDATE %1 SET hjmlbl = 0, hjmlcont = 0, hbruto = 0, hvolume = 0, hjmlkemas = 0 "
                                      "WHERE car = ?")
                           .arg(t.tblHeader),
                       {car});
    else
        HeaderTotals::SumHeaderTotals(t, car);
    // The client sends a manifest only when it is READY, so it is complete
    // here whatever its direction; one without pos is a nil manifest, as the
    // check marks it (its message says NIHIL).
    Database::exec(QStringLiteral("UPDATE %1 SET lengkap = -1, nihil = ? WHERE car = ?").arg(t.tblHeader),
                   {m.pos.isEmpty() ? -1 : 0, car});
    tx.commit();
    return {car};
}

QStringList ImportRkspFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QByteArray bytes = readFile(path);
    QString all = Ansi::decode(bytes);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = all.split(u'\n');
    // Every line ends with its line end: a last line without one is where a
    // copy of the file broke off.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r') && !lines.last().trimmed().isEmpty())
        refuse(name, QStringLiteral("baris %1 terpotong, file tidak lengkap").arg(lines.size()));
    // Both forms are read: a client that was updated between two sends of
    // the same day appends copies of the newer form to a file of the older
    // one. Each car comes in as its last copy, whichever form that is; a
    // fault in any copy refuses the file whole.
    const TagForm tags = readTagForm(lines, name);
    const ArrivalForm arrivals = readArrivalForm(bytes, name);
    QList<std::pair<int, QString>> order;  // the line of each car's last copy, and the car
    for (const QString& car : tags.cars)
        order.append({tags.copies.value(car).line, car});
    for (const QString& car : arrivals.cars) {
        const int line = arrivals.last.value(car).line;
        auto same = std::find_if(order.begin(), order.end(), [&car](const auto& o) { return o.second == car; });
        if (same == order.end())
            order.append({line, car});
        else if (line > same->first)
            same->first = line;
    }
    std::sort(order.begin(), order.end());
    Transaction tx;
    QStringList cars;
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& [line, car] : order) {
        const auto tag = tags.copies.constFind(car);
        if (tag != tags.copies.constEnd() && tag->line == line)
            insertTagCopy(*tag, car, name);
        else
            insertArrivalCopy(arrivals.last.value(car), car, name, now);
        cars << car;
    }
    if (cars.isEmpty())
        refuse(name, QStringLiteral("tidak berisi dokumen RKSP"));
    for (const QString& car : cars)
        if (!Database::exec(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE car = ?"), {car}).next()
            || !rkspExists(car))
            refuse(name, QStringLiteral("RKSP %1 tidak lengkap (header dan data kedatangan)").arg(car));
    tx.commit();
    return cars;
}

}  // namespace ClientImport
