#pragma once
#include <QString>
#include <QVariantList>

// A list's statement with its bound values. Table and column names come from
// the code; everything the user typed travels in binds.
struct ListStatement
{
    QString sql;
    QVariantList binds;
    bool isEmpty() const { return sql.isEmpty(); }
};
