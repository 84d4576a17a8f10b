#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <optional>

#include "platform/keptstatement.h"

// The communication log: tblHeaderKom holds one entry per communication run
// the translator reported as successful, tblDetilKom the documents sent and
// the responses received, each line under the entry that was newest when it
// was written. Entries and lines are only ever added. Every value is bound.
// The operations throw KavError on a database failure; callers decide whether
// their work goes on.
class KomLog
{
public:
    struct Entry
    {
        qint64 id = 0;  // 0: the log has no entry yet
        QDate date;
        QString time;
    };

    // Adds the entry of a run (date and time of its start) and returns its kom_id.
    static qint64 AddKomHeader(const QDate& date, const QTime& time);

    // Adds one line under the newest entry. With a non-empty snrf the line
    // describes the RKSP or JKSP carrying it: its kind, agenda number and date
    // replace nmdok, noaju and tgaju. Returns false when nothing was written
    // (no entry yet, or no header with that snrf).
    static bool AddKomDetail(const QString& snrf, const QString& statusWord, const QString& jenis,
                             const QString& nmdok, const QString& noaju, const QDate& tgaju);

    // Writes many lines under the newest entry, as a run applying its log
    // does: the entry looked up once, on the first line, the insert prepared
    // once. Throws KavError.
    class Writer
    {
    public:
        // One line with the values as given; false when the log has no
        // entry yet (nothing written).
        bool add(const QString& jenis, const QString& nmdok, const QString& noaju, const QDate& tgaju,
                 const QString& statusWord);
        // The values add() writes (kom_id first, then the line's columns in
        // the table's order), for a statement that writes the line together
        // with another write; none when the log has no entry yet.
        std::optional<QVariantList> values(const QString& jenis, const QString& nmdok, const QString& noaju,
                                           const QDate& tgaju, const QString& statusWord);

    private:
        std::optional<qint64> m_komId;  // 0: no entry
        std::optional<KeptStatement> m_insert;
    };

    // The newest entry (highest kom_id); id 0 when there is none.
    static Entry Newest();

    // The rows of the communication log window, as it shows them.
    struct EntryRow
    {
        QString date;  // tgkom "dd-MM-yyyy"
        QString time;  // jamkom "HH:mm"
        QString id;    // kom_id
    };
    struct LineRow
    {
        QString direction;  // "KIRIM:" for jenis "0", else "TERIMA:"
        QString nmdok;
        QString noaju;
        QString tgaju;      // "dd-MM-yyyy"
        QString status;     // "BC 1.1" for the code 21, else as stored
    };
    // Every entry, newest first. Throws KavError.
    static QList<EntryRow> EntryRows();
    // The lines of one entry in the order stored. Throws KavError.
    static QList<LineRow> LineRows(qint64 komId);

    // The document kind of a kddok: "RKSP" for 781, "JKSP" for 957, else empty.
    static QString DocumentKind(const QString& kddok);
};
