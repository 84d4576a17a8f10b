#include "bayplan/windows/bayplanqueuewindow.h"

#include <QPushButton>
#include <QTreeView>

#include "arrival/lists/listchoice.h"
#include "bayplan/record/bayplanqueue.h"
#include "bayplan/record/bayplanrecord.h"
#include "edi/exchange/queuerows.h"
#include "bayplan/windows/bayplanactivation.h"
#include "bayplan/windows/bayplanlistwidths.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/askandrun.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

BayplanQueueWindow::BayplanQueueWindow(BayplanList::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
}

void BayplanQueueWindow::SetUpList(QTreeView* list, QPushButton* proses, QPushButton* keluar)
{
    m_list = list;
    const bool queued = m_kind == BayplanList::Kind::Queued;
    m_model = new SqlListModel(this);
    m_model->setColumns(BayplanList::columns(queued), [queued](const QSqlRecord& r) { return BayplanList::cells(r, queued); },
                        QStringLiteral("k"));
    m_list->setModel(m_model);
    SetBayplanListWidths(m_list, queued, false);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(proses, &QPushButton::clicked, this, &BayplanQueueWindow::cmdProses_Click);
    connect(keluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = LoggedInAgent();
    FillList();
    // Queued, cancelled or answered elsewhere meanwhile: the chosen line
    // stays chosen while it is still listed, and none takes its place when
    // it has gone.
    BayplanActivation::install(this, [this] { ListChoice::rereadKeeping(m_list, m_model); });
}

void BayplanQueueWindow::FillList(const QString& keep)
{
    try {
        const int row = BayplanList::reload(m_model, m_kind, mKdagen, keep);
        if (row >= 0)
            m_list->setCurrentIndex(m_model->index(row, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void BayplanQueueWindow::cmdProses_Click()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap dikirim."), MBoxStyle::System, MBoxButtons::OK,
                 MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    if (ListChoice::refuseWithoutChoice(m_list, m_model))
        return;
    int row = ListChoice::chosenRow(m_list, m_model);
    // The line as the clerk chose it: the bay plan may have been changed, or
    // deleted and stored anew under its number and date, since the list was
    // read.
    if (m_kind == BayplanList::Kind::Ready) {
        row = ListChoice::rowAsShown(m_list, m_model, row);
        if (row < 0)
            return;
    }
    const QString key = m_model->key(row);
    const QString noaju = m_model->text(row, 0);
    const QString tgaju = m_model->text(row, 1);
    // The bay plan is found by its number and date as stored.
    const BayplanList::Stored stored = BayplanList::storedOf(key);
    // The reference is taken with the number: the list may be read again
    // while the question is open, and its rows move.
    const QString snrf = m_kind == BayplanList::Kind::Queued ? m_model->text(row, 6) : QString();
    // A bay plan whose header is being changed in the entry window is not
    // queued: the message would go without what is typed there, and the
    // entry's save would then be refused by the stored status.
    if (m_kind == BayplanList::Kind::Ready
        && RefuseWhileEnteredElsewhere(BayplanRecord::Family(), BayplanRecord::DocumentKey(noaju, tgaju)))
        return;
    // The bay plan as it is when the clerk is asked: another copy of the
    // program may change it, or delete it and store another under its
    // number and date, while the question is open.
    QString asked;
    if (m_kind == BayplanList::Kind::Ready) {
        try {
            asked = QueueRows::Fingerprint(BayplanQueue::MessageRows(stored.noaju, stored.tgaju));
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            return;
        }
    }
    AskAndRunOnDocument(QStringLiteral("Dokumen bayplan"), noaju, tgaju, Intent(), RunName(),
                        [&] { return Act(stored.noaju, stored.tgaju, snrf, asked); }, [this, key] { FillList(key); });
}
