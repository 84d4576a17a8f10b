#include "shell/navdispatch.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/entryform.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/frmlist.h"
#include "common/text/flatfields.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <utility>


namespace {
// The list dialog with the lines, the first selected, its "&Tutup" hidden.
// The line confirmed and its row in the list (-1 with none).
std::pair<QString, int> showFindList(const QStringList& lines)
{
    frmList list(WindowRegistry::instance().mainWindow());
    list.key_tx = true;
    list.lstData()->clear();
    list.lstData()->addItems(lines);
    list.lstData()->setCurrentRow(0);
    list.cmdCancel()->hide();
    list.cmdOK()->move(4050 / 15, list.cmdOK()->y());
    list.ShowModal();
    return {list.Keynya, list.KeyRow};
}

void noData(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }
}


QString NavDispatch::findField(const Recordset& rs, const QString& column)
{
    try {
        return rs.text(column);
    } catch (const KavError&) {
        // A column the rows lack shows as empty text in the list.
        return QString();
    }
}

void NavDispatch::NavigationButtonClick(const QString& key)
{
    const std::pair<const char*, NavigationButton> keys[] = {{"Top", NavigationButton::Top},
                                                             {"Prev", NavigationButton::Previous},
                                                             {"Next", NavigationButton::Next},
                                                             {"Bottom", NavigationButton::Bottom},
                                                             {"List", NavigationButton::List}};
    for (const auto& [name, button] : keys)
        if (key == QLatin1String(name))
            return NavigationButtonClick(button);
    // The separator moves nothing: the window is redrawn.
    NavigationButtonClick(NavigationButton::Separator);
}

void NavDispatch::NavigationButtonClick(NavigationButton button)
{
    QObject* w = EditMode::instance().activeWindow();
    if (EditDispatch::refuseWhileHeld(w))
        return;
    if (!EditDispatch::isEntryWindow(w)) {
        // Another window only gets the focus back.
        EditDispatch::focusActiveWindow();
        return;
    }
    EntryForm* form = EntryForm::of(w);
    Recordset* rs = form ? form->topRS() : nullptr;
    // The ship master window has its own navigation: nothing to move here.
    if (!rs)
        return;
    // A window holding typed input keeps it: no move replaces its boxes.
    if (EditDispatch::refuseWhileHolding(w))
        return;
    // A failure of a move or a redraw is shown; the window stays where it is.
    try {
        navigate(form, button);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void NavDispatch::navigate(EntryForm* form, NavigationButton button)
{
    Recordset* rs = form->topRS();

    switch (button) {
    case NavigationButton::Top:
        if (rs->BOF())
            noData(QStringLiteral("Tidak ada data!"));
        else
            rs->MoveFirst();
        break;
    case NavigationButton::Previous:
        if (!rs->BOF()) {
            rs->MovePrevious();
            if (rs->BOF())
                rs->MoveFirst();
        } else if (rs->EOF_()) {
            noData(QStringLiteral("Tidak ada data!"));
        } else {
            rs->MoveFirst();
        }
        break;
    case NavigationButton::Next:
        if (!rs->EOF_()) {
            rs->MoveNext();
            if (rs->EOF_())
                rs->MoveLast();
        } else if (rs->BOF()) {
            noData(QStringLiteral("Tidak ada data!"));
        } else {
            rs->MoveLast();
        }
        break;
    case NavigationButton::Bottom:
        if (rs->EOF_())
            noData(QStringLiteral("Tidak ada data!"));
        else
            rs->MoveLast();
        break;
    case NavigationButton::List:
        // A window with a list of its own shows it in place of the find list.
        if (form->ownListButton())
            return;
        FindRecord();
        break;
    case NavigationButton::Separator:
        break;
    }
    form->ShowFields();
}

void NavDispatch::FindRecord()
{
    QObject* w = EditMode::instance().activeWindow();
    EntryForm* form = EntryForm::of(w);
    Recordset* rs = form ? form->topRS() : nullptr;
    if (!rs)
        return;
    if (rs->EOF_()) {
        noData(QStringLiteral("Data Tidak ada"));
        return;
    }
    const int bookmark = rs->AbsolutePosition();
    QStringList lines;
    QList<int> positions;
    rs->MoveFirst();
    while (!rs->EOF_()) {
        // The window gives the line of each row (none: the row is left out).
        if (const std::optional<QString> own = form->findLine()) {
            lines << *own;
            positions << rs->AbsolutePosition();
        }
        rs->MoveNext();
    }

    const auto [line, row] = showFindList(lines);
    if (line.isEmpty()) {
        rs->setAbsolutePosition(bookmark);
        return;
    }
    if (QWidget* main = WindowRegistry::instance().mainWindow())
        main->activateWindow();
    // The rows stand where the line was taken from (of two lines alike, the
    // one chosen); the window keeps that row while it still gives the line,
    // else finds the row of the line, and shows it.
    if (row >= 0 && row < positions.size() && positions[row] < rs->RecordCount())
        rs->setAbsolutePosition(positions[row]);
    form->showFindChoice(line);
}
