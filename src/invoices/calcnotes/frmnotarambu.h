#pragma once
#include <memory>

#include "invoices/calcnotes/calcnoteviewer.h"

namespace Ui { class frmNotaRambu; }

// The light-dues calculation note viewer.
class frmNotaRambu : public CalcNoteViewer
{
    Q_OBJECT

public:
    explicit frmNotaRambu(QWidget* parent = nullptr);
    ~frmNotaRambu() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmNotaRambu& widgets() const { return *ui; }

protected:
    QWidget* viewerBox(CalcNote::ViewerField field, int line) const override;

private:
    std::unique_ptr<Ui::frmNotaRambu> ui;
};
