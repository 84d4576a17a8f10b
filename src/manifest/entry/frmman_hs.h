#pragma once
#include <QPair>
#include <QString>
#include <QWidget>
#include <memory>

#include "common/dialogs/typedinput.h"

namespace Ui { class frmman_hs; }
class BoundBoxes;
class SqlListModel;
struct ListStatement;

// The HS code master list ("Daftar Manifest HS Code"): every code of tbl_hs
// with its goods description, in code order, read a page at a time. A code is added, or its description replaced
// after "HS No sudah ada"; the Delete key removes the selected code from the
// master list only.
class frmman_hs : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmman_hs(QWidget* parent = nullptr);
    ~frmman_hs() override;

    // A code or description typed and not yet stored: the boxes differ from
    // what they held when a row was shown, they were emptied or stored.
    bool holdsTypedInput() const override;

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
    QPair<QString, QString> boxTexts() const;
    // What the boxes hold now counts as settled (shown, emptied or stored).
    void settle();

    std::unique_ptr<Ui::frmman_hs> ui;
    SqlListModel* m_model = nullptr;
    // The code and description, bound to the master row double-clicked:
    // its save writes only the description the clerk edited.
    BoundBoxes* m_bound = nullptr;
    QPair<QString, QString> m_settled;
    // The place in the table of the master row shown.
    qint64 m_shownRow = 0;
};
