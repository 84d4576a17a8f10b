#include "ppkb/message/ppkbtransfer.h"

#include "common/data/documentcodes.h"
#include "common/data/filewithrows.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "platform/failuretext.h"
#include "ppkb/message/ppkbflatfile.h"
#include "ppkb/message/ppkbmessage.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcodes.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"
#include "platform/programfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <optional>

namespace {
// The header columns the transfer file carries, in the order the restore
// writes them.
const QStringList kRestoredColumns = {
    "noaju",     "jnsppkb",    "tgentry",   "jamentry",   "tgrksp",    "tgrtkop",    "allop",     "jmlabk",
    "jmlembar",  "jmldebar",   "norksp",    "nortkop",    "noeksppkb", "kdagen",     "nmagen",    "accagen",
    "almagen",   "pemberitahu", "tlpagen",  "faxagen",    "owner",     "pbm",        "jnsplyr",   "stsplyr",
    "jnskapal",  "regkapal",   "nmkapal",   "flagvoy",    "stskapal",  "tgtiba",     "jamtiba",   "tgjalan",
    "jamjalan",  "loakapal",   "haluan",    "buritan",    "gtkapal",   "dwtkapal",   "pelasal",   "peltujuan",
    "poskapal",  "lokasi",     "tujuan",    "jmlbkr",     "jmlmuat",   "kdawal1",    "kdawal2",   "kdakhir1",
    "kdakhir2",  "volair",     "sop",       "tglabuh",    "jamlabuh",  "tgtambat1",  "jamtambat1", "tgtambat2",
    "jamtambat2", "tgpandu",   "jampandu",  "tgtunda",    "jamtunda",  "tgtelepon",  "jamtelepon", "tgair",
    "jamair",    "jnsgerak",   "stsbarang", "jnsbkr",     "jnsmuat",   "satair",     "uperair",   "uperkapal",
    "kepil",     "keterangan", "catatan",   "satbkr",    "satmuat",    "status"};

// The restore's statements, their values named: kept prepared from one
// file to the next.
// The number's header rows, and its cargo rows (left without a header,
// they hold the number too); a number another installation stored with
// blanks around it is the same number.
const QString kPresentQuery = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM tblHeaderPPKB WHERE trim(noaju) = trim(?) COLLATE NOCASE), "
    "(SELECT COUNT(*) FROM tblDetilPPKB WHERE trim(noaju) = trim(?) COLLATE NOCASE)");
const QString kHeaderInsert = KeptStatement::insertInto(QStringLiteral("tblHeaderPPKB"), kRestoredColumns);
const QString kCargoInsert = KeptStatement::insertInto(
    QStringLiteral("tblDetilPPKB"), {QStringLiteral("noaju"), QStringLiteral("id_rec"), QStringLiteral("satuan"),
                                     QStringLiteral("lapangan"), QStringLiteral("gudang"), QStringLiteral("truck"),
                                     QStringLiteral("pipa"), QStringLiteral("conveyor"), QStringLiteral("tongkang")});

QString text(const QVariantMap& h, const char* column)
{
    return FieldText(h.value(QString::fromLatin1(column)));
}

// The berth name of a berth field of the file: the sea as it travels, any
// other code as this installation names it (empty for a code it lacks).
QString berthName(const QString& field)
{
    if (field == PpkbBerths::SeaPosition())
        return field;
    return PpkbMessage::GetNamaTambat(field);
}
}  // namespace

QString PpkbTransfer::WorkFile()
{
    return ProgramFolder::file(QStringLiteral("TEMP.FLT"));
}

std::optional<PpkbTransfer::Entry> PpkbTransfer::GenPPKBTransferFile(const QString& noaju, const QString& nourut)
{
    const std::optional<PpkbDocument> doc = PpkbMessage::Load(noaju);
    if (!doc)
        return std::nullopt;
    Entry e;
    e.lines = PpkbFlatFile::Lines(PpkbFlatFile::Variant::Transfer, *doc, ReadSetting(14));
    const QVariantMap& h = doc->header;
    e.row.nourut = nourut;
    e.row.noaju = text(h, "noaju") + QStringLiteral(" / ") + text(h, "tgentry") + QStringLiteral(" / ") + text(h, "jamentry");
    e.row.nmkapal = text(h, "regkapal") + QStringLiteral(" - ") + text(h, "nmkapal");
    e.row.jnsgerak = PpkbFlatFile::MovementWord(text(h, "jnsgerak"));
    e.row.jnsdok = PpkbFlatFile::KindWord(text(h, "jnsppkb"));
    return e;
}

QStringList PpkbTransfer::Gone(const QStringList& noajus)
{
    QStringList gone;
    for (const QString& noaju : noajus) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPPKB WHERE noaju = ? AND trim(status) = '01'"),
                                     {noaju});
        if (!q.next())
            gone << noaju;
    }
    return gone;
}

