#pragma once
#include <QString>
#include <QVariant>

// A text as it is written to a text column: never Null, an empty text
// instead, as every reader of the stored rows expects.
inline QVariant TextOrEmpty(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}
