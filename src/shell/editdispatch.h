#pragma once
#include <QString>

#include <memory>

#include "shell/editmode.h"

class EntryForm;
class QObject;

// A room's own handling of the editing toolbar for its entry windows (a
// room above the shell registers its own). The shell asks the registered controllers
// first; a controller that owns the window runs the button, or leaves it to
// the shell's handling of every entry window by returning false.
class EditingController
{
public:
    virtual ~EditingController() = default;
    // The window is one of this controller's entry windows.
    virtual bool owns(const QObject* window) const = 0;
    // Runs the button on the window (which owns() accepted); false leaves it
    // to the shell. A failure may be thrown as KavError: the shell shows it.
    virtual bool press(QObject* window, EditingButton button) = 0;
};

// Turns a button of the editing toolbar into calls of EntryForm on the
// active window. Windows other than the entry windows are not touched; the
// ship master window, which has its own command bar, only hears that it
// cannot be switched. A failure ends the button's work and is shown.
class EditDispatch
{
public:
    // The windows that follow the toolbars: a window a controller owns, the
    // ship master window (an OwnCommandBarWindow) and the reference windows
    // (an EntryForm of a kind other than Other).
    static bool isEntryWindow(const QObject* window);
    static bool isReferenceWindow(const QObject* window);

    static void EditingButtonClick(EditingButton button);

    // Adds a controller; one registered again (of the same class) replaces
    // the earlier one.
    static void registerController(std::shared_ptr<EditingController> controller);

    // A request from outside that would move, replace or re-mode a window
    // holding typed input is refused: the window comes to the front and
    // "Simpan atau batalkan dahulu ..." is shown. True when refused.
    static bool refuseWhileHolding(QObject* window);
    // A window that a child window it opened keeps disabled (the containers
    // of the pos it shows, a list) takes no toolbar key: the child comes to
    // the front instead. True when refused.
    static bool refuseWhileHeld(QObject* window);

    // Gives the active window the focus again (a child window becomes the
    // active sub-window).
    static void focusActiveWindow();

    // The shell's own steps of the buttons, which a controller runs around
    // its window's own work.
    //
    // "Baru" and "loadrksp": the window adds a record (its fields cleared
    // first when asked), the toolbars go to edit mode, the first field gets
    // the focus.
    static void startAdding(EntryForm* form, bool clearFields);
    // "Ubah": false (after "No Data!", the bar left as it was) when the
    // window shows no row; else "Hapus" off, "Batal" and "Simpan" on.
    static bool prepareChange(EntryForm* form);
    // "Ubah" taken: the window changes its row in edit mode.
    static void startChanging(EntryForm* form);
    // "Batal": "Hapus" on, the window's unsaved changes dropped and its row
    // shown again, the toolbars back in browse mode.
    static void cancelEntry(EntryForm* form);
    // "Hapus" on a window without a row: "Tidak ada data!"; false then.
    static bool hasRowToDelete(EntryForm* form);

private:
    static void save(QObject* w);
};
