#pragma once
#include <QDialog>

#include <memory>

class KavError;
struct IdentityForm;
namespace Ui { class frmRegistrasi; }

// The company identity window of a fresh installation ("Identitas User"):
// "&Simpan" records the identity, the settings row and the first user, then
// the login window opens; "&Batal" (or Escape) ends the program.
class frmRegistrasi : public QDialog
{
    Q_OBJECT
public:
    explicit frmRegistrasi(QWidget* parent = nullptr);
    ~frmRegistrasi() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmRegistrasi& widgets() const { return *ui; }

    // "&Simpan": true when the identity was stored (the window then closes
    // and the login window is shown).
    bool cmdSimpan_Click();
    // "&Batal": ends the program at once, writing nothing.
    void cmdBatal_Click();
    // What the boxes hold.
    IdentityForm form() const;

public Q_SLOTS:
    void reject() override;

protected:
    // The city box comes last in the Tab order, after "&Batal"; leaving it
    // forward goes on to "&Simpan".
    bool focusNextPrevChild(bool next) override;

private:
    // The main window could not be built after the save.
    void tellStartFailure(const KavError& e);

    std::unique_ptr<Ui::frmRegistrasi> ui;
};
