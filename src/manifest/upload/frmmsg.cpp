#include "manifest/upload/frmmsg.h"
#include "ui_frmmsg.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/upload/frmmsglog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

frm_msg::frm_msg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frm_msg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frm_msg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The window ends with "Ok": Enter answers with it.
    ui->cmdOk->setDefault(true);
    connect(ui->viewlog, &QPushButton::clicked, this, &frm_msg::viewlog_Click);
    connect(ui->cmdOk, &QPushButton::clicked, this, &QWidget::close);
    // Its controls stand where the form put them: sizing it would only show
    // bare space, and the window system draws no sizing bar under a window
    // of a fixed size.
    setFixedSize(size());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Nothing else can be used while the window is open.
    if (QWidget* main = MainWindowWidget())
        main->setEnabled(false);
}

frm_msg::~frm_msg() = default;

frm_msg* frm_msg::showEntries(const QStringList& entries, const QString& logFile)
{
    // Its own window, kept above the others: disabling the main window must
    // not disable it.
    auto* w = new frm_msg(nullptr);
    w->setWindowFlag(Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < entries.size(); ++i)
        w->addEntry(QString::number(i + 1) + u'.' + entries.at(i));
    w->setLogFile(logFile);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void frm_msg::addEntry(const QString& text) { ui->list2->addItem(text); }

QStringList frm_msg::rows() const
{
    QStringList r;
    for (int i = 0; i < ui->list2->count(); ++i)
        r << ui->list2->item(i)->text();
    return r;
}

void frm_msg::viewlog_Click() { frmMsgLog::view(m_logFile, this); }

void frm_msg::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        ShowMBox(QStringLiteral("Data gagal di load..... "), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        // The upload window stays open with its header and settings, so the
        // file can be corrected and sent again without typing them anew.
        if (QWidget* main = MainWindowWidget())
            main->setEnabled(true);
    }
    // The dialog's own closing would reject it again.
    QWidget::closeEvent(event);
}

void frm_msg::reject() { close(); }
