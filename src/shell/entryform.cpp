#include "shell/entryform.h"

#include <QObject>

#include "common/data/documentevents.h"

// The windows are QWidgets that also derive from these classes: a cross
// cast finds the part of the window the toolbars speak to.
EntryForm* EntryForm::of(QObject* window) { return dynamic_cast<EntryForm*>(window); }

PrintableEntry* PrintableEntry::of(QObject* window) { return dynamic_cast<PrintableEntry*>(window); }

const OwnCommandBarWindow* OwnCommandBarWindow::of(const QObject* window) { return dynamic_cast<const OwnCommandBarWindow*>(window); }

const ToolbarKeepingWindow* ToolbarKeepingWindow::of(const QObject* window)
{
    return dynamic_cast<const ToolbarKeepingWindow*>(window);
}

bool HoldsTypedInput(const QObject* window)
{
    if (!window)
        return false;
    if (const auto* form = dynamic_cast<const EntryForm*>(window))
        return form->holdsTypedInput();
    if (const TypedInputHolder* holder = TypedInputHolder::of(window))
        return holder->holdsTypedInput();
    // A document window built on the shared rows (the RKSP, JKSP and PPKB
    // windows) answers through the editing hook its rows are watched with.
    for (const QObject* child : window->children())
        if (const auto* watch = dynamic_cast<const DocumentWatch*>(child); watch && watch->editing())
            return true;
    return false;
}
