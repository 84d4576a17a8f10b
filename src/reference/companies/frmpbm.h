#pragma once
#include <QWidget>
#include <memory>

#include "reference/rules/pbmrules.h"
#include "common/dialogs/typedinput.h"

class QLineEdit;
class QPushButton;
class Recordset;
namespace Ui { class frmPBM; }

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last company, "Tambah Baru", "Edit", "Hapus", "Simpan", "Batal",
// "Cari" (the code picker) and "Keluar".
enum class PbmButton { First = 0, Previous, Next, Last, Add, Edit, Delete, Save, Cancel, Find, Close };

// "Daftar Perusahaan Bongkar Muat (PBM)": the stevedoring companies, with its
// own command bar and the code picker frmListPBM.
class frmPBM : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmPBM(QWidget* parent = nullptr);
    ~frmPBM() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPBM& widgets() const { return *ui; }

    Recordset* rows() const { return adoPBM.get(); }
    // A button of the bar by its name.
    QPushButton* button(PbmButton b) const { return cmdNavigasi[int(b)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenRows();
    bool HasCurrentRow() const;
    void LockFields(bool locked);
    void ClearFields();
    void ShowRecord();
    void Navigate(int index);
    void NewRecord();
    void EditRecord();
    void DeleteRecord();
    void SaveRecord();
    void CancelEditing();
    void Cari();
    void FindByCode(const QString& code);
    PbmEntry Entry() const;

    std::unique_ptr<Ui::frmPBM> ui;
    std::unique_ptr<Recordset> adoPBM;
    // Which boxes the clerk edited since the row was shown.
    class BoundBoxes* m_edits = nullptr;
    bool NumberEdited() const;
    QList<QPushButton*> cmdNavigasi;
    QList<QLineEdit*> m_boxes;
};
