#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>


#include "manifest/message/messagerow.h"

// The manifest message flat file DOKMANIF.FLT: one manifest as fixed-width
// records for the translator, each line opened by its 8-character tag,
// Windows-1252, CR LF after every line.
//
//   ENV00101                envelope: the customs partner's EDI number
//   HCAR0101 .. HCAR0701    the header: message function, BC 1.0 / BC 1.1
//                           references, notifying party, description,
//                           means of transport, places, date, totals
//   DCAR0101, DCAR0201      per group: group number and its totals
//   DCAR0301 .. DCAR1101END per pos: bills, container counts, ports,
//                           transport, parties, packages, HS codes, weight
//                           and volume, containers (DCAR0901), marks,
//                           documents (DCAR1101), origin document
//   DCAR010199NIHIL         the body of a nil manifest
//   UNZ00101                closes the diskette file
//
// The writer works on rows already read (no SQL here). Every field is
// exactly its width: a value that does not fit is refused with KavError
// kFlatFieldError naming the manifest, the pos and the field, so nothing is
// ever cut off or shifted. Empty dates are blanks of their width and Null
// numbers zeros. Codes that the layout writes as stored (office, ports,
// identity kind, container size) keep their stored length but may not
// exceed their usual width. Long texts (names, addresses, HS descriptions,
// marks) are split over as many records as they need.
class ManifestMessageFile
{
public:
    struct Pos
    {
        MessageRow row;                // the pos or recap row
        bool written = true;           // the pos test: its pos block is written
        QList<MessageRow> hs;          // its HS rows
        QList<MessageRow> containers;  // its containers
        QList<MessageRow> documents;   // the documents of its pos number
    };

    struct Data
    {
        MessageRow header;
        QList<Pos> rows;               // the detail selection, in its order
        QSet<QString> groups;          // groups whose records are written (allGroups false)
        bool allGroups = true;
    };

    struct Options
    {
        QString recipient;             // EDI number of the customs office's partner
        QString notifier;              // the agent's notifier followed by "-"
        QString kind = QStringLiteral("Original");  // "Original", "Perubahan", "PecahPos"
        QString kdmsg;                 // "33" header only or "36" with pos, for "Perubahan"
        bool outward = false;
        bool body = true;              // the group and pos section is written
        bool diskette = false;         // closing UNZ00101
        int mark006 = 0;               // configuration code 006 as a number
        QDateTime built;               // when the message is made
    };

    static QStringList Lines(const Data& data, const Options& options);
    static QStringList PosRecords(const Data& data, int index, const Options& options);

    // The pieces of a long text over its records: N characters each (172
    // names and addresses, 350 HS descriptions, 70 marks), as many as the
    // text needs; marks fill blank pieces with "-".
    static QStringList Pieces(const QString& cleaned, int n, bool marks);

    // Windows-1252 with CR LF after every line.
    static QByteArray Encode(const QStringList& lines);
    // The whole file so encoded (Lines and Encode in one), its lines formed
    // in place in one text. Throws KavError naming the first refused value.
    static QByteArray Bytes(const Data& data, const Options& options);
    // The same bytes in the blocks they were formed in, in order, not
    // joined: a file written from them block by block is Bytes(), without
    // the copy of a long message into one block first.
    static QList<QByteArray> Blocks(const Data& data, const Options& options);
};
