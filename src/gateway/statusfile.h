#pragma once
#include <QString>
#include <QList>
#include <QStringList>

// The status files the gateway leaves in its outbox after a communication
// run, one pair per installation digit (the 21st character of a document's
// car, the first of its agenda number): "<d>.Manrps", one line of 159
// characters per message status of an inward manifest with the manifest's
// BC 1.1 number and date (a car's lines by the time of each message's last
// status, the latest last), and "<d>.rksprps", one line of 44 characters per
// arrival row of an RKSP (its status and the row's BC 1.0 number), a car's
// lines in the order of its arrival numbers. Fields are trimmed and padded to their widths;
// the BC 1.0 and BC 1.1 dates (tgbc, tgbc11) are written as the short date
// dd/MM/yyyy. Only the carrier's name (angkutke) is cut to its width: a
// code, key, number or date that does not fit, and a character the file
// cannot carry, refuse the line (KavError 5); the writers log it in
// gateway.log with its document and write the other lines.
//
// A client reads the files of its digits ("Get Status"). Several clients may
// share a digit, so a client takes only the lines of documents it has: each
// file is applied in one transaction, the lines of other installations stay
// in the file for them, and the file goes once no line is left.
namespace GatewayStatus {

struct ManifestLine
{
    QString car, kdgrup, kdpel, angkutke, nopos, subpos, subsubpos, status, snrf, tgproses, jamproses, kdkpbc,
        jndokumen, kodekirim, nobc11, tgbc11;
};
struct RkspLine
{
    QString car, status, nobc, tgbc;
};

QString ManifestLineText(const ManifestLine& line);
QString RkspLineText(const RkspLine& line);
// The fields of a line; a field left empty reads as one blank. The dates
// come in the forms they are kept in: tgbc as yyyy-MM-dd (empty for none),
// tgbc11 as dd/MM/yyyy (one blank for none). A line shorter than its record
// (159 and 44 characters: the writer pads every field, so a shorter line
// was cut), or a date field holding no date, is KavError 13 naming the file
// and line; so is a file whose last line has no line end (where a copy broke
// off), and the file is then applied not at all.
ManifestLine ReadManifestLine(const QString& line, const QString& fileName, int lineNumber);
RkspLine ReadRkspLine(const QString& line, const QString& fileName, int lineNumber);

// The line trimmed, then its characters from start (1-based) for length,
// trimmed; a single blank when that is empty.
QString ReadStatusField(const QString& line, int start, int length);

// Gateway: appends the lines of the working database to the files of their
// digits in the outbox (each file written whole and renamed into place).
// Returns the names of the files written.
// With replace, each file written holds this run's lines alone (put in
// place whole, so a client never finds it missing or half-written).
QStringList WriteManifestStatusFile(const QString& outbox, bool replace = false);
QStringList WriteRkspStatusFile(const QString& outbox, bool replace = false);

// Client: applies the lines of its own documents from "<digit>.Manrps" or
// "<digit>.rksprps" and returns their count; -1 when there is no such file.
// An RKSP's BC 1.0 numbers go to its arrival rows line by line in arrival
// number order when the counts agree (or it has one row); otherwise a number
// replaces no other number of a row.
// Throws KavError; then nothing of that file is applied and it is unchanged.
int ReadManifestStatusFile(const QString& outbox, const QString& digit);
int ReadRkspStatusFile(const QString& outbox, const QString& digit);

// The documents of clients that a full run could not send, or whose file it
// set aside, each with why,
// in "<digit>.Catatan" beside the status files: one line per document,
// its car in 26 characters and the reason after it. Each full run replaces
// the notes of the last one (a communication-only run leaves them).
struct Unsent
{
    QString car, why;
};
// Gateway: writes the file of each digit that has a document; returns the
// names written. Throws KavError.
QStringList WriteUnsentFile(const QString& outbox, const QList<Unsent>& unsent);
// Client: the lines of its own documents ("<car> : <why>") from the file of
// the digit; the lines of other installations stay, and the file goes once
// none is left. Throws KavError; the file is then unchanged.
QStringList ReadUnsentFile(const QString& outbox, const QString& digit);

// The client's "Get Status": the busy test, both files, and the messages;
// then the gateway's notes on its documents (not sent, or a copy set aside),
// with why.
void GetStatus();
}
