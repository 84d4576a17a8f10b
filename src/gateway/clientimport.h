#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct GatewayManifest;

// The gateway's import of the client document files of its outbox: the
// manifest files "<car>.<n>.<I|O>.mcln" into the manifest tables, the RKSP
// files "<car>.<n>.rcln" into tblHeaderPKK and tblDetilPKK.
//
// Each file goes in whole, in one transaction of its own, and is deleted
// only after that commit, with an entry in GetManif.log or GetRPSP.log per
// document. A file that cannot be imported (malformed, a document the
// gateway already has, a value the database refuses, nothing in it, a
// manifest header without pos, which a file cut short can be) brings
// nothing in: it is set aside into the folder "ditolak" of the outbox with
// the reason in the log, and the other files go on. So no file is ever
// deleted without its rows, and no bad file blocks the ones after it. When
// the database itself cannot be had (another copy of the program holds it,
// its file is full, damaged or read-only), the file is no fault of the
// client's: it and the files after it stay in the outbox for the next run.
//
// An imported manifest is complete (the client sends only READY ones) and
// has no status yet. An RKSP file is read in either of its forms: the
// "<HDR>"/"<DTL>" lines the clients write (GatewayRkspFile), which carry
// every column but the call sign and keep the status sent (READY, "01"),
// or the arrival file's gateway form that earlier clients wrote, which
// carries no departure voyage, berth, call sign or description and comes in
// READY. A file may hold both forms (a client updated between two sends
// appends the newer form to a file of the older): every RKSP of both comes
// in. A car sent twice before the run comes in as its last copy; a
// document the gateway has already is set aside as "... sudah ada dan
// dilewati". The gateway's full run then builds and queues their messages.
namespace ClientImport {

struct Outcome
{
    QString name;         // file name in the outbox
    bool imported = false;
    QStringList cars;     // the documents it brought in
    QString reason;       // why it was set aside, or left in the outbox
    bool kept = false;    // left in the outbox for the next run (the database was not to be had)
};

// The names of the client document files of a kind in the outbox, in name
// order: kind 'm' the names whose fourth character from the end is "m"
// (".mcln"), 'r' those with "r" (".rcln"); compared with their case.
QStringList ClientFiles(const QString& outbox, QChar kind);

// Imports every manifest file, then every RKSP file, of the outbox.
QList<Outcome> ImportManifestFiles(const QString& outbox);
QList<Outcome> ImportRkspFiles(const QString& outbox);

// One file, in its own transaction, without touching the file. Returns the
// cars imported. Throws KavError (nothing imported then).
QStringList ImportManifestFile(const QString& path);
// The same, and `read` receives the manifest as the file holds it as soon as
// the file is read whole (also when the import then refuses it): what came
// in can be held against what the file brought, without reading it again.
QStringList ImportManifestFile(const QString& path, GatewayManifest& read);
QStringList ImportRkspFile(const QString& path);

// The folder of set-aside files: "ditolak/" in the outbox.
QString SetAsideFolder(const QString& outbox);
}
