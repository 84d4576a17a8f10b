#include "gateway/frmgateway.h"
#include "ui_frmgateway.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "gateway/dropbox.h"
#include "gateway/frmgateway_com.h"
#include "gateway/gatewayrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"

namespace {
std::function<QDateTime()>& gatewayClock()
{
    static std::function<QDateTime()> c;
    return c;
}

const QString kClock = QStringLiteral("HH:mm:ss");
const QString kNext = QStringLiteral("HH:mm:00");

}

void frmGateway::setClock(std::function<QDateTime()> c)
{
    gatewayClock() = std::move(c);
}

QDateTime frmGateway::now() const
{
    return gatewayClock() ? gatewayClock()() : QDateTime::currentDateTime();
}

frmGateway::frmGateway(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGateway>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);
    // In the main window, centred as every child window opens.
    PlaceChildForm(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmGateway::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmGateway::Timer2_Timer);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmGateway::Check1_Click);
    connect(ui->cmd_conf, &QPushButton::clicked, this, &frmGateway::cmd_conf_Click);
    connect(ui->cmd_trans, &QPushButton::clicked, this, &frmGateway::cmd_trans_Click);
    connect(ui->cmd_com, &QPushButton::clicked, this, &frmGateway::cmd_com_Click);
    connect(ui->cmd_ext, &QPushButton::clicked, this, &QWidget::close);
    // A double click on a run button is one click: its second press would
    // start the run again once the first has ended.
    ui->cmd_trans->installEventFilter(this);
    ui->cmd_com->installEventFilter(this);

    m_configuring = false;
    ui->Picture1->setEnabled(false);
    ui->lbl_tmr->setText(now().toString(kClock));
    strOutboxDir = DropBox::GatewayOutbox();
    ui->Check1->setChecked(false);
    SetGatewayMode(false);
    SetDefaultInterval();
    if (!QDir(strOutboxDir).exists())
        // A plain box with its OK button, under the application's title.
        MsgBox(QStringLiteral("Folder tidak ditemukan: ") + QDir::toNativeSeparators(strOutboxDir), MsgBoxFlag::OKOnly,
               AppTitle());
    refreshLists();
    showLog();
}

frmGateway::~frmGateway() = default;

bool frmGateway::timer1Active() const
{
    return Timer1->isActive();
}

bool frmGateway::timer2Active() const
{
    return Timer2->isActive();
}

void frmGateway::computeNext()
{
    m_next = GatewayRun::NextTime(now(), ui->dt_com->time());
    ui->lbl_com->setText(m_next.toString(kNext));
}

void frmGateway::armTimer1()
{
    if (!Timer1->isActive())
        m_lastTick = now();
    Timer1->start();
}

bool frmGateway::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == ui->cmd_trans || watched == ui->cmd_com))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmGateway::restoreTimers()
{
    // The schedule watches only while the gateway is on and not being
    // configured: a run by hand with the gateway off leaves it off.
    if (ui->Check1->isChecked() && !m_configuring) {
        armTimer1();
        Timer2->stop();
    } else {
        Timer1->stop();
        Timer2->start();
    }
}

void frmGateway::SetDefaultInterval()
{
    ui->dt_com->setTime(QTime(0, 30, 0));
    computeNext();
}

void frmGateway::SetGatewayMode(bool on)
{
    ui->lbl_status->setText(on ? QStringLiteral("Gateway On") : QStringLiteral("Gateway Off"));
    if (on) {
        armTimer1();
        Timer2->stop();
    } else {
        Timer1->stop();
        Timer2->start();
    }
    ui->cmd_com->setEnabled(!on);
    ui->cmd_trans->setEnabled(!on);
    ui->frm_gateway->setEnabled(on);
    if (on)
        computeNext();
}

void frmGateway::Check1_Click(bool ticked)
{
    SetGatewayMode(ticked);
    if (!ticked) {
        ui->Picture1->setEnabled(false);
        ui->cmd_conf->setText(QStringLiteral("Konfigurasi"));
        m_configuring = false;
    }
}

void frmGateway::cmd_conf_Click()
{
    if (!m_configuring) {
        // No automatic run while the interval is being changed.
        Timer1->stop();
        Timer2->start();
        m_configuring = true;
        ui->Picture1->setEnabled(true);
        ui->cmd_conf->setText(QStringLiteral("Set"));
    } else {
        m_configuring = false;
        armTimer1();
        Timer2->stop();
        ui->Picture1->setEnabled(false);
        ui->cmd_conf->setText(QStringLiteral("Konfigurasi"));
        computeNext();
    }
}

void frmGateway::showLog()
{
    // The runs' results, newest at the bottom, the last one also above the
    // list: a timed run that failed leaves its reason here.
    const QStringList lines = GatewayRun::LogLines();
    ui->lst_log->clear();
    ui->lst_log->addItems(lines.mid(qMax(0, int(lines.size()) - 50)));
    ui->lst_log->scrollToBottom();
    showResult(QStringLiteral("Hasil terakhir : ") + (lines.isEmpty() ? QStringLiteral("-") : lines.last()));
}

