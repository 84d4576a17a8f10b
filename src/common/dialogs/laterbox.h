#pragma once
#include <QString>

#include "common/dialogs/dialogseam.h"

// A notice decided in a transaction, shown once the transaction has ended:
// no box waits for the clerk while the working database's write lock is
// held (another copy of the program would wait for the lock meanwhile and
// give up after the busy time-out). Empty: nothing to tell.
struct LaterBox
{
    QString text;
    int icon = MsgBoxFlag::Information;
    QString title = MsgTitle();

    explicit operator bool() const { return !text.isEmpty(); }
    void show() const
    {
        if (!text.isEmpty())
            MsgBox(text, MsgBoxFlag::OKOnly | icon, title);
    }
};
