#include "shell/entryform.h"

#include <QObject>

// The windows are QWidgets that also derive from these classes: a cross
// cast finds the part of the window the toolbars speak to.
EntryForm* EntryForm::of(QObject* window) { return dynamic_cast<EntryForm*>(window); }

PrintableEntry* PrintableEntry::of(QObject* window) { return dynamic_cast<PrintableEntry*>(window); }

const OwnCommandBarWindow* OwnCommandBarWindow::of(const QObject* window) { return dynamic_cast<const OwnCommandBarWindow*>(window); }

const ToolbarKeepingWindow* ToolbarKeepingWindow::of(const QObject* window)
{
    return dynamic_cast<const ToolbarKeepingWindow*>(window);
}

const TypedInputHolder* TypedInputHolder::of(const QObject* window)
{
    return dynamic_cast<const TypedInputHolder*>(window);
}

bool HoldsTypedInput(const QObject* window)
{
    if (!window)
        return false;
    if (const auto* form = dynamic_cast<const EntryForm*>(window))
        return form->holdsTypedInput();
    if (const TypedInputHolder* holder = TypedInputHolder::of(window))
        return holder->holdsTypedInput();
    return false;
}
