#pragma once
#include "common/data/listfindplanner.h"
#include "common/data/listpagecache.h"
#include "common/data/liststatement.h"
#include "common/data/sortterm.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QTimer;

// The rows of a list window, read from the database a page at a time as the
// view scrolls to them (canFetchMore/fetchMore), sorted and searched by SQL.
//
// The list's statement is a plain SELECT with its values bound and without an
// ORDER BY; the model wraps it, orders it by the sort of the column clicked
// (then by the list's own order and its tie-break, so pages never overlap)
// and reads LIMIT/OFFSET pages. The statements come from a ListFindPlanner
// over the order's terms; the rows read stay in a ListPageCache, whose cell
// texts are made when the view first shows them. Each page is one finished statement: no read
// stays open on the connection, so the window never holds back a write or a
// compaction. The connection is found by its name at each read, so a list
// left open over a compaction reads from the reopened database.
class SqlListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The value of the key column of a row (the car of a document, ...).
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int kPageRows = 100;
    // The most rows one further read of a scrolled list takes.
    static constexpr int kMaxFetchRows = 3200;

    struct Column
    {
        QString caption;
        // What the column sorts by, over the statement's columns, each term
        // turned round when sorted descending; empty when a click on its
        // heading leaves the order as it is.
        QList<SortTerm> sort;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // The cell texts of one row read from the statement.
    using Cells = ListPageCache::Cells;

    explicit SqlListModel(QObject* parent = nullptr);
    ~SqlListModel() override;

    void setColumns(const QList<Column>& columns, Cells cells, const QString& keyColumn = QString());
    // The statement's column that key() reads; empty when none was named.
    const QString& keyColumn() const { return m_keyColumn; }
    // Runs the statement from its first page: its own order (empty: as the
    // statement gives), its tie-break (the terms that make every row's place
    // unique) and its row groups, when it has them. Throws KavError (the
    // model is then empty).
    void setStatement(const QString& connection, const ListStatement& statement);
    void setStatement(const QString& connection, const QString& sql, const QVariantList& binds,
                      const QList<SortTerm>& order, const QList<SortTerm>& tieBreak);
    // Reads the first page again (after the rows changed).
    void refresh();
    void clear();

    // Orders by a column's sort; a column without one keeps the order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // Makes the row one of the list's rows, false when the list has fewer.
    // A row near the rows read reads the pages up to it; a row far below
    // them (a found row) reads only the rows around it, and the rows between
    // stand in the list unread until the view shows them.
    bool fetchTo(int row);
    // Every row of the list, counted by SQL. Throws KavError.
    int totalRows() const;
    // A part of the list's rows. A find given parts knows that every row
    // meeting its condition stands in one of them, and looks there alone.
    // With a column, `sql` gives the values of that column of the part's
    // rows (read from an index of the texts, say); without one, it is a
    // condition over the statement's columns that an index answers.
    using FindPart = ListFindPlanner::FindPart;
    // The most rows of a part given by its keys that the find looks up one
    // by one before it orders them; a part with more is checked against the
    // list read in its order instead, where its rows are many and early.
    static constexpr int kMaxLookedUpKeys = ListFindPlanner::kMaxLookedUpKeys;

    // The place of the first row at or after `from` (in the list's present
    // order) for which the SQL condition over the statement's columns holds;
    // -1 when none does. Given parts, only their rows are looked at (and the
    // condition still checked on them). Throws KavError.
    int findRow(const QString& condition, const QVariantList& binds, int from, const QList<FindPart>& parts = {});

    // The same find, the row found then made one of the list's rows (the
    // place the view selects; -1 when none meets the condition). A find from
    // the row after the last one found goes on from that row's place in the
    // order, so it counts no row before it. A row found far below the rows
    // read is not numbered from the top: the model then holds the rows
    // around it alone, read by their place in the order, and counts the
    // rows above them a piece at a time while the window shows the row;
    // once they are counted they stand above it, unread (numbered() is
    // emitted), and the rows read since keep their place. Rows next to rows
    // read are read by their place in the order from then on. Throws
    // KavError.
    int findAndFetch(const QString& condition, const QVariantList& binds, int from,
                     const QList<FindPart>& parts = {});
    // The row of the last find, -1 when the rows were read again since.
    int hitRow() const { return m_hitRow; }
    // False while the rows above the ones held are being counted.
    bool isNumbered() const { return m_numbered; }
    // Counts the rest of them at once.
    void numberNow();
    // The most rows a find counts before its row to number it; a row with
    // more before it is placed by the rows around it.
    static constexpr int kMaxCountedRows = 2000;
    // The most rows whose number a count learnt are kept for the next find
    // in the same order.
    static constexpr int kKnownCounts = 64;

    // The statement of one page in the present order (LIMIT and OFFSET the
    // last two values), and of the find with a condition (the order values of
    // the first row that meets it; the statement's values, then the
    // condition's): what the model runs, for a check of its plan.
    QString pageSql() const;
    QString findSql(const QString& condition) const;
    // The same over parts: its values are each part's, then the statement's,
    // then the condition's, part after part; `lookUp` as for parts of at
    // most kMaxLookedUpKeys keys.
    QString findSql(const QString& condition, const QList<FindPart>& parts, bool lookUp) const;
    // The count of the rows before the row with these order values (each
    // part of it stopping at `limit` rows when given; its values appended
    // to binds); empty when no row can come before it.
    QString countSql(const QVariantList& values, int limit, QVariantList& binds) const;

    // A tick box in the first column of each row, ticked by the user; the
    // ticks are kept by the rows' keys and cleared by a new statement.
    void setCheckable(bool checkable) { m_checkable = checkable; }
    // The keys of the ticked rows in the list's order. A tick stays with its
    // row when the list is read again (sorted): rows not read since are read
    // here, so every ticked row of the list counts.
    QStringList checkedKeys();
    void setChecked(int row, bool checked);
    void clearChecks();
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QString key(int row) const;
    QStringList rowTexts(int row) const;
    QString text(int row, int column) const;
    // The last read's failure, empty after a good one.
    QString lastError() const { return m_error; }

    // A LIKE pattern that finds the text anywhere, its wildcards taken as
    // they stand (with ESCAPE '!').
    static QString containsPattern(const QString& text);
    // A LIKE pattern that finds the text at the beginning, the same way.
    static QString prefixPattern(const QString& text);
    // The condition that a date column holds the yyyymmdd an older
    // installation stored: eight digits whose month and day can be one.
    static QString heldAsYearMonthDay(const QString& column);
    // SQL for "dd-MM-yyyy" of a date column stored as ISO text or as the
    // yyyymmdd an older installation left (other text as it stands).
    static QString dayMonthYearSql(const QString& column);
    // The condition "dayMonthYearSql(column) holds the text" (as
    // containsPattern finds it) over the stored column itself: the text is
    // turned into the patterns of each stored form it can match, so no row's date is
    // formatted. Its values are appended to binds.
    static QString dayMonthYearContainsSql(const QString& column, const QString& text, QVariantList& binds);

signals:
    // The rows above the rows held are counted and stand in the list.
    void numbered();

private:
    // Back to rows numbered from the top and read by their offset.
    void forgetPlaces();
    void resetRows();
    int valueColumns() const;
    // Up to `rows` rows next to the row of these values, nearest first.
    bool readBeside(const QVariantList& values, bool upward, bool inclusive, int rows,
                    QList<ListPageCache::Row>& got, QList<QVariantList>& orderValues);
    // Makes the rows around the row of these values the list's rows; the
    // rows above them are counted in pieces.
    int jumpTo(const QVariantList& values);
    void countPiece();
    void placeCounted();
    // The number of the row of these order values, learnt by a count since
    // the rows were last read again; -1 when none is known.
    int knownRow(const QVariantList& values) const;
    void learn(const QVariantList& values, int row);
    // The order values kept for the first and last row of each read.
    void keepEdges(int first, const QList<QVariantList>& values);
    // Reads up to `rows` rows from `offset` on; false on a failed read.
    bool readRows(int offset, int rows, QList<ListPageCache::Row>& got, QList<QVariantList>* values = nullptr);
    // Reads the rows of a statement over the list's columns (up to `rows`).
    bool readSql(const QString& sql, const QVariantList& binds, int rows, QList<ListPageCache::Row>& got,
                 QList<QVariantList>* values = nullptr);
    // Reads the rows around the row the last find found, by its place in the
    // order rather than by counting the rows before it: `above` rows before
    // it (which must all be there) and up to `below` from it on. False when
    // it cannot (the list's first term descending or Null there, rows
    // missing above), and the rows are then read by their offset.
    bool readAroundHit(int above, int below, QList<ListPageCache::Row>& got);
    int readPage(int offset, int rows);
    // Reads the unread rows from first to last (rows that stand in the list
    // after a jump to a found row), for the page cache.
    void readMissing(int first, int last);

    QList<Column> m_columns;
    QString m_keyColumn;
    ListFindPlanner m_plan;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    bool m_checkable = false;
    QSet<QString> m_checked;
    // Held by pointer: a const read of a row may fill the cache.
    std::unique_ptr<ListPageCache> m_cache;
    bool m_atEnd = true;
    // How many rows the next read of a scrolled list takes.
    int m_fetchRows = kPageRows;
    // The row the last find found and the values of the list's order there.
    int m_hitRow = -1;
    QVariantList m_hitValues;
    QString m_error;
    int m_errorNumber = 0;

    // Rows are read by their place in the order (after a find placed a row):
    // the order values of some rows read are kept for it (in the cache).
    bool m_keyset = false;
    // The count of the rows above the rows held: where it stands, how many
    // it passed, which part of the walk up it is in.
    bool m_numbered = true;
    QVariantList m_countFrom;
    int m_counted = 0;
    // The numbers rows had in the present order, by their order values:
    // a find of one of them again is placed without counting.
    QList<std::pair<QVariantList, int>> m_known;
    QTimer* m_countTimer = nullptr;
    // The count waits for the row found to be painted: it starts from the
    // event queue behind the views' paint requests (see event()).
    int m_countHops = 0;
    // The find whose hops count (each jump is a new one).
    int m_countFind = 0;

protected:
    bool event(QEvent* e) override;
};
