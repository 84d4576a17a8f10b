#include "manifest/message/manifestmessage.h"

#include "common/data/settings.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "edi/exchange/gatewayhandover.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestrows.h"
#include "manifest/message/manifestqueue.h"
#include "manifest/lists/manifesttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {
const QString kNotReady = QStringLiteral("Tidak Siap untuk Pembuatan Flatfile");

// The platform message box with OK and the information icon, under the
// program's title.
Notice information(const QString& text)
{
    return Notice::msgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

QMap<QString, ManifestMessage::FileCheck>& fileChecks()
{
    static QMap<QString, ManifestMessage::FileCheck> checks;
    return checks;
}

QString columnText(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

bool outward(const QString& direction)
{
    return direction.trimmed() == QLatin1String("OUT");
}

// The hand-over kind of a manifest of the direction.
GatewayHandOver::Kind manifestHandOverKind(const QString& direction)
{
    return outward(direction) ? GatewayHandOver::Kind::OutwardManifest : GatewayHandOver::Kind::InwardManifest;
}

ManifestTables tablesOf(const QString& direction)
{
    return ManifestTables::of(outward(direction) ? ManifestDirection::Outward : ManifestDirection::Inward);
}

QList<MessageRow> records(const QString& sql, const QVariantList& binds)
{
    return MessageRow::ReadAll(sql, binds);
}

// The rows of one statement run many times with other values (the HS,
// container and document rows of each pos): each statement is prepared
// once and run again with the values of the next pos.
class RepeatedReads
{
public:
    QList<MessageRow> records(const QString& sql, const QVariantList& binds)
    {
        auto it = m_queries.find(sql);
        if (it == m_queries.end()) {
            QSqlQuery q(Database::main());
            q.setForwardOnly(true);
            if (!q.prepare(sql))
                return ::records(sql, binds);  // reports the failure as every read does
            it = m_queries.emplace(sql, std::move(q));
        }
        QSqlQuery& q = *it;
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds[i]);
        if (!q.exec())
            return ::records(sql, binds);
        QList<MessageRow> out = MessageRow::ReadAll(q);
        q.finish();
        return out;
    }

private:
    QHash<QString, QSqlQuery> m_queries;
};

// A blank and a Null alike.
QString emptyIfNull(const QString& v)
{
    return v.isNull() ? QStringLiteral("") : v;
}

// The HS, container and document rows of one pos by its number, sub-pos and
// sub-sub-pos (a blank and a Null alike), found through the tables' pos
// index. The documents are those of the pos number: a sub-pos carries those
// of every row of its pos.
void readPosRows(RepeatedReads& reads, const ManifestTables& t, const QString& car, ManifestMessageFile::Pos& pos)
{
    const QString group = pos.row.text("kdgrup");
    const QString nopos = emptyIfNull(pos.row.text("nopos"));
    const QString posIs = nopos.isEmpty() ? QStringLiteral("ifnull(%1, '') = ?") : QStringLiteral("%1 = ?");
    const QVariantList key{car, group, nopos, emptyIfNull(pos.row.text("subpos")),
                           emptyIfNull(pos.row.text("subsubpos"))};
    // The HS window stores a pos's codes under its numbers without the
    // blanks around them: a pos whose numbers carry blanks (an older
    // database's) has its codes under the trimmed numbers.
    const auto blanksOff = [](const QString& v) { return TrimBlanks(emptyIfNull(v)); };
    pos.hs = reads.records(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND kdgrup = ? "
                                          "AND trim(ifnull(pos, '')) = ? COLLATE NOCASE "
                                          "AND trim(ifnull(subpos, '')) = ? COLLATE NOCASE "
                                          "AND trim(ifnull(subsubpos, '')) = ? COLLATE NOCASE ORDER BY rowid")
                               .arg(t.tblhs),
                           {car, group, blanksOff(pos.row.text("nopos")), blanksOff(pos.row.text("subpos")),
                            blanksOff(pos.row.text("subsubpos"))});
    // The containers of a pos likewise without the blanks around its
    // numbers, as the container window lists them: a part an older split
    // stored "0003" under the pos "0003 " keeps its containers in the message.
    const ManifestPosKey posKey{car, group, nopos, key[3].toString(), key[4].toString()};
    const bool posNumbered = !nopos.trimmed().isEmpty();
    pos.containers = reads.records(QStringLiteral("SELECT * FROM %1 WHERE %2 "
                                                  "ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid")
                                       .arg(t.tblContainer,
                                            posNumbered ? ManifestRows::posKeyIs(posKey)
                                                     : QStringLiteral("car = ? AND kdgrup = ? AND ")
                                                           + posIs.arg(QStringLiteral("nopos"))
                                                           + QStringLiteral(" AND ifnull(subpos, '') = ? "
                                                                            "AND ifnull(subsubpos, '') = ?")),
                                   posNumbered ? ManifestRows::posKeyBinds(posKey) : key);
    // So does the documents window.
    pos.documents = reads.records(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND kdgrup = ? "
                                                 "AND trim(ifnull(nopos, '')) = ? COLLATE NOCASE "
                                                 "ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid")
                                      .arg(t.tblDokumen),
                                  {car, group, blanksOff(pos.row.text("nopos"))});
}

