#pragma once
#include <QDialog>

#include <memory>

namespace Ui { class frmAbout; }

// The about window: the module, its version and release, what it exchanges,
// and the company the installation belongs to (from the settings).
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;
    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmAbout& widgets() const { return *ui; }

private:
    void loadSettings();

    std::unique_ptr<Ui::frmAbout> ui;
};