QString PpkbTransfer::GoneText(const QStringList& noajus)
{
    return QStringLiteral("Dokumen PPKB berikut sudah tidak ada lagi, tidak lagi READY, atau diubah di tempat lain "
                          "sejak dibaca:\r\n")
           + noajus.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\nTidak ada yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer.");
}

namespace {
// "10." after "9.": the running numbers are texts, sorted by their number.
const QString kCoverRows = QStringLiteral("SELECT * FROM tblTransferPPKB ORDER BY CAST(nourut AS INTEGER), nourut");
}

int PpkbTransfer::Write(const QStringList& noajus, ReportData* written, QStringList* notReady)
{
    // Every document is built before anything is written: a refused field
    // leaves the previous TEMP.FLT and list as they were.
    QStringList lines;
    QList<ListRow> rows;
    QStringList read;
    QList<Entry> entries;
    for (int i = 0; i < noajus.size(); ++i) {
        const std::optional<Entry> e = GenPPKBTransferFile(noajus[i], QString::number(i + 1) + u'.');
        if (!e)
            continue;
        lines << e->lines;
        rows << e->row;
        read << noajus[i];
        entries << *e;
    }
    // The file and its cover rows are replaced together, whenever the
    // program stops. A document taken out of READY (or deleted) since its
    // lines were read, seen in the transaction that stores the rows, stops
    // the whole run: a change another copy of the program stored meanwhile
    // never reaches the diskette unchecked.
    QStringList changed;
    try {
        FileWithRows::Replace(WorkFile(), PpkbFlatFile::Encode(lines), [&rows, &read, &entries, &changed, written] {
            changed = Gone(read);
            // A document another copy of the program changed between the
            // reads above (its header and its rows) and this transaction
            // would reach the diskette as it never was stored.
            for (int j = 0; j < read.size(); ++j) {
                if (changed.contains(read[j]))
                    continue;
                const std::optional<Entry> now = GenPPKBTransferFile(read[j], entries[j].row.nourut);
                if (!now || now->lines != entries[j].lines)
                    changed << read[j];
            }
            if (!changed.isEmpty())
                throw KavError(0, GoneText(changed), QStringLiteral("PpkbTransfer"));
            // Every row of the transfer letter's table.
            Database::exec(QStringLiteral("DELETE FROM tblTransferPPKB"));
            for (const ListRow& r : rows)
                Database::exec(QStringLiteral("INSERT INTO tblTransferPPKB (nourut, noaju, nmkapal, jnsgerak, jnsdok) VALUES (?, ?, ?, ?, ?)"),
                               {r.nourut, r.noaju, r.nmkapal, r.jnsgerak, r.jnsdok});
            if (written)
                *written = ReportData::fromQuery(kCoverRows);
        });
    } catch (const KavError&) {
        if (changed.isEmpty())
            throw;
        if (notReady)
            *notReady = changed;
        return 0;
    }
    return int(rows.size());
}

Report PpkbTransfer::CoverList(const QString& noaju, const ReportData* written)
{
    FileWithRows::Finish(WorkFile());
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kdagen, nmagen, almagen, tlpagen, faxagen FROM tblHeaderPPKB WHERE noaju = ?"),
                                 {noaju});
    QString agent, address, phone;
    if (q.next()) {
        agent = FieldText(q.value(0)) + QStringLiteral(" - ") + FieldText(q.value(1));
        address = FieldText(q.value(2));
        phone = FieldText(q.value(3)) + QStringLiteral(" / ") + FieldText(q.value(4));
    }
    Report r = Report::fromResource(QStringLiteral("rptPengantarPPKB"));
    // Each column as wide as the longest value it carries ("ABC-000123 /
    // 05-03-2024 / 07:30", "Dalam Pelabuhan", "Perpanjangan"), in whole
    // characters of the text export, so no row runs into the next column;
    // the ship (register and name, of any length) wraps inside its own.
    struct Column
    {
        const char* heading;
        const char* field;
        int left;
        int width;
    };
    static const Column columns[] = {{"lblHead0", "fld_nourut", 144, 600},
                                     {"lblHead1", "fld_noaju", 840, 3840},
                                     {"lblHead2", "fld_nmkapal", 4800, 1920},
                                     {"lblHead3", "fld_jnsgerak", 6840, 1800},
                                     {"lblHead4", "fld_jnsdok", 8760, 1560}};
    for (const Column& c : columns) {
        for (ReportControl* control : {&r.control(QStringLiteral("pageHeader"), QLatin1String(c.heading)),
                                       &r.control(QStringLiteral("Detail"), QLatin1String(c.field))}) {
            control->left = c.left;
            control->width = c.width;
        }
    }
    ReportControl& ship = r.control(QStringLiteral("Detail"), QStringLiteral("fld_nmkapal"));
    ship.canGrow = true;
    ship.wordWrap = true;
    if (written)
        r.setData(*written);
    else
        r.setQuery(kCoverRows);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblNmagen"), agent);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblAlamat"), address);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblTelepon"), phone);
    return r;
}

