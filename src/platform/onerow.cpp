/*
 * Guards statements meant for a single row, and settles which columns may leave this database.
 * exec ties the row count to the transaction, so a wrong count does not reach the commit. isRowKey
 * decides for sharedColumnNames, whose list sharedColumns only quotes, so both agree in content
 * and order. withoutRowKey makes the matching cut in the text of the table's definition.
 */
#include "platform/onerow.h"

#include "platform/kaverror.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

void OneRow::exec(const QString& sql, const QVariantList& binds, QSqlDatabase db)
{
    // Opened before the statement runs: both throws below leave before t.commit(), and that is
    // what undoes the change.
    Transaction t(db);
    const QSqlQuery q = Database::exec(db, sql, binds);
    const int changed = q.numRowsAffected();
    if (changed == 0)
        throw KavError(kErrNotOneRow,
                       QStringLiteral("Data yang dimaksud sudah tidak ada atau sudah diubah di tempat lain. "
                                      "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi."),
                       QStringLiteral("Database"));
    if (changed != 1)
        throw KavError(kErrNotOneRow,
                       QStringLiteral("Perintah untuk satu baris data mengenai %1 baris. "
                                      "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")
                           .arg(changed),
                       QStringLiteral("Database"));
    t.commit();
}

bool OneRow::isRowKey(const QSqlRecord& shape, int column)
{
    // Both tests must hold: an `id` column that is not an auto value is ordinary data and travels.
    const QSqlField f = shape.field(column);
    return f.isAutoValue() && f.name().compare(QLatin1String("id"), Qt::CaseInsensitive) == 0;
}

QStringList OneRow::sharedColumnNames(const QSqlRecord& shape)
{
    QStringList out;
    for (int i = 0; i < shape.count(); ++i)
        if (!isRowKey(shape, i))
            out << shape.fieldName(i);
    return out;
}

QStringList OneRow::sharedColumns(const QSqlRecord& shape)
{
    QStringList out;
    for (const QString& name : sharedColumnNames(shape))
        out << u'"' + name + u'"';
    return out;
}

QString OneRow::withoutRowKey(const QString& createTable)
{
    // The key is declared as the table's last column.
    static const QRegularExpression key(QStringLiteral(R"(,\s*"?id"?\s+INTEGER\s+PRIMARY\s+KEY\s*\)\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = createTable;
    // The match takes the closing bracket too, so it is put back: "(a TEXT, id INTEGER PRIMARY
    // KEY)" becomes "(a TEXT", a line break and ")". Text without such an ending comes back
    // unchanged.
    out.replace(key, QStringLiteral("\n)"));
    return out;
}
