#include "bayplan/record/bayplanrecord.h"

#include "common/data/boundrow.h"

#include "common/data/documentcodes.h"
#include "edi/exchange/queuerows.h"
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "arrival/lists/bc10pickerquery.h"
#include "arrival/lists/listcelltext.h"
#include "bayplan/record/bayplanrefusal.h"
#include "bayplan/record/bayplanstatus.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/text/storedtext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/referencenames.h"

namespace {
constexpr int kNobaybkr = 12;

bool filled(const QString& s)
{
    return !s.trimmed().isEmpty();
}

// An arrival date (a date value, or any stored form of one) as
// "dd-mm-yyyy"; Null is empty.
QString arrivalDate(const QVariant& v)
{
    if (v.isNull())
        return QString();
    const QDate d = ReadStoredDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : FieldText(v);
}

// An arrival time in any form a time column holds ("9:30:00", "9:05",
// "0930") as "HH:mm": the message file cuts hours and minutes from it. Text
// that names no time stays as it is, for the clerk to see and correct.
QString arrivalTime(const QVariant& v)
{
    const QString t = FieldText(v);
    const std::optional<QTime> time = StoredTimeValue(t);
    return time ? time->toString(QStringLiteral("HH:mm")) : t;
}

// The query's current row, its columns by their lower-case names.
QVariantMap rowOf(const QSqlQuery& q)
{
    QVariantMap row;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), q.value(i));
    return row;
}
}  // namespace

QString BayplanRecord::ZeroFilled(const QString& text, int width)
{
    const QString t = text.trimmed();
    int n = 0;
    while (n < t.size() && t.at(n).isDigit() && t.at(n).unicode() < 128)
        ++n;
    QString digits = t.left(n);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    return digits.size() >= width ? digits : QString(width - digits.size(), u'0') + digits;
}

const QString& BayplanRecord::Family()
{
    static const QString family = QStringLiteral("bayplan");
    return family;
}

QString BayplanRecord::DocumentKey(const QString& noaju, const QString& tgaju)
{
    if (noaju.trimmed().isEmpty() || tgaju.trimmed().isEmpty())
        return QString();
    return noaju.trimmed() + u'|' + tgaju.trimmed();
}

QString BayplanRecord::NextAgendaNumber(const QString& offered)
{
    if (offered == u"9999999999")
        return QStringLiteral("0000000001");
    const QString value = ZeroFilled(offered, 1);
    // Ten digits never overflow a 64-bit number; a longer text is kept to
    // its last ten digits as the counter's width demands.
    const qulonglong next = value.right(18).toULongLong() + 1;
    return (QStringLiteral("0000000000") + QString::number(next)).right(10);
}

QString BayplanRecord::OfferAgendaNumber(const QString& tgaju)
{
    // Read in the transaction that advances it: a number another copy of the
    // program took meanwhile is not given again (the counter not set back).
    Transaction t;
    // Without the blanks another installation stored around it.
    const QString counter = ReadSetting(kNobaybkr).trimmed();
    // A number a bay plan of that date holds in any stored form (restored
    // from another installation, or with blanks around it) would be refused
    // on saving: the first one after it that none holds is offered. Read
    // once: a counter set back far passes over many.
    QSet<QString> held;
    const QString date = tgaju.trimmed();
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT trim(noaju) FROM tblHeaderBayplanBkr WHERE trim(tgaju) = ? COLLATE NOCASE "
                       "UNION SELECT trim(noaju) FROM tblDetilBayplanBkr WHERE trim(tgaju) = ? COLLATE NOCASE"),
        {date, date});
    while (q.next())
        held.insert(q.value(0).toString().toCaseFolded());
    QString offered = counter;
    // An empty counter offers nothing (the save asks for a number).
    while (!offered.isEmpty() && held.contains(offered.toCaseFolded())) {
        offered = NextAgendaNumber(offered);
        if (offered == counter)
            break;
    }
    WriteSetting(kNobaybkr, NextAgendaNumber(offered));
    t.commit();
    return offered;
}

QString BayplanRecord::BrowseStatement(const QString& userAgent, const QString& ownCode, QVariantList& binds)
{
    binds.clear();
    // The all-agents code is "QAV" with its case on both sides: an agent
    // coded "qav" of an all-agents installation sees his own bay plans.
    if (!ReferenceNames::isInstallationAgent(userAgent, ownCode)) {
        binds << userAgent.trimmed();
        return QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE ") + AgentCondition()
             + QStringLiteral(" ORDER BY tgaju, noaju");
    }
    return QStringLiteral("SELECT * FROM tblHeaderBayplanBkr ORDER BY tgaju, noaju");
}

