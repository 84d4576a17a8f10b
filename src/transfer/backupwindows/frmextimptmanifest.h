#pragma once
#include <QWidget>

#include <memory>

class ManifestBackupPanel;
namespace Ui {
class frmExtImptManifest;
}

// The manifest backup window of one direction (taken from strPJnManf when
// it opens): the BC 1.1 manifests, or those of an agenda-date range, with a
// check box each; "&Backup" copies the checked ones into shlbkp.mdb and, when
// asked, deletes the BC 1.1 ones from the working database.
class frmExtImptManifest : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptManifest(QWidget* parent = nullptr);
    ~frmExtImptManifest() override;

    Q_INVOKABLE void cmdProses_Click();
    Q_INVOKABLE void cmd_ref_Click();
    int CountCheckedRows() const;
    ManifestBackupPanel* panel() const { return m_panel; }
    QString direction() const { return m_direction; }

private:
    std::unique_ptr<Ui::frmExtImptManifest> ui;
    QString m_direction;
    ManifestBackupPanel* m_panel = nullptr;
};
