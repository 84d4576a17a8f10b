#include "manifest/lists/consolidation.h"

#include "common/text/typeddate.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestrows.h"
#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"
#include "platform/safefilewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const QString kConsolidationSource = QStringLiteral("KonsolFiles");

// Columns of the list and of the print: the earlier pos number is the
// stored one, else the present one; the partner's name when the partner is
// known, also where another installation stored the partner's code, on the
// pos or in the partners table, with blanks around it (a partner stored
// with the pos's code as it stands is taken before another).
QString consolidationSelect(const QString& table, const QString& runningOrder)
{
    return QStringLiteral("SELECT d.rowid AS rid, row_number() OVER (ORDER BY %2) AS nourut, d.car, "
                          "ifnull(d.old_nopos, d.nopos) AS pscar, d.nobl, d.nopos, "
                          "ifnull(d.old_nopos, d.nopos) AS old_nopos, d.kodeagen, "
                          "CASE WHEN EXISTS (SELECT 1 FROM tbl_shipping AS s WHERE s.kode = d.kodeagen) "
                          "THEN (SELECT s.partner FROM tbl_shipping AS s WHERE s.kode = d.kodeagen) "
                          "ELSE (SELECT s.partner FROM tbl_shipping AS s WHERE trim(s.kode) = trim(d.kodeagen) COLLATE NOCASE "
                          "ORDER BY s.rowid LIMIT 1) END AS namaagen "
                          "FROM %1 AS d WHERE d.car = ?")
        .arg(table, runningOrder);
}

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

struct Place
{
    QString car, nopos;
    QString field(const QString& name) const
    {
        return QStringLiteral("Manifest %1 pos %2, %3").arg(car, nopos.trimmed(), name);
    }
};

// The pos number in its four columns, without the blanks around it: " 0001"
// is pos 0001, never cut to " 000".
QString konsolPosNumber(const QVariant& nopos, const Place& at)
{
    return PadRight(ManifestRows::posNumberText(text(nopos)), 4, at.field(QStringLiteral("nopos")));
}

// The group code in its three columns without the blanks stored around it,
// as the pos number: " 01I" is group 01I, never " 01".
QString konsolGroup(const QVariant& kdgrup, const Place& at)
{
    return PadRight(text(kdgrup).trimmed(), 3, at.field(QStringLiteral("kdgrup")));
}

// A value that holds nothing: Null, or a text of blanks only.
bool none(const QVariant& v) { return v.isNull() || text(v).trimmed().isEmpty(); }

// A whole number zero-filled to at least `digits`; one that needs more
// digits would move every later field, and is refused; so is a text that is
// no number, which would stand in the count's place.
QString count(const QVariant& v, int digits, const Place& at, const QString& name)
{
    const QString picture = u'#' + QString(digits, u'0');
    const QString s = Format(v, picture);
    const QStringView body = s.startsWith(u'-') ? QStringView(s).mid(1) : QStringView(s);
    bool number = !body.isEmpty();
    for (const QChar c : body)
        number = number && c >= u'0' && c <= u'9';
    if (!number)
        throw KavError(kFlatFieldError, QStringLiteral("%1 bukan angka: \"%2\".").arg(at.field(name), text(v)),
                       kConsolidationSource);
    if (s.size() > digits || s.startsWith(u'-'))
        throw KavError(kFlatFieldError,
                       QStringLiteral("%1 tidak muat: %2, maksimal %3 digit.").arg(at.field(name), s).arg(digits), kConsolidationSource);
    return s;
}

