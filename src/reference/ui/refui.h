#pragma once
#include <QList>
#include <QString>

#include <functional>

class KavError;
class QCloseEvent;
class Recordset;
class QPushButton;
class QTreeView;
class QWidget;

// Small pieces the reference windows share: their picture-button bars and
// their message boxes.
class RefUi
{
public:
    // The buttons cmdNavigasi_<first>..cmdNavigasi_<last> of a window (null
    // for an index the window lacks), each given a picture by its tooltip.
    static QList<QPushButton*> navigationButtons(QWidget* window, int first, int last);
    // A picture for a button by its tooltip.
    static void decorate(QPushButton* button);

    // Notices and refusals: title "Informasi", colour style 7, button set 0.
    static void info(const QString& text, int icon = 3);
    // Questions under "Konfirmasi"; returns the pressed button's index
    // (0 "Ya", 1 "Tidak", 2 "Batal"). The caller names the button Enter
    // answers with (MBoxDefault).
    static int ask(const QString& text, int buttonSet, int icon, int enterButton);
    // A close of a window while a row is being entered: asks "Data belum
    // disimpan. Tutup tanpa menyimpan ?" (Enter answers "Tidak"); "Ya" drops
    // the entry with cancel and lets the window close, "Tidak" keeps it open
    // with what was typed. Without an entry the close goes on unasked.
    // True when the close was refused.
    static bool refuseCloseWhileEditing(QCloseEvent* event, bool editing, const std::function<void()>& cancel);
    // Widens the columns of a picker's list (all but the last, which runs
    // to the list's edge) to their heading and the rows shown, whenever its
    // rows change; a column is never made narrower than the window gives it.
    // A longer value then scrolls the list instead of being cut.
    static void fitColumns(QTreeView* view);
    // The start of a change in a window whose rows carry their row ids: the
    // row is shown as stored now, since another copy of the program may have
    // changed it since it was shown. `reopen` reads the window's rows again
    // (replacing `rows`) and returns the new set; the row of the shown row id
    // is made current, else the last row (as after a delete), and `show`
    // puts it in the boxes. A row gone meanwhile is told "Data ini sudah
    // tidak ada lagi." and false is returned: no change starts.
    static bool showStoredRow(const Recordset& rows, const std::function<Recordset&()>& reopen,
                              const std::function<void()>& show);
    // The standard error box with the error's number and description.
    static void error(const KavError& e);
};
