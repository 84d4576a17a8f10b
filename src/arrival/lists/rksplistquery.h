#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One row of the RKSP browse list: a header joined with one of its arrival
// rows. The row keeps its document's stored car, which "&Lihat" and
// "&Cetak " hand on.
struct RkspListRow
{
    QString car;
    QString text;     // agenda date dd-MM-yyyy, " | ", agenda number
    QString nmkapal;
    QString tgtiba;   // dd-MM-yyyy
    QString tgjalan;  // dd-MM-yyyy
    QString kdkpbc;
    QString kdagen;
    QString status;   // the list's status word
    QString novoy;    // empty in a filtered list
    // The eight columns in list order, the row's text first.
    QStringList columns() const { return {text, nmkapal, tgtiba, tgjalan, kdkpbc, kdagen, status, novoy}; }
};

// The find boxes and the status box of the RKSP browse list, as typed. The
// date boxes hold dd/MM/yyyy once checked (ListDateBox).
struct RkspListFilter
{
    QString ship;
    QString number;
    QString agendaDate;
    QString arrivalDate;
    QString departureDate;
    QString status;  // a status word of the list
};

// The statements of the RKSP browse list and the rows they give.
class RkspListQuery
{
public:
    // Every RKSP of the agent (all agents for "QAV"), one row per arrival
    // row, in agenda date and number order.
    static ListStatement full(const QString& kddok, const QString& agent);
    // The filtered list: the filled boxes joined by "and"; the agent scope
    // is the installation's own code (setting 0), "QAV" seeing all.
    static ListStatement filtered(const RkspListFilter& filter, const QString& installationCode);
    // The list's columns: captions and the SQL each sorts by.
    static QList<SqlListModel::Column> columns();
    // The cells of a row of a statement of this class (list order).
    static QStringList cells(const QSqlRecord& record, bool withVoyage);
    // The find of the list: a row any of whose shown texts holds the text,
    // without regard to case, as an SQL condition over the statement's
    // columns with its values.
    static ListStatement findCondition(const QString& text, bool withVoyage);
    // Where the rows that condition holds for stand: the documents the index
    // of the texts gives, and those whose status word holds the text. None
    // (the whole list is looked at) when the index cannot look the text up.
    static QList<SqlListModel::FindPart> findParts(QSqlDatabase db, const QString& text);
    // Runs a statement of this class on the connection, in one query.
    // withVoyage false leaves "No. Voy" empty, as the filtered list shows it.
    // Throws KavError.
    static QList<RkspListRow> rows(QSqlDatabase db, const ListStatement& statement, bool withVoyage);
};
