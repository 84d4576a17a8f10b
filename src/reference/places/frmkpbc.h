#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"

namespace Ui { class frmKpbc; }

// The customs offices (tblKpbc), driven by the main window's editing and
// navigation toolbars through the entry-window protocol.
class frmKpbc : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Recordset* topRS READ topRS)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)
    Q_PROPERTY(bool blnEdit MEMBER blnEdit)
public:
    explicit frmKpbc(QWidget* parent = nullptr);
    ~frmKpbc() override;

    Recordset* topRS() const { return m_rows.get(); }
    bool blnAdd = false;
    bool blnEdit = false;

    Q_INVOKABLE void ShowFields();
    Q_INVOKABLE void ClrTxt();
    Q_INVOKABLE void IsLock(bool locked);
    Q_INVOKABLE void SetFokus();
    // Appends a row when adding, else writes the current one; false (after
    // the error box) when the database refused it, so that editing goes on.
    Q_INVOKABLE bool SaveForm();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Unload();

    std::unique_ptr<Ui::frmKpbc> ui;
    std::unique_ptr<Recordset> m_rows;
    bool m_unloaded = false;
};
