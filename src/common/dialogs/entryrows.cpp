/*
 * Drives the button bar and the current row of a document entry window. A click on the bar moves
 * through the Recordset, runs one of the window's commands or closes the window, and a KavError
 * from it ends in an error box. EntryRows keeps the row position and a flag for a row being
 * entered, and calls the window's hooks to reopen the rows and paint them. After a save, a choice
 * from a list or a change made elsewhere, it looks the document up again by its key, because
 * reopening loses the position.
 */
#include "common/dialogs/entryrows.h"

#include "common/data/boundrow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QWidget>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

QList<QPushButton*> SetUpButtonBar(QWidget* window, int count, EntryRows* rows, EntryCommands commands,
                                   std::initializer_list<std::pair<int, int>> ownPictures)
{
    // Indexed by the button constants, so it needs one picture for each index from 0 to
    // CancelButton, in that order.
    static const QStyle::StandardPixmap editing[] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,      QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward,  QStyle::SP_FileIcon,               QStyle::SP_FileDialogDetailedView,
        QStyle::SP_TrashIcon,         QStyle::SP_DialogSaveButton,       QStyle::SP_DialogCancelButton,
    };
    QMap<int, int> pictures;
    for (int i = 0; i <= CancelButton; ++i)
        pictures[i] = editing[i];
    // Set after the editing pictures and before ownPictures, so the caller's choice wins. A
    // negative picture leaves the button without an icon.
    pictures[count - 1] = QStyle::SP_DialogCloseButton;
    for (const auto& [index, picture] : ownPictures)
        pictures[index] = picture;

    // Window, commands and last are captured by value, because the clicks come long after this
    // function returned. The rows pointer is kept as it is, so the object must live as long as the
    // bar.
    auto click = [window, rows, commands, last = count - 1](int i) {
        // An editing button without a command of its own is the window's.
        auto run = [&commands, i](const std::function<void()>& command) {
            if (command)
                command();
            else if (commands.own)
                commands.own(i);
        };
        try {
            switch (i) {
            case FirstRow: case PreviousRow: case NextRow: case LastRow: rows->move(i); break;
            case AddButton: run(commands.add); break;
            case EditButton: run(commands.edit); break;
            case DeleteButton: run(commands.remove); break;
            case SaveButton: run(commands.save); break;
            case CancelButton: run(commands.cancel); break;
            default:
                // With a count of 12, index 11 closes the window, and other indexes beyond
                // CancelButton go to commands.own.
                if (i == last)
                    window->close();
                else
                    run({});
                break;
            }
        } catch (const KavError& e) {
            // Caught here because an exception must not leave a slot and pass through Qt's event
            // loop.
            ShowErrorMessage(e);
        }
        // A notice that came while the document was entered is shown once
        // the button ended the entry.
        if (i >= AddButton && i != last)
            DocumentWatch::editEnded(window);
    };
    QList<QPushButton*> bar;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("cmdNavigasi_%1").arg(i);
        auto* b = window->findChild<QPushButton*>(name);
        // A form without one of its bar's buttons cannot be driven: say which.
        if (!b)
            throw KavError(0, QStringLiteral("The window %1 has no button %2 (its bar has %3 buttons).")
                                  .arg(window->objectName(), name).arg(count),
                           QStringLiteral("SetUpButtonBar"));
        if (pictures.value(i, -1) >= 0)
            b->setIcon(window->style()->standardIcon(QStyle::StandardPixmap(pictures.value(i))));
        bar << b;
        QObject::connect(b, &QPushButton::clicked, window, [click, i] { click(i); });
    }
    return bar;
}

void SetButtonBarEntry(const QList<QPushButton*>& bar, bool entry)
{
    // During an entry only Save and Cancel are enabled, so the close button is off too; outside an
    // entry it is the reverse.
    for (int i = 0; i < bar.size(); ++i)
        bar[i]->setEnabled(i == SaveButton || i == CancelButton ? entry : !entry);
}

void WatchFields(QWidget* window)
{
    // Takes the fields that exist now, at any depth; one created later is not watched. Their
    // events arrive in the window's own eventFilter.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->installEventFilter(window);
}

bool RefuseCloseWhileEditing(QCloseEvent* event, bool keepOpen)
{
    if (!keepOpen)
        return false;
    // An ignored close event leaves the window open. On true the caller's closeEvent should do no
    // closing work.
    event->ignore();
    return true;
}

EntryRows::EntryRows(QWidget* window, Recordset& rows, const QString& keyColumn, const QString& family,
                     Hooks hooks)
    : QObject(window), m_window(window), m_rows(rows), m_keyColumn(keyColumn), m_hooks(std::move(hooks))
{
    // Documents changed by a generation, a cancel or a communication run,
    // or while the user was in another window, are shown again as stored.
    m_watch = new DocumentWatch(window, family,
                                {[this] { return key(); }, [this] { return m_hooks.editing(); },
                                 [this] { showStored(); }});
}

bool EntryRows::hasRow() const
{
    // While a new row is entered the recordset still stands on the old one, so the flag makes
    // text() and key() return nothing instead of that row's values.
    return !m_newRow && !m_rows.BOF() && !m_rows.EOF_();
}

