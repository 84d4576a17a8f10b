#pragma once
#include "common/data/liststatement.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The rows of the RKSP and JKSP backup and restore lists: one per arrival row
// of the documents of one kind ("781" RKSP, "957" JKSP), in agenda order; the
// full list holds the installation's agent's (every agent's for "QAV"), a
// filter reaches every agent. The statements are paged by SqlListModel; each
// row's key is its car and arrival number, a tab between (splitRowKey).
namespace BackupList {

enum Column { AgendaNo, AgendaDate, Carrier, ArriveDate, Kbpc, AgenCode, Status, Car, IncomingNo, ColumnCount };

// The filter kinds, in the order the filter box offers them.
QStringList filterKinds();
// The status words, in the order the status box offers them.
QStringList statusWords();
// The status word of a status code ("05" "BC 1.0"); empty for other codes.
QString statusWord(const QString& code);
// The code of a status word; a null QString for a text that is none of them.
QString statusCode(const QString& word);

// What a filter narrows the list by: the value typed, the two dates, or the
// status code.
struct Filter
{
    QString kind;  // one of filterKinds()
    QString value;
    QDate from, to;
    QString statusCode;
};

// Every document of the kind and the installation's agent.
ListStatement statement(const QString& kddok, const QString& agent);
// The documents the filter picks, of the same kind and of every agent. A kind
// that is none of filterKinds() gives an empty statement.
ListStatement filtered(const QString& kddok, const Filter& filter);
// The find: the text in a row's shown texts from the agenda date on (the
// agenda number itself is not searched), with its case.
ListStatement findCondition(const QString& text);

// The column captions of a list (the JKSP list has "Tools Name" and the
// "Incoming No" column) and the cells of one statement row.
QStringList captions(bool jksp);
QStringList cells(const QSqlRecord& record);
// The car and arrival number of a row's key.
void splitRowKey(const QString& key, QString& car, QString& nodatang);
}
