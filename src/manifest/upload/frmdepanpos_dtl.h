#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class frmDepanPos;
class SqlListModel;
namespace Ui { class frmdepanpos_dtl; }

// " Pos Manifes": the pos rows of the manifest chosen in the split picker,
// with their B/L numbers and dates, searchable; the picked pos goes into the
// picker's pos box.
class frmdepanpos_dtl : public QDialog
{
    Q_OBJECT

public:
    // The pos of the manifest car (its first 26 characters).
    frmdepanpos_dtl(frmDepanPos* picker, const QString& car, QWidget* parent = nullptr);
    ~frmdepanpos_dtl() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmdepanpos_dtl& widgets() const { return *ui; }

    // Shows the pos list of the picker's chosen manifest car modally.
    static void pick(frmDepanPos* picker, const QString& car);

    SqlListModel* model() const { return m_model; }
    // Fills the list for the manifest's CAR.
    void show_data();
    void lst_dtl_Click(int row);
    void cmd_src_dtl_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::frmdepanpos_dtl> ui;
    frmDepanPos* m_picker = nullptr;
    SqlListModel* m_model = nullptr;
    QString m_car;
    // The pos of the row highlighted; empty for none.
    QString highlightedPos() const;
    // The row after the one the last search found.
    int m_searchPosition = 0;
};