// Up to this many pos written, their rows are read pos by pos.
constexpr int kFewPos = 16;

// The HS, container and document rows of a whole manifest, each table read
// once in the order the pos-by-pos reads give, and handed out by pos with
// the same matching: the group and the pos number compare without regard
// to ASCII case, as their columns do, a Null group matches nothing, the
// numbers without the blanks around them, a blank and a Null alike (the
// container window finds a pos's containers so).
class PosRows
{
public:
    PosRows(const ManifestTables& t, const QString& car)
    {
        read(m_hs, QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY rowid").arg(t.tblhs), car, "pos", true,
             true);
        read(m_containers,
             QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid")
                 .arg(t.tblContainer),
             car, "nopos", true, true);
        read(m_documents,
             QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid")
                 .arg(t.tblDokumen),
             car, "nopos", false, true);
    }

    void fill(ManifestMessageFile::Pos& pos) const
    {
        const KeyColumns c(pos.row, "nopos");
        if (c.group < 0 || pos.row.value(c.group).isNull())
            return;
        QString k;
        key(k, pos.row, c, true, true);
        pos.hs = m_hs.value(k);
        pos.containers = m_containers.value(k);
        key(k, pos.row, c, false, true);
        pos.documents = m_documents.value(k);
    }

private:
    using Rows = QHash<QString, QList<MessageRow>>;

    // The places of the key's columns in a row (kdgrup, the pos number,
    // subpos, subsubpos).
    struct KeyColumns
    {
        int group = -1, pos = -1, subpos = -1, subsubpos = -1;
        KeyColumns(const MessageRow& r, const char* posColumn)
            : group(r.indexOf("kdgrup")), pos(r.indexOf(posColumn)), subpos(r.indexOf("subpos")),
              subsubpos(r.indexOf("subsubpos"))
        {
        }
    };

    // One part of a key: its length (two characters) and its text, so that
    // no two keys of other parts meet; a Null as a blank. Folded, the ASCII
    // letters are upper case, as SQLite's NOCASE compares them. Trimmed,
    // without the blanks around it, as SQLite's trim() takes them off.
    static void part(QString& k, const MessageRow& r, int column, bool fold, bool trim = false)
    {
        const qsizetype at = k.size();
        k.append(QChar()).append(QChar());
        if (column >= 0)
            r.appendText(column, k);
        if (trim) {
            while (k.size() > at + 2 && k.back() == u' ')
                k.chop(1);
            qsizetype lead = 0;
            while (at + 2 + lead < k.size() && k.at(at + 2 + lead) == u' ')
                ++lead;
            k.remove(at + 2, lead);
        }
        const qsizetype n = k.size() - at - 2;
        k[at] = QChar(char16_t(n >> 16));
        k[at + 1] = QChar(char16_t(n & 0xFFFF));
        if (fold) {
            for (qsizetype i = at + 2; i < k.size(); ++i)
                if (k[i] >= u'a' && k[i] <= u'z')
                    k[i] = QChar(k[i].unicode() - 'a' + 'A');
        }
    }

