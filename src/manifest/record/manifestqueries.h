#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

#include "common/data/liststatement.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

class Recordset;

// The reads of the manifest windows (entry, messages, responses, printing,
// upload): each names its tables and columns, binds its values and gives
// the rows as read. Every function throws KavError when the database
// refuses it.
namespace ManifestQueries {
// --- The entry window
// The HS codes of the master list, by code.
ListStatement hsMaster();
// The identity kinds (table 05): KdRec, Uraian by code.
QList<QSqlRecord> identityKinds();
// The headers by their CARs, the last ones read first, as a row set.
std::unique_ptr<Recordset> headerKeysFromEnd(const ManifestTables& tables);
// The rows of a group of a manifest by their keys, each read when it becomes
// current, as a row set.
std::unique_ptr<Recordset> groupRowsByKey(const ManifestTables& tables, const QString& car, const QString& kdgrup);
// Every header of the direction by CAR, as a row set.
std::unique_ptr<Recordset> headersByCar(const ManifestTables& tables);
// The arrival a BC 1.0 number names: of the arrival rows carrying it, the
// first stored whose BC 1.0 date names `day` when one does (the arrival the
// clerk chose in the list, or whose date the header holds), else the one
// with the newest BC 1.0 date (by the day it names, in any stored form; of
// rows alike, the first stored). Its RKSP's car and its date, as stored. A
// new header takes both from this one row.
struct Bc10Arrival {
    QVariant car;
    QVariant tgbc;
};
std::optional<Bc10Arrival> bc10Arrival(const QString& nobc, const QDate& day = QDate());
// The BC 1.0 date of the arrival bc10Arrival names, as stored.
std::optional<QVariant> bc10Date(const QString& nobc, const QDate& day = QDate());
// The agent as a new header takes it: kodeagen, kdnpwp, npwp, namaagen, alamat.
std::optional<QSqlRecord> entryAgent(const QString& code);
// The agent's identity: kdnpwp, npwp, namaagen, alamat.
std::optional<QSqlRecord> agentIdentity(const QString& agent);
// One column of the agent's row (a column name from code).
std::optional<QVariant> agentColumn(const QString& agent, const char* column);
// The parties of a kind (shipper, consignee, notify): NamaParties, AlmtParties.
QList<QSqlRecord> partiesOfKind(const QString& kind);
// The row id of the pos row a key names in its group's rows.
std::optional<QVariant> groupRowId(const ManifestTables& tables, const ManifestPosKey& key);
// Whether the pos row of row key rid (its id; the pos page holds it as
// "rid") still stands under key with the B/L nobl (blanks
// around the texts aside): a row renumbered, split, replaced or deleted since
// a window showed it does not. Read inside the save's transaction.
bool posRowStillShown(const ManifestTables& tables, const QVariant& rid, const ManifestPosKey& key,
                      const QString& nobl);
// The row key (id) of the pos row under key whose B/L is nobl (blanks around the
// texts aside): the row a list showed, when it is still stored so.
std::optional<QVariant> posRowOfBl(const ManifestTables& tables, const ManifestPosKey& key, const QString& nobl,
                                   const QVariant& rowId = QVariant());
// The gross weight of the pos a sub-pos belongs to.
std::optional<double> parentGross(const ManifestTables& tables, const QString& car, const QString& kdgrup,
                                  const QString& nopos);

// --- The message windows
// The first value of column 1 for each trimmed CAR of column 0.
QHash<QString, QString> firstPerCar(const QString& sql, const QVariantList& binds);
// The complete manifests a message may be built of (car, nmangk, kdkpbc):
// for EDI those without a BC 1.1 number, by agenda number.
QList<QSqlRecord> completeHeaders(const QString& tblHeader, bool edi);
// The first status of each manifest's original message of a direction.
QHash<QString, QString> originalMessageStates(const QString& direction);
// The complete manifests a change may be sent of (car, nmangk, kdkpbc): for
// EDI those with a BC 1.1 number.
QList<QSqlRecord> changeableHeaders(const QString& tblHeader, bool edi);
// The status words of each manifest's whole-manifest messages of a direction.
QHash<QString, QString> wholeMessageWords(const QString& direction);
// The condition on a detail row that it is not a split pos (npecah not
// above 0): a split pos gives way to its parts in counts and changes.
extern const char* const kNotSplit;
// The pos keys of a manifest (group, pos, sub-pos, sub-sub-pos), each with
// its row's id and B/L number; a change leaves out the pos rows split off.
QList<QStringList> posKeys(const QString& tblDetil, const QString& car, bool change);
// Whether the pos row of row key rid is still one a change message is built
// of (a pos not split): a pos split since the change window listed it is not.
bool posRowStillUnsplit(const ManifestTables& tables, const QVariant& rid);
// The general responses (code 90): tgres, keterangan.
QList<QSqlRecord> generalResponses();
// The manifests with responses, each once.
ListStatement responseManifests(bool client, const QString& first);
// The responses of a manifest: Uraian, kdkpbc, tgres, wkres, keterangan,
// kdres, car.
QList<QSqlRecord> responsesOf(bool gatewayClient, const QString& car);
// The communication status rows, alike ones once; in cancel mode the queued ones.
ListStatement statusRows(bool cancelMode);
// Whether a list statement gives at least one row.
bool listHasRows(const ListStatement& st);

// --- Printing
// The complete headers (car, nmangk, kdkpbc, nihil) in stored order; one CAR
// when car is given.
QList<QSqlRecord> readyHeaders(const QString& tblHeader, const std::optional<QString>& car);
// The status of each manifest's first message of a direction, by upper-cased CAR.
QList<QSqlRecord> messageStates(const QString& direction);
// The text of a status code, when the table has it.
std::optional<QVariant> statusText(const QString& code);
// The groups (kdgrup, urkdgrup): all, or those of the outward (or inward)
// direction.
QList<QSqlRecord> groups(std::optional<bool> outward);
// The groups a manifest's rows use.
QList<QVariant> usedGroups(const QString& tblDetil, const QString& car);

// --- The upload
// The identity kinds (table 05) as the upload lists them.
QList<QSqlRecord> uploadIdentityKinds();
// The agent as the upload fills it: NamaAgen, alamat, kdnpwp, NPWP.
std::optional<QSqlRecord> uploadAgent(const QString& code);
// The register numbers of the ships of that name.
QList<QVariant> shipRegisters(const QString& nmkapal);
// A stored manifest header of a CAR (every column).
std::optional<QSqlRecord> headerOfCar(const QString& tblHeader, const QString& car);
// Whether a manifest of either direction holds the CAR, by its header, by
// rows an older database left without it, or by the message statuses a
// manifest backed up and deleted leaves here. A new manifest number is one that
// no inward or outward manifest has: the message status, the customs answers
// and the gateway's files of a manifest go by its CAR, and a header stored
// under it would take those rows as its own.
bool carTaken(const QString& car);
// Whether pos, HS, document or container rows of the CAR lie in the tables
// of a direction while its header table does not hold the CAR: a manifest
// taken in under that CAR would join them.
bool rowsWithoutHeader(const ManifestTables& t, const QString& car);
// Whether message statuses of the CAR in a direction (or naming none) are
// stored: a manifest of that CAR deleted or backed up here leaves them, and a
// manifest taken in anew under the CAR would show them as its own (its
// message as queued, sent or answered).
bool statusesStored(const QString& car, bool inward);
}
