#include "manifest/upload/uploadimport.h"

#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestnumber.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/upload/frmdepanrules.h"
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadrules.h"

#include "common/data/documentevents.h"
#include "common/data/notice.h"
#include "common/data/settings.h"
#include "common/text/typeddate.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/safefilewrite.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringBuilder>

namespace ManifestUpload {

namespace {
using namespace UploadFile;

constexpr int kMaxEntries = 99999;

// A file that is no upload file at all (empty, another encoding, other line
// ends, no pos record, a NUL): refused with its message before anything is
// stored.
struct FileRefused
{
    QString text;
    QString title;  // the program's title when empty
};

// The pos being assembled from its pos record and the text records after it.
struct DetilRecord
{
    QString kdgrup, nopos, subpos, subsubpos;
    QString dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel, nobl, tgbl;
    QString nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, merkkemas;
    QString bruto, volume;  // number texts
    QString jmlcont = QStringLiteral("0"), jmlkemas;
    QString pjmlcont = QStringLiteral("0"), pjmlkemas = QStringLiteral("0");
    QString jnkemas, console, except;
    QString mnobl, mtgbl, mjmlcont = QStringLiteral("0"), mjmlkemas = QStringLiteral("0"), mnopos;
    QString reg;
};

// The HS item being assembled from a HSC record and its DES records.
struct HsItem
{
    QString code, description;
    int lines = 0;
    QString group, pos;
};

// The pos a split takes the place of.
struct SplitPos
{
    QString nobl, jmlcont, jmlkemas, nopos;
    // What the rows taken out with the pos (the pos and its parts) held.
    qint64 bruto = 0, volume = 0, kemas = 0;
    int rows = 1;
};

// The detail columns of a stored number: a count or amount as written.
double stored(const QString& number)
{
    return HeaderTotals::storedAmount(LeadingTenThousandths(number));
}

// A stored amount the load adds to or takes from, in ten-thousandths: Null or
// blank counts as 0; one that reads as no number (a text an older database
// or another installation brought) is refused rather than counted as 0,
// which would overwrite the stored total with the file's alone.
qint64 tt(const QVariant& v, const QString& what)
{
    const QString text = v.isNull() ? QString() : ::NumberText(v);
    if (text.trimmed().isEmpty())
        return 0;
    if (const auto value = ToTenThousandths(text))
        return *value;
    throw FileRefused{QStringLiteral("%1 tersimpan \"%2\", bukan angka; file tidak di-load.\r\n"
                                     "Perbaiki data manifest tersebut, lalu upload lagi.")
                          .arg(what, text),
                      QString()};
}

// The header column a group raises for the direction; empty for none.
QString groupColumn(ManifestDirection d, const QString& group)
{
    static const QHash<QString, QString> inward = {{"01I", "g01i"}, {"02I", "g02i"}, {"03I", "g03i"}, {"04E", "g04i"},
                                                   {"05E", "g05i"}, {"08X", "g06i"}, {"07X", "g07i"}};
    static const QHash<QString, QString> outward = {{"02I", "g02i"}, {"03I", "g03i"}, {"04E", "g04e"}, {"05E", "g05e"},
                                                    {"07X", "g07x"}, {"08X", "g08x"}, {"09E", "g09e"}, {"10E", "g10e"}};
    return (d == ManifestDirection::Inward ? inward : outward).value(group);
}

class Import
{
public:
    explicit Import(const UploadRequest& r)
        : m_r(r), m_t(ManifestTables::of(r.direction)), m_now(r.now.isValid() ? r.now : QDateTime::currentDateTime()),
          m_today(m_now.date()), m_version(r.version.trimmed().toUpper())
    {
    }

    UploadResult run();

private:
    void cleanSheet();
    QString storedStateRefusal() const;
    // Takes out the pos to split and closes the gap; returns the refusal,
    // empty when the pos is still the one chosen.
    QString prepareSplit();
    void line(const QString& raw);
    void posLine(const QString& line);
    ManifestPos::NextNumber nextPos(const QString& group);
    void readV30(const QString& line);
    void readV31(const QString& line);
    void numbers(const QString& line, const PosFields& f);
    void textLine(const QString& line);
    void writeHs();
    void storeDetil();
    void addEntry(const QString& text);
    void finishHeader();
    void insertHeader();
    void updateHeader();
    QString writeErrorLog() const;
    QString appendSplitLog() const;
    // The statement of the load, taken from the kept statements at its first
    // use (sql() gives its text then) and run again for every record after it.
    template <typename Sql>
    KeptStatement& statement(std::optional<KeptStatement>& kept, Sql sql)
    {
        if (!kept)
            kept.emplace(sql());
        return *kept;
    }

    const UploadRequest& m_r;
    const ManifestTables m_t;
    const QDateTime m_now;
    const QDate m_today;
    QString m_version;
    QString m_car;
    QString m_vNow;

    DetilRecord m_rec;
    bool m_pending = false;
    QString m_group, m_nopos;
    HsItem m_hs;
    int m_counter = 0;
    int m_lineNo = 0;  // the line of the file being read, from 1
    QString m_tag;
    QString m_first12;
    int m_lastPosLength = 0;