    // The group and pos number, and with them the sub-pos and sub-sub-pos;
    // with trimNumbers the numbers without the blanks around them (the
    // match of the HS and document rows, which their windows store so).
    static void key(QString& k, const MessageRow& r, const KeyColumns& c, bool withSubpos, bool trimNumbers = false)
    {
        k.resize(0);
        part(k, r, c.group, true);
        part(k, r, c.pos, true, trimNumbers);
        if (withSubpos) {
            part(k, r, c.subpos, trimNumbers, trimNumbers);
            part(k, r, c.subsubpos, trimNumbers, trimNumbers);
        }
    }

    static void read(Rows& rows, const QString& sql, const QString& car, const char* posColumn, bool withSubpos,
                     bool trimNumbers = false)
    {
        MessageRow::StatementReader reader(sql, {car});
        MessageRow r;
        std::optional<KeyColumns> columns;
        QString k;
        while (reader.next(r)) {
            if (!columns)
                columns.emplace(r, posColumn);
            if (columns->group >= 0 && !r.value(columns->group).isNull()) {
                key(k, r, *columns, withSubpos, trimNumbers);
                rows[k] << r;
            }
        }
    }

    Rows m_hs, m_containers, m_documents;
};


// Whether a statement's first row holds the values of a row read before.
bool sameRow(const QSqlRecord& before, QSqlQuery now)
{
    if (!now.next())
        return false;
    const QSqlRecord r = now.record();
    if (r.count() != before.count())
        return false;
    for (int i = 0; i < r.count(); ++i) {
        if (r.value(i).isNull() != before.value(i).isNull() || r.value(i) != before.value(i))
            return false;
    }
    return true;
}

bool carriesPos(const ManifestMessage::Request& r)
{
    return r.kind == QLatin1String("Original") || r.kind == QLatin1String("PecahPos")
        || (r.kind == QLatin1String("Perubahan") && r.withPos);
}

// The message function of a change: as the caller gives it, else "33"
// for the header alone and "36" with its pos.
QString messageFunction(const ManifestMessage::Request& r)
{
    return r.kdmsg.isEmpty() ? (r.withPos ? QStringLiteral("36") : QStringLiteral("33")) : r.kdmsg;
}

// Which part of the manifest a message carries: nothing for a first sending
// (the whole manifest); for a change or a pos split its function and the pos
// lines chosen (the entry built of and the entries selected).
QString messagePart(const ManifestMessage::Request& r)
{
    if (r.kind == QLatin1String("Original"))
        return QString();
    QStringList part{messageFunction(r)};
    if (carriesPos(r)) {
        part << r.posDipilih.trimmed();
        if (r.currentEntry >= 0 && r.currentEntry < r.posList.size())
            part << r.posList[r.currentEntry].text.trimmed();
        for (const ManifestMessageSelection::PosEntry& e : r.posList)
            if (e.selected)
                part << e.text.trimmed();
    }
    return part.join(u'|');
}