// The B/L date as yyyyMMdd from its stored form; none (a
// file split stores one blank for a B/L without date) as the layout's
// 20000101.
QString blDate(const QVariant& v, const Place& at)
{
    const QString s = text(v).trimmed();
    if (none(v))
        return QStringLiteral("20000101");
    // Any stored form of a date, the yyyymmdd an older installation left
    // included, is the day it names.
    const QDate d = ReadStoredDate(QVariant(s));
    if (!d.isValid())
        throw KavError(kFlatFieldError, QStringLiteral("%1 bukan tanggal: \"%2\".").arg(at.field(QStringLiteral("tanggal B/L")), s),
                       kConsolidationSource);
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString measure(const QVariant& v, int integerDigits, const Place& at, const QString& name)
{
    // A measure that was never filled stays blank rather than pass for 0.
    if (v.isNull())
        return QString(integerDigits + 4, u' ');
    return FlatDecimal(NumberText(v), integerDigits, 4, at.field(name));
}

QByteArray encode(const QStringList& lines)
{
    QString all;
    for (const QString& line : lines)
        all += line + QStringLiteral("\r\n");
    QStringEncoder encoder("windows-1252");
    return encoder(all);
}

}

QString Consolidation::detailTable(bool inward)
{
    return inward ? QStringLiteral("tblinmandetil") : QStringLiteral("tbloutmandetil");
}

QStringList Consolidation::cars(const QString& table)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT DISTINCT car FROM %1 WHERE car IS NOT NULL ORDER BY car").arg(table));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList Consolidation::partners()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kode, partner FROM tbl_shipping"));
    QStringList out{QStringLiteral("Semua")};
    while (q.next())
        out << text(q.value(0)) + QStringLiteral(" - ") + text(q.value(1));
    return out;
}

