#pragma once
#include <QWidget>

#include "invoices/calcnote.h"

class QTreeWidget;

// What the three calculation note print lists share: the agent's notes,
// listed once at opening, and "&Cetak" printing the selected one.
class CalcNoteList : public QWidget
{
    Q_OBJECT

public:
    void cmdCetak_Click();

protected:
    CalcNoteList(CalcNote::Kind kind, QWidget* parent);
    // Called by the window once its controls are set up.
    void init();

private:
    void FillNotaList();
    QTreeWidget* list() const;

    CalcNote::Kind m_kind;
    QString mKdagen;
};