ManifestMessageSelection::Choice choiceOf(const ManifestMessage::Request& r)
{
    ManifestMessageSelection::Choice c;
    c.kind = r.kind;
    c.posList = r.posList;
    c.current = r.currentEntry;
    c.posDipilih = r.posDipilih;
    for (const ManifestMessageSelection::ShownPos& line : r.posShown) {
        c.rowIds << line.rowId.toString();
        // The line the pos split is made of, as the window listed it.
        if (r.kind == QLatin1String("PecahPos") && !c.chosen
            && line.key.join(u' ').trimmed() == r.posDipilih.trimmed())
            c.chosen = line;
        // The row of the current entry a change is made of.
        if (r.kind == QLatin1String("Perubahan") && c.currentKey.isEmpty() && r.currentEntry >= 0
            && r.currentEntry < r.posList.size() && line.key.join(u' ') == r.posList[r.currentEntry].text)
            c.currentKey = line.key;
    }
    return c;
}
}

ManifestMessage::Request ManifestMessage::Request::For(const QString& car, const ManifestMessageMode& mode)
{
    Request r;
    r.car = car;
    r.direction = mode.directionText();
    r.kind = mode.kindText();
    r.channel = mode.channelText();
    r.group09i = mode.group09i;
    return r;
}

QString ManifestMessage::GetPartnerLocalName(const QString& kdkpbc)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nmlokal FROM tblPartner WHERE kdkpbc = ?"), {kdkpbc});
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

QString ManifestMessage::FindPartnerEdiNumber(const QString& kdkpbc, Notices& notices)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT edinumber FROM tblPartner WHERE kdkpbc = ? ORDER BY rowid LIMIT 1"),
                                 {kdkpbc});
    if (!q.next()) {
        notices << information(QStringLiteral("Data trading partner belum direkam"));
        return QString();
    }
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

QString ManifestMessage::FlatFilePath(int kind, const QString& channel)
{
    const QString folder = TranslatorRun::Folder();
    if (channel.trimmed() == QLatin1String("DISKET"))
        return Paths::findNoCase(folder, QStringLiteral("DOKMANIF.FLT"));
    if (kind == 1)
        return Paths::findNoCase(Paths::findNoCase(folder, QStringLiteral("ipdata")), QStringLiteral("DOKMANIF.FLT"));
    if (kind == 2)
        return Paths::findNoCase(folder, QStringLiteral("DOKMANIF.FLT"));
    return QString();
}

ManifestMessage::Readiness ManifestMessage::CheckFlatFileReady(const Request& request, const QSqlRecord& header,
                                                              bool headerFound)
{
    if (request.progress)
        request.progress();
    Readiness r;
    if (!headerFound) {
        r.notices << information(QStringLiteral("Tidak ada Manifest yang dipilih"));
        return r;
    }
    // Only a manifest that passed its check (READY) becomes a message.
    if (header.value(QStringLiteral("lengkap")).toInt() == 0) {
        r.notices << information(QStringLiteral("Manifest belum lengkap (status EDIT). Jalankan Cek lebih dulu."));
        return r;
    }
    bool ok = true;
    const QString agent = columnText(header, "kodeagen");
    QSqlQuery q = Database::exec(QStringLiteral("SELECT pemberitahu FROM tblShipping WHERE "
                                                "trim(kodeagen) = trim(?) COLLATE NOCASE"), {agent});
    if (q.next()) {
        r.notifier = (q.value(0).isNull() ? QString() : q.value(0).toString().trimmed()) + u'-';
    } else if (request.kind == QLatin1String("Original")) {
        // Without the agent there is no notifier for the message.
        r.notices << information(QStringLiteral("Data Shipping Agent %1 belum direkam").arg(agent.trimmed()));
        ok = false;
    } else {
        r.notifier = QStringLiteral("-");
    }
    if (!outward(request.direction) && columnText(header, "nobc10").trimmed().isEmpty()) {
        r.notices << information(QStringLiteral("No BC 1.0 belum di rekam"));
        ok = false;
    }
    r.ediNumber = FindPartnerEdiNumber(columnText(header, "kdkpbc"), r.notices);
    if (r.ediNumber.trimmed().isEmpty()) {
        r.notices << information(QStringLiteral("Edi Number Partner belum direkam"));
        ok = false;
    }
    r.ready = ok;
    return r;
}

