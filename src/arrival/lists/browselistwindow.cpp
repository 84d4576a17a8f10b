/*
 * Connects the controls of a list window to an SQL model and a finder, and looks after the
 * selection, the sort direction and the entry window held disabled meanwhile. The derived window
 * calls setUpList() once and then showRows() with a statement; searching, sorting and viewing run
 * from there through the connections made in setUpList(). A change in the watched document family
 * leads to reread(). Closing gives the entry window back and clears the model.
 */
#include "arrival/lists/browselistwindow.h"

#include "arrival/lists/listchoice.h"
#include "common/dialogs/openwindow.h"
#include "common/data/documentevents.h"
#include "common/data/sqllistmodel.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

// The finder is only a placeholder on null controls until setUpList() replaces it.
BrowseListWindow::BrowseListWindow(QWidget* parent)
    : QWidget(parent), m_model(new SqlListModel(this)), m_finder(nullptr, nullptr, nullptr, nullptr, {})
{
}

BrowseListWindow::~BrowseListWindow() = default;

void BrowseListWindow::setUpList(const Parts& parts, const Layout& layout)
{
    m_parts = parts;
    m_layout = layout;
    // Qt hides a widget whose window flags change, so this belongs before the window is shown.
    setWindowFlags(layout.flags);
    QTreeView* list = parts.list;
    list->setModel(m_model);
    // The assignment replaces the whole finder, so its parts and its direction can be set only
    // after it.
    m_finder = ArrivalListFinder(list, m_model, parts.findBox, parts.find, layout.findCondition);
    m_finder.setParts(layout.findParts);
    // Takes up the direction the previous opening left behind; the heading click below writes it
    // back after each sort.
    if (layout.sortDirection)
        m_finder.setDescendingNext(*layout.sortDirection);
    InstallUpperCase(parts.findBox);
    InstallSelectAllOnFocus(parts.findBox);
    // Their events now pass through eventFilter(), which moves the focus on.
    for (QWidget* box : layout.focusFilterOnLeave)
        box->installEventFilter(this);
    list->header()->setSectionsClickable(true);

    connect(parts.filter, &QPushButton::clicked, this, [this] { Filter(); });
    if (parts.clearFind)
        connect(parts.clearFind, &QPushButton::clicked, this, [this] { m_finder.clear(); });
    connect(parts.find, &QPushButton::clicked, this, [this] { m_finder.find(); });
    connect(parts.findBox, &QLineEdit::returnPressed, this, [this] { m_finder.find(); });
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_finder.sortBy(column);
        if (m_layout.sortDirection)
            *m_layout.sortDirection = m_finder.descendingNext();
    });
    connect(list, &QTreeView::doubleClicked, this, [this] { viewChosen(); });
    connect(parts.view, &QPushButton::clicked, this, [this] { viewChosen(); });
    if (parts.close)
        connect(parts.close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    new ListWatch(this, {layout.family}, [this] { reread(); });
}

// A null entry changes nothing: a window disabled earlier stays remembered for releaseDisabled().
void BrowseListWindow::disableWhileOpen(QWidget* entry)
{
    if (entry) {
        HoldOpener(entry, this);
        m_disabled = entry;
    }
}

// Forgetting the window here means that closeEvent(), coming after an early release, does not hand
// the same window back a second time.
void BrowseListWindow::releaseDisabled()
{
    GiveBackOpener(m_disabled, this);
    m_disabled = nullptr;
}

// True means the statement could be read, not that it found rows: an empty result returns true
// with nothing selected.
bool BrowseListWindow::showRows(const ListStatement& statement)
{
    try {
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), statement);
        if (m_model->rowCount() > 0)
            m_parts.list->setCurrentIndex(m_model->index(0, 0));
        return true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The row must exist; selectedCar() sorts out the -1 of "none selected" before it asks.
QString BrowseListWindow::carOf(int row) const
{
    return m_layout.carColumn < 0 ? m_model->key(row) : m_model->text(row, m_layout.carColumn);
}

void BrowseListWindow::reread()
{
    // The chosen document is found again wherever it stands; when it is gone
    // (deleted elsewhere) no other row takes its place, so "&Lihat" and
    // "&Cetak" act on none until the clerk chooses again.
    ListChoice::rereadKeeping(m_parts.list, m_model);
}

int BrowseListWindow::selectedRow() const
{
    return ListChoice::chosenRow(m_parts.list, m_model);
}

bool BrowseListWindow::refuseWithoutChoice() const
{
    return ListChoice::refuseWithoutChoice(m_parts.list, m_model);
}

QString BrowseListWindow::selectedCar() const
{
    const int row = selectedRow();
    return row < 0 ? QString() : carOf(row);
}

bool BrowseListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first because the cast to QFocusEvent is valid only for focus
    // events.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
        && m_layout.focusFilterOnLeave.contains(qobject_cast<QWidget*>(watched))) {
        QPushButton* filter = m_parts.filter;
        // The focus change is still under way during FocusOut, so the move waits for the next turn
        // of the event loop. With the button as context, the call is dropped if the button is
        // destroyed before then.
        QTimer::singleShot(0, filter, [filter] { filter->setFocus(); });
    }
    // The event is passed on, so the box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void BrowseListWindow::closeEvent(QCloseEvent* event)
{
    // The window this list disabled, even when the list was opened again
    // meanwhile in another way.
    releaseDisabled();
    // The rows go with the closing; a list opened again needs showRows() to fill it.
    m_model->clear();
    QWidget::closeEvent(event);
}
