#pragma once
#include "common/data/liststatement.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of the RKSP and JKSP backup and restore lists: one per arrival row
// of the documents of one kind ("781" RKSP, "957" JKSP), in agenda order; the
// full list holds the installation's agent's (every agent's for "QAV"), a
// filter reaches every agent. The statements are paged by SqlListModel; each
// row's key is its car, arrival number and status code, tabs between
// (splitRowKey).
namespace BackupList {

enum Column { AgendaNo, AgendaDate, Carrier, ArriveDate, Kbpc, AgenCode, Status, Car, IncomingNo, ColumnCount };

// The filter kinds, in the order the filter box offers them.
QStringList filterKinds();
// The status words, in the order the status box offers them.
QStringList statusWords();
// The status word of a status code ("05" "BC 1.0"); empty for other codes.
QString statusWord(const QString& code);
// The status word of a code for a message: the code itself when it has no
// word, "(kosong)" when it is empty.
QString statusText(const QString& code);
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
// One checked row: its car, arrival number and the status code the list
// read (none when the key carries none).
struct Chosen
{
    QString car;
    QString nodatang;
    std::optional<QString> status;
};

// The car, arrival number and stored status code of a row's key (the
// status as the list read it, so that a run can tell a document changed
// since; none for a key without it).
void splitRowKey(const QString& key, QString& car, QString& nodatang, std::optional<QString>* status = nullptr);
}
