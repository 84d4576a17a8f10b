#pragma once
#include <memory>

#include "invoices/calcnotes/calcnoteviewer.h"

namespace Ui { class frmNotaPUP15; }

// The PUP 1-5 calculation note viewer.
class frmNotaPUP15 : public CalcNoteViewer
{
    Q_OBJECT

public:
    explicit frmNotaPUP15(QWidget* parent = nullptr);
    ~frmNotaPUP15() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmNotaPUP15& widgets() const { return *ui; }

protected:
    QWidget* viewerBox(CalcNote::ViewerField field, int line) const override;

private:
    std::unique_ptr<Ui::frmNotaPUP15> ui;
};
