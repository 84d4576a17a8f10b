#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui { class frmListAgen; }

// "List Agen Sodravemi": the agent picker of the agents window. "&Pilih"
// leaves the chosen agent's code in strCariKode; "&Tutup" leaves it as it was.
class frmListAgen : public QDialog
{
    Q_OBJECT
public:
    explicit frmListAgen(QWidget* parent = nullptr);
    ~frmListAgen() override;

    // One line per agent: code, name, address, identity number.
    void Fill(const QList<QStringList>& rows);
    // Shows the picker modally.
    void ShowModal();

private:
    void Pilih();

    std::unique_ptr<Ui::frmListAgen> ui;
};