QStringList BayplanRecord::CheckBayplan(const BayplanHeader& h, Notices& notices)
{
    QStringList m;
    auto need = [&m](const QString& box, const char* line) {
        if (!filled(box))
            m << QString::fromUtf8(line);
    };
    auto known = [&m, &notices](const char* kind, const QString& code, const char* line) {
        if (GetLookupValue(QString::fromLatin1(kind), code, notices).isEmpty())
            m << QString::fromUtf8(line);
    };
    need(h.nobc10, "- Nomor referensi RKSP/BC 1.0 belum diisi.");
    need(h.tgbc10, "- Tanggal referensi RKSP/BC 1.0 belum diisi.");
    need(h.kdto, "- Kode Terminal Operasi (TO) belum diisi.");
    known("Partner", h.kdto, "- Kode Terminal Operasi (TO) tidak terdaftar.");
    need(h.regkapal, "- Kode register kapal belum diisi.");
    need(h.nmkapal, "- Nama kapal belum diisi.");
    need(h.novoy, "- Nomor voyage belum diisi.");
    need(h.bendera, "- Kode bendera kapal belum diisi.");
    known("Bendera", h.bendera, "- Kode negara bendera kapal tidak terdaftar.");
    need(h.kdagen, "- Kode agen sodravemi belum diisi.");
    need(h.nmagen, "- Nama agen sodravemi belum diisi.");
    need(h.pelasal, "- Pelabuhan asal belum diisi.");
    known("Pelabuhan", h.pelasal, "- Pelabuhan asal tidak terdaftar.");
    need(h.pelnext, "- Pelabuhan berikutnya belum diisi.");
    known("Pelabuhan", h.pelnext, "- Pelabuhan berikutnya tidak terdaftar.");
    need(h.tgtiba, "- Tanggal kedatangan kapal belum diisi.");
    need(h.jamtiba, "- Jam kedatangan kapal belum diisi.");
    need(h.tgjalan, "- Tanggal keberangkatan kapal belum diisi.");
    need(h.jamjalan, "- Jam keberangkatan kapal belum diisi.");
    return m;
}

QString BayplanRecord::StatusReport(const QStringList& missing, int ruleLength, const QString& title)
{
    QString s = title + QStringLiteral("\r\n") + QString(ruleLength, u'=');
    for (const QString& line : missing)
        s += QStringLiteral("\r\n") + line;
    return s;
}

QVariantMap BayplanRecord::StoredRow(const QString& noaju, const QString& tgaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                                 {noaju, tgaju});
    return q.next() ? rowOf(q) : QVariantMap();
}

namespace {
// The stored status of the bay plan, read inside the caller's transaction.
BayplanRecord::Guarded storedStatus(const QString& noaju, const QString& tgaju)
{
    BayplanRecord::Guarded g;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                                 {noaju, tgaju});
    if (q.next()) {
        g.found = true;
        g.stored = FieldText(q.value(0));
    }
    return g;
}
}  // namespace

