#pragma once
#include <QList>
#include <QWidget>
#include <array>
#include <memory>

#include "common/data/recordset.h"
#include "reference/ui/referencefindlist.h"
#include "shell/entryform.h"

class QCloseEvent;
class QPushButton;
namespace Ui { class frmShipper; }

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last party, "Tambah", "Ubah", "Hapus", "Simpan", "Batal" and "Keluar".
enum class ShipperButton { First = 0, Previous, Next, Last, Add, Edit, Delete, Save, Cancel, Close };

// Shippers, consignees and notify parties (tblParties), one tab per kind,
// with its own command bar; it also follows the main window's toolbars.
class frmShipper : public QWidget, public ReferenceFindList
{
    Q_OBJECT
public:
    explicit frmShipper(QWidget* parent = nullptr);
    ~frmShipper() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmShipper& widgets() const { return *ui; }

    Recordset* topRS() const override;
    // The window's own mode: "new" after "Tambah", "edit" after "Ubah", empty otherwise.
    QString mode() const { return m_mode; }
    // A button of the bar by its name.
    QPushButton* button(ShipperButton b) const { return cmdNavigasi[int(b)]; }

    void ShowFields() override;
    void ClrTxt() override;
    void IsLock(bool locked) override;
    EntryKind entryKind() const override { return EntryKind::Shipper; }
    void SetFokus() override;
    // Saves the party of the selected tab: a new row when the window's own
    // "Tambah" or the toolbar's "Baru" started it, else the current row.
    // False when a box is empty or the database refused the row.
    SaveResult SaveForm() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenRows(int kind);
    void SetEditing(bool editing);
    void Navigate(int index);
    void Tambah();
    void Ubah();
    // Starts the own mode ("new" or "edit") and ends it.
    void EnterMode(const QString& mode);
    void LeaveMode();
    void Hapus();
    void Simpan();
    void Batal();
    void ListParties();
    void TabClicked(int index);

    std::unique_ptr<Ui::frmShipper> ui;
    std::array<std::unique_ptr<Recordset>, 3> m_sets;
    QList<QPushButton*> cmdNavigasi;
    QString m_mode;
    // The boxes bound to the columns: a save writes only what the clerk edited.
    class BoundBoxes* m_bound = nullptr;
};
