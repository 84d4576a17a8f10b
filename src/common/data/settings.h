#pragma once
#include <QString>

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

// 0: gateway client (code 001 = "2"); 1: strCfgModa (003, default "1");
// 2: strCfgKorvu (004, default "1", true when defaulted); 3: strCfgKoneksi
// (005, default "Leased Line"). Errors are shown and give false.
bool ReadConfigFlag(int number);
// strMark003 and strMark006, once at start-up.
void LoadConfigMarks();
// The trimmed mark of a configuration code; empty when there is no row.
QString ConfigMark(const QString& code);
// Code 006 as a number (0 when missing or not a number): the long widths of
// the flat files when not 0.
int LongFieldWidths();
// The program folder of the gateway installation from code 002 (the folder of
// the stored path), with a trailing '/'.
QString GatewayFolder();

// Creates (true) or deletes (false) the hand-over flag "<folder><number>.cln.flg"
// holding "put file" CR LF. Throws KavError on a file error.
void SetCleanFlag(bool create, int number, const QString& folder);

// Configuration globals.
extern QString strMark003;
extern QString strMark006;
extern QString strCfgModa;
extern QString strCfgKorvu;
extern QString strCfgKoneksi;
extern QString strKorvuShort;
extern QString strConnString;
