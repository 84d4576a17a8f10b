#pragma once
#include <QList>
#include <QWidget>
#include <memory>

class QPushButton;
namespace Ui { class frmKade; }

// "KADE Tambat": the berths of the port by code and name, with its own
// command bar. A berth is renamed by entering its code again with a new name.
class frmKade : public QWidget
{
    Q_OBJECT
public:
    explicit frmKade(QWidget* parent = nullptr);
    ~frmKade() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Idle();
    void Tambah();
    void Hapus();
    void Simpan();
    void ListKade();
    void LeaveCode();
    QPushButton* button(int index) const;

    std::unique_ptr<Ui::frmKade> ui;
    QList<QPushButton*> cmdNavigasi;  // indexes 4..10
};
