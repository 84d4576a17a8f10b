#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmman_hs; }
class BoundBoxes;
class SqlListModel;
struct ListStatement;

// The HS code master list ("Daftar Manifest HS Code"): every code of tbl_hs
// with its goods description, in code order, read a page at a time. A code is added, or its description replaced
// after "HS No sudah ada"; the Delete key removes the selected code from the
// master list only.
class frmman_hs : public QWidget
{
    Q_OBJECT
public:
    explicit frmman_hs(QWidget* parent = nullptr);
    ~frmman_hs() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmman_hs& widgets() const { return *ui; }

    void LoadHsList();
    void cmd_isi_Click();

    // The list's statement (code order, then the row's place).
    static ListStatement MasterStatement();
    SqlListModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void deleteSelected();
    void copySelected();

    std::unique_ptr<Ui::frmman_hs> ui;
    SqlListModel* m_model = nullptr;
    // The code and description, bound to the master row double-clicked:
    // its save writes only the description the clerk edited.
    BoundBoxes* m_bound = nullptr;
    // The place in the table of the master row shown.
    qint64 m_shownRow = 0;
};