    int m_posErrors = 0;
    QString m_partBruto, m_partVolume, m_partPackages, m_partGroup;
    qint64 m_totBruto = 0, m_totVolume = 0, m_totCont = 0, m_totKemas = 0;
    int m_cntJmlbl = 0;
    QStringList m_errors;
    QSet<QString> m_flags;
    std::optional<SplitPos> m_split;
    int m_stored = 0;
    // The greatest pos number of each group of the manifest: read once per
    // group, then moved on by the rows this load stores.
    QHash<QString, int> m_greatestPos;
    QHash<QString, QString> m_fullRefusal;  // the groups found full, with the refusal
    // The line of each B/L of the file by group, B/L, date and sub-pos: a
    // pos record that comes twice (the file's pos listed twice) would be
    // stored twice under new numbers.
    QHash<QString, int> m_blLines;
    int m_posRecords = 0;  // DTL01 records of the file
    int m_cutLine = 0;     // the first line cut short, 0 when none
    int m_restLine = 0;    // the first line holding the rest of a line broken in two, 0 when none
    // The statements of the file's records, each prepared at its first use
    // and run again for every record after it, and the groups looked up.
    std::optional<KeptStatement> m_detilInsert, m_containerInsert, m_documentInsert, m_hsInsert, m_groupQuery;
    // In a split, the row key each table gives next: above every key held
    // before the split pos was taken out, so no row of the file takes the
    // key of a row taken out (a window still showing that row would find
    // the file's row under it). Empty: the table gives its own.
    QHash<QString, qint64> m_nextId;
    QVariant newId(const QString& table)
    {
        const auto it = m_nextId.find(table);
        return it == m_nextId.end() ? QVariant() : QVariant((*it)++);
    }
    QHash<QString, bool> m_knownGroups;
};

void Import::cleanSheet()
{
    m_partBruto.clear();
    m_partVolume.clear();
    m_partPackages.clear();
    m_partGroup.clear();
    m_errors.clear();
    m_hs = HsItem();
    m_rec = DetilRecord();
    m_rec.nmshipper = m_rec.alshipper = m_rec.nmconsg = m_rec.alconsg = m_rec.nmnotify = m_rec.alnotify = m_rec.merkkemas =
        QStringLiteral(" ");
    m_cntJmlbl = 0;
    m_totBruto = m_totVolume = m_totCont = m_totKemas = 0;
    m_vNow = m_now.toString(QStringLiteral("ddMMyyHHmmss"));
    m_flags.clear();
}

// Pos are added to or split in a manifest only while it is still being
// prepared: its header EDIT or READY, its message not queued or sent, and no
// BC 1.1 number. The target was picked in the upload window, perhaps long
// before: what is stored now decides, read in the load's transaction.
// Returns the refusal, empty when the manifest takes the pos.
QString Import::storedStateRefusal() const
{
    KeptStatement headerLookup(QStringLiteral("SELECT status, nobc11 FROM %1 WHERE car = ?").arg(m_t.tblHeader));
    QSqlQuery& h = headerLookup.run({m_car});
    if (!h.next())
        return QStringLiteral("Manifest %1 tidak ada lagi; pos tidak di-load.\r\nPilih manifest tujuan lagi.").arg(m_car);
    const QString headerWord = GetStatusManifest(h.value(0).isNull() ? QString() : h.value(0).toString());
    const QString nobc11 = h.value(1).isNull() ? QString() : h.value(1).toString().trimmed();
    h.finish();
    KeptStatement messageLookup(QStringLiteral("SELECT status FROM tblStatusKom WHERE car = ? AND trim(jndokumen) = ? COLLATE NOCASE "
                                               "AND trim(kodekirim) = 'Original' COLLATE NOCASE ORDER BY rowid"));
    QSqlQuery& m = messageLookup.run(
        {m_car, m_r.direction == ManifestDirection::Outward ? QStringLiteral("OUT") : QStringLiteral("IN")});
    QString word = headerWord;
    while (m.next()) {
        const QString code = m.value(0).isNull() ? QString() : m.value(0).toString();
        if (code.trimmed().isEmpty())
            continue;
        const QString messageWord = GetStatusManifest(code);
        if (word == QLatin1String("EDIT") || word == QLatin1String("READY"))
            word = messageWord;
    }
    m.finish();
    if (word != QLatin1String("EDIT") && word != QLatin1String("READY")) {
        const QString advice = word == QLatin1String("QUEUED")
            ? QStringLiteral("Batalkan dulu antrian pesannya di Status Dokumen, lalu upload lagi.")
            : QStringLiteral("Pos hanya dapat ditambah atau dipecah selama manifest berstatus EDIT atau READY.");
        return QStringLiteral("Manifest %1 berstatus %2; pos tidak di-load.\r\n").arg(m_car, word) + advice;
    }
    // Handed to the gateway and not yet taken: the gateway sends the pos it
    // took, so none is added or split under it.
    if (ManifestChange::WaitingAtGateway(m_car.trimmed(), m_r.direction != ManifestDirection::Outward))
        return ManifestChange::AtGatewayRefusal(QStringLiteral("Manifest %1: pos tidak di-load.").arg(m_car));
    if (!nobc11.isEmpty())
        return QStringLiteral("Manifest %1 sudah mendapat nomor BC 1.1 (%2); pos tidak di-load.\r\n"
                              "Pecah pos manifest ini dengan \"PECAH POS (Setelah BC 1.1)\".")
            .arg(m_car, nobc11);
    return QString();
}

QString Import::prepareSplit()
{
    const QString p = m_r.posPecah.trimmed();
    KeptStatement lookup(
        QStringLiteral("SELECT nobl, jmlcont, jmlkemas, nopos, bruto, volume, id, %1 FROM tblInManDetil "
                       "WHERE car = ? AND trim(ifnull(nopos, '')) = ? COLLATE NOCASE AND kdgrup = '01I' AND ")
            .arg(QLatin1String(ManifestQueries::kNotSplit))
        + PlainPos::condition() + QStringLiteral(" ORDER BY id"));
    QSqlQuery& q = lookup.run({m_car, p});
    const QString again = QStringLiteral("\r\nPilih lagi pos yang akan dipecah (\"Combine Pos\"), lalu upload lagi.");
    if (!q.next())
        return QStringLiteral("Pos %1 tidak ada lagi pada manifest %2; pos tidak dipecah.").arg(p, m_car) + again;
    const auto shown = [](const QString& bl) { return bl.isEmpty() ? QStringLiteral("(kosong)") : bl; };
    SplitPos s;
    s.nobl = q.value(0).toString().trimmed();
    s.jmlcont = ::NumberText(q.value(1));
    s.jmlkemas = ::NumberText(q.value(2));
    s.nopos = q.value(3).toString().trimmed();
    const QString posWhat = QStringLiteral("Pos %1 manifest %2: %3").arg(p, m_car, QStringLiteral("%1"));
    s.kemas = tt(q.value(2), posWhat.arg(QStringLiteral("jumlah kemasan")));
    s.bruto = tt(q.value(4), posWhat.arg(QStringLiteral("bruto")));
    s.volume = tt(q.value(5), posWhat.arg(QStringLiteral("volume")));
    const qint64 id = q.value(6).toLongLong();
    // A pos split in the entry window is left out of the header's totals
    // (its parts count in its place): it takes nothing out of them.
    if (!q.value(7).toBool()) {
        s.kemas = s.bruto = s.volume = 0;
        s.rows = 0;
    }
    // Two pos rows under one number (an older database, a transfer): the
    // split takes out every row of the number, and so a B/L nobody chose.
    if (q.next())
        return QStringLiteral("Pos %1 manifest %2 tercatat lebih dari satu kali (BL %3, BL %4); pos tidak dipecah.\r\n"
                              "Beri nomor lain pada salah satunya di perekaman manifest, lalu upload lagi.")
            .arg(p, m_car, shown(s.nobl), shown(q.value(0).toString().trimmed()));
    q.finish();
    // The number names the pos chosen only while it is the row chosen then
    // (and holds its B/L): a pos deleted or renumbered since would make it
    // another pos.
    if (!m_r.posPecahBl || *m_r.posPecahBl != s.nobl)
        return QStringLiteral("Pos %1 manifest %2 sekarang berisi BL %3, bukan BL %4 yang dipilih; pos tidak dipecah.")
                   .arg(p, m_car, shown(s.nobl), m_r.posPecahBl ? shown(*m_r.posPecahBl) : QStringLiteral("(tidak ada)"))
            + again;
    if (m_r.posPecahId && *m_r.posPecahId != id)
        return QStringLiteral("Pos %1 manifest %2 (BL %3) bukan lagi pos yang dipilih: pos-posnya dinomori ulang sejak dipilih; "
                              "pos tidak dipecah.")
                   .arg(p, m_car, shown(s.nobl))
            + again;
    // What the split deletes (the pos, its parts, their HS, container and
    // document rows) is what was there when the pos was chosen: a row
    // another window or copy of the program stored, changed or deleted
    // since would be deleted unseen.
    if (m_r.posPecahRows && SplitPosRows(m_car, p) != *m_r.posPecahRows)
        return QStringLiteral("Pos %1 manifest %2 (BL %3) telah diubah sejak dipilih; pos tidak dipecah.")
                   .arg(p, m_car, shown(s.nobl))
            + again;
    // The parts of the pos (rows under its number with a sub-pos) go with
    // it: what they held leaves the totals too.
    KeptStatement parts(QStringLiteral("SELECT jmlkemas, bruto, volume, subpos, subsubpos, %1 FROM tblInManDetil "
                                       "WHERE car = ? AND trim(ifnull(nopos, '')) = ? COLLATE NOCASE AND kdgrup = '01I' AND id <> ?")
                            .arg(QLatin1String(ManifestQueries::kNotSplit)));
    QSqlQuery& part = parts.run({m_car, p, id});
    while (part.next()) {
        const QString partWhat = QStringLiteral("Pos %1/%2/%3 manifest %4: %5")
                                     .arg(p, part.value(3).toString().trimmed(), part.value(4).toString().trimmed(), m_car,
                                          QStringLiteral("%1"));
        const qint64 kemas = tt(part.value(0), partWhat.arg(QStringLiteral("jumlah kemasan")));
        const qint64 bruto = tt(part.value(1), partWhat.arg(QStringLiteral("bruto")));
        const qint64 volume = tt(part.value(2), partWhat.arg(QStringLiteral("volume")));
        if (!part.value(5).toBool())
            continue;  // a part split further: its own parts count
        s.kemas += kemas;
        s.bruto += bruto;
        s.volume += volume;
        ++s.rows;
    }
    part.finish();
    // The split pos goes with every row of it, and the pos after it close up.
    const int number = LeadingTenThousandths(p) / 10000;
    for (const QString& table : {m_t.tblDetil, m_t.tblhs, m_t.tblContainer, m_t.tblDokumen}) {
        QSqlQuery greatest = Database::exec(QStringLiteral("SELECT max(id) FROM %1").arg(table));
        m_nextId.insert(table, (greatest.next() ? greatest.value(0).toLongLong() : 0) + 1);
    }
    // The statements of each table: the DELETE of the pos and the UPDATE of
    // the pos after it, made once.
    static const QList<std::pair<QString, QString>> steps = [] {
        QList<std::pair<QString, QString>> out;
        for (const auto& [table, column] : {std::pair{QStringLiteral("tblInManDetil"), QStringLiteral("nopos")},
                                            std::pair{QStringLiteral("tblInManHS"), QStringLiteral("pos")},
                                            std::pair{QStringLiteral("tblInManContainer"), QStringLiteral("nopos")},
                                            std::pair{QStringLiteral("tblInManDokumen"), QStringLiteral("nopos")}})
            // Every row of the pos number in group 01I, its number compared
            // without the blanks around it as SplitPosRows reads it (an older
            // database's "0003 "): a row left would come under the pos that
            // takes the number next. Then the later pos rows move down one.
            out.append({QStringLiteral("DELETE FROM %1 WHERE car = ? AND trim(ifnull(%2, '')) = ? COLLATE NOCASE AND kdgrup = '01I'")
                            .arg(table, column),
                        // The rows of the later pos, by pos numbers made of
                        // digits only, as the entry window closes up after a
                        // pos it deletes: a row under a text such as "0004A"
                        // names no pos and is no number to move.
                        QStringLiteral("UPDATE %1 SET %2 = substr('0000' || (CAST(%2 AS INTEGER) - 1), -4) "
                                       "WHERE car = ? AND kdgrup = '01I' AND CAST(%2 AS INTEGER) > ? "
                                       "AND trim(%2) <> '' AND trim(%2) NOT GLOB '*[^0-9]*' AND length(trim(%2)) <= 9")
                            .arg(table, column)});
        return out;
    }();
    for (const auto& [dropPos, closeUp] : steps) {
        KeptStatement(dropPos).run({m_car, p});
        KeptStatement(closeUp).run({m_car, number});
    }
    m_split = s;
    return QString();
}

void Import::addEntry(const QString& text)
{
    if (m_errors.size() >= kMaxEntries)
        throw KavError::runtime(9);
    m_errors << text;
}

void Import::line(const QString& raw)
{
    ++m_counter;
    ++m_lineNo;
    // A NUL is no text: a file holding one is not a flat file as written.
    if (raw.contains(QChar(u'\0')))
        throw FileRefused{QStringLiteral("Baris ke %1 file berisi karakter NUL; file tidak di-load.").arg(m_lineNo), QString()};
    const QString line = CleanFlatText(raw);
    if (IsCutTag(line)) {
        if (m_cutLine == 0 || m_lineNo < m_cutLine)
            m_cutLine = m_lineNo;
    } else if (IsLineRest(line) && m_restLine == 0) {
        m_restLine = m_lineNo;
    }
    m_tag = Tag(line);
    // A text, container or document record before the first pos record
    // belongs to no pos: stored, it would be a row no pos shows (and a
    // container counted in the header), or a text given to the wrong pos.
    if (!m_pending
        && (m_tag == QLatin1String("DTL02") || m_tag == QLatin1String("CNT01") || m_tag == QLatin1String("DOK01"))) {
        const QString what = m_tag == QLatin1String("DTL02") ? m_tag + u' ' + TextKind(line) : m_tag;
        addEntry(QStringLiteral("Baris ke %1 (%2) ada sebelum data pos (DTL01) pertama.").arg(m_lineNo).arg(what));
        return;
    }
    // A text or container record holding more than its columns (a text
    // past its 200 characters, a second record run into it without its line
    // end): what lies past the last column would be dropped unseen.
    if (m_tag == QLatin1String("DTL02") || m_tag == QLatin1String("CNT01")) {
        const Field last = m_tag == QLatin1String("DTL02") ? Txt::text : Cnt::sealnum;
        const int end = last.start + last.length - 1;
        if (TrimBlanks(line).size() > end) {
            const QString what = m_tag == QLatin1String("DTL02") ? m_tag + u' ' + TextKind(line) : m_tag;
            addEntry(QStringLiteral("Baris ke %1 (%2) berisi data melewati kolom %3: \"%4\".")
                         .arg(m_lineNo)
                         .arg(what)
                         .arg(end)
                         .arg(TrimBlanks(line).mid(end).left(40)));
            return;
        }
    }
    if (m_tag == QLatin1String("HDR01")) {
        m_version = versionOf(line);
    } else if (m_tag == QLatin1String("DTL01")) {
        m_lastPosLength = raw.size();
        posLine(line);
    } else if (m_tag == QLatin1String("DTL02")) {
        textLine(line);
    } else if (m_tag == QLatin1String("CNT01")) {
        // The container and document rows carry the key of the pos row they
        // belong to, stored without sub-pos numbers: each pos record becomes
        // a pos of its own under a new number, and rows under the sending
        // file's sub-pos numbers would be found by no pos (the entry window
        // and the message read them by the pos row's whole key).
        if (m_errors.isEmpty())
            statement(m_containerInsert, [&] { return QStringLiteral("INSERT INTO %1 (id, kdgrup, nopos, subpos, nocont, ukcont, tipecont, sealnum, car) "
                                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                             .arg(m_t.tblContainer); })
                .run({newId(m_t.tblContainer), m_group, m_nopos, QString(), Cut(line, Cnt::nocont), Cut(line, Cnt::ukcont),
                            Cut(line, Cnt::tipecont), Cut(line, Cnt::sealnum), m_car});
    } else if (m_tag == QLatin1String("DOK01")) {
        if (!m_group.endsWith(u'E'))
            return;
        const DocumentFields& f = documentFields(layoutOf(m_version));
        // The document's kind in either letters ("peb" is a PEB).
        const QString kind = Cut(line, f.kind).toUpper();
        const QString code = kind == QLatin1String("PEB")   ? QStringLiteral("1")
                             : kind == QLatin1String("SAD") ? QStringLiteral("2")
                             : kind == QLatin1String("PBB") ? QStringLiteral("3")
                                                            : QStringLiteral("4");
        statement(m_documentInsert, [&] { return QStringLiteral("INSERT INTO %1 (id, car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno, doktg, dokkpbc) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ' ', ?, ?, ?, ?)")
                      .arg(m_t.tblDokumen); })
            .run({newId(m_t.tblDokumen), m_car, m_group, m_nopos, QString(), QString(), code,
                        (QStringLiteral("000000") + Cut(line, f.number)).right(6), DateText(Cut(line, f.date), m_today),
                        Cut(line, f.office)});
    }
}

void Import::posLine(const QString& line)
{
    ++m_counter;
    m_posErrors = 0;
    m_partBruto.clear();
    m_partVolume.clear();
    m_partPackages.clear();
    m_partGroup.clear();
    if (m_pending && m_errors.isEmpty())
        storeDetil();
    m_pending = true;
    ++m_cntJmlbl;

    QString group = Cut(line, {6, 3}).toUpper();
    auto known = m_knownGroups.constFind(group);
    if (known == m_knownGroups.constEnd()) {
        QSqlQuery& q = statement(m_groupQuery, [&] { return QStringLiteral("SELECT kdgrup FROM tblGrup WHERE kdgrup = ?"); }).run({group});
        known = m_knownGroups.insert(group, q.next());
        q.finish();
    }
    if (!*known) {
        ++m_posErrors;
        m_partGroup = QStringLiteral(";Manifest group tidak ditemukan(") + group + u')';
    }
    if (group.trimmed().isEmpty())
        group = m_r.direction == ManifestDirection::Inward ? QStringLiteral("01I") : QStringLiteral("04E");
    m_group = group;
    m_first12 = line.trimmed().left(12);

    const ManifestPos::NextNumber next = nextPos(group);
    if (!next.refusal.isEmpty()) {
        ++m_posErrors;
        m_partGroup += u';' + next.refusal;
    }
    m_nopos = next.number;
    m_rec.kdgrup = group;
    m_rec.nopos = m_nopos;

    if (layoutOf(m_version) == Layout::V21ToV30)
        readV30(line);
    else
        readV31(line);
    ++m_posRecords;
    if (!m_rec.nobl.trimmed().isEmpty()) {
        // Built in one piece (QStringBuilder): this runs for every pos.
        const QString key = group % u'|' % m_rec.nobl.trimmed().toUpper() % u'|' % m_rec.tgbl % u'|'
            % QStringView(m_rec.subpos).trimmed() % u'|' % QStringView(m_rec.subsubpos).trimmed();
        if (const int first = m_blLines.value(key); first > 0) {
            ++m_posErrors;
            m_partGroup += QStringLiteral(";BL sudah tercantum pada baris ") + QString::number(first);
        } else {
            m_blLines.insert(key, m_lineNo);
        }
    }

    if (m_posErrors > 0)
        addEntry(QStringLiteral("BL Counter ke:") + QString::number(m_counter) + QStringLiteral(" cek Pos:") + m_nopos
                 + QStringLiteral(" ;BL:") + m_rec.nobl + u' ' + m_partVolume + u' ' + m_partBruto + u' ' + m_partPackages
                 + m_partGroup);
}

ManifestPos::NextNumber Import::nextPos(const QString& group)
{
    // Reading every pos number of the group for every pos made a file of
    // n pos read n * n / 2 rows. The number after the last stored one is the
    // one the database would give; at the limit it answers itself.
    const auto it = m_greatestPos.constFind(group);
    if (it != m_greatestPos.constEnd() && *it < 9999)
        return {QStringLiteral("%1").arg(*it + 1, 4, 10, QChar(u'0')), QString()};
    // A full group stays full for the rest of the file: asking the database
    // again for every further pos made the refusals grow with their square.
    if (it != m_greatestPos.constEnd() && m_fullRefusal.contains(group))
        return {QString(), m_fullRefusal.value(group)};
    const ManifestPos::NextNumber next = ManifestPos::GetNextNoPos(m_t, m_car, group);
    m_greatestPos.insert(group, next.refusal.isEmpty() ? next.number.toInt() - 1 : 9999);
    if (!next.refusal.isEmpty())
        m_fullRefusal.insert(group, next.refusal);
    return next;
}

void Import::numbers(const QString& line, const PosFields& f)
{
    // The 18 columns as they stand: cut and trimmed, blank decimals would
    // take the whole number's last four digits as decimals.
    const QString bruto = Columns(line, f.bruto);
    m_rec.bruto = DecimalValue(bruto);
    if (IsNumber(DecimalText(bruto))) {
        m_totBruto += TenThousandths(m_rec.bruto);
    } else {
        ++m_posErrors;
        m_partBruto = QStringLiteral(";bruto:") + m_rec.bruto;
    }
    const QString volume = Columns(line, f.volume);
    m_rec.volume = DecimalValue(volume);
    if (IsNumber(DecimalText(volume))) {
        m_totVolume += TenThousandths(m_rec.volume);
    } else {
        ++m_posErrors;
        m_partVolume = QStringLiteral(";Volume:") + m_rec.volume;
    }
    m_rec.jmlcont = LeadingNumber(Cut(line, f.jmlcont));
    m_totCont += TenThousandths(m_rec.jmlcont);
    const QString packages = Cut(line, f.jmlkemas);
    QString check = packages.trimmed();
    if (check.isEmpty())
        check = QStringLiteral("0");
    m_rec.jmlkemas = LeadingNumber(check);
    // The packages total takes the count the pos row stores (storeDetil).
    if (!IsNumber(check)) {
        ++m_posErrors;
        m_partPackages = QStringLiteral(";Packages:") + packages;
    }
}

void Import::readV30(const QString& line)
{
    const PosFields& f = posFields(Layout::V21ToV30);
    const auto dashed = [&](Field field) {
        const QString v = Cut(line, field);
        return v.trimmed().isEmpty() ? QStringLiteral("-") : v;
    };
    const QString subpos = Cut(line, f.subpos);
    m_rec.subpos = LeadingTenThousandths(subpos) == 0 ? QString() : subpos;
    m_rec.subsubpos.clear();
    m_rec.console = dashed(f.console);
    m_rec.except = dashed(f.except);
    m_rec.dpelmuat = Cut(line, f.dpelmuat);
    m_rec.kpbcmuat = Cut(line, f.kpbcmuat);
    m_rec.dpelbkr = Cut(line, f.dpelbkr);
    m_rec.kpbcbkr = Cut(line, f.kpbcbkr);
    m_rec.mothervessel = dashed(f.mothervessel);
    m_rec.nobl = Cut(line, f.nobl);
    m_rec.tgbl = DateText(Cut(line, f.tgbl), m_today);
    m_rec.mtgbl = DateText(Cut(line, f.mtgbl), m_today);
    if (m_split) {
        m_rec.mnobl = m_split->nobl;
        m_rec.mjmlcont = m_split->jmlcont;
        m_rec.mjmlkemas = m_split->jmlkemas;
        m_rec.mnopos = m_split->nopos;
    } else {
        m_rec.mnobl = Cut(line, f.mnobl);
        m_rec.mjmlcont = Cut(line, f.mjmlcont);
        m_rec.mjmlkemas = Cut(line, f.mjmlkemas);
        m_rec.mnopos = QStringLiteral("0000");
    }
    m_rec.pjmlcont = Cut(line, f.pjmlcont);
    m_rec.pjmlkemas = Cut(line, f.pjmlkemas);
    m_rec.jnkemas = Cut(line, f.jnkemas);
    numbers(line, f);
}

void Import::readV31(const QString& line)
{
    const PosFields& f = posFields(Layout::V31);
    const QString subpos = Cut(line, f.subpos);
    const QString subsubpos = Cut(line, f.subsubpos);
    m_rec.subpos = LeadingTenThousandths(subpos) == 0 ? QString() : subpos;
    m_rec.subsubpos = LeadingTenThousandths(subsubpos) == 0 ? QString() : subsubpos;
    m_rec.dpelmuat = Cut(line, f.dpelmuat);
    m_rec.kpbcmuat = Cut(line, f.kpbcmuat);
    m_rec.dpelbkr = Cut(line, f.dpelbkr);
    m_rec.kpbcbkr = Cut(line, f.kpbcbkr);
    const QString mother = Cut(line, f.mothervessel);
    m_rec.mothervessel = mother.trimmed().isEmpty() ? QStringLiteral("-") : mother;
    m_rec.nobl = Cut(line, f.nobl);
    m_rec.tgbl = DateText(Cut(line, f.tgbl), m_today);
    m_rec.jnkemas = Cut(line, f.jnkemas).trimmed();
    numbers(line, f);
}

void Import::textLine(const QString& line)
{
    const QString kind = TextKind(line);
    QString text = Cut(line, Txt::text);
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    if (text.trimmed().isEmpty())
        text = QStringLiteral("-");
    if (kind == QLatin1String("SNM"))
        m_rec.nmshipper += text;
    else if (kind == QLatin1String("SNA"))
        m_rec.alshipper += text;
    else if (kind == QLatin1String("CNM"))
        m_rec.nmconsg += text;
    else if (kind == QLatin1String("CNA"))
        m_rec.alconsg += text;
    else if (kind == QLatin1String("NNM"))
        m_rec.nmnotify += text;
    else if (kind == QLatin1String("NNA"))
        m_rec.alnotify += text;
    else if (kind == QLatin1String("SMR"))
        m_rec.merkkemas += text + u'\r';
    else if (kind == QLatin1String("HSC")) {
        if (m_hs.lines >= 1) {
            // After a finding nothing is stored, but the code still opens
            // the item its descriptions belong to.
            if (m_errors.isEmpty())
                writeHs();
            m_hs = HsItem{text, QString(), 0, m_group, m_nopos};
        } else {
            m_hs.code = text;
            m_hs.group = m_group;
            m_hs.pos = m_nopos;
        }
    } else if (kind == QLatin1String("DES")) {
        // A description belongs to the HS code above it in its own pos: one
        // whose code came under an earlier pos would be stored as that pos's
        // goods (or under its number in this pos's group).
        if (!m_hs.code.isEmpty() && (m_hs.pos != m_nopos || m_hs.group != m_group)) {
            addEntry(QStringLiteral("Baris ke %1 (DTL02 DES) tidak didahului kode HS (DTL02 HSC) pada pos yang sama.")
                         .arg(m_lineNo));
            return;
        }
        text.replace(QStringLiteral("||"), QStringLiteral("\n"));
        m_hs.description += u' ' + text + u'\n';
        ++m_hs.lines;
        m_hs.group = m_group;
    }
}

void Import::writeHs()
{
    if (m_hs.code.trimmed().isEmpty())
        return;
    statement(m_hsInsert, [&] { return QStringLiteral("INSERT INTO %1 (id, car, kdgrup, pos, hs, description) VALUES (?, ?, ?, ?, ?, ?)").arg(m_t.tblhs); })
        .run({newId(m_t.tblhs), m_car, m_hs.group, m_hs.pos, m_hs.code.left(12), TrimBlanks(m_hs.description)});
}

void Import::storeDetil()
{
    DetilRecord& r = m_rec;
    QString* texts[] = {&r.nmshipper, &r.alshipper, &r.nmconsg, &r.alconsg, &r.nmnotify, &r.alnotify, &r.merkkemas};
    for (QString* t : texts) {
        *t = TrimBlanks(*t);
        if (t->isEmpty())
            *t = QStringLiteral("-");
    }
    const bool partial = r.except.toUpper() == QLatin1String("E");
    const QString jmlcont = partial ? r.pjmlcont : r.jmlcont;
    const QString jmlkemas = partial ? r.pjmlkemas : r.jmlkemas;
    const QString pjmlcont = partial ? r.jmlcont : r.pjmlcont;
    const QString pjmlkemas = partial ? r.jmlkemas : r.pjmlkemas;
    const QString reg = m_r.method == Method::NewManifest ? m_r.registration : QStringLiteral("-");
    // A row the detail table does not take: told in the upload's own words,
    // as an entry of its error list.
    const auto storeFailed = [&] {
        addEntry(m_lastPosLength > 175
                     ? QStringLiteral("Error find in file struktur...begin at(") + m_first12 + u')'
                     : QStringLiteral("Find error in (") + m_first12 + QStringLiteral(") => format flat salah atau flat file salah."));
    };
    // The counts the reader leaves as the file wrote them (the second pair,
    // and the master pair unless a split gave it) go into number columns: one
    // that is no number ("12A", "1,234") is not taken, as the column would
    // not take it; read by its leading digits it would be stored, and
    // totalled, as another count. A blank count is 0.
    QList<const QString*> asWritten = {&r.pjmlcont, &r.pjmlkemas};
    if (!m_split)
        asWritten << &r.mjmlcont << &r.mjmlkemas;
    for (const QString* count : asWritten)
        if (!count->trimmed().isEmpty() && !IsNumber(*count)) {
            storeFailed();
            return;
        }
    try {
        statement(m_detilInsert, [&] { return QStringLiteral("INSERT INTO %1 (id, kdgrup, nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, angkutke, "
                                 "nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, "
                                 "jnkemas, merkkemas, urbrg, bruto, volume, dtlok, mnobl, mtgbl, mjmlcont, mjmlkemas, car, "
                                 "console, \"except\", mnopos, pjmlkemas, pjmlcont, jmlkemas, jmlcont, pjnskemas, mjnskemas) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '-', ?, ?, 0, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(m_t.tblDetil); })
            .run({newId(m_t.tblDetil), r.kdgrup, r.nopos, r.dpelmuat, r.dpelbkr, r.kpbcmuat, r.kpbcbkr, reg.isEmpty() ? QStringLiteral("-") : reg,
                        r.nobl, r.tgbl, r.nmshipper, r.alshipper, r.nmconsg, r.alconsg, r.nmnotify, r.alnotify, r.mothervessel,
                        r.jnkemas, r.merkkemas, stored(r.bruto), stored(r.volume), r.mnobl, r.mtgbl, stored(r.mjmlcont),
                        stored(r.mjmlkemas), m_car, r.console, r.except, r.mnopos, stored(pjmlkemas), stored(pjmlcont),
                        stored(jmlkemas), stored(jmlcont), r.jnkemas, r.jnkemas});
    } catch (const KavError&) {
        storeFailed();
        return;
    }
    ++m_stored;
    // The header counts the packages its rows hold: a partial shipment's row
    // holds its whole B/L's count, not the count carried.
    m_totKemas += LeadingTenThousandths(jmlkemas);
    if (const auto it = m_greatestPos.find(r.kdgrup); it != m_greatestPos.end())
        *it = std::max(*it, r.nopos.toInt());
    for (QString* t : texts)
        t->clear();
    const QString column = groupColumn(m_r.direction, r.kdgrup);
    if (!column.isEmpty())
        m_flags.insert(column);
}

void Import::insertHeader()
{
    const HeaderBoxes& h = m_r.header;
    const bool inward = m_r.direction == ManifestDirection::Inward;
    const QString bc10 = h.nobc10.trimmed();
    const QString tgbc10 = bc10.isEmpty() ? QStringLiteral(" ") : h.tgbc10.toString(QStringLiteral("dd/MM/yyyy"));
    QString time = h.time;
    if (time.trimmed() == QLatin1String(":"))
        time = QStringLiteral(" ");
    const QString regkapal = h.regkapal.trimmed().isEmpty() ? QStringLiteral("-") : h.regkapal;
    QString columns = QStringLiteral("status, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, pelbkr, %1, %2, car, carrksp, "
                                     "hjmlbl, hjmlcont, hbruto, hvolume, hjmlkemas, nobc10, ")
                          .arg(inward ? QStringLiteral("tgtiba") : QStringLiteral("tgjalan"),
                               inward ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan"));
    QVariantList values = {QStringLiteral("00"), h.kdkpbc, h.moda.trimmed().left(1), h.nmangk, regkapal, h.voyflag, h.novoy,
                           h.pelmuat, h.pelbkr, h.date.toString(QStringLiteral("dd/MM/yyyy")), time, m_car, h.carBase,
                           m_cntJmlbl, HeaderTotals::storedAmount(m_totCont), HeaderTotals::storedAmount(m_totBruto),
                           HeaderTotals::storedAmount(m_totVolume), HeaderTotals::storedAmount(m_totKemas), bc10};
    if (inward) {
        columns += QStringLiteral("tgbc10, ");
        values << tgbc10;
    }
    columns += QStringLiteral("pelnext, pelakhir, idpguna, namapguna, npwppguna, almtpguna, kodeagen");
    values << h.pelnext << h.pelakhir << h.idpguna.trimmed().left(1) << h.namapguna.trimmed() << h.npwppguna.trimmed()
           << h.almtpguna.trimmed() << h.kodeagen.trimmed();
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    KeptStatement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_t.tblHeader, columns, marks.join(QStringLiteral(", "))))
        .run(values);
    // The counter moves with the header, in the same transaction, to the
    // number stored (a number offered after a taken one lies further on),
    // as the entry window moves it.
    const QString counter = ReadSetting(8);
    if (const QString after = ManifestNumber::counterAfter(counter, m_car.right(6)); after != counter)
        WriteSetting(8, after);
}

void Import::updateHeader()
{
    KeptStatement lookup(
        QStringLiteral("SELECT hjmlcont, hjmlbl, hjmlkemas, hbruto, hvolume FROM %1 WHERE car = ?").arg(m_t.tblHeader));
    QSqlQuery& q = lookup.run({m_car});
    if (!q.next())
        throw KavError(3021, QStringLiteral("Data Header Manifest %1 tidak ada.").arg(m_car));
    const auto what = [&](const char* column) { return QStringLiteral("Header manifest %1: %2").arg(m_car, QLatin1String(column)); };
    // A split takes its pos out of the stored B/L count; with none stored
    // the count would go below zero (an added pos counts from 0).
    if (m_split && (q.value(1).isNull() || ::NumberText(q.value(1)).trimmed().isEmpty()))
        throw FileRefused{QStringLiteral("Header manifest %1: hjmlbl kosong; pos tidak dipecah.\r\n"
                                         "Perbaiki data manifest tersebut, lalu upload lagi.")
                              .arg(m_car),
                          QString()};
    // The container count is counted again from the container rows below.
    const qint64 cont = q.value(0).isNull() ? 0 : ToTenThousandths(::NumberText(q.value(0))).value_or(0);
    const qint64 bl = tt(q.value(1), what("hjmlbl")),
                 kemas = tt(q.value(2), what("hjmlkemas")), bruto = tt(q.value(3), what("hbruto")),
                 volume = tt(q.value(4), what("hvolume"));
    q.finish();
    qint64 newBl = bl + qint64(m_cntJmlbl) * 10000;
    qint64 newKemas = kemas + m_totKemas, newBruto = bruto + m_totBruto, newVolume = volume + m_totVolume;
    if (m_split) {
        // The split pos is gone: its B/L, packages, weight and volume leave
        // the totals as the file's pos come in, with those of its parts
        // (each row one line of the B/L count).
        newBl -= qint64(m_split->rows) * 10000;
        newKemas -= m_split->kemas;
        newBruto -= m_split->bruto;
        newVolume -= m_split->volume;
    }
    // The pos loaded have not been checked: the manifest is EDIT and not
    // complete until "Cek" has seen them, also after a split of a manifest
    // checked before, so that no message is built from unchecked pos.
    KeptStatement(QStringLiteral("UPDATE %1 SET hjmlcont = ?, hjmlbl = ?, hjmlkemas = ?, hbruto = ?, hvolume = ?, lengkap = ?, "
                                 "status = '00' WHERE car = ?")
                      .arg(m_t.tblHeader))
        .run({HeaderTotals::storedAmount(cont + m_totCont), HeaderTotals::storedAmount(newBl),
              HeaderTotals::storedAmount(newKemas), HeaderTotals::storedAmount(newBruto),
              HeaderTotals::storedAmount(newVolume), 0, m_car});
}

void Import::finishHeader()
{
    if (m_r.method == Method::NewManifest)
        insertHeader();
    else
        updateHeader();
    for (const QString& column : m_flags)
        KeptStatement(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE car = ?").arg(m_t.tblHeader, column)).run({m_car});
    // A manifest that holds pos now is no nil manifest, as the pos page
    // keeps it when it adds a pos.
    if (m_stored > 0)
        KeptStatement(QStringLiteral("UPDATE %1 SET nihil = 0 WHERE car = ?").arg(m_t.tblHeader)).run({m_car});
    // The header's container count is the number of different container
    // numbers of the whole manifest.
    KeptStatement(QStringLiteral("UPDATE %1 SET hjmlcont = ? WHERE car = ?").arg(m_t.tblHeader))
        .run({QVariant::fromValue(HeaderTotals::containerCount(m_t, m_car)), m_car});
}

QString Import::writeErrorLog() const
{
    const QString folder = ProgramFolder::file(QStringLiteral("errlog"));
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    const QString path = folder + u'/' + m_vNow + QStringLiteral(".log");
    QByteArray bytes;
    for (const QString& e : m_errors)
        bytes += Ansi::encode(e) + "\r\n";
    SafeFileWrite f(path);
    if (!f.writeWhole(bytes))
        throw f.openFailed() ? KavError::runtime(75, QDir::toNativeSeparators(path))
                             : f.diskFull(QStringLiteral("Kavrindolo"));
    return path;
}

// Returns why the record could not be written; empty when it was.
QString Import::appendSplitLog() const
{
    const QString text = QStringLiteral("\nDilakukan pecah pos sebelum kirim\r\n") + QStringLiteral(" Tanggal  : ")
                         + ShownDateText(m_today, QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" - ")
                         + m_now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("\r\n") + QStringLiteral(" No aju   : ")
                         + m_car.right(6) + QStringLiteral("\r\n") + QStringLiteral(" Pos ke   : ") + m_r.posPecah
                         + QStringLiteral("\r\n") + QStringLiteral(" No BL    : ") + (m_split ? m_split->nobl : QString())
                         + QStringLiteral("\n\r\n") + QStringLiteral(" Pos baru : ") + QString::number(m_cntJmlbl)
                         + QStringLiteral("\r\n");
    return SafeFileWrite::append(ProgramFolder::file(QStringLiteral("pecah.log")), Ansi::encode(text));
}

UploadResult Import::run()
{
    UploadResult out;
    try {
        Transaction tx;
        if (const Message missing = MissingTargetRefusal(m_r); !missing.isEmpty()) {
            out.message = missing;
            return out;
        }
        if (m_r.method != Method::AddPos) {
            if (const Message unknown = UnknownCodeRefusal(m_r); !unknown.isEmpty()) {
                out.message = unknown;
                return out;
            }
            if (const Message used = UsedBc10Refusal(m_r); !used.isEmpty()) {
                out.message = used;
                return out;
            }
            if (const Message used = UsedBaseRefusal(m_r); !used.isEmpty()) {
                out.message = used;
                return out;
            }
            KeptStatement lookup(QStringLiteral("SELECT kdkpbc, noreg FROM tblShipping WHERE "
                                                "trim(kodeagen) = trim(?) COLLATE NOCASE"));
            QSqlQuery& q = lookup.run({m_r.header.kodeagen.trimmed()});
            if (!q.next()) {
                out.message = Message{QStringLiteral("Agen kavrindolo tidak terdaftar !!! "), MsgTitle(), true,
                                      UploadField::Kodeagen};
                return out;
            }
            if (m_r.method == Method::NewManifest) {
                // A CAR is 26 characters: a short piece would shift the date
                // and the agenda number, so such a CAR is refused.
                const QString agent = m_r.header.kodeagen.trimmed();
                const QString office = q.value(0).toString().trimmed();
                const QString registration = q.value(1).toString().trimmed();
                const QString agenda = m_r.header.noaju.trimmed();
                const auto refuse = [&](const QString& why, UploadField focus) {
                    out.message = Message{QStringLiteral("Nomor CAR tidak dapat dibuat: ") + why, MsgTitle(), true, focus};
                    return out;
                };
                if (office.size() != 6)
                    return refuse(QStringLiteral("kode kantor pabean agen %1 %2.")
                                      .arg(agent, office.isEmpty() ? QStringLiteral("belum diisi") : QStringLiteral("tidak 6 karakter")),
                                  UploadField::Kodeagen);
                if (registration.size() != 6)
                    return refuse(QStringLiteral("nomor registrasi agen %1 %2.")
                                      .arg(agent, registration.isEmpty() ? QStringLiteral("belum diisi")
                                                                         : QStringLiteral("tidak 6 karakter")),
                                  UploadField::Kodeagen);
                if (agenda.size() != 6 || !m_r.header.agendaDate.isValid())
                    return refuse(QStringLiteral("nomor aju \"%1\" tidak 6 digit.").arg(agenda), UploadField::Noaju);
                m_car = office + registration + m_r.header.agendaDate.toString(QStringLiteral("yyyyMMdd")) + agenda;
                // Held by a manifest of either direction (or by its rows an
                // older database left without their header): a CAR names one
                // manifest.
                if (ManifestQueries::carTaken(m_car)) {
                    // The number shown was taken since it was proposed: the
                    // window shows the next free one for another try.
                    const QString stem = m_car.left(20);
                    QString next = DepanRules::ProposeAgendaNumber(ReadSetting(8));
                    for (int tries = 0; tries < 100000; ++tries) {
                        if (!ManifestQueries::carTaken(stem + next))
                            break;
                        next = DepanRules::ProposeAgendaNumber(next);
                    }
                    out.agendaProposal = next;
                    return refuse(QStringLiteral("nomor %1 sudah dipakai manifest lain.\r\n"
                                                 "Nomor aju diganti menjadi %2; tekan &Transfer lagi.")
                                      .arg(m_car, next),
                                  UploadField::Noaju);
                }
            }
        }
        if (m_r.method != Method::NewManifest) {
            m_car = m_r.carManif.trimmed();
            if (const QString refusal = storedStateRefusal(); !refusal.isEmpty()) {
                out.car = m_car;
                out.message = Message{refusal, MsgTitle(), true, UploadField::None};
                return out;
            }
        }
        out.car = m_car;
        cleanSheet();
        out.timeStamp = m_vNow;
        if (m_r.method == Method::SplitPos) {
            if (const QString refusal = prepareSplit(); !refusal.isEmpty()) {
                out.message = Message{refusal, MsgTitle(), true, UploadField::None};
                return out;  // the transaction rolls back
            }
        }
        const std::optional<QStringList> lines = m_r.lines ? m_r.lines : ReadLines(m_r.filePath.trimmed(), &m_cutLine);
        if (!lines)
            throw KavError::runtime(53);
        for (const QString& raw : *lines)
            line(raw);
        // A new manifest from its header record alone is a nil manifest (no
        // pos row, totals 0); a file without one is refused as the header
        // reader refuses it. Pos added to a manifest need pos.
        if (m_posRecords == 0) {
            if (m_r.method != Method::NewManifest)
                throw FileRefused{QStringLiteral("File tidak berisi data pos (DTL01); file tidak di-load."), QString()};
            if (const Message problem = HeaderRecordProblem(*lines); !problem.isEmpty())
                throw FileRefused{problem.text, problem.title};
        }
        // A file cut short: its last pos would be stored without what was cut.
        if (m_cutLine > 0 && (m_restLine == 0 || m_cutLine < m_restLine))
            throw FileRefused{CutLineRefusal(m_cutLine), QString()};
        // A line broken in two: the record above it would be stored without
        // the rest, passed over as a line of another kind.
        if (m_restLine > 0)
            throw FileRefused{LineRestRefusal(m_restLine), QString()};
        if (const int second = SecondHeaderLine(*lines); second > 0)
            throw FileRefused{SecondHeaderRefusal(second), QString()};
        if (m_pending && m_errors.isEmpty())
            storeDetil();
        out.version = m_version;
        if (!m_errors.isEmpty()) {
            out.findings = m_errors;
            out.message = Message{QStringLiteral("Data gagal di load..... "), QStringLiteral("Informasi"), false, UploadField::None,
                          MessageBox::Platform};
            try {
                out.errorLog = writeErrorLog();
            } catch (const KavError& e) {
                // The findings are still listed; the log that could not be
                // written is said.
                out.message.text += QStringLiteral("\r\n") + e.description();
                out.message.warning = true;
            }
            return out;  // the transaction rolls back: nothing of the file stays
        }
        if (m_hs.lines >= 1) {
            writeHs();
            m_hs = HsItem();
        }
        finishHeader();
        tx.commit();
    } catch (const FileRefused& refused) {
        // The transaction rolled back: nothing of the file stays.
        out.findings.clear();
        out.message = Message{refused.text, refused.title.isEmpty() ? MsgTitle() : refused.title, true, UploadField::None};
        return out;
    } catch (const KavError& e) {
        out.findings.clear();
        if (Database::isUnavailable(e)) {
            // The database held by another copy of the program (or its file
            // in trouble): no fault of the file, which loads once it is free.
            out.message = Message{e.description() + QStringLiteral("\r\nFile tidak di-load."), MsgTitle(), true,
                                  UploadField::None};
            return out;
        }
        // Told in the upload's own words, naming the segment and the line.
        out.message = Message{QStringLiteral("Ditemukan kesalahan pada segmen : ") + m_tag + u' ' + QStringLiteral("baris ke : ")
                                  + QString::number(m_counter) + u' ' + QStringLiteral("BL Number : ") + m_rec.nobl,
                              MsgTitle(), false, UploadField::None};
        return out;
    }
    out.ok = true;
    out.posStored = m_stored;
    // The lists and entry windows open on manifests show what was loaded.
    DocumentEvents::notify(QStringLiteral("manifest"), {m_car});
    out.message = Message{QStringLiteral("Data telah berhasil di-load."), QStringLiteral("Informasi"), false, UploadField::None,
                          MessageBox::Platform};
    if (m_r.method == Method::SplitPos) {
        // The split is stored; a record pecah.log did not take is said.
        const QString logError = appendSplitLog();
        if (!logError.isEmpty()) {
            out.message.text += QStringLiteral("\r\n") + logError;
            out.message.warning = true;
        }
    }
    return out;
}
}

Message MissingTargetRefusal(const UploadRequest& r)
{
    // A new manifest takes a header typed (or read from its file) under the
    // agenda number proposed for it; a header another document filled (the
    // target of "Combine Pos" or "Add Pos", unticked since) carries that
    // document's agenda number and is no new manifest's.
    if (r.method == Method::NewManifest && !r.manual)
        return Message{QStringLiteral("Data header berasal dari dokumen %1, bukan untuk manifest baru; data tidak di-load.\r\n"
                                      "Centang lagi \"Combine Pos\" atau \"Add Pos\", atau tutup jendela ini lalu pilih "
                                      "\"BARU\" untuk manifest baru.")
                           .arg(r.carManif.trimmed().isEmpty() ? QStringLiteral("lain") : r.carManif.trimmed()),
                       MsgTitle(), true, UploadField::None};
    if (r.method == Method::AddPos && r.carManif.trimmed().isEmpty())
        return Message{QStringLiteral("Belum ada manifest yang dipilih untuk ditambah pos; data tidak di-load.\r\n"
                                      "Centang \"Add Pos\" dan pilih manifestnya, lalu upload lagi."),
                       MsgTitle(), true, UploadField::None};
    // The split takes its pos out of the inward tables: in an outward upload
    // it would take the pos of an inward manifest of the same number and put
    // the file's pos into the outward one.
    if (r.method == Method::SplitPos && r.direction == ManifestDirection::Outward)
        return Message{QStringLiteral("Pecah pos sebelum kirim hanya untuk manifest inward; data tidak di-load.\r\n"
                                      "Tutup jendela ini; pos dipecah lewat upload manifest inward."),
                       MsgTitle(), true, UploadField::None};
    if (r.method == Method::SplitPos && (r.carManif.trimmed().isEmpty() || r.posPecah.trimmed().isEmpty()))
        return Message{QStringLiteral("Belum ada manifest dan pos yang dipilih untuk dipecah; data tidak di-load.\r\n"
                                      "Centang \"Combine Pos\" dan pilih manifest serta posnya, lalu upload lagi."),
                       MsgTitle(), true, UploadField::None};
    return Message();
}

QString SplitPosRows(const QString& car, const QString& pos)
{
    return ManifestPos::RowsDeletedWith(ManifestTables::of(ManifestDirection::Inward),
                                        {car, QStringLiteral("01I"), pos, QString(), QString()});
}

UploadResult ImportFlatFile(const UploadRequest& request)
{
    return Import(request).run();
}
}