ListStatement Consolidation::list(const QString& table, const QString& car)
{
    ListStatement s;
    s.sql = consolidationSelect(table, QStringLiteral("d.nopos, d.rowid"));
    s.binds = {car};
    s.order = SortTerm::ascending({QStringLiteral("nopos")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return s;
}

QString Consolidation::partnerCode(const QString& partnerEntry)
{
    // The code before the " - " of the entry, without the blanks another
    // installation stored around it; a longer code stands for its first
    // three characters, as a pos row holds at most three.
    return partnerEntry.section(QStringLiteral(" - "), 0, 0).trimmed().left(3);
}

ListStatement Consolidation::partnerList(const QString& table, const QString& car, const QString& partnerEntry)
{
    ListStatement s;
    s.sql = consolidationSelect(table, QStringLiteral("d.rowid"));
    s.binds = {car};
    if (partnerEntry != QLatin1String("Semua")) {
        s.sql += QStringLiteral(" AND trim(d.kodeagen) = ? COLLATE NOCASE");
        s.binds << partnerCode(partnerEntry);
    }
    s.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return s;
}

QList<SqlListModel::Column> Consolidation::columns()
{
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // "No" sorts by the present pos number, as the running number follows it.
    return {{QString(), SortTerm::by(QStringLiteral("''")), left},
            {QStringLiteral("No"), SortTerm::ascending({QStringLiteral("nopos")}), left},
            {QStringLiteral("No B L"), SortTerm::ascending({QStringLiteral("nobl")}), left},
            {QStringLiteral("No Pos Lama"), SortTerm::ascending({QStringLiteral("old_nopos")}), centre},
            {QStringLiteral("No Pos Baru"), SortTerm::ascending({QStringLiteral("nopos")}), centre},
            {QStringLiteral("Agent"), SortTerm::ascending({QStringLiteral("kodeagen")}), centre},
            {QStringLiteral("Nama Agen"), SortTerm::ascending({QStringLiteral("namaagen")}), left}};
}

QStringList Consolidation::cells(const QSqlRecord& r)
{
    return {QString(),
            r.value(QStringLiteral("nourut")).toString(),
            text(r.value(QStringLiteral("nobl"))),
            text(r.value(QStringLiteral("old_nopos"))),
            text(r.value(QStringLiteral("nopos"))),
            text(r.value(QStringLiteral("kodeagen"))),
            text(r.value(QStringLiteral("namaagen")))};
}

Report Consolidation::report(const ListStatement& list, bool inward, const QDate& today, int* rows)
{
    Report r = Report::fromResource(QStringLiteral("rpt_konsolidasi_manif"));
    const ReportData data = ReportData::fromQuery(list.ordered(), list.binds);
    if (rows)
        *rows = data.rowCount();
    r.setCaption(QStringLiteral("txtJudul"),
                 inward ? QStringLiteral("Konsolidasi Inward Manifest") : QStringLiteral("Konsolidasi Outward Manifest"));
    if (data.rowCount() > 0)
        r.setCaption(QStringLiteral("lblCAR"), data.value(0, data.column(QStringLiteral("car"))).toString());
    // The month in the program's language ("14 - Des - 2026").
    r.setCaption(QStringLiteral("lbl_dt"), ShownDateText(today, QStringLiteral("dd - MMM - yyyy")));
    r.setField(QStringLiteral("lbdetil"), QStringLiteral("rc_bl"), QStringLiteral("nobl"));
    r.setField(QStringLiteral("lbdetil"), QStringLiteral("rc_nopos"), QStringLiteral("pscar"));
    r.setField(QStringLiteral("lbdetil"), QStringLiteral("rc_old_nopos"), QStringLiteral("nopos"));
    r.setField(QStringLiteral("lbdetil"), QStringLiteral("rc_agen"), QStringLiteral("kodeagen"));
    r.setField(QStringLiteral("lbdetil"), QStringLiteral("rc_namaagen"), QStringLiteral("NamaAgen"));
    r.setData(data);
    return r;
}

QString KonsolFiles::detailLine(const QSqlRecord& row)
{
    auto v = [&](const char* column) { return row.value(QLatin1String(column)); };
    const Place at{text(v("car")), text(v("nopos"))};
    auto field = [&](const char* column, int width) {
        return PadRight(text(v(column)), width, at.field(QLatin1String(column)));
    };
    // A party's name or address typed on several lines stays on the record's
    // line: as in every fixed-width file, CR and LF each become a blank, so
    // a field keeps the length of what was stored.
    auto party = [&](const char* column, int width) {
        QString t = text(v(column));
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
        return PadRight(t, width, at.field(QLatin1String(column)));
    };
    auto cleaned = [&](const char* column, int width) {
        return PadRight(StripLineBreaks(v(column)), width, at.field(QLatin1String(column)));
    };
    QString line = konsolGroup(v("kdgrup"), at) + konsolPosNumber(v("nopos"), at) + field("dpelmuat", 5) + field("dpelbkr", 5)
                   + field("kpbcmuat", 6) + field("kpbcbkr", 6) + field("register", 20) + field("angkutke", 2)
                   + field("nobl", 20) + blDate(v("tgbl"), at) + party("nmshipper", 40) + party("alshipper", 50)
                   + party("nmconsg", 40) + party("alconsg", 50) + party("nmnotify", 40) + party("alnotify", 50)
                   + field("mothervessel", 20);
    // A container count never filled stays blank; a missing package count
    // is written as none.
    line += none(v("jmlcont")) ? QString(5, u' ') : count(v("jmlcont"), 5, at, QStringLiteral("jumlah kontainer"));
    line += count(none(v("jmlkemas")) ? QVariant(0) : v("jmlkemas"), 8, at, QStringLiteral("jumlah kemasan"));
    line += field("jnkemas", 2) + cleaned("merkkemas", 50) + cleaned("urbrg", 240);
    line += measure(v("bruto"), 13, at, QStringLiteral("bruto"));
    line += measure(v("volume"), 17, at, QStringLiteral("volume"));
    return line;
}

QString KonsolFiles::containerLine(const QSqlRecord& row)
{
    auto v = [&](const char* column) { return row.value(QLatin1String(column)); };
    const Place at{text(v("car")), text(v("nopos"))};
    auto field = [&](const char* column, int width) {
        return PadRight(text(v(column)), width, at.field(QLatin1String(column)));
    };
    return konsolGroup(v("kdgrup"), at) + konsolPosNumber(v("nopos"), at) + field("nourut", 4) + field("nocont", 17) + field("ukcont", 2)
           + field("tipecont", 1);
}

QByteArray KonsolFiles::detailBytes(const QString& car, bool inward)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY car, nopos, old_nopos, rowid")
                                     .arg(inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil")),
                                 {car});
    QStringList lines;
    while (q.next())
        lines << detailLine(q.record());
    return encode(lines);
}

QByteArray KonsolFiles::containerBytes(const QString& car, bool inward)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY rowid")
            .arg(inward ? QStringLiteral("tblInManContainer") : QStringLiteral("tblOutManContainer")),
        {car});
    QStringList lines;
    while (q.next())
        lines << containerLine(q.record());
    return encode(lines);
}

