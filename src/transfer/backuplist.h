#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The rows of the backup and restore lists: one per arrival row of the
// documents of one kind ("781" RKSP, "957" JKSP) of the installation's agent
// (every agent for "QAV"), in agenda order.
namespace BackupList {

enum Column { AgendaNo, AgendaDate, Carrier, ArriveDate, Kbpc, AgenCode, Status, Car, IncomingNo, ColumnCount };

// The status word of a status code ("05" "BC 1.0"); empty for other codes.
QString statusWord(const QString& code);
// Each row's cells by Column.
QList<QStringList> rows(QSqlDatabase db, const QString& kddok, const QString& agent);
}