BayplanRecord::Guarded BayplanRecord::UpdateColumnsIfEditable(const QString& noaju, const QString& tgaju,
                                                              const QVariantMap& columns, const QString& statusCode,
                                                              const QVariantMap& shown,
                                                              const std::function<void()>& beforeCommit,
                                                              const QVariantMap& headerSeen)
{
    static const QStringList updatable{QStringLiteral("nobc10"),  QStringLiteral("tgbc10"),  QStringLiteral("kdto"),
                                       QStringLiteral("regkapal"), QStringLiteral("nmkapal"), QStringLiteral("novoy"),
                                       QStringLiteral("bendera"), QStringLiteral("kdagen"),  QStringLiteral("nmagen"),
                                       QStringLiteral("pelasal"), QStringLiteral("pelnext"), QStringLiteral("tgtiba"),
                                       QStringLiteral("jamtiba"), QStringLiteral("tgjalan"), QStringLiteral("jamjalan")};
    Transaction t;
    Guarded g = storedStatus(noaju, tgaju);
    if (!g.found || !CanEdit(GetStatusBayplan(g.stored)))
        return g;
    // A column the clerk typed over holds what this window showed: the
    // typing replaces that, never what another program stored since.
    QVariantMap edited;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (updatable.contains(it.key()) && columns.contains(it.key()))
            edited.insert(it.key(), it.value());
    if (CheckBoundRow({QStringLiteral("tblHeaderBayplanBkr"), QStringLiteral("noaju = ? AND tgaju = ?"), {noaju, tgaju},
                       edited, {}},
                      Database::main())
            != BoundRowResult::Written
        // The bay plan the edit began on: one deleted and stored anew under
        // its number and date since (another copy's restore) is another
        // bay plan, whatever columns the clerk typed.
        || !ChangedSince(noaju, tgaju, headerSeen).isEmpty()) {
        g.changedElsewhere = true;
        return g;
    }
    // Column names come from the list above; the values are bound.
    QStringList sets{QStringLiteral("status = ?")};
    QVariantList values{statusCode};
    for (const QString& column : updatable) {
        if (!columns.contains(column))
            continue;
        sets << column + QStringLiteral(" = ?");
        const QVariant v = columns.value(column);
        values << (v.isNull() ? QVariant(QStringLiteral("")) : v);
    }
    values << noaju << tgaju;
    // The one header of this number and date (its key).
    Database::exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET %1 WHERE noaju = ? AND tgaju = ?")
                       .arg(sets.join(QStringLiteral(", "))),
                   values);
    if (beforeCommit)
        beforeCommit();
    t.commit();
    g.done = true;
    return g;
}

QString BayplanRecord::CargoRows(const QString& noaju, const QString& tgaju)
{
    return QueueRows::Fingerprint(
        {{QStringLiteral("tblDetilBayplanBkr"), QStringLiteral("noaju = ? AND tgaju = ?"), {noaju, tgaju}}});
}

