#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui { class frmshipper_list; }

// "Cari Data Perusahaan": the parties of one tab of the shippers window; a
// click on a line leaves its name in Keynya, "&Batal" empties it.
class frmshipper_list : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Keynya MEMBER Keynya)
public:
    explicit frmshipper_list(QWidget* parent = nullptr);
    ~frmshipper_list() override;

    QString Keynya;

    // One line per party: name and address.
    void Fill(const QList<QStringList>& rows);
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Batal();

    std::unique_ptr<Ui::frmshipper_list> ui;
};
