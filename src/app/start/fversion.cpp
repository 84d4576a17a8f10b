#include "app/start/fversion.h"
#include "ui_fversion.h"

#include <QToolBar>

#include "shell/maintoolbar.h"

fVersion::fVersion(QWidget* mainWindow) : QWidget(mainWindow), ui(std::make_unique<Ui::fVersion>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // The main toolbar of the main window that opened it stays off while shown.
    if (QToolBar* bar = MainToolbar::mainBar(); mainWindow && bar && bar->window() == mainWindow)
        m_toolbar = bar;
    if (m_toolbar)
        m_toolbar->setEnabled(false);
}

fVersion::~fVersion()
{
    if (m_toolbar)
        m_toolbar->setEnabled(true);
}

void fVersion::setHistory(const QString& text)
{
    ui->RichTextBox1->clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->RichTextBox1->setPlainText(t);
}

QString fVersion::history() const { return ui->RichTextBox1->toPlainText(); }