PpkbTransfer::RestoreResult PpkbTransfer::Restore(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KavError(53, QStringLiteral("File tidak dapat dibaca: %1 (%2)").arg(path, FailureText::ofFile(file)),
                       QStringLiteral("RestorePPKBFile"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw KavError(57, QStringLiteral("File tidak dapat dibaca: %1 (%2)").arg(path, FailureText::ofFile(file)),
                       QStringLiteral("RestorePPKBFile"));
    file.close();

    RestoreResult result;
    const QString name = QFileInfo(path).fileName();
    const QList<PpkbFlatFile::ReadDocument> docs = PpkbFlatFile::Read(bytes, name);
    // An empty file, or one of another kind, holds no document at all: that
    // is said, not passed for a transfer of nothing.
    if (docs.isEmpty())
        throw KavError(13, QStringLiteral("File %1 tidak berisi dokumen PPKB.").arg(name),
                       QStringLiteral("RestorePPKBFile"));
    const QSqlDatabase db = Database::main();
    KeptStatement presentQuery(kPresentQuery, db), headerInsert(kHeaderInsert, db), cargoInsert(kCargoInsert, db);
    for (const PpkbFlatFile::ReadDocument& rd : docs) {
        if (!rd.error.isEmpty()) {
            result.problems << rd.error;
            continue;
        }
        const QString noaju = rd.doc.noaju();
        try {
            // Each document arrives whole or not at all.
            Transaction tx(db);
            QSqlQuery& found = presentQuery.run({noaju, noaju});
            const bool fetched = found.next();
            const bool there = fetched && found.value(0).toInt() > 0;
            const bool cargoLeft = fetched && found.value(1).toInt() > 0;
            found.finish();
            if (there) {
                result.present << noaju;
                continue;
            }
            if (cargoLeft) {
                result.problems << QStringLiteral("%1, baris %2: dokumen %3 tidak disimpan: nomor ini sudah dipakai "
                                                  "baris barang yang tertinggal tanpa header dokumen.")
                                       .arg(name)
                                       .arg(rd.line)
                                       .arg(noaju);
                continue;
            }
            QVariantMap h = rd.doc.header;
            // A berth this installation does not know arrives without its
            // name; the clerk is told which document and code to complete.
            QStringList unknown;
            for (const auto& [column, code] : {std::pair{QStringLiteral("lokasi"), rd.doc.kodeLokasi},
                                               std::pair{QStringLiteral("tujuan"), rd.doc.kodeTujuan}}) {
                const QString berth = berthName(code);
                h.insert(column, berth.isNull() ? QStringLiteral("") : berth);
                if (berth.isEmpty() && !code.trimmed().isEmpty())
                    unknown << QStringLiteral("%1: kode tambatan %2 (%3)").arg(noaju, code.trimmed(), column);
            }
            // Not in the file's layout: the unit of the declared totals,
            // the same for every document the window saves.
            h.insert(QStringLiteral("satbkr"), PpkbCodes::TotalUnit());
            h.insert(QStringLiteral("satmuat"), PpkbCodes::TotalUnit());
            // Without its berth the document is not ready to be sent: it
            // stays in EDIT until the clerk names the berth and saves it.
            h.insert(QStringLiteral("status"), QString(unknown.isEmpty() ? DocStatus::Ready : DocStatus::Edit));
            QVariantList values;
            values.reserve(kRestoredColumns.size());
            for (const QString& c : kRestoredColumns)
                values << h.value(c, QStringLiteral(""));
            headerInsert.run(values);
            for (int id = 1; id <= 10; ++id) {
                QVariantList v{noaju, id, PpkbCodes::FreshCargoUnits().at(id - 1)};
                for (const QString& cell : rd.doc.cargo[id - 1])
                    v << cell;
                cargoInsert.run(v);
            }
            tx.commit();
            ++result.restored;
            result.unknownBerths << unknown;
        } catch (const KavError& e) {
            result.problems << QStringLiteral("%1, baris %2: dokumen %3 tidak dapat disimpan: %4")
                                   .arg(name)
                                   .arg(rd.line)
                                   .arg(noaju, e.description());
            // The database held by another copy of the program (or its file
            // in trouble) would meet every document after this one, each
            // after its wait: the restore ends here and says so.
            if (Database::isUnavailable(e)) {
                result.problems << QStringLiteral("%1: dokumen berikutnya tidak dipulihkan; ulangi setelah database bebas.")
                                       .arg(name);
                break;
            }
        }
    }
    return result;
}
