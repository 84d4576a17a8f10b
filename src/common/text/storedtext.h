#pragma once
#include <QString>
#include <QVariant>

// A text as it is written to a text column: never Null, an empty text
// instead, as every reader of the stored rows expects.
inline QVariant TextOrEmpty(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// A stored value as text as it was read: Null gives the null text (so that a
// caller can still tell it from an empty one), anything else its text.
inline QString TextOrNull(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}
