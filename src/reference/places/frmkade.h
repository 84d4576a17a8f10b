#pragma once
#include <QList>
#include <QWidget>
#include <memory>
#include "common/dialogs/typedinput.h"
#include "reference/rules/berthrules.h"
#include <optional>

class QCloseEvent;
class QPushButton;
namespace Ui { class frmKade; }

// The window's bar, "cmdNavigasi_4" to "cmdNavigasi_10" (it has no 5):
// "Tambah", "Hapus", "Simpan", "Batal", "List KADE" and "Keluar".
enum class KadeButton { Add = 4, Delete = 6, Save, Cancel, List, Close };

// "KADE Tambat": the berths of the port by code and name, with its own
// command bar. A berth is renamed by entering its code again with a new name.
class frmKade : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmKade(QWidget* parent = nullptr);
    ~frmKade() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmKade& widgets() const { return *ui; }
    // A button of the bar by its name.
    QPushButton* button(KadeButton b) const { return cmdNavigasi.value(int(b) - int(KadeButton::Add)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Idle();
    void Tambah();
    void Hapus();
    void Simpan();
    void ListKade();
    void LeaveCode();
    // Notes what the window shows for the code in the code box.
    void NoteShown(const BerthShown& shown);
    // What the window showed for the code now in the code box; nothing when
    // that code was not looked up.
    std::optional<BerthShown> ShownForCode() const;

    std::unique_ptr<Ui::frmKade> ui;
    QString m_shownCode;
    std::optional<BerthShown> m_shown;
    QList<QPushButton*> cmdNavigasi;  // KadeButton::Add at 0 on
};
