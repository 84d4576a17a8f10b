#pragma once
#include <QWidget>

#include <memory>

#include "ppkb/message/ppkblistview.h"

namespace Ui { class frmPPKBunq; }

// "Batal EDIFACT": the QUEUED PPKB documents of every agent with their
// translator reference; "&Proses" cancels the chosen one's message.
class frmPPKBunq : public QWidget
{
    Q_OBJECT

public:
    explicit frmPPKBunq(QWidget* parent = nullptr);
    ~frmPPKBunq() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPPKBunq& widgets() const { return *ui; }

private:
    // Reads the list again; the current row stays while listed, else as
    // gone says (a notice from elsewhere leaves none).
    void FillQueuedList(PpkbListView::Gone gone = PpkbListView::Gone::FirstRow);
    void cmdProses_Click();

    std::unique_ptr<Ui::frmPPKBunq> ui;
};
