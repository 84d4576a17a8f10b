#pragma once
#include "manifest/print/manifestprintdialog.h"
#include "shell/menuopenedwindow.h"

#include <memory>

namespace Ui { class FrmCetakManifes; }

// "Pencetakan Inward Manifes" / "Outward Manifest": prints a group, a pos range
// (the menu item "Inward Manifes Pos Tertentu") or the nil page of any
// complete manifest of the direction it is opened for.
// The menu items of the print: "Inward Manifes", "Inward Manifes Pos
// Tertentu", "Outward Manifes".
enum class ManifestPrintMenuItem { Inward, InwardPosRange, Outward };

class FrmCetakManifes : public ManifestPrintDialog, public MenuOpenedAs<ManifestPrintMenuItem>
{
    Q_OBJECT

public:
    explicit FrmCetakManifes(QWidget* parent = nullptr);
    ~FrmCetakManifes() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmCetakManifes& widgets() const { return *ui; }

    void openedAs(ManifestPrintMenuItem how) override
    {
        if (how == ManifestPrintMenuItem::Inward)
            openFor({ManifestDirection::Inward, false});
        else if (how == ManifestPrintMenuItem::InwardPosRange)
            openFor({ManifestDirection::Inward, true});
        else if (how == ManifestPrintMenuItem::Outward)
            openFor({ManifestDirection::Outward, false});
    }

private:
    std::unique_ptr<Ui::FrmCetakManifes> ui;
};
