#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmLogKom; }
class SqlListModel;

// "Log Komunikasi": the communication runs, newest first, and the documents
// sent and responses received under the run the user clicks. Reads only.
class frmLogKom : public QWidget
{
    Q_OBJECT
public:
    explicit frmLogKom(QWidget* parent = nullptr);
    ~frmLogKom() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmLogKom& widgets() const { return *ui; }

    // Reads the first entries into their list; a failure is shown with the standard error box.
    void FillEntries();
    // Reads the lines of the selected entry (empty when none is selected).
    void FillLines();

private:
    std::unique_ptr<Ui::frmLogKom> ui;
    SqlListModel* m_entries = nullptr;
    SqlListModel* m_lines = nullptr;
    int m_statusWidth = 0;  // the status column's width as laid out
};
