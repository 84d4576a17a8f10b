#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "common/data/liststatement.h"

class QSqlRecord;

// The rows the PPKB message windows list, read from tblHeaderPPKB with
// bound values, and what they show: Null as empty text.
namespace PpkbMessageList {
// READY documents of every agent (the build window), or of one agent
// (empty or "QAV": every agent) for the transfer window; by number.
// Cells: noaju, tgentry, nmkapal, jnsgerak, kdagen, "READY".
QList<QStringList> Ready(const QString& agent = QString());
// Its statement: one agent's documents by the agent code trimmed, without
// regard to case, as another installation may have stored it.
ListStatement ReadyStatement(const QString& agent = QString());
// QUEUED documents: noaju, tgentry, nmkapal, jnsgerak, kdagen, snrf, "QUEUED".
QList<QStringList> Queued();
// Every document by number: noaju, tgentry, jnsppkb, jnsgerak, nmkapal,
// noppkb, noeksppkb (empty for a "Dokumen Awal"), the status word.
QList<QStringList> All();
// The same list read a page at a time: its statement (by number) and the
// cells of one of its rows.
ListStatement AllStatement();
QStringList AllCells(const QSqlRecord& row);
// The status word of the status list ("06" "REJECT", "05" "DITETAPKAN");
// a code outside the table gives empty text.
QString GetStatusText(const QString& code);

}
