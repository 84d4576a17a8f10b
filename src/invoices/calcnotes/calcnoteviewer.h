#pragma once
#include <QList>
#include <QString>
#include <QWidget>

#include "common/data/recordset.h"
#include "invoices/record/calcnote.h"

class QPushButton;

// The viewers' bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last note, print and close.
enum class CalcNoteButton { First = 0, Previous, Next, Last, Print, Close };

// What the three calculation note viewers share: the agent's notes by date
// and number, read once at opening, browsed with the six buttons of the bar.
// Every box is read-only.
class CalcNoteViewer : public QWidget
{
    Q_OBJECT

public:
    // A button of the bar by its name.
    QPushButton* button(CalcNoteButton b) const { return m_bar[int(b)]; }
    // The note number shown, empty in the empty state.
    QString shownNota() const;

protected:
    CalcNoteViewer(CalcNote::Kind kind, QWidget* parent);
    // Called by the window once its controls are set up, with its form and
    // its six buttons (a renamed button fails to compile).
    template <class Ui>
    void init(const Ui& ui)
    {
        init({ui.cmdNavigasi_0, ui.cmdNavigasi_1, ui.cmdNavigasi_2, ui.cmdNavigasi_3, ui.cmdNavigasi_4,
              ui.cmdNavigasi_5});
    }
    void init(const QList<QPushButton*>& buttons);
    // Escape closes the viewer, as its "Keluar" button does.
    void keyPressEvent(QKeyEvent* event) override;
    // The window's box (a line edit or a label) for a field and charge
    // line; none when the window has no such box.
    virtual QWidget* viewerBox(CalcNote::ViewerField field, int line) const = 0;
    // The ship and agent boxes every viewer has under the same names.
    template <class Ui>
    static QWidget* shipAndAgentBox(const Ui* ui, CalcNote::ViewerField field)
    {
        using F = CalcNote::ViewerField;
        switch (field) {
        case F::Kassa: return ui->txtNoKassa;
        case F::RegKeu: return ui->txtNoRegkeu;
        case F::Nmkapal: return ui->txtNmkapal;
        case F::Regkapal: return ui->txtRegkapal;
        case F::Bendera: return ui->txtBendera;
        case F::Nmagen: return ui->txtNmagen;
        case F::Seksi: return ui->txtSeksi;
        case F::FlagName: return ui->lblBendera;
        case F::GRT: return ui->txtGRT;
        default: return nullptr;
        }
    }

private:
    void cmdNavigasi_Click(CalcNoteButton b);
    void ShowNota();
    bool onRow() const;

    CalcNote::Kind m_kind;
    QList<QPushButton*> m_bar;
    QString mKdagen;
    Recordset m_rs;
};
