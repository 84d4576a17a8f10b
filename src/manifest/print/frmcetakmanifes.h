#pragma once
#include "manifest/print/manifestprintdialog.h"

#include <memory>

namespace Ui { class FrmCetakManifes; }

// "Pencetakan Inward Manifes" / "Outward Manifest": prints a group, a pos range
// (the menu item "Inward Manifes Pos Tertentu") or the nil page of any
// complete manifest of the direction the opener set.
class FrmCetakManifes : public ManifestPrintDialog
{
    Q_OBJECT

public:
    explicit FrmCetakManifes(QWidget* parent = nullptr);
    ~FrmCetakManifes() override;


private:
    std::unique_ptr<Ui::FrmCetakManifes> ui;
};
