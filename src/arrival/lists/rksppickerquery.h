#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// One row of the RKSP picker of the manifest upload. In the manifest layout
// it is an unsent manifest header; in the arrival layout an RKSP arrival or
// a manifest header with the RKSP it is based on.
struct RkspPickerRow
{
    QStringList columns;  // the seven list columns of the layout
    QString car;          // the manifest's stored car (manifest layout)
    QString myCar;        // the arrival's RKSP car (arrival layout)
    QString kodeagen;     // the manifest's agent (manifest layout)
};

class RkspPickerQuery
{
public:
    // Which rows: "ALL" with the manifest layout lists the unsent (EDIT or
    // READY) manifests of the direction; "ALL" with the arrival layout the
    // direction's manifest headers with their RKSP; "PLUS" the RKSP and JKSP
    // arrivals that no manifest header of the direction names (an indexed
    // NOT EXISTS). A row whose arrival number is Null is left out.
    static ListStatement statement(const QString& mode, bool manifestLayout, bool inward);
    // The columns of the rows of a mode and layout: captions and what each
    // sorts by.
    static QList<SqlListModel::Column> columns(const QString& mode, bool manifestLayout);
    // The cells of a row of the statement, in the layout's order.
    static QStringList cells(const QSqlRecord& record, bool manifestLayout, bool inward);
    // The column whose value the picker hands back: the RKSP car of an
    // arrival of "PLUS", the manifest's own car of a header row of "ALL" in
    // either layout (that row is the manifest "Add Pos" adds to; the number
    // of its RKSP may be another manifest's number).
    static QString keyColumn(const QString& mode);

    // Every row of the statement, in one query. Throws KavError.
    static QList<RkspPickerRow> rows(QSqlDatabase db, const QString& mode, bool manifestLayout, bool inward);

    // The layout that shows the rows: the manifest layout only for "ALL",
    // as the arrivals of "PLUS" carry no manifest car or agent.
    // Whether an agent of that code is in the agents' table. Throws KavError.
    static bool agentRegistered(const QString& code);
    static bool showsManifests(const QString& mode, bool manifestLayout);

    static QStringList arrivalHeaders();
    static QStringList manifestHeaders();
};
