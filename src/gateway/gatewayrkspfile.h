#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/data/notice.h"

// The RKSP document file "<car>.<n>.rcln" as a client hands it to the
// gateway: per RKSP one "<HDR>" line of its header (tblHeaderPKK) and one
// "<DTL>" line per arrival row (tblDetilPKK), every field at the position
// the gateway's import reads it (ClientImport), Windows-1252, CR LF after
// every line. Texts are padded with blanks and cut to their width; dates
// are "dd/MM/yyyy"; the document time and the time sent travel as stored
// (seconds too); the description is the rest of the header line, its line
// breaks written as "<\n>". A second send of the same RKSP appends a second
// copy, of which the gateway takes the last.
//
// It carries every column of the two rows but the call sign, which the
// layout has no place for.
namespace GatewayRkspFile {

// The lines of the RKSP car of the working database. Throws KavError 3021
// when it has no header, kFlatFieldError naming the field a value cannot
// be written in (a date that is no date, a number too long for its field,
// a character outside Windows-1252).
QStringList Lines(const QString& car);
QByteArray Encode(const QStringList& lines);

// Appends the RKSP to the file at path (written under a temporary name and
// renamed into place). Writes nothing when the RKSP is gone or cannot be
// written, and leaves the message for the user in notices; answers whether
// it wrote.
bool WriteRkspGatewayFile(const QString& path, const QString& car, Notices& notices);

// Positions (from 1) of the fields the lines carry, shared with the reader.
namespace Hdr {
constexpr int car = 6, noaju = 32, tgaju = 38, kdkpbc = 48, nmnahkoda = 54, kddok = 84, tgdok = 87, jamdok = 97,
              moda = 107, status = 108, nmkapal = 110, regkapal = 140, grtkapal = 149, loakapal = 159, haluan = 169,
              buritan = 179, kdagen = 189, idagen = 192, nmagen = 212, almagen = 252, flagvoy = 302, pelasal = 304,
              pelmuat = 309, pelakhir = 314, pelbkr = 319, pelnext = 324, snrf = 329, tgkirim = 343, jamkirim = 353,
              kade = 363, description = 368;
}
namespace Dtl {
constexpr int car = 6, nodatang = 32, tgdatang = 38, nobc = 48, tgbc = 54, novoy = 64, tgvoy = 71, jamvoy = 81,
              tgtiba = 91, jamtiba = 101, tgjalan = 111, jamjalan = 121, kdkpbc = 131, tgrespon = 137,
              jamrespon = 147, carrespon = 152, note1 = 178, note2 = 248, tgdepvoy = 318, novoydep = 353,
              length = 359;
// The voyage number is read seven wide (64 to 70), as long as the arrival
// file's voyage field: the column after six was never written by anyone.
constexpr int novoyWidth = 7;
}
}
