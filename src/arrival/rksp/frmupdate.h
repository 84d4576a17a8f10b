#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class frmUpdate; }

// Gives an unsent RKSP or JKSP a new agenda number and date (and so a new
// car). The agent is the user's own unless the user sees all agents ("QAV").
class frmUpdate : public QWidget
{
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* parent = nullptr);
    ~frmUpdate() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmUpdate& widgets() const { return *ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdUbah_Click();
    void showAgentName();

    std::unique_ptr<Ui::frmUpdate> ui;
    QString m_user;
};