QString EntryRows::text(const QString& column) const
{
    return hasRow() ? m_rows.text(column) : QString();
}

QString EntryRows::key() const
{
    return text(m_keyColumn);
}

void EntryRows::move(int button)
{
    if (!hasRow())
        return;
    m_rows.Navigate(button);
    m_hooks.show();
}

void EntryRows::beginNew()
{
    // beginNew does not move the recordset; the position is kept so that dropNew can return to the
    // row shown before.
    m_prevPos = m_rows.AbsolutePosition();
    m_newRow = true;
}

void EntryRows::dropNew()
{
    if (!m_newRow)
        return;
    m_newRow = false;
    m_rows.setAbsolutePosition(m_prevPos);
}

bool EntryRows::rereadInPlace(const QString& key)
{
    // The tests run in this order for a reason: without order columns this way is off, hasRow
    // guards the read of the key, and only the row with that key may be reread. False tells the
    // caller to reopen the rows.
    return !m_hooks.orderColumns.isEmpty() && hasRow()
        && m_rows.text(m_keyColumn).compare(key, Qt::CaseInsensitive) == 0
        && m_rows.RereadCurrent(m_hooks.orderColumns);
}

void EntryRows::storedAs(const QString& key)
{
    const bool wasNew = m_newRow;
    // Cleared before rereadInPlace, which would find no row while the flag is set. A new document
    // skips that way, since the open rows do not stand on it. Painting is left to the caller.
    m_newRow = false;
    if (!wasNew && rereadInPlace(key))
        return;
    m_hooks.reopen();
    m_rows.FindValue(m_keyColumn, key);
}

void EntryRows::showLast()
{
    m_hooks.reopen();
    if (!m_rows.isEmpty())
        m_rows.MoveLast();
    m_hooks.show();
}

void EntryRows::showStored()
{
    if (m_hooks.editing())
        return;
    // Taken before the rows are reopened, because key() follows the current row.
    const QString current = key();
    // An empty window (no document, or a choice that found none) stays so.
    if (current.isEmpty())
        return;
    try {
        if (rereadInPlace(current)) {
            m_hooks.show();
            return;
        }
        m_hooks.reopen();
        // A locate hook replaces both the search and the fallback to the last row.
        if (m_hooks.locate)
            m_hooks.locate(current);
        else if (!m_rows.isEmpty() && !m_rows.FindValue(m_keyColumn, current))
            m_rows.MoveLast();
        m_hooks.show();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool EntryRows::showStoredForChange()
{
    const QString before = key();
    if (before.isEmpty())
        return false;
    showStored();
    // showStored may have ended on another row, such as the last one, or on none, so the key
    // decides whether the same document is still shown.
    if (key().compare(before, Qt::CaseInsensitive) == 0)
        return true;
    // Gone, or no longer a document of this window: the change does not start.
    ShowMBox(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain), MBoxStyle::System,
             MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
    return false;
}

void EntryRows::showChosen(const QString& key)
{
    // A document being entered is never replaced by the list's choice:
    // "Simpan" would write the typed values over it.
    if (key.isEmpty() || RefuseSelectionWhileEditing(m_hooks.editing()))
        return;
    SetBusyCursor(true, m_window);
    // Restores the cursor on each way out, exceptions included.
    const auto restore = qScopeGuard([this] { SetBusyCursor(false, m_window); });
    // The check above and the hand-over below run as one: no event (a click
    // queued meanwhile, say "Ubah") runs between them.
    try {
        m_hooks.reopen();
        m_rows.MoveFirst();
        m_rows.FindValue(m_keyColumn, key);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // A try of its own, so the window is painted from the rows as they now stand even when
    // reopening or searching failed.
    try {
        m_hooks.show();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool EntryRows::refuseAction(const ActionRefusal& shown, const std::function<ActionRefusal()>& stored)
{
    // What the window shows is judged first; the stored state is only read when that gives no
    // refusal.
    if (shown.refused()) {
        ShowMBox(shown.message, MBoxStyle::System, MBoxButtons::OK, shown.icon, QStringLiteral("Informasi"));
        return true;
    }
    return refuse(stored);
}

bool EntryRows::refuse(const std::function<ActionRefusal()>& stored)
{
    try {
        return refuse(stored());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // A check that failed counts as a refusal, so the action does not start on an unknown state.
    return true;
}

bool EntryRows::refuse(const ActionRefusal& refusal)
{
    // The refusal first, then the document as it is stored now.
    if (!refusal.refused())
        return false;
    ShowNotice(refusal.notice());
    m_watch->refresh();
    return true;
}

void EntryRows::announce(const QStringList& keys)
{
    m_watch->announce(keys);
}

bool ConfirmDelete()
{
    // Enter answers Tidak here, so a key pressed by habit deletes nothing; ConfirmSave names Ya
    // instead.
    const int answer = ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::WasteBin, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    return answer == MBoxAnswer::Ya;
}

bool ConfirmSave()
{
    const int answer = ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer, QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
    return answer == MBoxAnswer::Ya;
}
