#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// The free note (tblHeaderPKK.description) of one document.
class RkspMemo
{
public:
    // The stored note, empty text when it is empty. Throws KavError when the
    // document has no row or the read fails.
    static QString Load(const QString& car);
    // The stored note as the column holds it (Null stays Null); nothing
    // when the document has no row. Throws KavError.
    static std::optional<QVariant> Stored(const QString& car);
    // Stores the note as it stands. Throws KavError.
    static void Save(const QString& car, const QString& text);
    // Stores text over the note shown, only while the row still holds it;
    // false when the note was changed elsewhere or the document is gone.
    // Throws KavError.
    static bool Change(const QString& car, const QVariant& shown, const QString& text);
};
