#pragma once
#include "manifest/print/manifestprintdialog.h"

#include <memory>

namespace Ui { class FrmManifesCetak; }

// The print dialog of the manifest entry window's "Print": offers only the
// complete manifest car_ctk and runs the entry window's own print of it.
class FrmManifesCetak : public ManifestPrintDialog
{
    Q_OBJECT
public:
    explicit FrmManifesCetak(QWidget* parent = nullptr);
    ~FrmManifesCetak() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmManifesCetak& widgets() const { return *ui; }
    QString carCtk() const { return car_ctk; }
    // A new manifest while the window is open loads it again.
    void setCarCtk(const QString& car);

private:
    std::unique_ptr<Ui::FrmManifesCetak> ui;
};
