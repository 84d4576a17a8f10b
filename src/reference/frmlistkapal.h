#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class frmListKapal; }

// "List Master Kapal": the ships of one agent (all for "QAV"), narrowed by a
// search text; GetMyShip returns the chosen register number.
class frmListKapal : public QDialog
{
    Q_OBJECT
public:
    explicit frmListKapal(QWidget* parent = nullptr);
    ~frmListKapal() override;

    // Shows the picker modally for the agent's ships; the chosen register
    // number, or empty text when the picker was closed without a choice.
    Q_INVOKABLE QString GetMyShip(const QString& agentCode);

    // Fills the list for the search box's text. Throws KavError.
    void FillList();

private:
    void Cari();
    void Pilih();

    std::unique_ptr<Ui::frmListKapal> ui;
    QString m_agent;
    QString m_chosen;
};
