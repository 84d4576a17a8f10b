#pragma once
#include <QWidget>

#include <memory>

#include "manifest/record/manifestmode.h"
#include "shell/menuopenedwindow.h"

class ManifestBackupPanel;
namespace Ui {
class frmExtImptManifest;
}

// The manifest backup window of one direction (the one it is opened for): the BC 1.1 manifests, or those of an agenda-date range, with a
// check box each; "&Backup" copies the checked ones into shlbkp.mdb and, when
// asked, deletes the BC 1.1 ones from the working database.
class frmExtImptManifest : public QWidget, public MenuOpenedAs<ManifestDirection>
{
    Q_OBJECT
public:
    explicit frmExtImptManifest(QWidget* parent = nullptr);
    ~frmExtImptManifest() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmExtImptManifest& widgets() const { return *ui; }

    // Lists the manifests of the direction; the window keeps that direction
    // for as long as it is open.
    void open(ManifestDirection direction);
    // The menu opens the window for a direction.
    void openedAs(ManifestDirection how) override
    {
        if (how == ManifestDirection::Inward || how == ManifestDirection::Outward)
            open(how);
    }

    void cmdProses_Click();
    void cmd_ref_Click();
    int CountCheckedRows() const;
    ManifestBackupPanel* panel() const { return m_panel; }
    QString direction() const { return m_direction; }

private:
    std::unique_ptr<Ui::frmExtImptManifest> ui;
    QString m_direction;
    ManifestBackupPanel* m_panel = nullptr;
};
