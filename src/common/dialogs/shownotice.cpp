/*
 * Turns stored notices into boxes or status text, one at a time and in list order; the box field
 * picks the dialog call and decides which other fields are read.
 */
#include "common/dialogs/shownotice.h"

#include "common/dialogs/dialogseam.h"
#include "common/text/flatfields.h"

void ShowNotice(const Notice& n)
{
    switch (n.box) {
    case Notice::Box::MBox:
        ShowMBox(n.text, n.style, n.buttons, n.icon, n.title, n.defaultButton);
        break;
    case Notice::Box::MsgBox:
        MsgBox(n.text, n.flags, n.title);
        break;
    case Notice::Box::Error:
        // The text is the error's description unless the notice gave its own.
        if (n.error)
            ShowErrorMessage(*n.error, n.text);
        break;
    case Notice::Box::ErrMsg:
        ShowErrMsg(n.number, n.text, n.where);
        break;
    case Notice::Box::FlatFileError:
        // The error becomes a new notice that goes through this switch again; without an error
        // nothing is shown.
        if (n.error)
            ShowNotice(FlatFileErrorNotice(*n.error, n.where));
        break;
    case Notice::Box::StatusText:
        ShowStatusText(n.text);
        break;
    }
}

int AskNotice(const Notice& q)
{
    return ShowMBox(q.text, q.style, q.buttons, q.icon, q.title, q.defaultButton);
}

void ShowNotices(const Notices& notices)
{
    for (const Notice& n : notices)
        ShowNotice(n);
}
