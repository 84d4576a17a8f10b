#pragma once
#include <QVariant>
#include <QWidget>
#include <memory>
#include "common/dialogs/typedinput.h"

class QCloseEvent;
class QKeyEvent;
namespace Ui { class frm_shipping; }

// "Shipping Partner": the partners of tbl_shipping, listed by name; a save
// changes the partner of the typed code or adds one.
class frm_shipping : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frm_shipping(QWidget* parent = nullptr);
    ~frm_shipping() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frm_shipping& widgets() const { return *ui; }

    // Reads the partners into the list again.
    void show_data();
    // The boxes hold what was typed since the window opened, the last save
    // or the last line chosen.
    bool holdsTypedInput() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString boxText(int index) const;
    QStringList boxTexts() const;
    void setBoxText(int index, const QString& text);
    void Save();
    void ChooseLine();
    void DeleteLine();

    std::unique_ptr<Ui::frm_shipping> ui;
    // The boxes as the window last filled or stored them.
    QStringList m_settled;
    // The boxes bound to the columns of the chosen partner: a change writes
    // only what the clerk edited.
    class BoundBoxes* m_bound = nullptr;
    // The boxes show a partner chosen from the list (or stored by a change of it).
    bool m_chosen = false;
    // The row number of the chosen partner.
    QVariant m_rowid;
};
