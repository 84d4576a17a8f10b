#pragma once
#include <QWidget>
#include <memory>

#include "reference/rules/agentrules.h"
#include "common/dialogs/typedinput.h"

class QLineEdit;
class QPushButton;
class Recordset;
namespace Ui { class frmShipping; }

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last agent, "Tambah Baru", "Edit", "Hapus", "Simpan", "Batal", the
// agent picker and "Keluar".
enum class ShippingButton { First = 0, Previous, Next, Last, Add, Edit, Delete, Save, Cancel, List, Close };

// "Agen Sodravemi": the shipping agents, the logged-in user's own agent row
// (every agent for "QAV"), with its own command bar and the agent picker.
class frmShipping : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmShipping(QWidget* parent = nullptr);
    ~frmShipping() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmShipping& widgets() const { return *ui; }

    QString mKdagen;
    // The agent row set (tests).
    Recordset* adoShipping() const { return m_rows.get(); }
    // A button of the bar by its name.
    QPushButton* button(ShippingButton b) const { return cmdNavigasi[int(b)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenRows();
    bool HasCurrentRow() const;
    void ShowAgent();
    void LockAgentFields(bool view);
    void Navigate(int index);
    void AddAgent();
    void EditAgent();
    void DeleteAgent();
    void SaveAgent();
    void CancelAgent();
    void ChooseAgent();
    AgentEntry Entry() const;
    QString OfficeDescription(const QString& code) const;

    std::unique_ptr<Ui::frmShipping> ui;
    std::unique_ptr<Recordset> m_rows;
    QList<QPushButton*> cmdNavigasi;
    bool m_adding = false;
    // Which boxes the clerk edited since the agent was shown.
    class BoundBoxes* m_edits = nullptr;
    int m_positionBeforeAdd = -1;
};
