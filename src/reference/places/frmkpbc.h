#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"
#include "reference/ui/referencefindlist.h"
#include "shell/entryform.h"

namespace Ui { class frmKpbc; }

// The customs offices (tblKpbc), driven by the main window's editing and
// navigation toolbars.
class frmKpbc : public QWidget, public ReferenceFindList
{
    Q_OBJECT
public:
    explicit frmKpbc(QWidget* parent = nullptr);
    ~frmKpbc() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmKpbc& widgets() const { return *ui; }

    Recordset* topRS() const override { return m_rows.get(); }

    void ShowFields() override;
    void ClrTxt() override;
    void IsLock(bool locked) override;
    EntryKind entryKind() const override { return EntryKind::Kpbc; }
    void SetFokus() override;
    // Appends a row when adding, else writes the current one; false (after
    // the error box) when the database refused it, so that editing goes on.
    SaveResult SaveForm() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Unload();

    std::unique_ptr<Ui::frmKpbc> ui;
    std::unique_ptr<Recordset> m_rows;
    // The boxes bound to the columns: a save writes only what the clerk edited.
    class BoundBoxes* m_bound = nullptr;
    bool m_unloaded = false;
};
