#pragma once
#include <QWidget>
#include <memory>
#include "common/dialogs/typedinput.h"

class QLineEdit;
class QPushButton;
class Recordset;
namespace Ui { class frmPartner; }

// The window's bar, "cmdNavigasi_0" on, in order: "Tambah", "Ubah",
// "Hapus", "Simpan", "Batal" and "Keluar".
enum class PartnerButton { Add = 0, Edit, Delete, Save, Cancel, Close };

// "Bisnis Partner": the EDI partner of each customs office (tblPartner).
// Any user changes a partner; only a user of the installation's own company
// adds or deletes one.
class frmPartner : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmPartner(QWidget* parent = nullptr);
    ~frmPartner() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPartner& widgets() const { return *ui; }

    QString mKdagen;
    Recordset* rows() const { return m_rows.get(); }
    // A button of the bar by its name.
    QPushButton* button(PartnerButton b) const { return cmdNavigasi[int(b)]; }

    // Tests the four boxes, stores the current row and returns to browsing.
    void SaveCurrentEditing();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenRows();
    bool HasCurrentRow() const;
    void ShowRow();
    void Move(int index);
    bool Permitted(const QString& refusal);
    void AddPartner();
    void EditPartner();
    void DeletePartner();
    void AskSave();
    void CancelEditing();
    void LockFields(bool locked);

    std::unique_ptr<Ui::frmPartner> ui;
    std::unique_ptr<Recordset> m_rows;
    // The boxes bound to the columns: a save writes only what the clerk edited.
    class BoundBoxes* m_bound = nullptr;
    QList<QPushButton*> cmdNavigasi;
    QList<QLineEdit*> m_boxes;
    bool m_adding = false;
    bool m_editing = false;
};
