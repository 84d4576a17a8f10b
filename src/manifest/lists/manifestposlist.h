#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The statements and rows of the pos list of one manifest: every detail row
// of the manifest, one group of it, or the rows the filter boxes leave. The
// manifest's car and everything typed travel as bound values.
struct ManifestPosFilter
{
    QString nobl;      // "BL No :"
    QString dpelmuat;  // "Asal  :"
    QString dpelbkr;   // "Anggkut :"
    QString kpbcmuat;  // "Bongkar :"
    QString kpbcbkr;   // "Akhir  :"
    QString pos1, pos2;
    QString group;     // the group box's text; its first three characters count
};

class ManifestPosList
{
public:
    static QString detailTable(bool inward);
    // Every row of the manifest by group, pos, sub-pos and sub-sub-pos.
    static ListStatement full(bool inward, const QString& car);
    // The rows of one group by pos (a choice in the group box).
    static ListStatement group(bool inward, const QString& car, const QString& groupText);
    // Every row by pos ("&Refresh").
    static ListStatement refreshed(bool inward, const QString& car);
    // The conditions of "Filter" (each begins with " and "), their values
    // bound: what the list adds to the manifest's rows and hands to a print.
    static ListStatement conditions(const ManifestPosFilter& filter);
    static ListStatement filtered(bool inward, const QString& car, const ListStatement& conditions);

    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);
    // The rows whose search text (first column's text, then each further
    // column's text and one blank) holds the text, with its case.
    static ListStatement findCondition(const QString& text);
    // The pos number "&Lihat" looks for: the row's first column, at most
    // its first ten characters.
    static QString posOf(const QString& firstColumn) { return firstColumn.left(10); }
    // The group box's entries by direction; the first is its starting text.
    static QStringList groups(bool inward);
};
