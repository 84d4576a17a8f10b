#include "transfer/backup/manifestbackup.h"

#include <QScopeGuard>

#include <exception>

#include "common/data/documentcodes.h"
#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/backupmove.h"

#include <QHash>
#include <QSqlRecord>

namespace {

// The rows of a manifest in one of its tables. An inward and an outward
// manifest may share a CAR: the message statuses of one direction are all
// but those naming the other direction.
struct ManifestRows
{
    QString where;
    QVariantList binds;
};

ManifestRows rowsOf(const QString& table, const QString& car, const QString& direction)
{
    if (table.compare(QLatin1String("tblStatusKom"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("car = ? AND trim(ifnull(jndokumen, '')) <> ? COLLATE NOCASE"),
                {car, direction == QLatin1String("IN") ? QStringLiteral("OUT") : QStringLiteral("IN")}};
    return {QStringLiteral("car = ?"), {car}};
}

int count(const QString& schema, const QString& table, const QString& car, const QString& direction = QString())
{
    const ManifestRows rows = rowsOf(table, car, direction);
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3").arg(schema, table, rows.where), rows.binds);
    return q.next() ? q.value(0).toInt() : 0;
}

// Copies a manifest's rows of one table; checks that every row arrived.
void copy(const QString& table, const QString& from, const QString& to, const QString& car, const QString& direction)
{
    const int want = count(from, table, car, direction);
    if (want == 0)
        return;
    const QString cols = BackupMove::columnList(table);
    const ManifestRows rows = rowsOf(table, car, direction);
    QSqlQuery q = Database::exec(
        QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2 WHERE %5").arg(to, table, cols, from, rows.where),
        rows.binds);
    if (q.numRowsAffected() != want)
        throw KavError(-1, QStringLiteral("%1 %2: %3 dari %4 baris tersalin.").arg(table, car).arg(q.numRowsAffected()).arg(want),
                       QStringLiteral("Backup"));
}

// A chosen manifest is still what the list showed: its header is in the
// schema the run takes it from, with the status the list showed. Otherwise
// the run is refused, naming the manifest.
void checkChosenManifest(const QString& schema, const QString& header, const ManifestBackup::Choice& c)
{
    const QString& car = c.car;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT ifnull(status, '') FROM %1.%2 WHERE car = ?").arg(schema, header), {car});
    const QString refresh = QStringLiteral("\r\nTekan Re&fresh, lalu pilih manifes lagi.");
    if (!q.next())
        throw KavError(-1,
                       QStringLiteral("Manifes %1 tidak ada lagi: dihapus atau dinomori ulang sejak daftar ditampilkan. "
                                      "Tidak ada data yang diproses.")
                               .arg(car)
                           + refresh,
                       QStringLiteral("Backup"));
    const QString status = q.value(0).toString();
    if (c.status && status != *c.status) {
        const auto word = [](const QString& code) {
            const QString w = ManifestBackup::statusWord(code);
            return w.isEmpty() ? (code.isEmpty() ? QStringLiteral("(kosong)") : code) : w;
        };
        throw KavError(-1,
                       QStringLiteral("Status manifes %1 berubah dari %2 menjadi %3 sejak daftar ditampilkan. Tidak ada "
                                      "data yang diproses.")
                               .arg(car, word(*c.status), word(status))
                           + refresh,
                       QStringLiteral("Backup"));
    }
}

// Every row of the manifest in the table: a manifest is copied whole.
void remove(const QString& schema, const QString& table, const QString& car, const QString& direction)
{
    const ManifestRows rows = rowsOf(table, car, direction);
    // Every row of the manifest in the table (of its message statuses, the
    // rows of its direction).
    Database::exec(QStringLiteral("DELETE FROM %1.%2 WHERE %3").arg(schema, table, rows.where), rows.binds);
}

QStringList manifestTables(const ManifestBackup::Tables& t)
{
    return {t.header, t.detail, t.container, t.hs, t.documents};
}

// The code without the blanks an older database kept around it.
QString manifestStatusWordSql(const QString& column)
{
    return QStringLiteral("CASE trim(%1) WHEN '00' THEN 'EDIT' WHEN '01' THEN 'READY' WHEN '02' THEN 'QUEUED' "
                          "WHEN '03' THEN 'DELIVERED' WHEN '04' THEN 'COMPLETED' WHEN '05' THEN 'REJECT' "
                          "WHEN '21' THEN 'BC 1.1' WHEN '31' THEN 'BC 1.1' WHEN '47' THEN 'REJECT' "
                          "WHEN '48' THEN 'REJECT' WHEN '99' THEN 'ERRORS' ELSE '' END")
        .arg(column);
}

QString listColumns()
{
    return QStringLiteral("a.car AS car, substr(a.car, 13, 8) || substr(a.car, 21) AS agendasort, a.lengkap AS lengkap, a.kdkpbc AS kdkpbc, a.namapguna AS namapguna, "
                          "a.pelmuat AS pelmuat, a.pelbkr AS pelbkr, a.hjmlbl AS hjmlbl, a.hjmlcont AS hjmlcont, "
                          "a.car || char(9) || ifnull(a.status, '') AS rowkey, ");
}
}

ManifestBackup::Tables ManifestBackup::tables(const QString& direction)
{
    if (direction == QLatin1String("IN"))
        return {QStringLiteral("tblInmanHeader"), QStringLiteral("tblInmanDetil"), QStringLiteral("tblInmanContainer"),
                QStringLiteral("tblInmanHS"), QStringLiteral("tblInmanDokumen")};
    return {QStringLiteral("tblOutmanHeader"), QStringLiteral("tblOutmanDetil"), QStringLiteral("tblOutmanContainer"),
            QStringLiteral("tblOutmanHS"), QStringLiteral("tblOutmanDokumen")};
}

QList<ManifestBackup::Choice> ManifestBackup::choicesOf(const QStringList& rowKeys)
{
    QList<Choice> out;
    for (const QString& key : rowKeys) {
        const qsizetype tab = key.indexOf(u'\t');
        // The car as stored, blanks and all: the runs compare it exactly.
        out << Choice{tab < 0 ? key : key.left(tab),
                      tab < 0 ? std::nullopt : std::optional<QString>(key.mid(tab + 1))};
    }
    return out;
}

ManifestBackup::Result ManifestBackup::backup(const QString& direction, const QStringList& cars, bool deleteBc11,
                                              const std::function<void()>& manifestDone)
{
    return backup(direction, choicesOf(cars), deleteBc11, manifestDone);
}

ManifestBackup::Result ManifestBackup::restore(const QString& direction, const QStringList& cars, bool deleteFromBackup,
                                               const std::function<void()>& manifestDone)
{
    return restore(direction, choicesOf(cars), deleteFromBackup, manifestDone);
}

ManifestBackup::Result ManifestBackup::backup(const QString& direction, const QList<Choice>& chosen, bool deleteBc11,
                                              const std::function<void()>& manifestDone)
{
    const Tables t = tables(direction);
    const QStringList all = manifestTables(t) << QStringLiteral("tblStatusKom");
    Result result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    Transaction tx;
    for (const Choice& c : chosen)
        checkChosenManifest(mainSchema, t.header, c);
    QStringList cars;
    for (const Choice& c : chosen) {
        // Told once the manifest is done.
        const auto done = qScopeGuard([&manifestDone] {
            if (manifestDone && std::uncaught_exceptions() == 0)
                manifestDone();
        });
        const QString& car = c.car;
        cars << car;
        // A manifest backed up again replaces its earlier copy in every table.
        for (const QString& table : all)
            remove(bkpSchema, table, car, direction);
        for (const QString& table : all)
            copy(table, mainSchema, bkpSchema, car, direction);
        ++result.copied;
        // The stored status decides, read in this transaction.
        QSqlQuery s = Database::exec(QStringLiteral("SELECT status FROM main.%1 WHERE car = ?").arg(t.header), {car});
        const QString status = s.next() ? s.value(0).toString().trimmed() : QString();
        if (deleteBc11 && (status == DocStatus::ManifestBc11 || status == DocStatus::ManifestBc11Later)) {
            // The rows leave the working database once their copy is
            // committed; the message statuses stay.
            for (const QString& table : manifestTables(t))
                BackupMove::recordPending(bkpSchema, table, car);
            ++result.deleted;
        }
    }
    tx.commit();
    BackupMove::finishPending();
    if (result.deleted > 0)
        DocumentEvents::notify(QStringLiteral("manifest"), cars);
    return result;
}

ManifestBackup::Result ManifestBackup::restore(const QString& direction, const QList<Choice>& chosen, bool deleteFromBackup,
                                               const std::function<void()>& manifestDone)
{
    const Tables t = tables(direction);
    Result result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    Transaction tx;
    for (const Choice& c : chosen)
        checkChosenManifest(bkpSchema, t.header, c);
    QStringList cars;
    for (const Choice& c : chosen) {
        // Told once the manifest is done, also when it is passed over.
        const auto done = qScopeGuard([&manifestDone] {
            if (manifestDone && std::uncaught_exceptions() == 0)
                manifestDone();
        });
        const QString& car = c.car;
        // A manifest the working database holds, whole or in part, is its
        // own: none of the backup's rows are put into it, and the backup
        // keeps its copy whole.
        // So is one held under its number with other blanks around it (an
        // older database's): put back beside it, the manifest would be
        // there twice.
        bool held = false;
        for (const QString& table : manifestTables(t))
            held = held
                || Database::exec(QStringLiteral("SELECT 1 FROM %1.%2 WHERE trim(car) = trim(?) COLLATE NOCASE LIMIT 1")
                                      .arg(mainSchema, table),
                                  {car})
                       .next();
        if (held) {
            result.held << car;
            continue;
        }
        for (const QString& table : manifestTables(t))
            copy(table, bkpSchema, mainSchema, car, direction);
        ++result.copied;
        cars << car;
        if (deleteFromBackup) {
            for (const QString& table : manifestTables(t))
                BackupMove::recordPending(mainSchema, table, car);
            ++result.deleted;
        }
    }
    tx.commit();
    BackupMove::finishPending();
    if (result.copied > 0)
        DocumentEvents::notify(QStringLiteral("manifest"), cars);
    return result;
}

QString ManifestBackup::statusWord(const QString& code)
{
    static const QHash<QString, QString> words{{"00", "EDIT"},   {"01", "READY"},  {"02", "QUEUED"}, {"03", "DELIVERED"},
                                               {"04", "COMPLETED"}, {"05", "REJECT"}, {"21", "BC 1.1"}, {"31", "BC 1.1"},
                                               {"47", "REJECT"}, {"48", "REJECT"}, {"99", "ERRORS"}};
    return words.value(code.trimmed());
}

ListStatement ManifestBackup::bc11List(const QString& direction)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT ") + listColumns() + manifestStatusWordSql(QStringLiteral("a.status"))
           + QStringLiteral(" AS statustext FROM %1 AS a WHERE trim(a.status) IN ('21', '31')").arg(tables(direction).header);
    st.order = SortTerm::ascending({QStringLiteral("car")});
    return st;
}

ListStatement ManifestBackup::agendaDateList(const QString& direction, const QDate& from, const QDate& to)
{
    // The status text of the manifest's message (the first, when it has
    // several), else READY for a complete header and EDIT otherwise. The
    // agenda date is characters 13 to 20 of car (yyyyMMdd).
    ListStatement st;
    st.sql = QStringLiteral("SELECT ") + listColumns()
           + QStringLiteral("ifnull((SELECT t.uraian FROM tblStatusKom AS s INNER JOIN tblTabel AS t "
                            "ON trim(t.kdtab) = '01' AND trim(t.kdrec) = trim(s.status) COLLATE NOCASE WHERE s.car = a.car "
                            "AND trim(ifnull(s.jndokumen, '')) <> ? COLLATE NOCASE ORDER BY s.rowid LIMIT 1), CASE WHEN ifnull(a.lengkap, 0) <> 0 THEN 'READY' ELSE 'EDIT' END) "
                            "AS statustext FROM %1 AS a WHERE substr(a.car, 13, 8) BETWEEN ? AND ?")
                 .arg(tables(direction).header);
    // A manifest of the other direction sharing the CAR has message
    // statuses of its own.
    st.binds << (direction == QLatin1String("IN") ? QStringLiteral("OUT") : QStringLiteral("IN"));
    st.binds << from.toString(QStringLiteral("yyyyMMdd")) << to.toString(QStringLiteral("yyyyMMdd"));
    st.order = SortTerm::ascending({QStringLiteral("car")});
    return st;
}

QStringList ManifestBackup::captions(bool restoreWindow)
{
    return {QString(),           restoreWindow ? QStringLiteral("Car") : QStringLiteral("TGL / No Agenda"),
            QStringLiteral("KBPC"),      QStringLiteral("Jumlah BL"), QStringLiteral("Origin"),
            QStringLiteral("Discharge"), QStringLiteral("Container"), QStringLiteral("Status")};
}

QStringList ManifestBackup::cells(const QSqlRecord& r)
{
    auto text = [&r](const char* c) {
        const QVariant v = r.value(QLatin1String(c));
        return v.isNull() ? QString() : v.toString();
    };
    const QString car = text("car").trimmed();
    const QString day = car.mid(12, 8);
    const QString agenda = day.mid(6, 2) + u'-' + day.mid(4, 2) + u'-' + day.left(4) + QStringLiteral(" | ") + car.right(6);
    return {QString(), agenda, text("kdkpbc"), text("hjmlbl"), text("pelmuat"), text("pelbkr"), text("hjmlcont"),
            text("statustext")};
}
