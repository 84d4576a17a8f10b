#include "arrival/print/printlistwindow.h"

#include "arrival/lists/listchoice.h"
#include "common/data/documentevents.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {
// Column widths of the list (twips / 15); the mode column is not seen.
constexpr int kWidths[PrintListStatement::ColumnCount] = {43, 67, 93, 67, 53, 47, 90, 1};
}

PrintListWindow::PrintListWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

PrintListWindow::~PrintListWindow() = default;

void PrintListWindow::setUpList(const Parts& parts, const Layout& layout)
{
    m_parts = parts;
    m_layout = layout;
    const bool rksp = layout.kind == PrintListStatement::Kind::Rksp;
    m_model = new SqlListModel(this);
    m_model->setColumns(PrintListStatement::columns(rksp),
                        [rksp](const QSqlRecord& r) { return PrintListStatement::cells(r, rksp); },
                        QStringLiteral("car"));
    QTreeView* list = parts.list;
    list->setModel(m_model);
    for (int i = 0; i < PrintListStatement::ColumnCount; ++i)
        list->setColumnWidth(i, kWidths[i]);
    // The mode column is read by the print but never seen.
    list->header()->setStretchLastSection(false);
    list->setColumnHidden(PrintListStatement::Moda, true);
    connect(parts.print, &QPushButton::clicked, this, [this] { printChosen(); });
    connect(list, &QTreeView::doubleClicked, this, [this] { printChosen(); });
    connect(parts.close, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window, as in the BC 1.0 window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    PlaceChildForm(this);
    m_agent = LoggedInAgent();
    fillList();
    // A document queued, answered, renumbered or deleted elsewhere shows at
    // once, and a print acts on the document chosen or on none.
    new ListWatch(this, {DocumentEvents::arrival()}, [this] { ListChoice::rereadKeeping(m_parts.list, m_model); });
}

void PrintListWindow::fillList()
{
    try {
        const ListStatement st = PrintListStatement::of(m_layout.kind, m_agent);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    QTreeView* list = m_parts.list;
    if (!m_layout.headingsRightOfCarrier.isEmpty()) {
        // A ship name longer than its column gets the room it needs;
        // the headings right of it move along so each stays over its column.
        const int carrier = qMax(kWidths[PrintListStatement::Nmkapal],
                                 static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(PrintListStatement::Nmkapal));
        const int moved = carrier - list->columnWidth(PrintListStatement::Nmkapal);
        if (moved != 0) {
            list->setColumnWidth(PrintListStatement::Nmkapal, carrier);
            for (QLabel* heading : m_layout.headingsRightOfCarrier)
                heading->move(heading->x() + moved, heading->y());
        }
    }
    if (m_model->rowCount() > 0)
        list->setCurrentIndex(m_model->index(0, 0));
}

std::optional<int> PrintListWindow::chosenRow() const
{
    if (m_model->rowCount() == 0)
        return std::nullopt;
    return ListChoice::chosenRow(m_parts.list, m_model);
}

bool PrintListWindow::refuseWithoutChoice() const
{
    return ListChoice::refuseWithoutChoice(m_parts.list, m_model);
}
