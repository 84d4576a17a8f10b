/*
 * Lists the READY RKSP or JKSP documents and has the chosen one made into a message. The family
 * given at construction picks the query, the message writer and the word shown to the user.
 * FillReadyList keeps each document's car in its list item, and Proses takes it from there for the
 * writer, then reads the list again.
 */
#include "edi/gendocumentlist.h"

#include <QTreeWidget>

#include "common/dialogseam.h"
#include "edi/arrivalmessage.h"
#include "edi/edilists.h"
#include "platform/kaverror.h"

// The window becomes the QObject parent and deletes this object with itself; the list is only
// pointed to.
GenDocumentList::GenDocumentList(Family family, QTreeWidget* list, QWidget* window)
    : QObject(window), m_family(family), m_list(list), m_window(window)
{
}

QString GenDocumentList::label() const
{
    return m_family == Family::Rksp ? QStringLiteral("RKSP") : QStringLiteral("JKSP");
}

void GenDocumentList::FillReadyList()
{
    const QList<EdiLists::ReadyRow> rows = m_family == Family::Rksp ? EdiLists::ReadyRksp() : EdiLists::ReadyJksp();
    m_list->clear();
    for (const EdiLists::ReadyRow& r : rows) {
        auto* item = new QTreeWidgetItem(m_list, {r.noaju, r.tgaju, r.nmkapal, r.origin, r.kdkpbc, r.kdagen, r.status});
        // The car is the key the writer needs; no column shows it, so it travels as data of column
        // 0.
        item->setData(0, Qt::UserRole, r.car);
    }
    // The list works on its current row: the first one until the user picks another.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void GenDocumentList::Proses()
{
    if (m_list->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen ") + label() + QStringLiteral(" siap dikirim."), 7, 0, 2,
                 QStringLiteral("Informasi"));
        return;
    }
    const QTreeWidgetItem* item = m_list->currentItem() ? m_list->currentItem() : m_list->topLevelItem(0);
    const QString noaju = item->text(0);
    const QString tgaju = item->text(1);
    const QString car = item->data(0, Qt::UserRole).toString();
    ShowMBox(QStringLiteral("Dokumen ") + label() + QStringLiteral(" no/tgl aju : ") + noaju + u'/' + tgaju
                 + QStringLiteral(" akan dikirim.\r\nAnda yakin ?"),
             7, 4, 1, QStringLiteral("Konfirmasi"));
    if (intMBoxButton != 0)
        return;
    if (m_family == Family::Rksp)
        ArrivalMessage::Gen_Rksp(car);
    else
        ArrivalMessage::Gen_Jksp(car);
    // The writer has already run here, so a failed refill is only shown and undoes nothing.
    try {
        FillReadyList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
