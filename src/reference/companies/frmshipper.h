#pragma once
#include <QList>
#include <QWidget>
#include <array>
#include <memory>

#include "common/data/recordset.h"

class QPushButton;
namespace Ui { class frmShipper; }

// Shippers, consignees and notify parties (tblParties), one tab per kind,
// with its own command bar; it also answers the entry-window protocol of the
// main window's toolbars.
class frmShipper : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Recordset* topRS READ topRS)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)
    Q_PROPERTY(bool blnEdit MEMBER blnEdit)
public:
    explicit frmShipper(QWidget* parent = nullptr);
    ~frmShipper() override;

    Recordset* topRS() const;
    bool blnAdd = false;
    bool blnEdit = false;
    // The window's own mode: "new" after "Tambah", "edit" after "Ubah", empty otherwise.
    QString mode() const { return m_mode; }

    Q_INVOKABLE void ShowFields();
    Q_INVOKABLE void ClrTxt();
    Q_INVOKABLE void IsLock(bool locked);
    Q_INVOKABLE void SetFokus();
    // Saves the party of the selected tab: a new row when the window's own
    // "Tambah" or the toolbar's "Baru" started it, else the current row.
    // False when a box is empty or the database refused the row.
    Q_INVOKABLE bool SaveForm();

protected:
    bool event(QEvent* event) override;

private:
    void OpenRows(int kind);
    void SetEditing(bool editing);
    void Navigate(int index);
    void Tambah();
    void Ubah();
    void Hapus();
    void Simpan();
    void Batal();
    void ListParties();
    void TabClicked(int index);

    std::unique_ptr<Ui::frmShipper> ui;
    std::array<std::unique_ptr<Recordset>, 3> m_sets;
    QList<QPushButton*> cmdNavigasi;
    QString m_mode;
};
