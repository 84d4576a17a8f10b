#include "transfer/diskette/transfermanifest.h"

#include "common/text/flatfields.h"
#include "common/data/lookups.h"
#include "common/text/vbformat.h"
#include "manifest/lists/manifestbrowselist.h"
#include "manifest/record/manifestqueries.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "platform/plaindatabase.h"
#include "platform/programfolder.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kSchema = QStringLiteral("trf");

QStringList templateTables()
{
    return TransferManifest::TablesOf(true).all() + TransferManifest::TablesOf(false).all();
}

// The column names of a table, lower-cased, as a set to compare.
QStringList columnsOf(QSqlDatabase db, const QString& qualifiedTable)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("SELECT * FROM ") + qualifiedTable + QStringLiteral(" WHERE 1 = 0"));
    const QSqlRecord rec = q.record();
    QStringList out;
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i).toLower();
    out.sort();
    return out;
}

// The working table's columns the file carries: its own row key stays here.
QStringList sharedColumnsOf(const QString& table)
{
    QStringList out;
    for (const QString& name : OneRow::sharedColumnNames(Database::main().record(table)))
        out << name.toLower();
    out.sort();
    return out;
}

QString quotedColumns(const QString& table)
{
    return OneRow::sharedColumns(Database::main().record(table)).join(u',');
}

QString text(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

QString firstText(const QString& sql, const QVariant& key)
{
    QSqlQuery q = Database::exec(sql, {key});
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}
}

TransferManifest::Tables TransferManifest::TablesOf(bool inward)
{
    if (inward)
        return {QStringLiteral("tblInmanHeader"), QStringLiteral("tblInmanDetil"), QStringLiteral("tblInmanDokumen"),
                QStringLiteral("tblInmanContainer"), true};
    return {QStringLiteral("tblOutmanHeader"), QStringLiteral("tblOutmanDetil"), QStringLiteral("tblOutmanDokumen"),
            QStringLiteral("tblOutmanContainer"), false};
}

QString TransferManifest::ListTitle()
{
    return PadRight(QStringLiteral("Car"), 26) + u' ' + PadRight(QStringLiteral("Nama Kapal"), 17) + u' '
           + PadRight(QStringLiteral("Voy"), 7) + u' ' + QStringLiteral("Tgl. Voy.");
}

QString TransferManifest::ListLine(const QSqlRecord& header)
{
    const QVariant tgvoy = header.value(QStringLiteral("tgvoy"));
    const QString date =
        tgvoy.isNull() || tgvoy.toString().trimmed().isEmpty() ? QString() : Format(tgvoy, QStringLiteral("dd/mm/yyyy"));
    return text(header, "car") + u' ' + text(header, "nmangk") + u' ' + text(header, "novoy") + u' ' + date;
}

QList<TransferManifest::ListEntry> TransferManifest::ListEntries(const Tables& tables)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM ") + tables.header + QStringLiteral(" ORDER BY car"));
    QList<ListEntry> entries;
    while (q.next())
        entries.append({text(q.record(), "car"), ListLine(q.record())});
    return entries;
}

QString TransferManifest::TemplateFile()
{
    return ProgramFolder::file(QStringLiteral("tmpMDB.tdb"));
}

QString TransferManifest::WorkFile()
{
    return ProgramFolder::file(QStringLiteral("tmpMDB.mdb"));
}

void TransferManifest::EnsureTemplate()
{
    if (QFile::exists(TemplateFile())) {
        bool current = true;
        try {
            AttachedPlainFile attached(TemplateFile(), QStringLiteral("tdb"));
            for (const QString& t : templateTables())
                current = current
                          && sharedColumnsOf(t) == columnsOf(Database::main(), QStringLiteral("tdb.") + t);
        } catch (const KavError&) {
            // A template that cannot be read is made again below.
            current = false;
        }
        if (current)
            return;
    }
    // Made from the working tables themselves, so a column added to them
    // later travels too.
    PlainDatabase::createWithTables(Database::main(), templateTables(), TemplateFile());
}

int TransferManifest::BuildWorkFile(const Tables& tables, const QString& car, const QString& listedStatus,
                                    Report* letter)
{
    EnsureTemplate();
    QFile::remove(WorkFile());
    if (!QFile::copy(TemplateFile(), WorkFile()))
        throw KavError(75, QStringLiteral("tmpMDB.mdb tidak dapat dibuat."), QStringLiteral("TransferManifest"));
    QFile::setPermissions(WorkFile(), QFile::permissions(WorkFile()) | QFileDevice::WriteOwner);
    int copied = 0;
    try {
        AttachedPlainFile attached(WorkFile(), kSchema);
        Transaction t;
        // The status read in the transaction that copies: a manifest sent,
        // answered or set back to EDIT since the list was filled is not the
        // one the clerk chose.
        if (!listedStatus.isNull()) {
            const QString now = StatusOf(tables, car);
            if (now.isEmpty())
                throw KavError(3021, GoneText(car), QStringLiteral("TransferManifest"));
            if (now != listedStatus)
                throw KavError(kStatusChanged, StatusChangedText(car, now, listedStatus),
                               QStringLiteral("TransferManifest"));
        }
        for (const QString& table : {tables.header, tables.document, tables.container, tables.detail}) {
            const QString cols = quotedColumns(table);
            QSqlQuery q = Database::exec(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM main.%2 WHERE car = ?")
                                             .arg(kSchema, table, cols),
                                         {car});
            // A manifest deleted since the list was filled would leave as a
            // file without its header: it is refused, nothing is built.
            if (table == tables.header && q.numRowsAffected() < 1)
                throw KavError(3021, GoneText(car), QStringLiteral("TransferManifest"));
            copied += q.numRowsAffected();
        }
        if (letter) {
            bool found = false;
            *letter = CoverLetter(tables, car, &found);
        }
        t.commit();
    } catch (const KavError&) {
        QFile::remove(WorkFile());
        throw;
    }
    return copied;
}

