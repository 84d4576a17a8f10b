#pragma once
#include <QWidget>

#include <memory>

#include "ppkb/message/ppkblistview.h"

namespace Ui { class frmGenEdiPPKB; }

// "Bentuk EDIFACT Dokumen PPKB": the READY documents of every agent;
// "&Proses" writes the chosen one's BRMAN98B.FLT and queues it.
class frmGenEdiPPKB : public QWidget
{
    Q_OBJECT

public:
    explicit frmGenEdiPPKB(QWidget* parent = nullptr);
    ~frmGenEdiPPKB() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGenEdiPPKB& widgets() const { return *ui; }

private:
    // Reads the list again; the current row stays while listed, else as
    // gone says (a notice from elsewhere leaves none).
    void FillReadyList(PpkbListView::Gone gone = PpkbListView::Gone::FirstRow);
    void cmdProses_Click();

    std::unique_ptr<Ui::frmGenEdiPPKB> ui;
};
