#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "common/data/liststatement.h"
#include "manifest/record/manifestmode.h"

// The key of a pos row, which its HS, container and document rows carry as
// well (the HS table names its pos number column "pos").
struct ManifestPosKey
{
    QString car;
    QString kdgrup;
    QString nopos;
    QString subpos;
    QString subsubpos;
};

// A statement with its bound values.
struct ManifestQuery
{
    QString sql;
    QVariantList binds;
};

// The statements that read a manifest's rows: its header among the headers
// of the direction, the pos rows of a group, and the HS, container and
// document rows of a pos. Every value is bound.
namespace ManifestRows {
// The key columns the rows are written back by.
QStringList headerKey();
QStringList posKey();

// Every header of the direction in the order of the agenda number at the
// end of the car.
ManifestQuery headers(const ManifestTables& tables);
// The same headers as the entry window holds them, by their keys: the cars
// in that order, the last cars first (the order reversed, ending in
// "LIMIT ?"), and one header by its car.
ManifestQuery headerKeys(const ManifestTables& tables);
QString lastHeaderKeysSql(const ManifestTables& tables);
QString headerByKeySql(const ManifestTables& tables);
// The header a file names by its car (a response, a status line): found by
// the car without the blanks around it and its case, through the headers'
// trimmed-car index, as another installation may have stored it with blanks
// around it; the row storing the named form exactly first. Reads the car as
// stored and the rowid; bound values: the car twice.
QString headerOfNamedCarSql(const QString& headerTable);
// The rows of one group of a manifest, by pos number, sub pos and sub sub
// pos (text order).
ManifestQuery groupRows(const ManifestTables& tables, const QString& car, const QString& kdgrup);
// The pos rows as the entry window holds them: the keys of every row of
// the group that has a pos number, in that order (nopos, subpos, subsubpos
// and the row's "rid", which tells rows alike apart), and the statement
// that reads one row by those keys (every column and "rid"). The group's
// recap rows (no pos number) are not among them: the window neither shows
// nor changes nor deletes them.
ManifestQuery groupKeys(const ManifestTables& tables, const QString& car, const QString& kdgrup);
QString groupRowByKey(const ManifestTables& tables);
// The "rid" of the first row of the group (in the order above) whose pos,
// sub pos and sub sub pos are those of the key, blanks around them aside.
ManifestQuery groupRowOfKey(const ManifestTables& tables, const ManifestPosKey& key);
// The pos list of the detail page (the same pos rows), a few columns a
// row, in the same order, read a page at a time.
ListStatement groupList(const ManifestTables& tables, const QString& car, const QString& kdgrup);
// The containers of a pos (posKeyIs).
ManifestQuery containersOfPos(const ManifestTables& tables, const ManifestPosKey& key);

// A pos, sub-pos or sub-sub-pos number without the blanks around it: as
// every file and print lays it out (the message, the manifest text file, the
// gateway's client file, the consolidation files, the printed pos), so that
// " 0001" and "0002 " take their columns as "0001" and "0002" and are never
// cut to " 000"; and as the HS and documents windows store a pos's rows,
// while an older database or another installation stores the pos (and its
// containers, and rows it wrote itself) with them ("0002 "). A number of
// blanks only, or none, stays as stored: trimmed, it would name the recap
// rows.
QString posNumberText(const QString& number);
// The SQL condition that a pos number column (the HS table's "pos") names
// the pos number given as posNumberText takes it, blanks around either aside;
// one bound value, posNumberBind(nopos).
QString posNumberIs(const QString& column, const QVariant& nopos);
QVariant posNumberBind(const QVariant& nopos);
// The SQL condition that a row of a table carrying the whole pos key (the
// containers) is of the pos of key: its pos number as posNumberIs takes it,
// its sub-pos and sub-sub-pos without the blanks around them, a Null as
// empty text. The container window, the check's container count, the
// message and the files all find a pos's containers so, whatever blanks an
// older split or another installation stored around either number; bound
// values posKeyBinds(key) in that order.
QString posKeyIs(const ManifestPosKey& key);
QVariantList posKeyBinds(const ManifestPosKey& key);
}

// A plain pos, never split: its sub-pos and sub-sub-pos empty, blank or
// "00", as an older installation stores a pos it never split. Every place
// that tells a pos from its parts (lists, lookups, the split, the original
// message) asks the same question, so a pos stored either way is taken once
// and as the same pos.
namespace PlainPos {
// The SQL condition that a sub number column (optionally prefixed, "d.subpos")
// names no part.
QString noPartCondition(const QString& column);
// The SQL condition on a detail row (columns prefixed by `alias.` when given)
// that it is a plain pos.
QString condition(const QString& alias = QString());
// The same questions on stored values.
bool noPart(QStringView subNumber);
bool isPlain(QStringView subpos, QStringView subsubpos);
}
