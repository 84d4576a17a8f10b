#pragma once
#include <QWidget>

#include <memory>

class ManifestBackupPanel;
namespace Ui {
class frmExtImptManifestimp;
}

// The manifest restore window of one direction (taken from strPJnManf when
// it opens): the BC 1.1 manifests of shlbkp.mdb, or those of an agenda-date
// range, with a check box each; "&Restore" copies the checked ones back into
// the working database where it lacks them and, when asked, deletes what was
// copied from the backup.
class frmExtImptManifestimp : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptManifestimp(QWidget* parent = nullptr);
    ~frmExtImptManifestimp() override;

    Q_INVOKABLE void cmdProses_Click();
    Q_INVOKABLE void LoadBackupManifest();
    int CountCheckedRows() const;
    ManifestBackupPanel* panel() const { return m_panel; }

private:
    std::unique_ptr<Ui::frmExtImptManifestimp> ui;
    QString m_direction;
    QString m_connection;
    ManifestBackupPanel* m_panel = nullptr;
};