void frmGateway::showResult(const QString& text)
{
    // Wrapped over the label's lines; a text longer than they hold is cut
    // with "…" and read whole in its tooltip (and as the list's last line).
    QLabel* label = ui->lbl_result;
    const QRect room = label->contentsRect();
    const QFontMetrics fm = label->fontMetrics();
    const auto fits = [&](const QString& t) {
        return fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t)
                   .height()
            <= room.height();
    };
    QString shown = text;
    if (!fits(shown)) {
        qsizetype low = 0, high = text.size();  // the longest start that fits with "…"
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (fits(text.left(mid) + u'\u2026'))
                low = mid;
            else
                high = mid - 1;
        }
        shown = text.left(low) + u'\u2026';
    }
    label->setText(shown);
    label->setToolTip(text);
}

void frmGateway::refreshLists()
{
    const QDir dir(strOutboxDir);
    ui->fl_flg->clear();
    ui->fl_flg->addItems(dir.entryList({QStringLiteral("*cln")}, QDir::Files, QDir::Name));
    ui->flg_cln->clear();
    ui->flg_cln->addItems(dir.entryList({QStringLiteral("*cln.flg")}, QDir::Files, QDir::Name));
}

void frmGateway::Timer2_Timer()
{
    ui->lbl_tmr->setText(now().toString(kClock));
    refreshLists();
}

void frmGateway::Timer1_Timer()
{
    const QDateTime t = now();
    ui->lbl_tmr->setText(t.toString(kClock));
    // A tick left over from before the gateway was switched off or the
    // configuring began starts nothing.
    if (!ui->Check1->isChecked() || m_configuring)
        return;
    // Other work running (a build, a queue, a communication run, a backup
    // moving its bar) is not joined, nor is a question answered meanwhile
    // (the clerk's answer goes by what was on show when it was asked): the
    // timed run waits for the next tick, which still finds its time due.
    if (WorkGuard::Running() || Transaction::IsOpen() || QApplication::activeModalWidget())
        return;
    // The run is due when its time came since the tick before, even in a
    // tick that came late (the interface was busy). A time that came before
    // (the gateway off, a run by hand) waits for the next day.
    const QDateTime since = m_lastTick.isValid() ? m_lastTick : t;
    m_lastTick = t;
    m_next = GatewayRun::MovedOn(m_next, since);
    if (GatewayRun::Due(since, t, m_next)) {
        ui->lbl_lst_com->setText(t.toString(kClock));
        Timer1->stop();
        Timer2->start();
        fullRun(true);
        computeNext();
    }
    restoreTimers();
    refreshLists();
}

void frmGateway::cmd_trans_Click()
{
    fullRun(false);
}

void frmGateway::fullRun(bool automatic)
{
    const WorkGuard work(QStringLiteral("Gateway"), automatic);
    if (!work)
        return;
    Timer1->stop();
    Timer2->start();
    setEnabled(false);
    refreshLists();
    // A hand-over flag: a client is writing; this run does nothing and shows
    // no box. Its log line, shown above the log, names the flag and what to
    // do with one a stopped client left behind.
    if (ui->flg_cln->count() > 0) {
        logFlagWait(automatic);
    } else {
        // The hourglass while the run works (imports, messages, the
        // translator): the window does not sit still without a sign.
        SetBusyCursor(true, this);
        const GatewayRun::Result r = GatewayRun::FullRun(strOutboxDir, automatic);
        SetBusyCursor(false, this);
        QStringList notes;
        for (const ClientImport::Outcome& o : r.manifestFiles + r.rkspFiles)
            if (!o.imported)
                notes << o.name + QStringLiteral(" : ") + o.reason;
        notes << r.notes;
        if (!r.error.isEmpty())
            notes << r.error;
        // A run by hand speaks only when something failed, with the critical
        // icon and the application's title as the imports report; what it
        // did is in the log the window lists. An unattended run waits for
        // nobody: the set-aside files have their reasons in the import logs.
        if (!automatic && !notes.isEmpty())
            MsgBox(notes.join(u'\n'), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, AppTitle());
        showLog();
    }
    refreshLists();
    ui->cmd_ext->setEnabled(true);
    // Clicks and keys that came while the run worked are dropped here,
    // while the guard is still held, not handled once the window is enabled
    // again (a second click on "Jalankan Manual" would run it again).
    LetEventsThrough();
    restoreTimers();
    setEnabled(true);
}

void frmGateway::logFlagWait(bool automatic)
{
    GatewayRun::Result r;
    for (int i = 0; i < ui->flg_cln->count(); ++i)
        r.flags << ui->flg_cln->item(i)->text();
    if (r.flags.isEmpty())
        r.flags = DropBox::HandOverFlags(strOutboxDir);
    const QString text = GatewayRun::Summary(r);
    try {
        GatewayRun::AppendLog(QDateTime::currentDateTime(), automatic, text);
        showLog();
    } catch (const KavError& e) {
        // The log cannot be written: the line stands above the log alone.
        showResult(QStringLiteral("Hasil terakhir : ") + text + QStringLiteral(" (") + e.description() + u')');
    }
}

void frmGateway::cmd_com_Click()
{
    Timer1->stop();
    Timer2->start();
    refreshLists();
    if (ui->flg_cln->count() > 0) {
        logFlagWait(false);
    } else {
        BusyMarker marker(strOutboxDir);
        try {
            if (marker.acquire()) {
                frmGateway_Com com(strOutboxDir, this);
                com.showModal();
            } else {
                logFlagWait(false);
            }
        } catch (const KavError& e) {
            MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        }
    }
    refreshLists();
    restoreTimers();
}
