#pragma once
#include <memory>

#include "invoices/calcnotes/calcnoteviewer.h"

namespace Ui { class frmNotaPUP68; }

// The PUP 6-8 calculation note viewer.
class frmNotaPUP68 : public CalcNoteViewer
{
    Q_OBJECT

public:
    explicit frmNotaPUP68(QWidget* parent = nullptr);
    ~frmNotaPUP68() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmNotaPUP68& widgets() const { return *ui; }

protected:
    QWidget* viewerBox(CalcNote::ViewerField field, int line) const override;

private:
    std::unique_ptr<Ui::frmNotaPUP68> ui;
};
