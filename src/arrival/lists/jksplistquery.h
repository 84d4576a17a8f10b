#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One row of the JKSP browse list; the document's car is its last column.
struct JkspListRow
{
    QString noaju;
    QString tgaju;   // dd-MM-yyyy
    QString nmkapal;
    QString arrive;  // "-" in the full list, the arrival date in a filtered one
    QString kdkpbc;
    QString kdagen;
    QString status;  // the list's status word
    QString car;
    QStringList columns() const { return {noaju, tgaju, nmkapal, arrive, kdkpbc, kdagen, status, car}; }
};

// The statements of the JKSP browse list and the rows they give.
class JkspListQuery
{
public:
    // The filter kinds, in the order of the kind box.
    static QStringList filterKinds();

    // "QAV": the headers of that document code that have an arrival row;
    // any other agent argument: the JKSP headers of the logged-in user's
    // agent code, also those without arrival rows. One row per header.
    static ListStatement full(const QString& kddok, const QString& agent, const QString& userAgent);
    // The filter of one kind over the JKSPs of every agent, one row per
    // arrival row. The text goes as typed (untrimmed); the dates compare
    // whole days, from and to included; the status code is that of the
    // status box. An unknown kind gives an empty statement.
    static ListStatement filtered(const QString& kind, const QString& text, const QDate& from, const QDate& to,
                                  const QString& statusCode);
    // The list's columns: captions and the SQL each sorts by.
    static QList<SqlListModel::Column> columns(bool filteredList);
    static QStringList cells(const QSqlRecord& record, bool filteredList);
    // The find of the list over the shown texts, as an SQL condition.
    static ListStatement findCondition(const QString& text, bool filteredList);
    // Where the rows that condition holds for stand: the documents the index
    // of the texts gives, those whose status word holds the text, and a
    // header without a car. None (the whole list is looked at) when the
    // index cannot look the text up.
    static QList<SqlListModel::FindPart> findParts(QSqlDatabase db, const QString& text);
    // Runs a statement of this class in one query. Throws KavError.
    static QList<JkspListRow> rows(QSqlDatabase db, const ListStatement& statement, bool filteredList);
};
