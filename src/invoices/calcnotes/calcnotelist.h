#pragma once
#include <QWidget>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"
#include "invoices/record/calcnote.h"

class QPushButton;
class QTreeView;

// What the three calculation note print lists share: the agent's notes,
// read a page at a time as the list scrolls, and "&Cetak" printing the
// selected one.
class CalcNoteList : public QWidget
{
    Q_OBJECT

public:
    void cmdCetak_Click();

    // Every note for "QAV" (with its case), else the agent's own; by date
    // and number, keyed by number.
    static ListStatement statement(CalcNote::Kind kind, const QString& agent);
    static QList<SqlListModel::Column> columns();
    // Number, date, kasa, reg. keu, ship, company, total.
    static QStringList cells(const QSqlRecord& record);

protected:
    CalcNoteList(CalcNote::Kind kind, QWidget* parent);
    // Called by the window once its controls are set up, with its form (a
    // renamed control fails to compile).
    template <typename Ui>
    void init(const Ui& ui)
    {
        init(ui.lvNota, ui.cmdCetak, ui.cmdKeluar);
    }
    void init(QTreeView* notes, QPushButton* print, QPushButton* closeButton);

private:
    void FillNotaList();
    QTreeView* list() const { return m_list; }

    CalcNote::Kind m_kind;
    QTreeView* m_list = nullptr;
    SqlListModel* m_model = nullptr;
    QString mKdagen;
};
