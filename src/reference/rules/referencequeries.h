#pragma once
#include "common/data/liststatement.h"

#include <QString>
#include <QVariantList>

// The reads of the reference windows: the statements of their lists and the
// row sets they walk. Table and column names come from code; what the user
// typed is bound.
namespace ReferenceQueries {
// The agents of the agent list, in stored order; one agent when onlyAgent
// is given.
ListStatement agentList(const QString& onlyAgent);
// The stevedores (PBM) whose code, name or warehouse holds search.
ListStatement pbmList(const QString& search);
// The parties of one kind (the digit of KodeParties), by name.
ListStatement partyList(const QString& kind);
// The ports of a kind ("DN", "LN", else every port) holding filter; "ALL"
// lists them all.
ListStatement portList(const QString& kind, const QString& filter);
// Whether a list statement gives at least one row. Throws KavError.
bool listHasRows(const ListStatement& st);
// The ships of an agent (every agent for allAgents) whose name, register
// or agent holds searchText.
ListStatement shipList(const QString& agentCode, bool allAgents, const QString& searchText);
// Every berth in stored order.
ListStatement berthList();

// The row sets the master windows walk (each with its rowid column where
// the table has no dependable key).
QString pbmRows();
QString partyRowsOfKind();               // bind: the kind digit
QString shipRows(bool allAgents);        // bind: the agent unless allAgents
QString shippingRows(bool allAgents);    // bind: the agent unless allAgents
}
