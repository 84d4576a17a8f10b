#pragma once
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "manifest/message/messagerow.h"

// Which detail rows a manifest message carries.
//
//   "Original"   every plain pos and recap row of the manifest (PlainPos:
//                the parts of a split pos stay out); every row is written,
//                every group gets its group records.
//   "Perubahan"  the rows of the one pos of the current entry of the pos
//                list (its sub-pos rows included); a row is written when it
//                is the row of a chosen line or, the rows not given, when a
//                selected entry names exactly its group, pos, sub-pos and
//                sub-sub-pos; a group gets its records when a selected
//                entry is of that group.
//   "PecahPos"   the rows of the chosen sub-pos (and sub-sub-pos) of any pos
//                of the manifest; a row is written when its pos is the chosen
//                one (a part: when it is the row of the chosen line, where
//                that line is given); a group gets its records when a
//                selected entry is of that group or as soon as an entry is
//                not selected.
//
// A pos-list entry is the row's group, pos, sub-pos and sub-sub-pos joined
// by single blanks ("01I 0001 02 "), as the message window lists them.
class ManifestMessageSelection
{
public:
    struct PosEntry
    {
        QString text;
        bool selected = false;
    };

    // A pos line as the message window showed it: its row, its key (group,
    // pos, sub-pos, sub-sub-pos) and its B/L. The builder checks that the
    // line still names that row before the message is made of it.
    struct ShownPos
    {
        QVariant rowId;
        QStringList key;
        QString nobl;
    };

    struct Choice
    {
        QString kind;             // "Original", "Perubahan" or "PecahPos"
        QList<PosEntry> posList;  // the window's pos list
        int current = -1;         // index of its current entry (change messages)
        QString posDipilih;       // the entry last clicked (pos-split messages)
        // The rows of the lines chosen (change messages): two rows stored
        // under one key list as two equal lines, and the line chosen names
        // its own row. None: rows are chosen by the entries' text.
        QStringList rowIds;
        // The group, pos, sub-pos and sub-sub-pos of the current entry's row
        // as the window listed it (change messages): a pos number stored
        // with a blank in it is not taken apart from the entry's text. None:
        // the entry's text is taken apart.
        QStringList currentKey;
        // The line of posDipilih as the window showed it (pos-split
        // messages): its row and that row's group, pos and sub numbers.
        // None: the entry's text is taken apart.
        std::optional<ShownPos> chosen;
    };

    // The statement of the detail selection on the detail table, ordered by
    // car, kdgrup, nopos, subpos, subsubpos; its values in *binds.
    static QString DetailQuery(const QString& detailTable, const QString& car, const Choice& choice,
                               QVariantList* binds);
    static bool IsPosSelected(const Choice& choice, const MessageRow& row);
    static bool IsGroupSelected(const Choice& choice, const QString& group);
    // Group, pos, sub-pos and sub-sub-pos joined by blanks and trimmed.
    static QString RowKey(const MessageRow& row);
    // The list entry of a detail row, as the message window shows it.
    static QString EntryText(const MessageRow& row);
};