BayplanRecord::Guarded BayplanRecord::DeleteIfDeletable(const QString& noaju, const QString& tgaju,
                                                        const QVariantMap& shown, const QVariantMap& headerSeen,
                                                        const std::optional<QString>& cargoSeen)
{
    Transaction t;
    Guarded g = storedStatus(noaju, tgaju);
    if (!g.found || !CanDelete(GetStatusBayplan(g.stored)))
        return g;
    // The bay plan the clerk saw: another program may have changed it, or
    // deleted it and stored another under its number and date, while the
    // question was open.
    if (CheckBoundRow({QStringLiteral("tblHeaderBayplanBkr"), QStringLiteral("noaju = ? AND tgaju = ?"), {noaju, tgaju},
                       shown, {}},
                      Database::main())
            != BoundRowResult::Written
        || !ChangedSince(noaju, tgaju, headerSeen).isEmpty()
        // A cell stored, deleted or changed meanwhile in another cargo
        // window is not deleted with it unseen.
        || (cargoSeen && CargoRows(noaju, tgaju) != *cargoSeen)) {
        g.changedElsewhere = true;
        return g;
    }
    Database::exec(QStringLiteral("DELETE FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    // Every cell row of the bay plan goes with its header row.
    Database::exec(QStringLiteral("DELETE FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    t.commit();
    g.done = true;
    return g;
}

QVariantMap BayplanRecord::Seen(const QString& noaju, const QString& tgaju)
{
    // Not its status and message columns: queueing, cancelling and the
    // communication run move them, and the cargo's own writes the status;
    // the status decides on its own whether cargo may change.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT rowid AS kav_rowid, noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, "
                       "bendera, kdagen, nmagen, pelasal, pelnext, tgtiba, jamtiba, tgjalan, jamjalan "
                       "FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
        {noaju, tgaju});
    return q.next() ? rowOf(q) : QVariantMap();
}

QString BayplanRecord::ChangedSince(const QString& noaju, const QString& tgaju, const QVariantMap& seen)
{
    if (seen.isEmpty() || Seen(noaju, tgaju) == seen)
        return QString();
    return QStringLiteral("Bayplan %1 telah diubah atau dihapus di tempat lain sejak ditampilkan; detil barangnya "
                          "tidak diproses.\r\nTampilkan kembali bayplan itu di layar Bayplan, lalu ulangi.")
        .arg(noaju.trimmed());
}

QString BayplanRecord::CargoLocked(const QString& noaju, const QString& tgaju, const QVariantMap& seen)
{
    const Guarded g = storedStatus(noaju, tgaju);
    // Deleted since it was shown (in another window): a row stored now would
    // belong to no bay plan, and to the next one given its number and date.
    if (!g.found)
        return QStringLiteral("Bayplan %1 sudah tidak ada lagi: detil barangnya tidak dapat ditambah atau dihapus.")
            .arg(noaju.trimmed());
    const QString word = GetStatusBayplan(g.stored);
    if (CanEdit(word))
        return ChangedSince(noaju, tgaju, seen);
    QString text = QStringLiteral("Bayplan %1 berstatus %2: detil barangnya tidak dapat ditambah atau dihapus lagi.")
                       .arg(noaju.trimmed(), !word.isEmpty()       ? word
                                             : !g.stored.isEmpty() ? g.stored
                                                                   : QStringLiteral("(kosong)"));
    if (g.stored == DocStatus::Queued)
        text += QStringLiteral("\r\nBatalkan dulu pengirimannya (Batal EDIFACT), lalu ulangi.");
    return text;
}

void BayplanRecord::RefuseLockedCargo(const QString& noaju, const QString& tgaju, const QVariantMap& seen)
{
    if (const QString why = CargoLocked(noaju, tgaju, seen); !why.isEmpty())
        throw BayplanRefusal(why);
}

BayplanRecord::Guarded BayplanRecord::SetReadyIfEdit(const QString& noaju, const QString& tgaju,
                                                     const std::function<QStringList()>& missingNow)
{
    Transaction t;
    Guarded g = storedStatus(noaju, tgaju);
    if (!g.found || g.stored != DocStatus::Edit)
        return g;
    if (missingNow) {
        g.missing = missingNow();
        if (!g.missing.isEmpty())
            return g;
    }
    SetStatus(noaju, tgaju, QString(DocStatus::Ready));
    t.commit();
    g.done = true;
    g.stored = QString(DocStatus::Ready);
    return g;
}

bool BayplanRecord::Exists(const QString& noaju, const QString& tgaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                      {noaju, tgaju});
    return q.next();
}

bool BayplanRecord::Held(const QString& noaju, const QString& tgaju)
{
    const QString n = noaju.trimmed(), d = tgaju.trimmed();
    return Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderBayplanBkr WHERE trim(noaju) = ? COLLATE NOCASE AND trim(tgaju) = ? COLLATE NOCASE "
                                         "UNION ALL SELECT 1 FROM tblDetilBayplanBkr WHERE trim(noaju) = ? COLLATE NOCASE AND trim(tgaju) = ? COLLATE NOCASE"),
                          {n, d, n, d})
        .next();
}

void BayplanRecord::Insert(const BayplanHeader& h, const QString& statusCode,
                           const std::function<void()>& beforeCommit)
{
    // A number and date another bay plan holds (the counter set back, or a
    // number typed over) is refused in words before the key refuses it;
    // also held with blanks around them, or only by cargo rows an older
    // database left without their header, which the new bay plan would
    // take over.
    Transaction t;
    if (Held(h.noaju, h.tgaju))
        throw BayplanRefusal(QStringLiteral("Nomor agenda pengajuan %1 tanggal %2 sudah dipakai bayplan lain.\r\n"
                                            "Ganti nomor agenda pengajuan, lalu simpan kembali.")
                                 .arg(h.noaju, h.tgaju));
    Database::exec(
        QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, "
                       "novoy, bendera, kdagen, nmagen, pelasal, pelnext, tgtiba, jamtiba, tgjalan, jamjalan, status) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {TextOrEmpty(h.noaju), TextOrEmpty(h.tgaju), TextOrEmpty(h.nobc10), TextOrEmpty(h.tgbc10), TextOrEmpty(h.kdto),
         TextOrEmpty(h.regkapal), TextOrEmpty(h.nmkapal), TextOrEmpty(h.novoy), TextOrEmpty(h.bendera),
         TextOrEmpty(h.kdagen), TextOrEmpty(h.nmagen), TextOrEmpty(h.pelasal), TextOrEmpty(h.pelnext),
         TextOrEmpty(h.tgtiba), TextOrEmpty(h.jamtiba), TextOrEmpty(h.tgjalan), TextOrEmpty(h.jamjalan),
         TextOrEmpty(statusCode)});
    if (beforeCommit)
        beforeCommit();
    t.commit();
}

