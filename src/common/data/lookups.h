#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "common/data/notice.h"

// Single values read from the working database (cnMain) by key, and the two
// SQL helpers the windows share.
//
// Every value is bound as a parameter, so a quote or any other character in
// a code is looked up as it stands and never changes the statement. Table
// and column names come from the program's code; the helpers that take one
// as text accept only identifiers (letters, digits, underscore) and throw
// KavError 5 for anything else.

// One value of a reference row by kind, case counted: "ID" (tblShipping
// kdnpwp followed by npwp), "Name" (namaagen), "Address" (alamat), "OffCode"
// (kdkpbc), "Noreg" (noreg) of the agent with that kodeagen; "Bendera"
// (tblCountry nmcountry by kdcountry), "Pelabuhan" (tblPelabuhan nmport by
// kdport), "Partner" (tblPartner nmlokal by kdkpbc). Empty text when there is
// no row. Any error (an unknown kind, a failing query, a Null value; for "ID"
// only both parts Null) gives empty text and adds its box to notices
// (LookupFailureNotice), unless notices holds that box already: a check's
// lookups that meet one failure tell it once. The windows call the form in
// common/dialogs/shownchecks.h, which shows it at once.
QString GetLookupValue(const QString& kind, const QString& code, Notices& notices);
// The box of a failed lookup: the platform box, number " - " description,
// OK, the application title.
Notice LookupFailureNotice(const KavError& error);

// The column of the first row of the table whose key column equals the
// value, as text; empty text when there is none. Lets pending events run
// first, as the windows that call it expect. Throws KavError: 5 for a name
// that is not an identifier, 94 (Null) when the column is
// Null, the database's error for a missing table or column.
QString GetFieldValue(const QString& value, const QString& table, const QString& keyColumn, const QString& column);

// The uraian of the tblTabel row (kdtab, kdrec); empty text when there is
// none. Throws KavError (94 for a Null uraian, or the database's error).
QString GetUraian(const QString& listNumber, const QString& code);

// A field value as text trimmed of blanks; Null or blanks give empty text.
QString FieldText(const QVariant& value);

// Runs one statement (INSERT, UPDATE or DELETE) with its bound values on a
// connection of its own to the working database, opened and closed within
// the call; rows it returns are dropped. It stands outside any transaction
// open on cnMain: a ReadOnly transaction's end does not undo it. A writing
// transaction open on cnMain holds the file's write lock from its start, so
// the statement cannot run beside it: it is refused at once (KavError,
// SQLite's busy code), never waited for. Throws KavError on any failure;
// cnMain is not touched.
void ExecSQL(const QString& statement, const QVariantList& binds = {});

// The text with every single quote doubled, for the texts the system stores
// that other programs read back as SQL text. Queries of this program bind
// their values instead.
QString EscapeQuote(const QString& text);

// True when the name is a plain SQL identifier: letters, digits, underscore.
bool IsSqlIdentifier(const QString& name);