namespace {
bool renameFile(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A name beside `name` that no file holds: the copy of the detail file kept
// while the pair changes places never takes the place of a file of the
// clerk's (a "..._detil.txt.old" kept by hand).
QString freeName(const QString& name)
{
    for (int i = 0;; ++i) {
        const QString candidate = name + QStringLiteral(".kept") + (i ? QString::number(i) : QString());
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}
}

QStringList KonsolFiles::fileNames(const QString& basePath)
{
    return {basePath + QStringLiteral("_detil.txt"), basePath + QStringLiteral("_cont.txt")};
}

void KonsolFiles::write(const QString& car, const QString& basePath, bool inward)
{
    // Every line is made before a file is touched: a refused value leaves
    // the files of an earlier run as they were.
    // Both read in one transaction: a pos another copy deletes meanwhile
    // (the later pos taking its number) would otherwise leave the pos of
    // before beside the containers of after.
    QByteArray detail, containers;
    {
        Transaction reading(Transaction::ReadOnly);
        detail = detailBytes(car, inward);
        containers = containerBytes(car, inward);
    }
    const QString detailName = fileNames(basePath).at(0);
    const QString containerName = fileNames(basePath).at(1);
    auto fail = [&](const QString& name, const QString& why) {
        throw KavError(75, QStringLiteral("File %1 tidak dapat ditulis: %2").arg(name, why), kConsolidationSource);
    };
    // The pair is one result: both are written and synced under temporary
    // names of their own first (a file not put in place is removed with
    // its writer), then both take their places, or neither does.
    SafeFileWrite detailFile(detailName);
    SafeFileWrite containerFile(containerName);
    for (const auto& [file, bytes] : {std::pair{&detailFile, &detail}, std::pair{&containerFile, &containers}}) {
        if (!file->open() || !file->write(*bytes) || !file->sync()) {
            if (file->openFailed())
                fail(file->path(), file->reason());
            throw file->diskFull(kConsolidationSource);
        }
    }
    // The detail file of before is kept until the container file is in
    // place, to go back if that fails.
    QString kept;
    if (QFileInfo::exists(detailName)) {
        kept = freeName(detailName);
        if (!renameFile(detailName, kept))
            fail(detailName, FailureText::ofSystemError(errno));
    }
    if (!detailFile.commit()) {
        const QString why = detailFile.reason();
        if (!kept.isEmpty())
            renameFile(kept, detailName);
        fail(detailName, why);
    }
    if (!containerFile.commit()) {
        const QString why = containerFile.reason();
        if (!kept.isEmpty())
            renameFile(kept, detailName);
        else
            QFile::remove(detailName);
        fail(containerName, why);
    }
    if (!kept.isEmpty())
        QFile::remove(kept);
}

QString KonsolFiles::message(const QString& basePath)
{
    const QString n = QFileInfo(basePath).fileName();
    return QStringLiteral("File Create : ") + n + QStringLiteral(" _detil.txt dan  ") + n + QStringLiteral("_cont.txt");
}
