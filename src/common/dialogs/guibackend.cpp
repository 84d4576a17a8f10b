#include "common/dialogs/guibackend.h"

#include "common/dialogs/datenames.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/filedialognames.h"
#include "common/dialogs/frmstatus.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/mbox.h"
#include "common/dialogs/openwindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>

namespace {
QWidget* owner() { return GuiBackend::openingWindow(); }

// Holds a message box at least as wide as its title needs: the window
// manager cuts a title that does not fit the title bar (".: Ze….0.7"),
// and a box with a short prompt is narrow. The room goes in as a spacer
// of the box's own layout, which it sizes itself by when shown.
void widenForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(GuiBackend::titleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A platform dialog at its own size, wide enough for its title, centred over
// the window that asks (Qt alone would centre it over the main window,
// whichever child window asked).
void centreOverOwner(QDialog* dialog)
{
    dialog->adjustSize();
    // Wide enough for its whole title (a message box sizes itself when shown
    // and holds its width by widenForTitle).
    dialog->resize(qMax(dialog->width(), GuiBackend::titleBarWidth(dialog->windowTitle())), dialog->height());
    QWidget* o = owner();
    if (!o)
        return;
    const QWidget* over = ChildFormFrame(o) ? static_cast<QWidget*>(ChildFormFrame(o)) : o->window();
    const QPoint centre =
        over->isWindow() ? over->frameGeometry().center() : over->mapToGlobal(over->rect().center());
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
}

QString openFile(const DialogRequest& r, QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(owner(), r.title, r.defaultText,
                       fileMode == QFileDialog::Directory ? QString()
                                                          : FileDialogNames::filterNames(GuiBackend::qtFileFilter(r.prompt)));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog: its texts come from the program's translation, which
    // the desktop's native dialog would not show.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    centreOverOwner(&dialog);
    FileDialogNames::dress(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QVariant showMBox(const DialogRequest& r)
{
    MBox box(owner());
    box.setup(r.prompt, r.style, r.buttonSet, r.icon, r.title);
    box.setDefaultButton(r.defaultButton);
    box.exec();
    // A box that went without a release leaves the last answer as it was.
    return box.answer() >= 0 ? box.answer() : LastMBoxAnswer();
}

QVariant showMsgBox(const DialogRequest& r)
{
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
    // The button the question names for Enter (the first unless 256 or 512 say otherwise).
    const int def = r.defaultButton >= 0 && r.defaultButton < buttons.size() ? r.defaultButton : 0;
    box.setDefaultButton(buttons[def].qt);
    widenForTitle(box);
    centreOverOwner(&box);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const Btn& b : buttons)
        if (clicked && clicked == box.button(b.qt))
            return b.result;
    // Closed without a button: the box's cancel answer.
    for (const Btn& b : buttons)
        if (b.result == MsgBoxResult::Cancel || b.result == MsgBoxResult::No)
            return b.result;
    return buttons.first().result;
}
}

void GuiBackend::installProgramFont()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

int GuiBackend::titleBarWidth(const QString& title)
{
    // Title bars write the title in bold; the window's icon and its buttons
    // (minimise, maximise, close) stand beside it.
    constexpr int kIconAndButtons = 150;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kIconAndButtons;
}

QString GuiBackend::qtFileFilter(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ').trimmed();
        out << (desc.contains(u'(') ? desc : desc + QStringLiteral(" (") + patterns + u')');
    }
    return out.join(QStringLiteral(";;"));
}

QWidget* GuiBackend::openingWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    // A child window of the main window asks from inside it: the box belongs
    // to that window, not to the main window around it.
    if (QWidget* focus = QApplication::focusWidget())
        for (QWidget* w = focus; w; w = w->parentWidget())
            if (ChildFormFrame(w))
                return w;
    if (QMdiArea* area = ChildFormArea())
        if (QMdiSubWindow* frame = area->currentSubWindow(); frame && frame->widget() && frame->isVisible()
                                                             && QApplication::activeWindow() == area->window())
            return frame->widget();
    return QApplication::activeWindow();
}

bool GuiBackend::installTranslations()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* t = new QTranslator(qApp);
    if (!t->load(QStringLiteral(":/translations/qt_id.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

void GuiBackend::install()
{
    installTranslations();
    InstallKeyboardRules();
    InstallIndonesianDateNames();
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
            return openFile(r, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
        case DialogRequest::SaveFile:
            return openFile(r, QFileDialog::AcceptSave, QFileDialog::AnyFile);
        case DialogRequest::Folder:
            return openFile(r, QFileDialog::AcceptOpen, QFileDialog::Directory);
        case DialogRequest::Input: {
            QInputDialog dialog(owner());
            dialog.setWindowTitle(r.title);
            dialog.setLabelText(r.prompt);
            dialog.setTextValue(r.defaultText);
            centreOverOwner(&dialog);
            if (dialog.exec() != QDialog::Accepted)
                return QVariant();
            const QString text = dialog.textValue();
            return QVariant(text.isNull() ? QStringLiteral("") : text);
        }
        case DialogRequest::Modal:
            return QVariant();
        }
        return QVariant();
    });
}
