#include "transfer/backup/movedata.h"

#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "platform/plaindatabase.h"

#include <QHash>
#include <QSet>
#include <QSqlIndex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kOld = QStringLiteral("lama");

QString quoted(const QString& name) { return u'"' + name + u'"'; }

struct OldTable
{
    bool exists = false;
    QStringList columns;
};

// The tables of a document kept under one number, its header first, and
// that number's column: a manifest's header and rows (car), an arrival
// document's header and arrival rows (car), an invoice and its lines
// (NoNota), a PPKB and its lines (noaju).
struct Document
{
    QString column;
    QStringList tables;
};

Document documentOf(const QString& table)
{
    for (const char* dir : {"In", "Out"}) {
        const QString prefix = QStringLiteral("tbl%1Man").arg(QLatin1String(dir));
        for (const char* part : {"Header", "Container", "Detil", "Dokumen", "HS"})
            if (table.compare(prefix + QLatin1String(part), Qt::CaseInsensitive) == 0)
                return {QStringLiteral("car"),
                        {prefix + QStringLiteral("Header"), prefix + QStringLiteral("Detil"),
                         prefix + QStringLiteral("Container"), prefix + QStringLiteral("Dokumen"),
                         prefix + QStringLiteral("HS")}};
    }
    const QList<Document> pairs{{QStringLiteral("car"), {QStringLiteral("tblHeaderPKK"), QStringLiteral("tblDetilPKK")}},
                                {QStringLiteral("NoNota"), {QStringLiteral("tblHeaderInv"), QStringLiteral("tblDetilInv")}},
                                {QStringLiteral("noaju"), {QStringLiteral("tblHeaderPPKB"), QStringLiteral("tblDetilPPKB")}}};
    for (const Document& d : pairs)
        for (const QString& member : d.tables)
            if (table.compare(member, Qt::CaseInsensitive) == 0)
                return d;
    return {};
}

