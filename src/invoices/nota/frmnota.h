#pragma once
#include <QString>
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"

class QLabel;
class QLineEdit;
namespace Ui { class frmNota; }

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

    // The navigation buttons by index (0 first, 1 previous, 2 next, 3 last,
    // 4 delete, 5 list, 6 close).
    void cmdNavigasi_Click(int index);
    // The invoice number shown, empty in the empty state.
    QString shownNota() const;

private:
    void load();
    void ShowNota();
    void DeleteNota();
    void pickFromList();
    bool onRow() const;

    std::unique_ptr<Ui::frmNota> ui;
    QString mKdagen;
    Recordset m_rs;
    QList<QLabel*> m_valuta;
    QList<QPair<QLineEdit*, QString>> m_amounts;
};
