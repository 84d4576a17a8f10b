#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "common/data/noticeboxes.h"
#include "platform/kaverror.h"

// A message that a record, a queue or a check leaves for its window to show:
// the library below the windows shows no box, it returns what the user is
// to see, in the order it is to be seen, and the window shows it through
// the dialog seam (ShowNotices). Each kind is one of the seam's boxes with
// the arguments that box takes, so the user sees exactly what a box raised
// in place would have shown.
struct Notice
{
    enum class Box {
        MBox,           // the system's own box: text, title, style, buttons, icon (style and set as the seam's)
        MsgBox,         // the platform message box: text, title, flags (MsgBoxFlag)
        Error,          // the standard error box of error (ShowErrorMessage)
        ErrMsg,         // the plain error box: number, text (the description), where
        FlatFileError,  // a refused flat file: error and where (FlatFileErrorNotice)
        StatusText,     // the long-text window "Status Dokumen": text
    };
    Box box = Box::MBox;
    QString text;
    QString title;
    int style = 7;    // MBoxStyle::System
    int buttons = 0;  // MBoxButtons::OK
    int icon = 0;     // MBox picture
    int defaultButton = 0;  // MBox: the button Enter answers a question with (MBoxDefault)
    int flags = 0;    // MsgBox flags
    int number = 0;   // ErrMsg
    QString where;    // ErrMsg, FlatFileError
    std::optional<KavError> error;  // Error, FlatFileError

    // A notice of the system's own box with one button "OK" in the program's
    // style.
    static Notice mbox(const QString& text, int icon, const QString& title)
    {
        Notice n;
        n.text = text;
        n.icon = icon;
        n.title = title;
        return n;
    }
    // A question of the system's own box: its button set and the button
    // Enter answers with (MBoxDefault), named where it is asked.
    static Notice question(const QString& text, int buttons, int icon, const QString& title, int enterButton)
    {
        Notice n = mbox(text, icon, title);
        n.buttons = buttons;
        n.defaultButton = enterButton;
        return n;
    }
    static Notice msgBox(const QString& text, int flags, const QString& title)
    {
        Notice n;
        n.box = Box::MsgBox;
        n.text = text;
        n.flags = flags;
        n.title = title;
        return n;
    }
    static Notice errorBox(const KavError& e)
    {
        Notice n;
        n.box = Box::Error;
        n.error = e;
        n.text = e.description();
        return n;
    }
    static Notice errMsg(int number, const QString& description, const QString& where)
    {
        Notice n;
        n.box = Box::ErrMsg;
        n.number = number;
        n.text = description;
        n.where = where;
        return n;
    }
    static Notice flatFileError(const KavError& e, const QString& where)
    {
        Notice n;
        n.box = Box::FlatFileError;
        n.error = e;
        n.text = e.description();
        n.where = where;
        return n;
    }
    static Notice statusText(const QString& text)
    {
        Notice n;
        n.box = Box::StatusText;
        n.text = text;
        return n;
    }
};

// The messages of one action, in the order they are shown.
using Notices = QList<Notice>;
