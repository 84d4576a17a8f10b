#pragma once
#include <QChar>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "transfer/diskette/transfermanifest.h"

#include <memory>

class ReadOnlyPlainFile;

// Loading a manifest from a manifest transfer file (Manifest.TRF of another
// installation) into the working database: as a new manifest for an arrival
// of an RKSP or JKSP here, or merged into a manifest that exists, its pos and
// recap rows appended group by group under new numbers. Each load is one
// transaction: it arrives whole or not at all.
class TransferLoad
{
public:
    // An arrival row of an RKSP or JKSP, with the CAR a manifest for it gets:
    // the document's office and registration (12), the arrival date
    // (yyyyMMdd) and the arrival number (6).
    struct Arrival
    {
        QString carr, nmkapal, tgtiba;
        QString line() const;
    };
    // A group of the merge: pos rows ('D', numbered by nopos) or recap rows
    // ('R', numbered by serirekap).
    struct Group
    {
        QString code;
        QChar kind;
    };
    struct MergeResult
    {
        int rows = 0;          // pos and recap rows appended
        QStringList leftOut;   // groups of the file that the merge does not take
    };

    // A transfer file opened for reading while the object lives, read-only
    // through SQLite itself: the list of its manifests, a header, the checks
    // and the copy of a load all read through one opening (opening reads the
    // file's whole schema), and a damaged file never touches cnMain. Nothing
    // is written to the file or beside it: it stays as it was, byte for byte.
    class File
    {
    public:
        // Throws KavError ("File <name> bukan file transfer manifest.") when
        // the file cannot be read as a database.
        File(const QString& path, const TransferManifest::Tables& tables);
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;

        // The CARs of the direction's header table, in order. Throws
        // KavError when the file holds no such table.
        QStringList Cars();
        // The header row of a manifest (empty record when none).
        QSqlRecord Header(const QString& car);
        // See TransferLoad::LoadAsNew and TransferLoad::Merge.
        bool LoadAsNew(const QString& fileCar, const QString& newCar);
        MergeResult Merge(const QString& fileCar, const QString& targetCar);

    private:
        // Rows of a file table: its column names and the values of each row.
        struct Rows
        {
            QStringList columns;
            QList<QVariantList> values;
        };
        using Set = QList<QPair<QString, QVariant>>;
        // Runs a statement on the file and reads its rows whole.
        Rows read(const QString& sql, const QVariantList& binds);
        void check(const QString& fileCar);
        int insertRows(const QString& table, const Rows& rows, const Set& set);

        QString m_name;
        TransferManifest::Tables m_tables;
        std::unique_ptr<ReadOnlyPlainFile> m_file;
        QHash<QString, Rows> m_checked;  // the rows of the manifest checked last, by table
    };

    // The merge groups of a direction, in the order they are merged.
    static const QList<Group>& MergeGroups(bool inward);
    // The CARs of the header table of the direction in the file. Throws
    // KavError when the file cannot be read as a transfer file.
    static QStringList FileCars(const QString& path, const TransferManifest::Tables& tables);
    // The header row of a manifest in the file (empty record when none).
    static QSqlRecord FileHeader(const QString& path, const TransferManifest::Tables& tables, const QString& car);
    // Every arrival row of every RKSP and JKSP that has an arrival date.
    // Throws KavError.
    static QList<Arrival> RkspArrivals();

    // Copies the file's manifest fileCar whole as the new manifest newCar
    // (header, documents, containers, pos rows; each pos row keeps fileCar in
    // oldcar). False, with nothing written, when a manifest newCar is here
    // already. Throws KavError (nothing written).
    static bool LoadAsNew(const QString& path, const TransferManifest::Tables& tables, const QString& fileCar,
                          const QString& newCar);
    // Appends the file's pos and recap rows of the merge groups to the
    // manifest targetCar, each pos (with its sub-pos rows) or recap row with
    // the next number of its group, with the containers and documents of its
    // pos, copied once (or the documents of its recap row). The target's header is not changed. Throws KavError (nothing
    // written), also when a group would number past 9999 (pos) or 99 (recap).
    static MergeResult Merge(const QString& path, const TransferManifest::Tables& tables, const QString& fileCar,
                             const QString& targetCar);
};
