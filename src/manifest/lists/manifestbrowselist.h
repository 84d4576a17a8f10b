#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QList>

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The statements and rows of the manifest browse list: every header of one
// direction with the status word of its "Original" message (else READY or
// EDIT by its completeness). Each row keeps its header's stored car, which
// every action of the list uses.
struct ManifestBrowseFilter
{
    QString car;        // "No Aju"
    QString carrksp;    // "RKSP Car"
    QString carrier;    // "Perusahaan Kavrindolo"
    QString vessel;     // "Sarana Angkut"
    QString status;     // a status word, or "BC 1.1"
};

class ManifestBrowseList
{
public:
    // The initial list, ordered by the date part of the car.
    static ListStatement full(bool inward);
    // The filtered list: the filled boxes joined by "and", their text bound.
    static ListStatement filtered(bool inward, const ManifestBrowseFilter& filter);
    static QStringList captions();
    // The columns with what a heading click sorts by.
    static QList<SqlListModel::Column> columns();
    // The rows whose search text (first column's text, then each further
    // column's text and one blank) holds the text, with its case.
    static ListStatement findCondition(const QString& text);
    // The status box's words and the group box's entries by direction, with
    // the group box's starting entry.
    static QStringList statusWords();
    static QStringList groups(bool inward);
    static QString defaultGroup(bool inward);
    // The ten cells of a row: "14-03-2013 | 000123", agent, carrier, ...
    static QStringList cells(const QSqlRecord& record);
    // The status word of one manifest as stored now (empty when the header
    // is gone): what "&Buat Flat" checks, never the word the list showed.
    static QString statusWord(bool inward, const QString& car);
    // Why "&Buat Flat" may not write the manifest (empty when it may).
    static QString flatRefusal(bool inward, const QString& car);
    // "dd-mm-yyyy | nnnnnn" of a car (its characters 13-20 and its last six).
    static QString agendaText(const QString& car);
};