void ManifestMessage::registerFileCheck(const QString& name, FileCheck check)
{
    fileChecks().insert(name, std::move(check));
}

QString ManifestMessage::FlatFileProblem(const QString& car, bool inward)
{
    Request request;
    request.car = car;
    request.direction = inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    const ManifestTables t = tablesOf(request.direction);
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!hq.next())
        return QString();
    const QSqlRecord header = hq.record();
    ManifestMessageFile::Options o;
    QSqlQuery partner = Database::exec(QStringLiteral("SELECT edinumber FROM tblPartner WHERE kdkpbc = ? ORDER BY rowid LIMIT 1"),
                                       {columnText(header, "kdkpbc")});
    o.recipient = partner.next() && !partner.value(0).isNull() ? partner.value(0).toString() : QString();
    QSqlQuery agent = Database::exec(QStringLiteral("SELECT pemberitahu FROM tblShipping WHERE "
                                                    "trim(kodeagen) = trim(?) COLLATE NOCASE"),
                                     {columnText(header, "kodeagen")});
    o.notifier = (agent.next() && !agent.value(0).isNull() ? agent.value(0).toString().trimmed() : QString()) + u'-';
    o.outward = !inward;
    o.mark006 = LongFieldWidths();
    o.built = QDateTime::currentDateTime();
    return FlatBuildProblem([&] {
        ManifestMessageFile::Blocks(LoadData(request, header), o);
        ManifestTextFile::Load(car, inward).Bytes();
        for (const ManifestMessage::FileCheck& check : std::as_const(fileChecks()))
            check(car, inward);
    });
}

ManifestMessageFile::Data ManifestMessage::LoadData(const Request& request, const MessageRow& header)
{
    ManifestMessageFile::Data d;
    d.header = header;
    const ManifestMessageSelection::Choice choice = choiceOf(request);
    d.allGroups = request.kind != QLatin1String("Perubahan") && request.kind != QLatin1String("PecahPos");
    if (header.value("nihil").toInt() != 0 || !carriesPos(request))
        return d;
    const ManifestTables t = tablesOf(request.direction);
    const QString car = header.text("car");
    QVariantList binds;
    const QString sql = ManifestMessageSelection::DetailQuery(t.tblDetil, car, choice, &binds);
    int written = 0;
    const QList<MessageRow> detail = records(sql, binds);
    d.rows.reserve(detail.size());
    for (const MessageRow& row : detail) {
        ManifestMessageFile::Pos pos;
        pos.row = row;
        pos.written = ManifestMessageSelection::IsPosSelected(choice, row);
        const QString group = row.text("kdgrup");
        if (!d.allGroups && ManifestMessageSelection::IsGroupSelected(choice, group))
            d.groups.insert(group.trimmed());
        written += pos.written ? 1 : 0;
        d.rows << std::move(pos);
    }
    // A few pos (a change of one pos) read their rows pos by pos through
    // the tables' pos index; more read each table once for the manifest.
    if (written <= kFewPos) {
        RepeatedReads reads;
        for (ManifestMessageFile::Pos& pos : d.rows)
            if (pos.written)
                readPosRows(reads, t, car, pos);
    } else {
        const PosRows rows(t, car);
        for (ManifestMessageFile::Pos& pos : d.rows)
            if (pos.written)
                rows.fill(pos);
    }
    return d;
}

bool ManifestMessage::PosStillShown(const ManifestTables& tables, bool change, const QString& car,
                                    const QList<ManifestMessageSelection::ShownPos>& lines)
{
    for (const ManifestMessageSelection::ShownPos& line : lines) {
        const ManifestPosKey pos{car, line.key.value(0), line.key.value(1), line.key.value(2), line.key.value(3)};
        if (!ManifestQueries::posRowStillShown(tables, line.rowId, pos, line.nobl))
            return false;
        // A change is built of a pos not split, as the list offers it: one
        // split since goes to customs as its parts.
        if (change && !ManifestQueries::posRowStillUnsplit(tables, line.rowId))
            return false;
    }
    return true;
}

