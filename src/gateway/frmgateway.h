#pragma once
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class frmGateway; }
class QTimer;

// The gateway installation's scheduler. "Jalankan Manual" runs the full run
// by hand; while the schedule watches (Timer1), the full run starts by itself
// in the tick that finds the next communication time (the clock plus the
// interval at second 00) come since the tick before. A time that came while
// the schedule was not watching waits for the clock to show it again, the
// next day. "Run Comunication" opens the communication window alone. No run
// starts while a client's hand-over flag lies in the outbox (its line in the
// run log, shown above the log, names the flag), nor a timed one
// while other work runs or a question waits for its answer. "Last
// Comunication" shows the time of the last automatic run.
//
// Timer1 (gateway on) keeps the clock and watches the schedule; Timer2
// (gateway off, configuring, during a run) keeps the clock and the outbox
// lists only. A run by hand or a communication-only run ends with the
// timer of the mode the window is in: the gateway off stays off. The interval lives in the window: each load starts with the
// gateway off and "00:30:00".
class frmGateway : public QWidget
{
    Q_OBJECT
public:
    explicit frmGateway(QWidget* parent = nullptr);
    ~frmGateway() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGateway& widgets() const { return *ui; }

    // Tests set the clock the window reads; empty: the system clock.
    static void setClock(std::function<QDateTime()> clock);

    void SetGatewayMode(bool on);
    void SetDefaultInterval();
    void cmd_trans_Click();
    void cmd_com_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    QDateTime nextTime() const { return m_next; }
    bool timer1Active() const;
    bool timer2Active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check1_Click(bool ticked);
    void cmd_conf_Click();
    void fullRun(bool automatic);
    void refreshLists();
    void showLog();
    // Logs and shows that a run waits on the hand-over flags listed.
    void logFlagWait(bool automatic);
    void showResult(const QString& text);
    void computeNext();
    // Starts Timer1; the schedule watches from now when it was not running.
    void armTimer1();
    // Timer1 when the gateway is on and not being configured, else Timer2.
    void restoreTimers();
    QDateTime now() const;

    std::unique_ptr<Ui::frmGateway> ui;
    QTimer* Timer1;
    QTimer* Timer2;
    bool m_configuring = false;
    QDateTime m_next;
    QDateTime m_lastTick;  // the schedule's previous tick, or when it was armed
    QString strOutboxDir;
};