bool TransferManifest::Exists(const Tables& tables, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(tables.header), {car});
    return q.next();
}

QString TransferManifest::GoneText(const QString& car)
{
    return QStringLiteral("Manifest %1 sudah tidak ada lagi (dihapus setelah daftar ditampilkan).\r\n"
                          "Daftar diisi ulang; pilih lagi manifest yang akan ditransfer.")
        .arg(car.trimmed());
}

QString TransferManifest::StatusOf(const Tables& tables, const QString& car)
{
    return ManifestBrowseList::statusWord(tables.inward, car);
}

QString TransferManifest::StatusChangedText(const QString& car, const QString& now, const QString& listed)
{
    return QStringLiteral("Status manifest %1 sudah berubah menjadi %2 (sebelumnya %3) setelah daftar ditampilkan.\r\n"
                          "Tidak ada yang ditransfer. Daftar diisi ulang; pilih lagi manifest yang akan ditransfer.")
        .arg(car.trimmed(), now, listed);
}

QString TransferManifest::Amount(const QVariant& value)
{
    return Format(value.isNull() ? QVariant(0) : value, QStringLiteral("###,###,###,##0.###"));
}

QString TransferManifest::SenderNpwp(const QVariant& kind, const QString& number)
{
    // Another kind, or a number longer than the layout (never cut), as stored.
    if (Val(kind.toString()) != 5 || number.size() > 15)
        return number;
    const QString n = number;
    return n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'.' + n.mid(8, 1) + u'-' + n.mid(9, 3) + u'.'
           + n.mid(12, 3);
}

namespace {
// A row of the letter's table: its caption and the groups it counts.
struct LetterRow
{
    QString caption;
    QStringList groups;
};

// The rows of the letter's table. An inward letter counts the inward groups;
// the inward entry keeps goods carried outside the customs area as 07X, older
// manifests hold them as 07I: both count. An outward letter counts the eight
// groups of an outward manifest.
QList<LetterRow> letterRows(bool inward)
{
    if (inward)
        return {{QStringLiteral("Diselesaikan Di KPBC Setempat"), {"01I"}},
                {QStringLiteral("Barang Import Angkut Lanjut"), {"02I"}},
                {QStringLiteral("Barang Import Angkut Terus"), {"03I"}},
                {QStringLiteral("Barang Ekspor Angkut Lanjut"), {"04E"}},
                {QStringLiteral("Barang Ekspor Angkut Terus"), {"05E"}},
                {QStringLiteral("Diangkut Melalui Luar Pabean"), {"07I", "07X"}},
                {QStringLiteral("Container Kosong"), {"08X"}}};
    return {{QStringLiteral("Barang Ekspor Angkut Lanjut"), {"04E"}},
            {QStringLiteral("Ekspor Didaftar & Dimuat"), {"09E"}},
            {QStringLiteral("Barang Import Angkut Lanjut"), {"02I"}},
            {QStringLiteral("Barang Import Angkut Terus"), {"03I"}},
            {QStringLiteral("Barang Ekspor Angkut Terus"), {"05E"}},
            {QStringLiteral("Ekspor Dimuat di KPBC"), {"10E"}},
            {QStringLiteral("Diangkut Melalui Luar Pabean"), {"07X"}},
            {QStringLiteral("Container Kosong"), {"08X"}}};
}

// The layout holds seven table rows; an eighth is laid under the seventh,
// and what stands below the table moves down by one row.
void addTableRow(Report& r)
{
    ReportSection& footer = r.section(QStringLiteral("rptFooter"));
    const ReportControl* last = footer.control(QStringLiteral("lblGroup7"));
    const ReportControl* prev = footer.control(QStringLiteral("lblGroup6"));
    if (!last || !prev || footer.control(QStringLiteral("lblGroup8")))
        return;
    const int step = last->top - prev->top;
    const int rowTop = last->top;
    QList<ReportControl> added;
    for (const char* cell : {"lblGroup", "lblJmlPos", "lblJmlVol", "lblJmlBruto", "lblJmlCont"}) {
        if (const ReportControl* c = footer.control(QLatin1String(cell) + u'7')) {
            ReportControl copy = *c;
            copy.name = QLatin1String(cell) + u'8';
            copy.top += step;
            added << copy;
        }
    }
    for (ReportControl& c : footer.controls)
        if (c.top > rowTop)
            c.top += step;
    footer.controls << added;
    footer.height += step;
}
}  // namespace

