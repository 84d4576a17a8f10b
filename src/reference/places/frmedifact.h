#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"

namespace Ui { class frmEdiFact; }

// One EDIFACT code table (countries, ports or package kinds, by the main
// window's EdiFact when the window loads), driven by the main window's
// toolbars through the entry-window protocol.
class frmEdiFact : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Recordset* topRS READ topRS)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)
    Q_PROPERTY(bool blnEdit MEMBER blnEdit)
    Q_PROPERTY(QString kdEdi MEMBER kdEdi)
    Q_PROPERTY(QString urEdi MEMBER urEdi)
public:
    explicit frmEdiFact(QWidget* parent = nullptr);
    ~frmEdiFact() override;

    Recordset* topRS() const { return m_rows.get(); }
    bool blnAdd = false;
    bool blnEdit = false;
    QString kdEdi;  // the code column of the table
    QString urEdi;  // the description column
    QString table() const { return m_table; }

    Q_INVOKABLE void ShowFields();
    Q_INVOKABLE void ClrTxt();
    Q_INVOKABLE void IsLock(bool locked);
    Q_INVOKABLE void SetFokus();
    // Appends a row when adding, else writes the current one; a refusal shows
    // the database's text and gives false, so that editing goes on.
    Q_INVOKABLE bool SaveForm();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Unload();

    std::unique_ptr<Ui::frmEdiFact> ui;
    std::unique_ptr<Recordset> m_rows;
    QString m_table;
    bool m_unloaded = false;
};
