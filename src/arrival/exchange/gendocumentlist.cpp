#include "arrival/exchange/gendocumentlist.h"

#include "arrival/lists/listchoice.h"

#include <QAction>
#include <QPushButton>
#include <QTreeView>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "common/data/sqllistmodel.h"
#include "arrival/exchange/arrivalmessage.h"
#include "edi/comm/edilists.h"
#include "platform/database.h"
#include "edi/exchange/queuerows.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/rksp/rksprecord.h"
#include "edi/exchange/gatewayhandover.h"
#include "platform/kaverror.h"
#include "common/dialogs/askandrun.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"

GenDocumentList::GenDocumentList(Family family, QTreeView* list, QWidget* window)
    : QObject(window), m_family(family), m_list(list), m_window(window), m_model(new SqlListModel(this))
{
    const bool rksp = family == Family::Rksp;
    m_model->setColumns(EdiLists::readyColumns(),
                        [rksp](const QSqlRecord& r) { return EdiLists::readyCells(r, rksp); },
                        QStringLiteral("car"));
    m_list->setModel(m_model);
}

void GenDocumentList::SetUpWindow(QPushButton* proses, QPushButton* keluar, DoubleClick doubleClick)
{
    const int widths[] = {76, 86, 136, 90, 70, 60, 70};
    for (int i = 0; i < 7; ++i)
        m_list->setColumnWidth(i, widths[i]);
    connect(proses, &QPushButton::clicked, this, &GenDocumentList::Proses);
    if (doubleClick == DoubleClick::Proses)
        connect(m_list, &QTreeView::doubleClicked, this, &GenDocumentList::Proses);
    connect(keluar, &QPushButton::clicked, m_window, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window.
    auto* escape = new QAction(m_window);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, m_window, &QWidget::close);
    m_window->addAction(escape);

    PlaceChildForm(m_window);
    try {
        FillReadyList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

QString GenDocumentList::label() const
{
    return m_family == Family::Rksp ? QStringLiteral("RKSP") : QStringLiteral("JKSP");
}

void GenDocumentList::FillReadyList()
{
    const ListStatement st = EdiLists::readyStatement(m_family == Family::Rksp);
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    // The list works on its current row: the first one until the user picks another.
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
}

void GenDocumentList::Proses()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen ") + label() + QStringLiteral(" siap dikirim."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information,
                 QStringLiteral("Informasi"));
        return;
    }
    const QModelIndex current = m_list->currentIndex();
    // The line as the clerk chose it: the document may have been changed,
    // or deleted and stored anew under its key, since the list was read.
    const int row = ListChoice::rowAsShown(m_list, m_model, current.isValid() ? current.row() : 0);
    if (row < 0)
        return;
    const QString noaju = m_model->text(row, 0);
    const QString tgaju = m_model->text(row, 1);
    const QString car = m_model->key(row);
    if (RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), car))
        return;
    // The document as it is when the clerk is asked: another copy of the
    // program may change it, or delete it and store another under its key
    // (a transfer file restored), while the question is open.
    QString asked;
    // An RKSP handed to the gateway, taken by it and never answered for:
    // the clerk may send it from here, knowing what it risks. The queue
    // refuses it unless that same hand-over is the one the clerk passed.
    std::optional<QString> passedHandOver;
    try {
        asked = QueueRows::Fingerprint(ArrivalQueue::MessageRows(car));
        if (m_family == Family::Rksp) {
            const std::optional<QString> handedOn = GatewayHandOver::HandedOn(car, GatewayHandOver::Kind::Rksp);
            if (handedOn && !RkspRecord::WaitingAtGateway(car)) {
                if (ShowMBox(GatewayHandOver::SendHereQuestion(GatewayHandOver::Kind::Rksp, *handedOn), MBoxStyle::System,
                             MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak)
                    != MBoxAnswer::Ya)
                    return;
                passedHandOver = handedOn;
            }
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    AskAndRunOnDocument(
        QStringLiteral("Dokumen ") + label(), noaju, tgaju, QStringLiteral(" akan dikirim."), QStringLiteral("Pembentukan EDIFACT"),
        [&] {
            return m_family == Family::Rksp
                ? ArrivalMessage::Gen_Rksp(car, ArrivalQueueRun{.progress = &LetEventsThrough, .askedOn = asked,
                                                                 .passedHandOver = passedHandOver})
                : ArrivalMessage::Gen_Jksp(car, asked);
        },
        [this] { FillReadyList(); });
}
