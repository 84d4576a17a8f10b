#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"
#include "shell/entryform.h"

namespace Ui { class frmEdiFact; }

// One EDIFACT code table (countries, ports or package kinds, by the main
// window's EdiFact when the window loads), driven by the main window's
// toolbars.
class frmEdiFact : public QWidget, public EntryForm
{
    Q_OBJECT
public:
    explicit frmEdiFact(QWidget* parent = nullptr);
    ~frmEdiFact() override;

    Recordset* topRS() const override { return m_rows.get(); }
    QString kdEdi;  // the code column of the table
    QString urEdi;  // the description column
    QString table() const { return m_table; }
    QString findCodeColumn() const override { return kdEdi; }
    QString findTextColumn() const override { return urEdi; }

    void ShowFields() override;
    void ClrTxt() override;
    void IsLock(bool locked) override;
    void SetFokus() override;
    // Appends a row when adding, else writes the current one; a refusal shows
    // the database's text and gives false, so that editing goes on.
    SaveResult SaveForm() override;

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
