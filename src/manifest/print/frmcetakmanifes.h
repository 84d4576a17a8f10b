#pragma once
#include "manifest/print/manifestprintdialog.h"
#include "shell/menuopenedwindow.h"

#include <memory>

namespace Ui { class FrmCetakManifes; }

// "Pencetakan Inward Manifes" / "Outward Manifest": prints a group, a pos range
// (the menu item "Inward Manifes Pos Tertentu") or the nil page of any
// complete manifest of the direction it is opened for.
class FrmCetakManifes : public ManifestPrintDialog, public MenuOpenedWindow
{
    Q_OBJECT

public:
    explicit FrmCetakManifes(QWidget* parent = nullptr);
    ~FrmCetakManifes() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmCetakManifes& widgets() const { return *ui; }

    void openedByMenu(MenuOpening how) override
    {
        if (how == MenuOpening::ManifestPrintInward)
            openFor({ManifestDirection::Inward, false});
        else if (how == MenuOpening::ManifestPrintInwardPosRange)
            openFor({ManifestDirection::Inward, true});
        else if (how == MenuOpening::ManifestPrintOutward)
            openFor({ManifestDirection::Outward, false});
    }

private:
    std::unique_ptr<Ui::FrmCetakManifes> ui;
};