// A table without a key whose rows stand for one thing each, named by these
// columns (a ship by its agent and register): a thing the working database
// held before the move keeps its one row here, changed or not.
QStringList identityOf(const QString& table)
{
    if (table.compare(QLatin1String("tblKapal"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("kdagen"), QStringLiteral("regkapal")};
    return {};
}

// A row refused by a rule of its table (NOT NULL, CHECK, a key): SQLite
// rolls back that one statement and the move's transaction goes on. A
// trigger's refusal is a refusal of the move itself.
bool refusedByRule(const QSqlError& error)
{
    constexpr int kConstraint = 19, kTrigger = 1811;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == kConstraint && code != kTrigger;
}

// A document number as compared with those held here: without the blanks
// an older database or another installation stored around it (SQLite's
// trim), without regard to case (as its column compares).
QString heldNumberForm(const QString& number)
{
    qsizetype from = 0, to = number.size();
    while (from < to && number[from] == u' ')
        ++from;
    while (to > from && number[to - 1] == u' ')
        --to;
    return number.mid(from, to - from).toCaseFolded();
}

QVariant lastRowid(const QString& table)
{
    QSqlQuery last = Database::exec(QStringLiteral("SELECT max(rowid) FROM main.%1").arg(quoted(table)));
    return last.next() ? last.value(0) : QVariant();
}
}

QStringList MoveData::versions()
{
    return {QStringLiteral("Versi 1.0; Versi 1.1; Versi 1.2; Versi 1.3"), QStringLiteral("Versi 1.4"),
            QStringLiteral("Versi 2.0; Versi 2.1; Versi 2.2"), QStringLiteral("Versi 2.3"), QStringLiteral("Versi 3.2")};
}

QStringList MoveData::choices(int version)
{
    QStringList c{QStringLiteral("All"), QStringLiteral("Data RKSP")};
    if (version >= 1)
        c << QStringLiteral("Data Kapal");
    if (version >= 2)
        c << QStringLiteral("Data Shipping");
    return version < 0 || version >= versions().size() ? QStringList() : c;
}

QStringList MoveData::tables(int choice)
{
    switch (choice) {
    case 0:
        return {"tblShipping",       "tblKapal",          "tblHeaderInv",     "tblDetilInv",
                "tblHeaderPKK",      "tblDetilPKK",       "tblHeaderPPKB",    "tblDetilPPKB",
                "tblInManContainer", "tblInManDetil",     "tblInManDokumen",  "tblInManHeader",
                "tblOutManContainer", "tblOutManDetil",   "tblOutManDokumen", "tblOutManHeader"};
    case 1:
        return {"tblHeaderPKK", "tblDetilPKK"};
    case 2:
        return {"tblKapal"};
    case 3:
        return {"tblShipping"};
    default:
        return {};
    }
}

QList<MoveData::TableResult> MoveData::move(const QString& path, const QStringList& tables,
                                            const Progress& progress)
{
    const QString password = Database::passwordFor(path);
    // The older database's tables and columns, read on a connection of its
    // own (which also checks its password), before it is attached.
    QHash<QString, OldTable> old;
    {
        const QString conn = QStringLiteral("kav_move_old");
        {
            QSqlDatabase db = Database::openFile(path, conn, password);
            const QStringList names = db.tables();
            for (const QString& t : tables) {
                for (const QString& n : names) {
                    if (n.compare(t, Qt::CaseInsensitive) != 0)
                        continue;
                    OldTable o{true, {}};
                    const QSqlRecord rec = db.record(n);
                    // A row key is the older database's own: the row gets
                    // a new one here.
                    o.columns = OneRow::sharedColumnNames(rec);
                    old.insert(t, o);
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }

    QList<TableResult> results;
    Database::attachFile(Database::main(), path, kOld, password);
    try {
        Transaction tx;
        // The rows of documents the working database held before this move
        // (a manifest's headers move after their rows): a manifest, an RKSP
        // or a JKSP, an invoice or a PPKB held here is its own, and none of
        // the older database's rows of it are put into it.
        QHash<QString, QVariant> headersHeldUpTo;
        for (const QString& table : tables)
            for (const QString& member : documentOf(table).tables)
                if (!headersHeldUpTo.contains(member))
                    headersHeldUpTo.insert(member, lastRowid(member));
        for (int i = 0; i < tables.size(); ++i) {
            const QString& table = tables[i];
            TableResult r;
            r.table = table;
            const OldTable o = old.value(table);
            if (!o.exists) {
                if (progress)
                    progress(i, table, 0, 0);
                r.missing = true;
                results << r;
                continue;
            }
            const QSqlRecord target = Database::main().record(table);
            QStringList common;
            for (const QString& c : o.columns) {
                if (target.contains(c))
                    common << c;
                else
                    r.columnsLeftOut << c;
            }
            QSqlQuery n = Database::exec(QStringLiteral("SELECT count(*) FROM %1.%2").arg(kOld, quoted(table)));
            const int total = n.next() ? n.value(0).toInt() : 0;
            n.finish();
            if (progress)
                progress(i, table, 0, total);
            if (total > 0 && !common.isEmpty()) {
                // A row is there already when the working table holds its
                // key, or, for a table without a key, an equal row among
                // those it held before this move: two equal rows of the older
                // table (two equal invoice lines) are two rows here too, and
                // a second move still finds each of them.
                const QVariant heldUpTo = lastRowid(table);
                const QSqlIndex key = Database::main().primaryIndex(table);
                QStringList keyColumns;
                for (int k = 0; k < key.count(); ++k)
                    keyColumns << key.fieldName(k);
                bool keyMoved = !keyColumns.isEmpty();
                for (const QString& k : keyColumns)
                    keyMoved = keyMoved && common.contains(k, Qt::CaseInsensitive);
                QList<int> matchAt;  // places in common of the columns compared
                QStringList match;
                for (const QString& c : keyMoved ? keyColumns : common) {
                    for (int at = 0; at < common.size(); ++at)
                        if (common[at].compare(c, Qt::CaseInsensitive) == 0) {
                            matchAt << at;
                            break;
                        }
                    // A key compares as its table does (a key differing
                    // only in case is the same key); equal rows compare
                    // exactly, so a row differing in case is another row.
                    match << (keyMoved ? QStringLiteral("m.%1 IS ?") : QStringLiteral("m.%1 IS ? COLLATE BINARY"))
                                 .arg(quoted(c));
                }
                // Keys are compared with every row, those moved in this run
                // too; equal rows only with the rows held before it.
                if (!keyMoved)
                    match.prepend(heldUpTo.isNull() ? QStringLiteral("0") : QStringLiteral("m.rowid <= %1").arg(heldUpTo.toLongLong()));
                QString ownerHeld;
                // A document held here by any of its rows, its header or
                // rows an older database left without it, is its own too:
                // the older rows are not joined to them. Its number compares
                // as its tables do (a number differing only in case is the
                // same document).
                const Document document = documentOf(table);
                int numberAt = -1;
                for (int at = 0; at < common.size() && !document.tables.isEmpty(); ++at)
                    if (common[at].compare(document.column, Qt::CaseInsensitive) == 0)
                        numberAt = at;
                // The numbers held here, read once: a number held with other
                // blanks around it is the same document (its rows would
                // otherwise stand beside it under a look-alike number).
                QSet<QString> heldNumbers;
                if (numberAt >= 0) {
                    for (const QString& member : document.tables) {
                        const QVariant upTo = headersHeldUpTo.value(member);
                        if (upTo.isNull())
                            continue;
                        QSqlQuery h = Database::exec(QStringLiteral("SELECT DISTINCT trim(%1) FROM main.%2 WHERE rowid <= %3 "
                                                                    "AND %1 IS NOT NULL")
                                                         .arg(quoted(document.column), quoted(member))
                                                         .arg(upTo.toLongLong()));
                        while (h.next())
                            heldNumbers.insert(heldNumberForm(h.value(0).toString()));
                        matchAt << numberAt;
                        ownerHeld += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM main.%1 AS d WHERE d.rowid <= %2 AND d.%3 = ?)")
                                         .arg(quoted(member))
                                         .arg(upTo.toLongLong())
                                         .arg(quoted(document.column));
                    }
                }
                // A ship held here (its agent's register), changed here
                // since, is not put beside itself as a second ship: also
                // where another installation stored the agent's code or the
                // register with blanks around it or in other letters, as
                // the ship windows take them.
                QString identityHeld;
                if (!keyMoved && !heldUpTo.isNull()) {
                    QStringList terms;
                    QList<int> at;
                    for (const QString& c : identityOf(table))
                        for (int k = 0; k < common.size(); ++k)
                            if (common[k].compare(c, Qt::CaseInsensitive) == 0) {
                                terms << QStringLiteral("(trim(h.%1) = trim(?) COLLATE NOCASE OR h.%1 IS ?)").arg(quoted(c));
                                at << k << k;
                            }
                    if (!terms.isEmpty() && terms.size() == identityOf(table).size()) {
                        matchAt << at;
                        identityHeld = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM main.%1 AS h WHERE h.rowid <= %2 AND %3)")
                                           .arg(quoted(table))
                                           .arg(heldUpTo.toLongLong())
                                           .arg(terms.join(QStringLiteral(" AND ")));
                    }
                }
                QStringList cols;
                for (const QString& c : common)
                    cols << quoted(c);
                const QStringList marks(common.size(), QStringLiteral("?"));
                const QString insertSql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 WHERE NOT EXISTS "
                                                         "(SELECT 1 FROM main.%1 AS m WHERE %4)%5")
                                              .arg(quoted(table), cols.join(u','), marks.join(u','),
                                                   match.join(QStringLiteral(" AND ")), ownerHeld + identityHeld);
                QSqlQuery ins(Database::main());
                if (!ins.prepare(insertSql))
                    Database::raise(ins.lastError(), insertSql.left(200));
                // Row by row in the older table's own order, each row told
                // to the caller as it is done.
                QSqlQuery source = Database::exec(
                    QStringLiteral("SELECT %1 FROM %2.%3").arg(cols.join(u','), kOld, quoted(table)));
                int done = 0;
                while (source.next()) {
                    if (numberAt >= 0
                        && heldNumbers.contains(
                            heldNumberForm(PlainDatabase::storedValue(source.value(numberAt)).toString()))) {
                        if (progress)
                            progress(i, table, ++done, total);
                        continue;
                    }
                    // A text the older file holds as bytes is stored, and
                    // compared with the rows held here, as the text it is.
                    int place = 0;
                    for (int c = 0; c < common.size(); ++c)
                        ins.bindValue(place++, PlainDatabase::storedValue(source.value(c)));
                    for (int at : matchAt)
                        ins.bindValue(place++, PlainDatabase::storedValue(source.value(at)));
                    if (!ins.exec()) {
                        if (!refusedByRule(ins.lastError()))
                            Database::raise(ins.lastError(), table);
                        // A row the working table's rules refuse (an
                        // arrival row without its number) cannot be held
                        // here: it is left out, counted in the report, and
                        // the other rows move.
                        ++r.refused;
                    } else {
                        r.moved += ins.numRowsAffected() > 0 ? 1 : 0;
                    }
                    if (progress)
                        progress(i, table, ++done, total);
                }
            }
            r.skipped = total - r.moved - r.refused;
            results << r;
        }
        tx.commit();
    } catch (...) {
        try {
            Database::detachFile(Database::main(), kOld);
        } catch (const KavError&) {
            // The move's own error is the one to tell; the file stays
            // attached until cnMain closes.
        }
        throw;
    }
    Database::detachFile(Database::main(), kOld);
    // Documents of every kind may have come: the open windows and lists
    // show them.
    for (const TableResult& r : results)
        if (r.moved > 0) {
            DocumentEvents::notify(DocumentEvents::all());
            break;
        }
    return results;
}

QString MoveData::report(const QList<TableResult>& results)
{
    QStringList lines;
    for (const TableResult& r : results) {
        QString line = r.table + QStringLiteral(": ");
        if (r.missing) {
            line += QStringLiteral("tidak ada di data lama");
        } else {
            line += QStringLiteral("%1 baris dipindah, %2 baris sudah ada dan dilewati").arg(r.moved).arg(r.skipped);
            if (r.refused > 0)
                line += QStringLiteral(", %1 baris ditolak aturan tabel dan tidak dipindah").arg(r.refused);
            if (!r.columnsLeftOut.isEmpty())
                line += QStringLiteral(" (kolom tidak dipindah: %1)").arg(r.columnsLeftOut.join(QStringLiteral(", ")));
        }
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}
