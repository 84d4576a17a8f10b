#include "shell/editdispatch.h"

#include "shell/editmode.h"
#include "shell/entryform.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <exception>
#include <typeinfo>
#include <vector>

namespace {
void info(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }

void enableButton(EditingButton which, bool on)
{
    if (QAction* b = EditMode::instance().button(which))
        b->setEnabled(on);
}

Recordset* rowsOf(EntryForm* form) { return form ? form->topRS() : nullptr; }

void giveFocus(QObject* w)
{
    // A child window in the main window becomes its active sub-window again.
    if (auto* widget = qobject_cast<QWidget*>(w); widget && widget->isVisible())
        ShowAndActivate(widget);
}

void setEditMode(bool flag) { EditMode::instance().SetEditMode(flag); }

// Drops the changes made to the current row in memory: the rows are read
// again and the window stays on its row, found by its key (rows added or
// deleted elsewhere move the others); a row gone meanwhile gives the last
// row, as after a delete. A set without a key keeps the position.
void cancelUpdate(Recordset* rs)
{
    if (!rs)
        return;
    const bool onRow = !rs->BOF() && !rs->EOF_();
    const int pos = rs->AbsolutePosition();
    if (rs->Requery())
        return;
    if (onRow && rs->keepsRowsByKey()) {
        if (!rs->isEmpty())
            rs->MoveLast();
        return;
    }
    if (rs->AbsolutePosition() == 0 && pos > 0 && pos < rs->RecordCount())
        rs->setAbsolutePosition(pos);
}

std::vector<std::shared_ptr<EditingController>>& controllers()
{
    static std::vector<std::shared_ptr<EditingController>> all;
    return all;
}

EditingController* controllerOf(const QObject* w)
{
    if (!w)
        return nullptr;
    for (const auto& c : controllers())
        if (c->owns(w))
            return c.get();
    return nullptr;
}
}

void EditDispatch::registerController(std::shared_ptr<EditingController> controller)
{
    if (!controller)
        return;
    auto& all = controllers();
    for (auto& c : all)
        if (typeid(*c) == typeid(*controller)) {
            c = std::move(controller);
            return;
        }
    all.push_back(std::move(controller));
}

bool EditDispatch::isEntryWindow(const QObject* w)
{
    if (!w)
        return false;
    if (controllerOf(w))
        return true;
    return OwnCommandBarWindow::of(w) || isReferenceWindow(w);
}

bool EditDispatch::isReferenceWindow(const QObject* w)
{
    const EntryForm* form = dynamic_cast<const EntryForm*>(w);
    return form && form->entryKind() != EntryKind::Other;
}

bool EditDispatch::refuseWhileHolding(QObject* w)
{
    auto* widget = qobject_cast<QWidget*>(w);
    return widget && RefuseHandOverWhileTyping(widget, HoldsTypedInput(w));
}

bool EditDispatch::refuseWhileHeld(QObject* w)
{
    auto* widget = qobject_cast<QWidget*>(w);
    if (!widget || widget->isEnabled())
        return false;
    // A child window outside the main window's area (one of its own) leaves
    // the area's current window where it was: the keys would act under it.
    if (QWidget* child = HoldingChild(widget))
        ShowAndActivate(child);
    return true;
}

void EditDispatch::focusActiveWindow() { giveFocus(EditMode::instance().activeWindow()); }

