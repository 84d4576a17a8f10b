#pragma once
#include <QString>
#include <QWidget>

#include "bayplan/record/bayplanlist.h"
#include "common/data/notice.h"

class QPushButton;
class QTreeView;
class SqlListModel;

// What the bay plan's message windows share (generation and cancel): the
// bay plans of one status in reach of the agent (setting 17), read a page at
// a time as the list scrolls and read again whenever the window is
// activated; "&Proses" asks about the chosen bay plan and works on it.
class BayplanQueueWindow : public QWidget
{
public:
    QString mKdagen;

protected:
    BayplanQueueWindow(BayplanList::Kind kind, QWidget* parent);
    // Once the window's controls are set up: the list, its buttons, and
    // the list read.
    void SetUpList(QTreeView* list, QPushButton* proses, QPushButton* keluar);

    // Reads the list afresh with the line of keep chosen, else the first
    // (on opening, and after the window's own run on the line it ran on).
    void FillList(const QString& keep = QString());
    void cmdProses_Click();

    // The end of the question (" akan dikirim."), the name of the run, and
    // the work on the chosen bay plan once the user agrees (under the run
    // guard): its number, date and reference (queued lists) as the line
    // showed them when the question was asked, and (READY lists) the
    // fingerprint of its rows as the question was asked.
    virtual QString Intent() const = 0;
    virtual QString RunName() const = 0;
    virtual Notices Act(const QString& noaju, const QString& tgaju, const QString& snrf, const QString& asked) = 0;

    SqlListModel* m_model = nullptr;

private:
    BayplanList::Kind m_kind;
    QTreeView* m_list = nullptr;
};
