#pragma once
#include <QSqlDatabase>
#include <QString>

namespace Database {
// Whether a commit of a schema of the connection ("main" or an attached
// one) reaches the disk before it returns: a move between two files deletes
// from one only after the other's commit is there. Must be called outside a
// transaction. Throws KavError.
void setDurableCommits(QSqlDatabase db, const QString& schema, bool durable);
}
