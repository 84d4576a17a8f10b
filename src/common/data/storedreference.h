#pragma once
#include <QString>

#include "platform/bulkstatements.h"

// A message reference (snrf) as the documents' tables compare it. An older
// database stored some references with blanks around them; such a reference
// names the same message as the text without them, so a reference is
// compared by its text without the blanks around it and without regard to
// the case of ASCII letters (the column's NOCASE), by the database and in
// C++ alike. Every table holding references has an index on that form
// (trim(snrf) COLLATE NOCASE), so a look-up by it reads no whole table.
namespace StoredReference {

// The condition "`column` holds the reference bound here".
inline QString Is(const QString& column = QStringLiteral("snrf"))
{
    return QStringLiteral("trim(%1) = trim(?) COLLATE NOCASE").arg(column);
}

// The reference as it is compared: without the blanks around it (the ones
// SQLite's trim takes off) and with ASCII letters in capitals; two
// references name one message when their keys are equal.
inline QString Key(const QString& snrf)
{
    qsizetype from = 0, to = snrf.size();
    while (from < to && snrf[from] == u' ')
        ++from;
    while (to > from && snrf[to - 1] == u' ')
        --to;
    QString k = snrf.mid(from, to - from);
    for (QChar& c : k)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return k;
}

// The condition "`column` holds one of the references of a list", the list
// bound as one value: BulkStatements::listValue of their keys (Key).
inline QString IsInList(const QString& column = QStringLiteral("snrf"))
{
    return BulkStatements::isInList(QStringLiteral("trim(%1) COLLATE NOCASE").arg(column));
}

}
