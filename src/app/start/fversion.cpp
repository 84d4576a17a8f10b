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
    // The main toolbar of the main window that opened it stays off while
    // shown; it comes on again when no other window holds it off.
    if (QToolBar* bar = MainToolbar::mainBar(); mainWindow && bar && bar->window() == mainWindow) {
        m_holdsToolbar = true;
        MainToolbar::holdMainBar(this, true);
    }
}

fVersion::~fVersion()
{
    if (m_holdsToolbar)
        MainToolbar::holdMainBar(this, false);
}

void fVersion::setHistory(const QString& text)
{
    ui->RichTextBox1->clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->RichTextBox1->setPlainText(t);
}

QString fVersion::history() const { return ui->RichTextBox1->toPlainText(); }
