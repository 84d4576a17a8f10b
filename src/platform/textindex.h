#pragma once
#include <QSqlDatabase>
#include <QString>

// A full-text index the database keeps of some of its texts (SQLite's FTS5
// table with the trigram tokenizer, filled and kept by triggers the schema
// defines), looked up for the entries that can hold a text. What only SQLite
// speaks of it lives here; the lists that use such an index know only its
// table names.
namespace TextIndex {
// Whether the database holds the index table `index`. False, never an
// error, when the database cannot be asked.
bool exists(QSqlDatabase db, const QString& index);
// The index's look-up of `text`: the text as one phrase, quoted, found
// wherever it stands in an entry (the index cuts its texts into runs of
// three characters, code points without regard to case, and keeps where
// each stands: a phrase is found where its runs follow each other). Empty
// for a text of fewer than three characters, which such an index cannot
// look up.
QString phrase(const QString& text);
// A statement giving `keyColumn` of the rows of `keyTable` whose `id` is
// the index entry's row number, for the entries holding the phrase bound as
// its one value. Names are the program's own, never a user's text.
QString entriesHolding(const QString& index, const QString& keyTable, const QString& keyColumn);
}
