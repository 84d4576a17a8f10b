#pragma once
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The text summary of one manifest that the list dialog shows: its number,
// ship, date, BC 1.0, the totals kept in its header, and for each group the
// header marks as held, the group's name and the totals counted from its pos
// rows (or recap rows). It changes nothing.
namespace ManifestSummary {
// headerTable: exactly "tblInmanHeader" gives an inward summary, any other
// text an outward one. header: the manifest's header row (which may come from
// another database); the group totals are read from db, the working database
// by default. A group whose totals cannot be read shows its name alone.
QStringList lines(const QString& headerTable, const QSqlRecord& header, QSqlDatabase db = QSqlDatabase());
}