Report TransferManifest::CoverLetter(const Tables& tables, const QString& car, bool* found)
{
    Report r = Report::fromResource(QStringLiteral("RptPengantarMan"));
    // The heads of the table's number columns and of its group column stand
    // to the right, as the cells under them.
    r.control(QStringLiteral("rptFooter"), QStringLiteral("lblHGroup")).align = ReportAlign::Right;
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(tables.header), {car});
    *found = hq.next();
    if (!*found)
        return r;
    const QSqlRecord h = hq.record();
    const bool inward = tables.inward;
    const QString voyflag = text(h, "voyflag").trimmed();
    // An inward letter tells of the ship's arrival: last port of call and
    // the berth at the port of discharge. An outward one of its departure:
    // the port it sails to next and the berth at the port of loading.
    const char* const fromColumn = inward ? "pelakhir" : "pelnext";
    const QString fromPort = text(h, fromColumn).trimmed();
    const QString berthPort = text(h, inward ? "pelbkr" : "pelmuat").trimmed();
    const QString country =
        firstText(QStringLiteral("SELECT nmcountry FROM tblCountry WHERE kdcountry = ?"), h.value(QStringLiteral("voyflag")));
    QString office =
        firstText(QStringLiteral("SELECT urkdkpbc FROM tblKPBC WHERE kdkpbc = ?"), h.value(QStringLiteral("kdkpbc")));
    if (office.isEmpty())
        office = QStringLiteral("-");
    const QString fromName = firstText(QStringLiteral("SELECT nmport FROM tblPelabuhan WHERE kdport = ?"),
                                       h.value(QLatin1String(fromColumn)));
    const QString berthPortName = firstText(QStringLiteral("SELECT nmport FROM tblPelabuhan WHERE kdport = ?"),
                                            h.value(QLatin1String(inward ? "pelbkr" : "pelmuat")));
    if (!inward) {
        r.setCaption(QStringLiteral("Section2"), QStringLiteral("lblKet"), QStringLiteral("Keterangan Keberangkatan Kapal"));
        r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblD1"), QStringLiteral("Berangkat Tanggal"));
        r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblD3"), QStringLiteral("Pelabuhan Tujuan"));
        r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblD4"), QStringLiteral("Kade / Pelabuhan Muat"));
    }

    r.setRows({QVariantMap{{QStringLiteral("car"), car}}});
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblKPBC"), office.trimmed());
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblnmagen"), text(h, "namapguna").trimmed());
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblalamat"), text(h, "almtpguna").trimmed());
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblNPWP"),
                 SenderNpwp(h.value(QStringLiteral("idpguna")), text(h, "npwppguna")));
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblNmKapal"), text(h, "nmangk").trimmed());
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblTgTiba"), text(h, inward ? "tgtiba" : "tgjalan").trimmed());
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblBendera"), voyflag + QStringLiteral(" / ") + country.trimmed());
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblPelAsal"), fromPort + QStringLiteral(" / ") + fromName.trimmed());
    const QVariant kade = h.value(QStringLiteral("kade"));
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblKade"), kade.isNull() ? QStringLiteral("-") : kade.toString());
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("lblPelTambat"),
                 berthPort + QStringLiteral(" - ") + berthPortName.trimmed());
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJumlah"), QStringLiteral("1"));
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblNow"),
                 QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));

    const QList<LetterRow> rows = letterRows(inward);
    if (rows.size() > 7)
        addTableRow(r);
    for (int i = 0; i < rows.size(); ++i) {
        QVariantList binds{car};
        QStringList marks;
        for (const QString& g : rows[i].groups) {
            binds << g;
            marks << QStringLiteral("?");
        }
        // A split pos gives way to its parts, which carry its B/L, weight,
        // volume and containers between them, as the header totals and the
        // manifest's summary count them: counted beside them it would count
        // them twice.
        QSqlQuery t = Database::exec(QStringLiteral("SELECT COUNT(nopos), SUM(jmlcont), SUM(volume), SUM(bruto) "
                                                    "FROM %1 WHERE car = ? AND kdgrup IN (%2) AND %3")
                                         .arg(tables.detail, marks.join(u','), QLatin1String(ManifestQueries::kNotSplit)),
                                     binds);
        t.next();
        const QString n = QString::number(i + 1);
        auto sum = [](const QVariant& v) { return v.isNull() ? QStringLiteral("0") : Amount(v); };
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblGroup") + n, rows[i].caption);
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJmlPos") + n, Amount(t.value(0)));
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJmlCont") + n, sum(t.value(1)));
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJmlVol") + n, sum(t.value(2)));
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJmlBruto") + n, sum(t.value(3)));
    }
    QSqlQuery s = Database::exec(QStringLiteral("SELECT id FROM tblSetting"));
    if (s.next())
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblKota"),
                     s.value(0).isNull() ? QStringLiteral("-") : s.value(0).toString());
    return r;
}