void BayplanRecord::Update(const BayplanHeader& h, const QString& statusCode)
{
    Database::exec(
        QStringLiteral("UPDATE tblHeaderBayplanBkr SET nobc10 = ?, tgbc10 = ?, kdto = ?, regkapal = ?, nmkapal = ?, "
                       "novoy = ?, bendera = ?, kdagen = ?, nmagen = ?, pelasal = ?, pelnext = ?, tgtiba = ?, "
                       "jamtiba = ?, tgjalan = ?, jamjalan = ?, status = ? WHERE noaju = ? AND tgaju = ?"),
        {TextOrEmpty(h.nobc10), TextOrEmpty(h.tgbc10), TextOrEmpty(h.kdto), TextOrEmpty(h.regkapal),
         TextOrEmpty(h.nmkapal), TextOrEmpty(h.novoy), TextOrEmpty(h.bendera), TextOrEmpty(h.kdagen),
         TextOrEmpty(h.nmagen), TextOrEmpty(h.pelasal), TextOrEmpty(h.pelnext), TextOrEmpty(h.tgtiba),
         TextOrEmpty(h.jamtiba), TextOrEmpty(h.tgjalan), TextOrEmpty(h.jamjalan), TextOrEmpty(statusCode),
         TextOrEmpty(h.noaju), TextOrEmpty(h.tgaju)});
}

void BayplanRecord::SetStatus(const QString& noaju, const QString& tgaju, const QString& code)
{
    Database::exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = ? WHERE noaju = ? AND tgaju = ?"),
        {code, noaju, tgaju});
}

void BayplanRecord::Delete(const QString& noaju, const QString& tgaju)
{
    Transaction t;
    Database::exec(QStringLiteral("DELETE FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    // Every cell row of the bay plan goes with its header row.
    Database::exec(QStringLiteral("DELETE FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    t.commit();
}

QString BayplanRecord::CellRows(const QString& noaju, const QString& tgaju, const QString& cell)
{
    // A blank cell names no first cell: the rows an older database stored
    // without their first cell do not hang from it.
    return QueueRows::Fingerprint({{QStringLiteral("tblDetilBayplanBkr"),
                                    QStringLiteral("noaju = ? AND tgaju = ? AND (trim(lokasi_sel) = trim(?) COLLATE NOCASE "
                                                   "OR (trim(?) <> '' AND trim(parent_sel) = trim(?) COLLATE NOCASE))"),
                                    {noaju, tgaju, cell, cell, cell}}});
}

bool BayplanRecord::DeleteCell(const QString& noaju, const QString& tgaju, const QString& cell,
                               const std::optional<CargoLine>& shown, const QVariantMap& headerSeen,
                               const std::optional<QString>& rowsSeen)
{
    Transaction t;
    // The status as stored now: a bay plan sent since it was shown keeps
    // the cargo it was sent with; one stored anew under its number and date
    // keeps its own.
    RefuseLockedCargo(noaju, tgaju, headerSeen);
    // A cell is the same cell with or without blanks around it (the cargo
    // window refuses a second row for it), but an older database can hold
    // two rows of one cell told apart only by them: the row meant is the one
    // stored as the line named it, its twin stays.
    std::optional<CargoLine> stored;
    for (const CargoLine& l : CargoLines(noaju, tgaju, cell))
        if (!stored || l.storedCell.compare(cell, Qt::CaseInsensitive) == 0)
            stored = l;
    // The line the clerk chose, still as the list showed it: another program
    // may have changed the cell's cargo, or deleted it and stored other cargo
    // in the same cell, while the question was open.
    if (shown && stored != shown)
        return false;
    // The further cells go with it: one added, changed or deleted elsewhere
    // while the question was open was not among what the clerk chose.
    if (rowsSeen && CellRows(noaju, tgaju, cell) != *rowsSeen)
        return false;
    if (stored)
        Database::exec(QStringLiteral("DELETE FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? AND lokasi_sel = ?"),
                       {noaju, tgaju, stored->storedCell});
    // The cell rows that hang from the deleted cell, unless its twin still
    // holds the cell. A blank cell is the first cell of none: the rows an
    // older database stored with an empty first cell are other cargo.
    if (!cell.trimmed().isEmpty() && CargoLines(noaju, tgaju, cell).isEmpty())
        Database::exec(QStringLiteral("DELETE FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? AND trim(parent_sel) = trim(?) COLLATE NOCASE"),
            {noaju, tgaju, cell});
    // A READY bay plan left without cargo is incomplete again: it goes back
    // to EDIT, as a save without cargo stores it.
    if (!HasCargo(noaju, tgaju)) {
        const Guarded g = storedStatus(noaju, tgaju);
        if (g.found && g.stored == DocStatus::Ready)
            SetStatus(noaju, tgaju, QString(DocStatus::Edit));
    }
    t.commit();
    return true;
}

bool BayplanRecord::HasCargo(const QString& noaju, const QString& tgaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                                 {noaju, tgaju});
    return q.next();
}

QList<BayplanRecord::CargoLine> BayplanRecord::CargoLines(const QString& noaju, const QString& tgaju,
                                                          const std::optional<QString>& cell)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT lokasi_sel, jnbarang, nmbarang, nocont, pelmuat, pelbkr, pelkirim, "
                                     "nmagenbrg FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ?%1 "
                                     "ORDER BY lokasi_sel, nmbarang")
                                     .arg(cell ? QStringLiteral(" AND trim(lokasi_sel) = trim(?) COLLATE NOCASE") : QString()),
                      cell ? QVariantList{noaju, tgaju, *cell} : QVariantList{noaju, tgaju});
    QList<CargoLine> lines;
    while (q.next()) {
        CargoLine l;
        l.cell = FieldText(q.value(0));
        l.storedCell = q.value(0).toString();
        l.goods = FieldText(q.value(1)) == u"4" ? QStringLiteral("CONTAINER: ") + FieldText(q.value(3))
                                                 : FieldText(q.value(2));
        l.loading = FieldText(q.value(4));
        l.discharge = FieldText(q.value(5));
        l.delivery = FieldText(q.value(6));
        l.owner = FieldText(q.value(7));
        lines << l;
    }
    return lines;
}