void EditDispatch::EditingButtonClick(EditingButton button)
{
    QObject* w = EditMode::instance().activeWindow();
    if (refuseWhileHeld(w))
        return;
    giveFocus(w);
    if (!isEntryWindow(w))
        return;
    // A notice that came while the window's document was entered is shown
    // once the button ended the entry.
    const auto caughtUp = qScopeGuard([window = QPointer<QObject>(w)] { DocumentWatch::editEnded(window); });
    // A toolbar button takes no focus: the field being typed in is left
    // first, so that "Simpan" stores what its leave rules make of it.
    if (button == EditingButton::Save)
        LeaveFocusedField(qobject_cast<QWidget*>(w));
    // A failure of a step ends the button's work and is shown; the window
    // keeps what was typed.
    try {
        if (EditingController* controller = controllerOf(w); controller && controller->press(w, button))
            return;
        EntryForm* form = EntryForm::of(w);
        // Only "Simpan" and "Batal" reach a window holding typed input: a
        // new row, a change or a delete would take the typing from it.
        if (button != EditingButton::Save && button != EditingButton::Cancel && refuseWhileHolding(w))
            return;
        switch (button) {
        case EditingButton::LoadRksp:
            startAdding(form, true);
            break;
        case EditingButton::New:
            // A reference window keeps the row it showed: the user
            // overwrites it into the new row.
            enableButton(EditingButton::Delete, false);
            enableButton(EditingButton::Cancel, true);
            startAdding(form, false);
            break;
        case EditingButton::Cancel:
            cancelEntry(form);
            break;
        case EditingButton::Edit:
            if (prepareChange(form))
                startChanging(form);
            break;
        case EditingButton::Save:
            save(w);
            break;
        case EditingButton::Delete:
            // Deleting is left to the rooms' own controllers; the reference windows keep
            // their rows.
            hasRowToDelete(form);
            break;
        case EditingButton::FirstSeparator:
        case EditingButton::SecondSeparator:
            break;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
    }
}

void EditDispatch::startAdding(EntryForm* form, bool clearFields)
{
    if (form) {
        form->setAdding(true);
        if (clearFields)
            form->ClrTxt();
    }
    setEditMode(true);
    if (form)
        form->SetFokus();
}

bool EditDispatch::prepareChange(EntryForm* form)
{
    // With no row to change nothing else happens: the bar stays as it was.
    Recordset* rs = rowsOf(form);
    if (!rs || rs->EOF_()) {
        info(QStringLiteral("No Data!"));
        return false;
    }
    // The change starts from the row as stored now: another copy of the
    // program may have changed it since it was shown, and a save from the
    // old boxes would be refused with the typing lost. A row gone meanwhile
    // starts no change (the last row is shown, as after a delete).
    if (rs->keepsRowsByKey()) {
        if (!rs->Requery()) {
            if (!rs->isEmpty())
                rs->MoveLast();
            if (form)
                form->ShowFields();
            info(QStringLiteral("Data ini sudah tidak ada lagi."));
            return false;
        }
        if (form)
            form->ShowFields();
    }
    enableButton(EditingButton::Delete, false);
    enableButton(EditingButton::Cancel, true);
    enableButton(EditingButton::Save, true);
    return true;
}

void EditDispatch::startChanging(EntryForm* form)
{
    form->setEditing(true);
    setEditMode(true);
    form->SetFokus();
}

void EditDispatch::cancelEntry(EntryForm* form)
{
    enableButton(EditingButton::Delete, true);
    if (form) {
        form->setAdding(false);
        form->setEditing(false);
    }
    // A cancel always ends the edit: a failure to show the row again is
    // shown, and the bars still go back to browse mode.
    Recordset* rs = rowsOf(form);
    if (!rs || !rs->BOF()) {
        try {
            cancelUpdate(rs);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        try {
            if (form)
                form->ShowFields();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    enableButton(EditingButton::Save, false);
    enableButton(EditingButton::Cancel, false);
    setEditMode(false);
}

bool EditDispatch::hasRowToDelete(EntryForm* form)
{
    Recordset* shown = rowsOf(form);
    if (!shown || shown->EOF_()) {
        info(QStringLiteral("Tidak ada data!"));
        return false;
    }
    return true;
}

void EditDispatch::save(QObject* w)
{
    EntryForm* form = EntryForm::of(w);
    const bool wasAdding = form && form->adding();
    const bool wasEditing = form && form->editing();
    // A window that does not follow the toolbars has saved nothing.
    bool done = false;
    if (form) {
        try {
            done = form->SaveForm().saved();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        } catch (const std::exception& e) {
            ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
        }
    }
    giveFocus(w);
    if (!done) {
        // Refused or failed: the window stays in the mode it was in, with
        // what was typed.
        if (form && !form->adding() && !form->editing()) {
            form->setAdding(wasAdding);
            form->setEditing(wasEditing);
        }
        setEditMode(true);
        return;
    }
    form->setAdding(false);
    form->setEditing(false);
    setEditMode(false);
}
