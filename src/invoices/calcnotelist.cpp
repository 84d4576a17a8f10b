/*
 * Lists the calculation notes of one kind for the agent held in setting 17 and prints the selected
 * one. init() looks its controls up by object name, so they must exist before it runs, and it
 * reads the agent before FillNotaList() queries with it. The first cell of a row is the note
 * number that cmdCetak_Click() hands to the printing code.
 */
#include "invoices/calcnotelist.h"

#include "common/dialogseam.h"
#include "common/settings.h"
#include "invoices/notapuprambu.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QPushButton>
#include <QTreeWidget>

CalcNoteList::CalcNoteList(CalcNote::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

QTreeWidget* CalcNoteList::list() const { return findChild<QTreeWidget*>(QStringLiteral("lvNota")); }

void CalcNoteList::init()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    connect(findChild<QPushButton*>(QStringLiteral("cmdCetak")), &QPushButton::clicked, this, &CalcNoteList::cmdCetak_Click);
    connect(findChild<QPushButton*>(QStringLiteral("cmdKeluar")), &QPushButton::clicked, this, &QWidget::close);
    try {
        mKdagen = ReadSetting(17);
        FillNotaList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// The list is emptied before the query, so an error there leaves it empty.
void CalcNoteList::FillNotaList()
{
    QTreeWidget* lv = list();
    lv->clear();
    QList<QTreeWidgetItem*> items;
    for (const CalcNote::ListRow& r : CalcNote::listRows(Database::main(), m_kind, mKdagen))
        items << new QTreeWidgetItem(r.columns);
    lv->addTopLevelItems(items);
    if (!items.isEmpty())
        lv->setCurrentItem(items.first());
}

void CalcNoteList::cmdCetak_Click()
{
    QTreeWidget* lv = list();
    if (lv->topLevelItemCount() == 0)
        return;
    // With no current row the first one is printed.
    QTreeWidgetItem* item = lv->currentItem() ? lv->currentItem() : lv->topLevelItem(0);
    try {
        NotaPUPRambu::PrintNota(m_kind, item->text(0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
