#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "arrival/lists/arrivallistfinder.h"
#include "common/data/liststatement.h"
#include "shell/entryform.h"

class QLineEdit;
class SqlListModel;
namespace Ui { class frmListmanifDtl; }

// "Detil Manifest": the pos rows of the manifest chosen in the browse list,
// narrowed by B/L number, ports, group and pos range, searched, sorted,
// opened in the manifest entry window ("&Lihat") or printed by group
// ("&Cetak"). The browse list is hidden and disabled while it is open.
class frmListmanifDtl : public QWidget, public ToolbarKeepingWindow
{
    Q_OBJECT

public:
    explicit frmListmanifDtl(QWidget* parent = nullptr);
    ~frmListmanifDtl() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmListmanifDtl& widgets() const { return *ui; }

    // The manifest's car, set by the browse list before it shows the window.
    QString to_detil;
    // The browse list's direction, "In" or "Out".
    QString set_trans;
    // True after an ascending sort, false after a descending one; the next
    // heading click sorts the other way. Kept from one opening to the next.
    bool srt_od = false;
    // The conditions of the last "Filter" of this opening, their values
    // bound; empty until then. Handed to the print.
    ListStatement sqlst;

    QString sqlstr() const { return m_statement.ordered(); }
    SqlListModel* model() const { return m_model; }

    void FillPosList(const ListStatement& statement);
    void GroupChosen();
    void Filter();
    void Refresh();
    void Lihat();
    void Cetak();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    int selectedRow() const;
    bool inward() const { return set_trans == QLatin1String("In"); }
    QWidget* browseList() const;

    std::unique_ptr<Ui::frmListmanifDtl> ui;
    SqlListModel* m_model = nullptr;
    ArrivalListFinder m_finder;
    ListStatement m_statement;
    QLineEdit* m_find[5] = {};
    bool m_loaded = false;
    // "&Lihat" closes without bringing the browse list back.
    bool m_toEntry = false;
    // The browse list that opened this list: the one it hides, brings back
    // and closes, also when a list of the other direction has taken its
    // name since.
    QPointer<QWidget> m_opener;
};
