#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A working database of the size a busy agent's office reaches after a few
// years: agents with their customs office and registration number, their
// ships, and RKSP and JKSP documents with their arrival rows. The rows look
// like the ones the entry windows store: 26-character car, ISO dates over a
// few years, statuses spread over EDIT to rejection with the translator's
// reference and send time on every document that went out, BC 1.0 numbers on
// the answered ones. Everything is drawn from a fixed seed, so two runs give
// the same database.
namespace SyntheticDb {

struct Options
{
    int agents = 40;
    int shipsPerAgent = 10;
    int rksp = 10000;
    int jksp = 10000;
    int jkspArrivalRows = 3;   // an RKSP has its one arrival row
    int longJkspRows = 200;    // one more JKSP, a liner's year of calls (0: none)
    // Manifests: inward and outward (seven in ten inward), each on an RKSP,
    // with their pos spread around the average, three containers, one HS row
    // and one document per pos; the first inward manifest is a big one.
    int manifests = 0;
    int manifestPos = 0;       // pos rows of all manifests together
    int bigManifestPos = 0;    // pos rows of the first inward manifest
    int thousandManifestPos = 0;  // pos rows of the second, inward too
    int containersPerPos = 3;
    // PPKB service requests of the agents' ships, each with its ten cargo
    // rows, and bay plans with their container cells (a tenth of them
    // breakbulk in a container, each over two cells).
    int ppkb = 0;
    int bayplans = 0;
    int bayplanCells = 0;      // cells of every bay plan
    QDate firstDay{2021, 1, 4};
    int days = 3 * 365;        // agenda dates fall in [firstDay, firstDay + days)
    quint32 seed = 20240115;
    // Every free text as long as the field holds (agent name and address,
    // captain, ship name, rejection note, the manifest's parties, goods and
    // marks), where the usual rows hold short ones.
    bool longestTexts = false;
    // The documents made one after another as an office makes them over the
    // years: the rows, agenda numbers and the translator's references in the
    // order of their agenda dates (RKSPs and JKSPs mixed), where otherwise
    // each document's date is drawn on its own, the RKSPs first.
    bool timeOrdered = false;

    // A busy agent's office at its largest: 50,000 RKSPs and 30,000 JKSPs
    // with five arrival rows each.
    static Options large();
    // The same documents in the second shape of the data: 25 agents with
    // 2,000 ships (80 each) and the longest texts, where SQLite itself is
    // slower (longer rows, more pages, more ships to join and sort).
    Options longShape() const;
    // The shape the benchmarks run on: KAV_BENCH_SHAPE=long gives
    // longShape(), anything else the options as they are.
    Options shapeFromEnvironment() const;
    // "40 agents, 400 ships" or "25 agents, 2,000 ships, longest texts".
    QString shapeName() const;
    // The options as text: two databases built from the same text are the
    // same (the name of a cached database).
    QString key() const;
};

struct Summary
{
    int agents = 0;
    int ships = 0;
    int rksp = 0;
    int jksp = 0;
    int arrivalRows = 0;
    QString userAgent;         // the agent of the logged-in user (setting 17)
    QString installationCode;  // setting 0
    // The long JKSP: its car, agenda number and date, office and agent.
    QString longJkspCar, longJkspNoaju, longJkspKdkpbc, longJkspKdagen;
    QDate longJkspTgaju;
    int manifests = 0, manifestPos = 0, containers = 0;
    int ppkb = 0, bayplans = 0, bayplanCells = 0;
    // The big inward manifest (group 01I) and an outward one of about the
    // average size.
    QString bigManifestCar, thousandManifestCar, outwardManifestCar;
};

// Summary to and from text (kept beside a cached database).
QByteArray toJson(const Summary& s);
Summary fromJson(const QByteArray& json);

// Writes the rows into an open database that holds the delivered schema and
// no documents yet: the settings row (counters after the generated numbers,
// translator folder TRENVIK/), one user, agents, partners of every customs
// office, ships, RKSPs and JKSPs, and the manifests, PPKBs and bay plans the
// options ask for. Bound statements in one transaction.
// Throws KavError.
Summary fill(QSqlDatabase db, const Options& options = Options());

// The car of the agent's document: office code, registration number, agenda
// date yyyyMMdd and agenda number.
QString car(const QString& office, const QString& noreg, const QDate& tgaju, const QString& noaju);

}  // namespace SyntheticDb
