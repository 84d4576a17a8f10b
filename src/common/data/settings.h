#pragma once
#include <QVariantMap>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/data/boundrow.h"
#include "common/data/notice.h"

// The installation settings (tblSetting, one row, by number 0..22) and the
// configuration flags (tblconfigurasi, by code). Nothing is cached: every read
// runs its query, so a change in the settings window counts at once.
// ReadSetting, WriteSetting, LoadConfigMarks and SetCleanFlag throw KavError.

// Number 7 is the company identity (column identitas); 20 yields the
// connection text of the working database; outside 0..22: empty text.
QString ReadSetting(int number);
// Numbers 20, 21 and outside 0..22 do nothing. The value is bound, so any
// text (quotes included) is stored as it stands.
void WriteSetting(int number, const QString& value);
// The column of a setting number, or empty text.
QString SettingColumn(int number);

// The configuration flags, read anew at each call; a flag without its row
// takes its default. A read that fails adds its error box to notices
// (ConfigReadFailureNotice) and gives the default. The windows call the
// forms without notices (common/dialogs/shownchecks.h), which show it.
// Code 001 is "2": this installation is a client of the gateway.
bool GatewayClientFlag(Notices& notices);
// Code 003, the transport mode: "1" sea, "2" air; default "1".
QString TransportModeFlag(Notices& notices);
// Code 004, the kind of translator: "1" or "2"; default "1". `defaulted`
// tells that the code has no row.
QString TranslatorKindFlag(Notices& notices, bool* defaulted = nullptr);
// Code 005, the kind of connection; default "Leased Line".
QString ConnectionKindFlag(Notices& notices);
// The box of a flag that could not be read: the platform box, OK and the
// critical icon, the error's description and "Try to update !".
Notice ConfigReadFailureNotice(const KavError& error);

// The marks of codes 003 (transport mode) and 006 (long flat-file widths),
// read once at start-up.
struct ConfigMarks
{
    QString mark003;
    QString mark006;
};
// Reads them (start-up, and a test that has changed them).
void LoadConfigMarks();
// What the last LoadConfigMarks read.
const ConfigMarks& LoadedConfigMarks();
// The trimmed mark of a configuration code; empty when there is no row.
QString ConfigMark(const QString& code);
// Code 006 as a number (0 when missing or not a number): the long widths of
// the flat files when not 0.
int LongFieldWidths();
// The program folder of the gateway installation from code 002 (the folder of
// the stored path), with a trailing '/'.
QString GatewayFolder();

// The rows of the configuration editor: code, mark and description of each,
// trimmed, in code order. Throws KavError.
QList<QStringList> ConfigRows();
// Deletes the rows of a list line's code, mark and description (compared
// without the blanks, tabs and line breaks around them; Null is empty), in
// one transaction: Gone when no row has the code now, ChangedElsewhere when
// none holds the line's mark and description. With `rowid` (the line's own
// row, as StoredConfigRows read it) only that row is deleted: of two rows
// alike in all three (an older database), the other stays. Throws KavError.
BoundRowResult DeleteConfigRow(const QString& code, const QString& mark, const QString& description,
                               const QVariant& rowid = QVariant());
// Stores a code's mark and description in one transaction: into its first row
// (a row stored with blanks around its code is found and repaired), or as a
// new row. A code the clerk's list did not show (listed false) is new to the
// clerk: when another program has stored it meanwhile, nothing is written
// and the answer is ChangedElsewhere. Throws KavError.
BoundRowResult SaveConfigRow(const QString& code, const QString& mark, const QString& description,
                             bool listed = true);
// The configuration rows as stored (code, mark, description, untrimmed, and
// the row number as rowid), in code order. Throws KavError.
QList<QVariantMap> StoredConfigRows();
// Writes the columns given (code, mark, description) into the row of that
// row number (an older database may hold two rows of one code), while it
// still holds the shown columns as they were read (code, mark,
// description); the other columns keep their stored values. A row gone or
// changed meanwhile is refused and nothing is written. Throws KavError.
BoundRowResult UpdateConfigRow(const QVariant& rowid, const QVariantMap& shown, const QVariantMap& columns);

// Creates (true) or deletes (false) the hand-over flag "<folder><number>.cln.flg"
// holding "put file" CR LF. Throws KavError on a file error.
void SetCleanFlag(bool create, int number, const QString& folder);