bool BayplanRecord::FillFromBC10(const QString& choice, BayplanHeader& h, Notices& notices,
                                 const QString& nodatang, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kdagen, regkapal, nmkapal, novoy, flagvoy, nobc, tgbc, pelasal, "
                                     "pelnext, tgtiba, jamtiba, tgjalan, jamjalan, tblDetilPKK.nodatang FROM tblDetilPKK INNER JOIN "
                                     "tblHeaderPKK ON tblDetilPKK.car = tblHeaderPKK.car "
                                     "WHERE tblDetilPKK.car = ? ORDER BY tblDetilPKK.nodatang"),
                      {Bc10Choice::split(choice, car).car});
    bool taken = false;
    while (q.next()) {
        // The date read as the picker shows it: any stored form it reads
        // finds its arrival.
        if (q.value(5).toString() != h.nobc10 || ListCellText::dayMonthYear(q.value(6)) != h.tgbc10)
            continue;
        // The arrival row the clerk chose, not another of the document under
        // the same number and date.
        if (!nodatang.isNull() && q.value(13).toString() != nodatang)
            continue;
        taken = true;
        h.kdagen = q.value(0).isNull() ? QString() : q.value(0).toString();
        h.regkapal = q.value(1).isNull() ? QString() : q.value(1).toString();
        h.nmkapal = q.value(2).isNull() ? QString() : q.value(2).toString();
        h.novoy = q.value(3).isNull() ? QString() : q.value(3).toString();
        h.bendera = q.value(4).isNull() ? QString() : q.value(4).toString();
        h.pelasal = q.value(7).isNull() ? QString() : q.value(7).toString();
        h.pelnext = q.value(8).isNull() ? QString() : q.value(8).toString();
        h.tgtiba = arrivalDate(q.value(9));
        h.jamtiba = arrivalTime(q.value(10));
        h.tgjalan = arrivalDate(q.value(11));
        h.jamjalan = arrivalTime(q.value(12));
        h.nmagen = GetLookupValue(QStringLiteral("Name"), h.kdagen, notices);
    }
    return taken;
}

QList<QVariantMap> BayplanRecord::BrowseRows(const QString& userAgent, const QString& ownCode)
{
    QVariantList binds;
    const QString sql = BrowseStatement(userAgent, ownCode, binds);
    QSqlQuery q(Database::main());
    if (!q.prepare(sql))
        Database::raise(q.lastError(), sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        Database::raise(q.lastError(), sql);
    QList<QVariantMap> rows;
    while (q.next())
        rows << rowOf(q);
    return rows;
}
