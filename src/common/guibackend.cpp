/*
 * Connects the program's dialog requests to Qt. install() hands DialogSeam one function that
 * switches on a request's kind, shows the matching window and returns the answer as a QVariant.
 * The helpers around it translate between the request's numeric flags or bar-separated filter and
 * Qt's own forms, and owner() supplies the parent for the boxes and the file, folder and input
 * dialogs.
 */
#include "common/guibackend.h"

#include "common/dialogseam.h"
#include "common/frmstatus.h"
#include "common/mbox.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget* owner()
{
    // An open modal dialog comes first, so that a question raised from inside it appears above it.
    // With no active window either, the result is null, which Qt takes as no parent.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QVariant showMBox(const DialogRequest& r)
{
    MBox box(owner());
    box.setup(r.prompt, r.style, r.buttonSet, r.icon, r.title);
    box.exec();
    // A box that went without a release leaves the last answer as it was.
    return box.answer() >= 0 ? box.answer() : int(intMBoxButton);
}

QVariant showMsgBox(const DialogRequest& r)
{
    // One number carries several choices: bits 4 to 6 the icon, bits 0 to 2 the button set, higher
    // bits the default button. Hence the masks before comparing.
    const int flags = r.style;
    QMessageBox box(owner());
    box.setWindowTitle(r.title);
    box.setText(QString(r.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (flags & 0x70) {
    case MsgBoxFlag::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgBoxFlag::Question: box.setIcon(QMessageBox::Question); break;
    case MsgBoxFlag::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgBoxFlag::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs a Qt button with the number the caller expects. The list's order matters, because the
    // default button is an index into it.
    struct Btn
    {
        QMessageBox::StandardButton qt;
        int result;
    };
    QList<Btn> buttons;
    switch (flags & 7) {
    case MsgBoxFlag::OKCancel:
        buttons = {{QMessageBox::Ok, MsgBoxResult::OK}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    case MsgBoxFlag::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, MsgBoxResult::Abort},
                   {QMessageBox::Retry, MsgBoxResult::Retry},
                   {QMessageBox::Ignore, MsgBoxResult::Ignore}};
        break;
    case MsgBoxFlag::YesNoCancel:
        buttons = {{QMessageBox::Yes, MsgBoxResult::Yes},
                   {QMessageBox::No, MsgBoxResult::No},
                   {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    case MsgBoxFlag::YesNo:
        buttons = {{QMessageBox::Yes, MsgBoxResult::Yes}, {QMessageBox::No, MsgBoxResult::No}};
        break;
    case MsgBoxFlag::RetryCancel:
        buttons = {{QMessageBox::Retry, MsgBoxResult::Retry}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, MsgBoxResult::OK}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Btn& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // The default button by the flags: the first unless 256 or 512 say otherwise.
    int def = 0;
    if (flags & MsgBoxFlag::DefaultButton3)
        def = 2;
    else if (flags & MsgBoxFlag::DefaultButton2)
        def = 1;
    // A default beyond the last button falls back to the first: the third button asked of a Yes/No
    // box gives def 2 with size 2, so 0.
    if (def >= buttons.size())
        def = 0;
    box.setDefaultButton(buttons[def].qt);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const Btn& b : buttons)
        if (clicked && clicked == box.button(b.qt))
            return b.result;
    // Closed without a button: the box's cancel answer.
    for (const Btn& b : buttons)
        if (b.result == MsgBoxResult::Cancel || b.result == MsgBoxResult::No)
            return b.result;
    // Reached by sets with neither Cancel nor No: Abort/Retry/Ignore answers Abort, a lone OK
    // answers OK.
    return buttons.first().result;
}
}

QString GuiBackend::qtFileFilter(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Parts go in pairs of description and patterns; an unpaired last part is dropped.
    // "Images|*.png;*.jpg" becomes "Images (*.png *.jpg)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ').trimmed();
        // Qt reads the patterns from the parentheses, so a description that already has them is
        // kept as it stands.
        out << (desc.contains(u'(') ? desc : desc + QStringLiteral(" (") + patterns + u')');
    }
    return out.join(QStringLiteral(";;"));
}

void GuiBackend::install()
{
    DialogSeam::setBackend([](DialogRequest& r) -> QVariant {
        switch (r.kind) {
        case DialogRequest::MBox:
            return showMBox(r);
        case DialogRequest::MsgBox:
            return showMsgBox(r);
        case DialogRequest::StatusText:
            frmStatus::showText(r.prompt);
            return QVariant();
        case DialogRequest::OpenFile:
            // Cancelling a file or folder dialog yields an empty string, not an invalid QVariant
            // as the input box does.
            return QFileDialog::getOpenFileName(owner(), r.title, r.defaultText, qtFileFilter(r.prompt));
        case DialogRequest::SaveFile:
            return QFileDialog::getSaveFileName(owner(), r.title, r.defaultText, qtFileFilter(r.prompt));
        case DialogRequest::Folder:
            return QFileDialog::getExistingDirectory(owner(), r.title, r.defaultText);
        case DialogRequest::Input: {
            bool ok = false;
            const QString text =
                QInputDialog::getText(owner(), r.title, r.prompt, QLineEdit::Normal, r.defaultText, &ok);
            // An invalid QVariant means cancelled. OK on an empty field must stay distinct from
            // that, so null text is turned into an empty, non-null string.
            return ok ? QVariant(text.isNull() ? QStringLiteral("") : text) : QVariant();
        }
        case DialogRequest::Modal:
            return QVariant();
        }
        return QVariant();
    });
}
