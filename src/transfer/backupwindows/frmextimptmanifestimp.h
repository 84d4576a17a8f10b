#pragma once
#include <QWidget>

#include <memory>

#include "manifest/record/manifestmode.h"
#include "shell/menuopenedwindow.h"

class ManifestBackupPanel;
namespace Ui {
class frmExtImptManifestimp;
}

// The manifest restore window of one direction (the one it is opened for): the BC 1.1 manifests of shlbkp.mdb, or those of an agenda-date
// range, with a check box each; "&Restore" copies the checked ones back into
// the working database where it lacks them and, when asked, deletes what was
// copied from the backup.
class frmExtImptManifestimp : public QWidget, public MenuOpenedAs<ManifestDirection>
{
    Q_OBJECT
public:
    explicit frmExtImptManifestimp(QWidget* parent = nullptr);
    ~frmExtImptManifestimp() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmExtImptManifestimp& widgets() const { return *ui; }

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
    void LoadBackupManifest();
    int CountCheckedRows() const;
    ManifestBackupPanel* panel() const { return m_panel; }

private:
    std::unique_ptr<Ui::frmExtImptManifestimp> ui;
    QString m_direction;
    QString m_connection;
    ManifestBackupPanel* m_panel = nullptr;
};
