#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// One vessel record of the port's list, converted for tblKapal.
struct VesselRecord
{
    QString kdagen, regkapal, nmkapal, flag, pemilikkapal;
    QString jnsplyr, jnskapal, stsplyr, stskapal;
    double grtkapal = 0, dwtkapal = 0, loakapal = 0, draft = 0;  // draft: haluan and buritan
};

// What a merge did, line by line.
struct VesselMergeResult
{
    int inserted = 0;
    int updated = 0;
    int otherAgent = 0;  // records of another agent, skipped on purpose
    int invalid = 0;     // records whose fields do not fit their columns, skipped
    int refused = 0;     // records the database refused
};

// The vessel list file tblMasKapal.txt: lines ended by CR (a LF after it is
// dropped), 13 fields each ended by ";" or "|", merged into tblKapal by
// register number.
class VesselList
{
public:
    static QString fileName() { return QStringLiteral("tblMasKapal.txt"); }

    // Field n (1-based) of a line: the text between the (n-1)-th and the n-th
    // separator; empty when no separator follows it.
    static QString GetListField(const QString& line, int n);
    // The lines of the file's bytes (Windows-1252).
    static QStringList lines(const QByteArray& bytes);
    // A blank line or one that begins with "<HTML>" in any case.
    static bool isSkipped(const QString& line);
    // Converts a record line; false when the register number is empty, a
    // code field is no whole number of at most two characters, a measure is
    // no number, or a text is wider than its column (register 4, name 35,
    // owner 25, flag 2, navigation kind and status 2 characters).
    static bool toRecord(const QString& line, VesselRecord* record);
    // The part of a cut-off response that ends with a complete line.
    static QByteArray completeLines(const QByteArray& bytes);

    // Merges the lines into tblKapal in one transaction: the records of the
    // installation's agent (all for "QAV") update the row of their register
    // number (blanks stored around it and letter case aside; of several rows,
    // the one of the record's agent) or are inserted with isfree "00". A
    // record the database
    // refuses is counted and the merge goes on. Throws KavError when the
    // transaction cannot be opened or committed (then nothing is merged).
    // progress(done, total) is called after each line, done in characters.
    static VesselMergeResult merge(const QByteArray& bytes, const QString& installationCode,
                                   const std::function<void(qint64, qint64)>& progress = {});
    // Writes the downloaded bytes as the file (a temporary name renamed into place). Throws KavError.
    static void writeFile(const QString& path, const QByteArray& bytes);
    // Merges the file and deletes it, in every case. Throws KavError as merge does.
    static VesselMergeResult ParseMasterKapal(const QString& path, const QString& installationCode,
                                              const std::function<void(qint64, qint64)>& progress = {});
};
