#pragma once
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "reports/report.h"

// The manifest transfer file: a database without password holding the
// header, detail, document and container tables of both directions, into
// which one manifest of one direction is copied whole. It is built as
// tmpMDB.mdb in the program folder from the template tmpMDB.tdb (made from
// the working database's own tables when it is missing or no longer has
// their columns) and copied to the chosen folder as Manifest.TRF, with the
// cover letter Manifest.txt beside it.
class TransferManifest
{
public:
    // The four tables of a direction, as the working database and the
    // transfer file name them.
    struct Tables
    {
        QString header, detail, document, container;
        bool inward = true;
        QStringList all() const { return {header, detail, document, container}; }
    };
    static Tables TablesOf(bool inward);

    // The column header line of the manifest list, and one list line of a
    // header row (it begins with the CAR).
    static QString ListTitle();
    static QString ListLine(const QSqlRecord& header);
    // Every manifest of the direction's header table, as list lines in the
    // order of their numbers, each with the CAR of its manifest as stored:
    // a CAR of another length (an older database) is no line's first 26
    // characters. Throws KavError.
    struct ListEntry
    {
        QString car, line;
    };
    static QList<ListEntry> ListEntries(const Tables& tables);

    static QString TemplateFile();  // tmpMDB.tdb in the program folder
    static QString WorkFile();      // tmpMDB.mdb in the program folder
    // Makes the template when it is missing or lacks a column of the working
    // tables. Throws KavError.
    static void EnsureTemplate();
    // Whether the direction's header table holds the manifest car now.
    // Throws KavError.
    static bool Exists(const Tables& tables, const QString& car);
    // The refusal of a manifest that is no longer stored.
    static QString GoneText(const QString& car);
    // The manifest's status word as the browse list shows it (READY, EDIT or
    // its message status); empty when it is not stored. Throws KavError.
    static QString StatusOf(const Tables& tables, const QString& car);
    // The refusal of a manifest whose status is no longer the one listed.
    static QString StatusChangedText(const QString& car, const QString& now, const QString& listed);
    // The error number of that refusal.
    static constexpr int kStatusChanged = 3197;
    // Makes the working copy from the template and copies into it, in one
    // transaction, every row of the manifest car in the direction's header,
    // document, container and detail tables. With letter given, the cover
    // letter is made in the same transaction, so it tells what the file
    // holds whatever changes afterwards. Returns the rows copied.
    // Throws KavError, also when the manifest's header is no longer stored
    // or, with a listed status given, when its stored status is another one
    // (number kStatusChanged); the working copy is then removed.
    static int BuildWorkFile(const Tables& tables, const QString& car, const QString& listedStatus = QString(),
                             Report* letter = nullptr);

    // The cover letter of a manifest of the direction: the ship's arrival
    // (inward) or departure (outward) and the totals of each group of the
    // direction. found is false (and the report empty) when the direction's
    // header table has no row car. Throws KavError.
    static Report CoverLetter(const Tables& tables, const QString& car, bool* found);
    // The text of a letter cell: the picture "###,###,###,##0.###".
    static QString Amount(const QVariant& value);
    // The printed NPWP of a sender identity: kind 5 (15 digits) laid out as
    // 99.999.999.9-999.999, any other kind as stored.
    static QString SenderNpwp(const QVariant& kind, const QString& number);
};
