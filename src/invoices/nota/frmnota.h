#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui { class frmNota; }

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last invoice, "Hapus", "List" (the invoice picker) and "Keluar".
enum class NotaButton { First = 0, Previous, Next, Last, Delete, List, Close };

// The port invoice viewer: one invoice at a time within the user's agent
// scope, browsed with the navigation buttons, picked from the search list
// and deleted on request. Read-only otherwise.
class frmNota : public QWidget
{
    Q_OBJECT

public:
    explicit frmNota(QWidget* parent = nullptr);
    ~frmNota() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmNota& widgets() const { return *ui; }

    // A button of the bar by its name.
    QPushButton* button(NotaButton b) const { return m_bar[int(b)]; }
    // The invoice number shown, empty in the empty state.
    QString shownNota() const;

private:
    void load();
    void cmdNavigasi_Click(NotaButton b);
    void ShowNota();
    void DeleteNota();
    void pickFromList();
    bool onRow() const;

    std::unique_ptr<Ui::frmNota> ui;
    QList<QPushButton*> m_bar;
    QString mKdagen;
    Recordset m_rs;
    QList<QLabel*> m_valuta;
    QList<QPair<QLineEdit*, QString>> m_amounts;
};
