#pragma once
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <optional>

class Recordset;

// The reads of the PPKB windows, values bound. Every function throws
// KavError when the database refuses it.
namespace PpkbQueries {
// The keys of the PPKB documents by agenda number, every agent's (all) or
// one agent's; only the last keys are read until the walk moves further
// back, and a document is read when it becomes current.
Recordset rowSet(bool all, const QString& agent);
// The statement of its keys, without its order (by noaju): one agent's
// documents by the agent code trimmed, without regard to case.
struct KeyStatement
{
    QString sql;
    QVariantList binds;
};
KeyStatement rowKeys(bool all, const QString& agent);
// The ship of the master by its register number (every column). Where an
// older database holds the register for several ships: the row chosen in
// a list (row, while it still holds the register), else the agent's own.
std::optional<QSqlRecord> shipByRegister(const QString& regkapal, const QString& agent, qint64 row = -1);
// Whether the number is held: by a stored document, or by cargo rows
// left without their header.
bool documentExists(const QString& noaju);
// The six-digit numbers documents of every agent hold (the number part,
// blanks around the whole number aside), with those of cargo rows left
// without their header.
QSet<QString> heldNumbers();
// The cycle code (allop) and the follow-up mark of a stored document, as
// stored now; nullopt when no document has the number.
struct FollowUpState
{
    QString allop;
    bool followup = false;
};
std::optional<FollowUpState> followUpState(const QString& noaju);
// The number of a follow-up made from the document, named by the
// document's number or, when the port gave it one, by the port's number
// (portNumber); empty when none stands. A follow-up made here names the
// document it was made from: one made from another document of the same
// port number is not this one's. The last document of a chain holds
// the ship's cycle code. A follow-up numbered `except` is not counted.
QString followUpOf(const QString& noaju, const QString& portNumber, const QString& except = QString());
// The port's number of a stored document (empty without one).
QString portNumberOf(const QString& noaju);
// The status code of a stored document as stored now (Null as empty text);
// nullopt when no document has the number.
std::optional<QString> storedStatus(const QString& noaju);
// The stored document's header row as stored now (every column); nullopt
// when no document has the number.
std::optional<QSqlRecord> storedHeader(const QString& noaju);
// The arrival rows of an RKSP with their header's agent and ports.
QList<QSqlRecord> arrivalRows(const QString& car);
// The detail rows of a PPKB document (every column).
QList<QSqlRecord> detailRows(const QString& noaju);
// The ships free or between movements (nmkapal, regkapal), by name.
QList<QSqlRecord> freeShips();
// Whether the ship of the register is held by a document now: it has rows
// and none of them is free or between movements (as freeShips lists). A
// register no ship row holds is not told taken.
bool shipTaken(const QString& regkapal);
}
