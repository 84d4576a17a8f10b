#pragma once
#include <QVariant>
#include <QWidget>
#include <memory>

#include "common/dialogs/typedinput.h"

class BoundBoxes;
class WinInet;
namespace Ui { class frmSetAdv; }

// The editor of the configuration flags (tblconfigurasi). Opening it makes
// sure the program folder has its working folders outbox and respon.
class frmSetAdv : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmSetAdv(QWidget* parent = nullptr);
    ~frmSetAdv() override;

    // A box edited since the boxes were last shown, emptied or saved.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmSetAdv& widgets() const { return *ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeWorkFolders();
    void FillList();
    void lst_adv_DblClick();
    // Shows a stored row (as StoredConfigRows gives it) in the boxes.
    void showStored(QVariantMap row);
    void DeleteSelected();
    void MarkF1();
    void ShowConnectionList();
    void cbo_dun_Click();
    void cbo_dun_LostFocus();
    void cmd_add_Click();
    void cmdSave_Click();
    bool isConnectionCode() const;
    bool boxesEmpty() const;

    std::unique_ptr<Ui::frmSetAdv> ui;
    // The three boxes bound to the row taken from the list: a save writes
    // only what the clerk edited into that row.
    BoundBoxes* m_bound = nullptr;
    // The connection list was chosen from since it was shown.
    bool m_dunChosen = false;
    // The row number of the row the boxes show from the list.
    QVariant m_rowid;
    std::unique_ptr<WinInet> m_dialUp;
};
