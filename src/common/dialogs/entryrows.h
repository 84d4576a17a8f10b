#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

#include "common/data/documentevents.h"

class QCloseEvent;
class QPushButton;
class QWidget;
class Recordset;

// What the document entry windows do alike around the row they show: their
// button bar, moving through their rows, a new row that is current until it
// is stored or dropped, showing the stored row again, the choice of a list,
// refusing an action on a status that moved on behind the window, and the
// close rule while a document is entered. Each window keeps its fields,
// their rules and what its own buttons do.

// --- The button bar
//
// The bar's buttons are named "cmdNavigasi_0" on: 0 to 3 move to the first,
// previous, next and last row, 4 is "Tambah", 5 "Ubah", 6 "Hapus", 7
// "Simpan", 8 "Batal" and the last one "Keluar"; the buttons between "Batal"
// and "Keluar" are the window's own.
enum EntryButton
{
    FirstRow = 0,
    PreviousRow = 1,
    NextRow = 2,
    LastRow = 3,
    AddButton = 4,
    EditButton = 5,
    DeleteButton = 6,
    SaveButton = 7,
    CancelButton = 8
};

class EntryRows;

// What the window's buttons do: the editing buttons and the window's own
// (called with the button's index; also for an editing button left unset).
struct EntryCommands
{
    std::function<void()> add, edit, remove, save, cancel;
    std::function<void(int)> own;
};

// Finds the window's count bar buttons in order and gives each its picture
// (the window's own buttons the ones in ownPictures by index; -1 keeps the
// form's). A click moves through rows, runs the command or closes the
// window ("Keluar"); a database error it meets is shown.
QList<QPushButton*> SetUpButtonBar(QWidget* window, int count, EntryRows* rows, EntryCommands commands,
                                   std::initializer_list<std::pair<int, int>> ownPictures);
// The bar's edit states: while a document is entered only "Simpan" and
// "Batal" are enabled, while it is browsed every button but those two.
void SetButtonBarEntry(const QList<QPushButton*>& bar, bool entry);

// Sends the focus changes and keys of every box, combo box and date picker
// of the window to the window's own eventFilter (leaving a field, F1).
void WatchFields(QWidget* window);

// A close of the window while a document is entered: refused (the event
// ignored) when keepOpen, so that only "Simpan" and "Batal" end the entry.
// Returns whether the close was refused.
bool RefuseCloseWhileEditing(QCloseEvent* event, bool keepOpen);

// --- The rows behind the window
//
// The window's row set (its current row is the document shown), a new row
// the window is entering, and the notices of documents changed behind it.
// The window says how its rows are read, how the current row is shown and
// whether it is editing; the row set stays the window's own.
class EntryRows : public QObject
{
public:
    struct Hooks
    {
        std::function<void()> reopen;   // reads the window's row set again (may throw KavError)
        std::function<void()> show;     // shows the current row; clears the fields without one
        std::function<bool()> editing;  // an entry is open: keep what is typed
        // Makes the document with this key current among the rows read
        // again, the last row when it is gone; unset: the key column's
        // value found in any letter case.
        std::function<void(const QString& key)> locate = {};
        // The columns the rows are ordered by. When set, a stored document
        // that keeps its place in that order is read again where it stands,
        // so the rows are not read again (nor every key) to find it.
        QStringList orderColumns = {};
    };
    // keyColumn names the column that identifies a document; family the
    // documents on the change notices.
    EntryRows(QWidget* window, Recordset& rows, const QString& keyColumn, const QString& family, Hooks hooks);

    // Reads the current document again as stored and shows it, for a
    // change that starts from it: another program may have changed it since
    // it was shown, and a change begun on the row read then would be refused
    // at "Simpan". False when it is no longer stored (the window then shows
    // what is).
    bool showStoredForChange();
    // A stored row is current (not a new row, not past either end).
    bool hasRow() const;
    // The column of the current stored row; empty without one.
    QString text(const QString& column) const;
    // The key of the current stored row; empty for a new row or none.
    QString key() const;

    // Moves by the bar's buttons 0 to 3 and shows the row; nothing without a
    // current stored row.
    void move(int button);

    // A new row is current from beginNew until it is stored (storedAs) or
    // dropped (dropNew, back to the row current before).
    void beginNew();
    void dropNew();
    bool newRow() const { return m_newRow; }

    // Reads the rows again on the document just stored (not shown).
    void storedAs(const QString& key);
    // Reads the rows again on the last one (after a delete) and shows it.
    void showLast();
    // Reads the rows again and shows the current document as stored (the
    // last one when it is gone); nothing while editing or without a
    // document. A database error is shown.
    void showStored();
    // A list's choice: refused with a message while editing; otherwise the
    // chosen document as stored now, not as the list was read, with the
    // busy pointer meanwhile.
    void showChosen(const QString& key);

    // An action on the document shown, asked first of the status the window
    // shows (shown: its refusal is shown as it is) and then of the status
    // stored now (stored: read only when the shown one allows it; a status
    // that moved on behind the window is refused with the stored row shown
    // again). A database error is shown and refuses too. Returns whether the
    // action must stop.
    bool refuseAction(const ActionRefusal& shown, const std::function<ActionRefusal()>& stored);
    // Reads the refusal of the stored status only (as refuseAction).
    bool refuse(const std::function<ActionRefusal()>& stored);
    // A refusal already read: shown, with the stored row.
    bool refuse(const ActionRefusal& refusal);
    // Tells the other open windows that this one changed documents.
    void announce(const QStringList& keys);

private:
    // Reads the current row again in place when it is the document with
    // this key and it kept its place in the order (orderColumns).
    bool rereadInPlace(const QString& key);

    QWidget* m_window;
    Recordset& m_rows;
    QString m_keyColumn;
    Hooks m_hooks;
    DocumentWatch* m_watch;
    bool m_newRow = false;
    int m_prevPos = -1;
};

// The confirmation of a delete ("Anda yakin mau menghapus data ini ?");
// true when the user agreed.
bool ConfirmDelete();
// The confirmation of a save ("Apakah data akan disimpan ?"); true when the
// user agreed.
bool ConfirmSave();
