/*
 * Shows the dated general responses as a two-column list and gathers the texts picked from it in a
 * separate dialog. The constructor prepares the columns and connections, then fills the list
 * through LoadList. A double click goes to ShowSelectedText, which takes the text from the list
 * line itself, so no other copy of the rows is kept.
 */
#include "manifest/message/frmresumum.h"
#include "ui_frmresumum.h"

#include "manifest/lists/listcolumnfit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

frmResUmum::frmResUmum(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmResUmum>())
{
    ui->setupUi(this);
    ui->lstRes->setColumnWidth(0, 110);
    // The date and its heading; the text runs on to the list's edge.
    FitListColumns(ui->lstRes, {QStringLiteral("00-00-0000")});
    connect(ui->lstRes, &QTreeWidget::itemDoubleClicked, this, &frmResUmum::ShowSelectedText);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    LoadList();
}

frmResUmum::~frmResUmum() = default;

void frmResUmum::LoadList()
{
    ui->lstRes->clear();
    try {
        for (const QSqlRecord& q : ManifestQueries::generalResponses()) {
            // Only a response without a date is left out; any stored form of
            // a date is shown as its day, and a text that is none as stored.
            if (q.value(0).toString().trimmed().isEmpty())
                continue;
            const QDate d = ReadStoredDate(q.value(0));
            new QTreeWidgetItem(ui->lstRes, {d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : q.value(0).toString(),
                                             q.value(1).toString()});
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmResUmum::ShowSelectedText()
{
    if (ui->lstRes->topLevelItemCount() == 0)
        return;
    // With no current line the first one is taken; the count check above guarantees that it
    // exists.
    const QTreeWidgetItem* item = ui->lstRes->currentItem() ? ui->lstRes->currentItem() : ui->lstRes->topLevelItem(0);
    // Closing the dialog deletes it and turns the QPointer null, so the next pick starts a fresh
    // dialog; while it stays open, further texts are appended to it.
    if (!m_list) {
        m_list = new frmList(window());
        m_list->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_list->lstData()->addItem(item->text(1));
    m_list->key_tx = false;
    m_list->columnHeader()->hide();
    m_list->cmdCancel()->hide();
    // 4050 / 15 puts the button at x = 270; its y is kept.
    m_list->cmdOK()->move(4050 / 15, m_list->cmdOK()->y());
    m_list->setModal(false);
    m_list->show();
}

frmList* frmResUmum::textList() const
{
    return m_list;
}
