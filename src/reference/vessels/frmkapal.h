#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "reference/rules/shiprules.h"
#include "shell/entryform.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/typedinput.h"

class BoundBoxes;
class QLineEdit;
class QPushButton;
class Recordset;
namespace Ui { class frmKapal; }

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last ship, "Tambah", "Ubah", "Hapus", "Simpan", "Batal", "List Kapal"
// (the ship picker) and "Keluar".
enum class KapalButton { First = 0, Previous, Next, Last, Add, Edit, Delete, Save, Cancel, List, Close };

// "Master Kapal": the ships of the logged-in user's agent (all agents for
// "QAV"), driven by its own command bar. It takes no part in the main
// window's toolbar protocol: the editing toolbar only tells it that it cannot
// be switched.
class frmKapal : public QWidget, public OwnCommandBarWindow, public ReferenceBoxes, public TypedInputHolder
{
    Q_OBJECT
public:
    ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const override;
    explicit frmKapal(QWidget* parent = nullptr);
    ~frmKapal() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmKapal& widgets() const { return *ui; }

    QString mKdagen;
    bool bolNew = false;

    // The row set the window shows (tests).
    Recordset* rows() const { return adoKapal.get(); }
    // A button of the bar by its name.
    QPushButton* button(KapalButton b) const { return cmdNavigasi[int(b)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenRows();
    void BindBoxes();
    void ShowKapal();
    void LockKapal(bool locked);
    void Navigate(int index);
    void AddKapal();
    void EditKapal();
    void DeleteKapal();
    void SaveKapal();
    void CancelKapal();
    void ListKapal();
    bool HasCurrentRow() const;
    ShipEntry Entry() const;
    QString EntryText(const QString& column) const;
    QString AgentName(const QString& code) const;
    QString CountryName(const QString& code) const;

    std::unique_ptr<Ui::frmKapal> ui;
    std::unique_ptr<Recordset> adoKapal;
    QList<QPushButton*> cmdNavigasi;
    QList<QLineEdit*> m_numbers;
    BoundBoxes* m_boxes = nullptr;
};