QString ManifestMessage::RowsNow(const QString& car, const QString& direction)
{
    return QueueRows::Fingerprint(ManifestQueue::MessageRows(car, direction));
}

QString ManifestMessage::PosChangedText()
{
    return QStringLiteral("Pos yang dipilih sudah berubah (dihapus, dinomori ulang atau dipecah) sejak daftar "
                          "ditampilkan.\r\nDaftar pos dibaca ulang; pilih pos kembali.");
}

ManifestMessage::Result ManifestMessage::Build(const Request& request)
{
    Result result;
    if (request.progress)
        request.progress();
    const QDateTime now = request.now.isValid() ? request.now : QDateTime::currentDateTime();
    const QString part = messagePart(request);
    try {
        // What a killed queue run left is recorded before the header is read.
        // A manifest may be queued again by choice, but not by the rerun of
        // a run that was cut short after the translator took its message:
        // customs would get it twice. A change of another pos (or of the
        // header alone) is another message and goes on; a note written
        // before the part was noted counts as this message.
        for (const QJsonObject& job : QueueJournal::RecordLeftover()) {
            if (job.value(QStringLiteral("message")).toString() == QLatin1String("DOKMANIF")
                && job.value(QStringLiteral("car")).toString() == request.car
                && job.value(QStringLiteral("direction")).toString() == request.direction.trimmed()
                && job.value(QStringLiteral("manifestKind")).toString() == request.kind
                && (!job.contains(QStringLiteral("messagePart"))
                    || job.value(QStringLiteral("messagePart")).toString() == part)) {
                if (!request.unattended)
                    result.notices << information(QStringLiteral("Manifest ini sudah masuk antrian translator dengan nomor "
                                                            "referensi %1\r\n"
                                                            "pada proses sebelumnya yang terhenti. Pesan tidak dibentuk lagi.")
                                                 .arg(job.value(QStringLiteral("snrf")).toString()));
                result.ready = true;
                result.handedOn = true;
                return result;
            }
        }
        const bool diskette = request.channel.trimmed() == QLatin1String("DISKET");
        // The rows as the message is made from them, read before it and
        // before the stored status is judged: a queue by another copy of the
        // program after this reading changes them, and the queue refuses.
        const QString builtFrom = diskette ? QString() : RowsNow(request.car, request.direction);
        // Handed to the gateway and still in its outbox: the gateway queues
        // and sends what it takes, so a message of this installation's own
        // translator would reach customs beside it. (The diskette channel is
        // the way out while the outbox cannot be reached: it goes by the
        // record of the hand-over below, which the send writes with the
        // file.)
        const QString cancelled =
            diskette ? QStringLiteral("Pembentukan Disket dibatalkan.") : QStringLiteral("Bentuk EDIFACT dibatalkan.");
        if (!diskette && ManifestChange::WaitingAtGateway(request.car.trimmed(), !outward(request.direction))) {
            if (!request.unattended)
                result.notices << information(QStringLiteral("Manifest ini sudah dikirim ke Gateway dan masih menunggu di "
                                                             "outbox Gateway,\r\natau outbox Gateway tidak bisa dibaca. "
                                                             "Gateway yang membentuk dan mengirim EDIFACT-nya.\r\n")
                                              + cancelled);
            return result;
        }
        // Handed to the gateway (waiting in its outbox or taken by it since):
        // the manifest stays READY here until "Get Status" brings the
        // gateway's status, and the gateway sends its original message. A
        // diskette file of it would reach customs beside it as well.
        if (request.kind == QLatin1String("Original")
            && GatewayHandOver::Blocks(request.car, manifestHandOverKind(request.direction), request.passedHandOver)) {
            if (!request.unattended)
                result.notices << information(GatewayHandOver::Refusal(GatewayHandOver::Kind::InwardManifest, cancelled));
            return result;
        }
        // A first sending goes by the status stored now, not by the list the
        // window showed: a manifest already in the translator's queue is not
        // queued a second time (customs would get it twice).
        if (!diskette && request.kind == QLatin1String("Original")) {
            const QString queued = ManifestQueue::QueuedOriginal(request.car, request.direction);
            if (!queued.isNull()) {
                if (!request.unattended)
                    result.notices << information(QStringLiteral("Status dokumen : QUEUED\r\n")
                                             + (queued.isEmpty() ? QStringLiteral("Manifest ini sudah masuk antrian translator.")
                                                                 : QStringLiteral("Manifest ini sudah masuk antrian translator "
                                                                                  "dengan nomor referensi %1.")
                                                                       .arg(queued))
                                             + QStringLiteral("\r\nBentuk EDIFACT dibatalkan."));
                return result;
            }
            // Nor one whose message went on since the window listed it (sent,
            // answered, in error): it would reach customs twice.
            const QString sent = ManifestQueue::SentOriginal(request.car, request.direction);
            if (!sent.isNull()) {
                if (!request.unattended)
                    result.notices << information(QStringLiteral("Status dokumen : %1\r\nManifest ini sudah dikirim. "
                                                                 "Untuk mengirim ulang, jalankan Cek pada jendela "
                                                                 "manifest.\r\nBentuk EDIFACT dibatalkan.")
                                                      .arg(sent));
                return result;
            }
        }
        const ManifestTables t = tablesOf(request.direction);
        QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblHeader), {request.car});
        const bool found = hq.next();
        const QSqlRecord header = found ? hq.record() : QSqlRecord();
        // The record holds the values. A statement left open keeps its read
        // of the database open, and every write of the queue run after it
        // (the queue note, the status row) would have to turn that read into
        // a write: refused at once, without waiting, while another copy of
        // the program writes or after it wrote anything since.
        hq.finish();
        // Nor one registered since (its BC 1.1 number stored, by a response
        // whose status row went or another way): customs has it, and its
        // header status would go back to QUEUED. Its changes go as a change
        // message. Told also to the gateway's run, whose log names it.
        const QString nobc11 = found ? columnText(header, "nobc11").trimmed() : QString();
        if (!diskette && request.kind == QLatin1String("Original") && !nobc11.isEmpty()) {
            result.notices << information(QStringLiteral("Nomor BC 1.1 : %1\r\nManifest ini sudah terdaftar; perubahannya "
                                                         "dikirim dengan pesan Perubahan.\r\nBentuk EDIFACT dibatalkan.")
                                              .arg(nobc11));
            return result;
        }
        const Readiness ready = CheckFlatFileReady(request, header, found);
        result.notices << ready.notices;
        if (!ready.ready) {
            result.notices << information(kNotReady);
            return result;
        }
        const int kind = TranslatorRun::Kind(result.notices);
        const QString path = FlatFilePath(kind, request.channel);
        if (path.isEmpty()) {
            const QString flag = TranslatorKindFlag(result.notices);
            result.notices << information(QStringLiteral("Jenis translator (konfigurasi 004) \"%1\" tidak dikenal.").arg(flag))
                           << information(kNotReady);
            return result;
        }
        if (diskette && request.diskTarget.trimmed().isEmpty()) {
            result.notices << information(QStringLiteral("File tujuan disket belum dipilih.")) << information(kNotReady);
            return result;
        }
        result.ready = true;

        ManifestMessageFile::Options o;
        o.recipient = ready.ediNumber;
        o.notifier = ready.notifier;
        o.kind = request.kind;
        // The change window's rule when the caller leaves the function out:
        // "33" for the header alone, "36" with its pos.
        o.kdmsg = messageFunction(request);
        o.outward = outward(request.direction);
        o.body = carriesPos(request);
        o.diskette = diskette;
        o.mark006 = LongFieldWidths();
        o.built = now;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Every field is checked while the file is formed, before anything
        // is written: a refused one leaves the files as they were. To a
        // diskette, the translator's file and the diskette's are written;
        // the diskette's is put in place only after the translator's.
        ManifestMessageFile::Data data;
        {
            // The pos lines the window chose and checked, and the rows the
            // message is made of, read in one transaction: a pos another
            // copy of the program deleted, renumbered or split after the
            // window's check is refused here, not sent as another B/L under
            // its number. A change after this reading is the queue's to see.
            Transaction reading(Transaction::ReadOnly);
            // The header judged ready, read again in this reading: one saved
            // by another copy of the program since would put the header (its
            // totals) of one state over the pos rows of the other.
            if (!sameRow(header, Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblHeader),
                                                {request.car}))) {
                result.ready = false;
                result.notices << Notice::msgBox(QStringLiteral("Manifest ini diubah selama pesannya dibentuk.\r\n"
                                                                "File tidak dibentuk. Bentuk EDIFACT lagi."),
                                                 MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
                return result;
            }
            if (!request.posShown.isEmpty()
                && !PosStillShown(tablesOf(request.direction), request.kind == QLatin1String("Perubahan"), request.car,
                                  request.posShown)) {
                result.ready = false;
                result.notices << Notice::msgBox(PosChangedText(), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation,
                                                 MsgTitle());
                return result;
            }
            // Only the manifest the clerk was asked about goes out: one
            // changed, or deleted and stored anew under its number, while
            // the question was open is refused before any file is written
            // (after the refusals that say more: queued, sent, not ready).
            if (!request.askedOn.isEmpty() && request.askedOn != RowsNow(request.car, request.direction)) {
                result.ready = false;
                result.notices << Notice::msgBox(QueueRows::ChangedSinceAsked(),
                                                 MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
                return result;
            }
            data = LoadData(request, header);
        }
        const QList<QByteArray> blocks = ManifestMessageFile::Blocks(data, o);
        const auto write = [&](const QStringList& paths) {
            int placed = 0;
            try {
                ArrivalFlatFile::WriteFiles(paths, blocks, &placed);
            } catch (const KavError&) {
                if (placed > 0) {
                    result.written = true;
                    result.path = path;
                }
                throw;
            }
            result.written = true;
            result.path = path;
        };
        if (diskette) {
            // The translator folder's DOKMANIF.FLT is the file a queue of
            // translator kind 2 reads: written under the database's write
            // lock, as the queue writes it, never while the translator of
            // another copy of the program sharing the folder reads it.
            Transaction writing;
            write({path, request.diskTarget});
            result.handedOn = true;
            return result;
        }
        ManifestQueue::Message m;
        m.car = request.car;
        m.kdkpbc = columnText(header, "kdkpbc");
        m.partnerName = GetPartnerLocalName(m.kdkpbc);
        m.date = now.date().toString(QStringLiteral("dd/MM/yyyy"));
        m.time = now.time().toString(QStringLiteral("HHmm"));
        m.direction = request.direction.trimmed();
        m.kind = request.kind;
        m.part = part;
        m.group09i = request.group09i;
        m.unattended = request.unattended;
        m.rows = builtFrom;
        m.passedHandOver = request.passedHandOver;
        if (request.progress)
            request.progress();
        // The queue writes the translator's file under the database's
        // write lock, right before the translator reads it.
        const ManifestQueue::Outcome queued = ManifestQueue::QueueManifestMessage(m, [&]() -> Notices {
            try {
                write({path});
            } catch (const KavError& e) {
                return {FlatFileErrorNotice(e, QStringLiteral("MakeManifestFlatFile at modManifest"))};
            }
            return {};
        });
        result.handedOn = queued.done;
        result.notices << queued.notices;
    } catch (const KavError& e) {
        result.notices << FlatFileErrorNotice(e, QStringLiteral("MakeManifestFlatFile at modManifest"));
    }
    return result;
}
