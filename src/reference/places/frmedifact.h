#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"
#include "reference/ui/referencefindlist.h"
#include "shell/entryform.h"
#include "shell/menuopenedwindow.h"

namespace Ui { class frmEdiFact; }

// One EDIFACT code table (countries, ports or package kinds, as the menu
// item that opens the window says), driven by the main window's toolbars.
// The menu items of the tables: "Tabel Negara", "Tabel Pelabuhan", "Tabel Kemasan".
enum class EdiFactOpening { Countries, Ports, Packages };

class frmEdiFact : public QWidget, public ReferenceFindList, public MenuOpenedAs<EdiFactOpening>
{
    Q_OBJECT
public:
    enum class Table { Negara, Pelabuhan, Kemasan };

    explicit frmEdiFact(QWidget* parent = nullptr);
    ~frmEdiFact() override;

    // Opens the table and shows its first row. The window serves the table
    // it was opened with while it stays open.
    void open(Table table);
    void openedAs(EdiFactOpening how) override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmEdiFact& widgets() const { return *ui; }

    Recordset* topRS() const override { return m_rows.get(); }
    QString kdEdi;  // the code column of the table
    QString urEdi;  // the description column
    QString table() const { return m_table; }
    QString findCodeColumn() const override { return kdEdi; }
    QString findTextColumn() const override { return urEdi; }

    void ShowFields() override;
    void ClrTxt() override;
    void IsLock(bool locked) override;
    EntryKind entryKind() const override { return EntryKind::EdiFact; }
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
    // The boxes bound to the columns: a save writes only what the clerk edited.
    class BoundBoxes* m_bound = nullptr;
    QString m_table;
    bool m_opened = false;
    bool m_unloaded = false;
};
