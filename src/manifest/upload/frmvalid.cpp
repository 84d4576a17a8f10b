#include "manifest/upload/frmvalid.h"
#include "ui_frmvalid.h"

#include "common/dialogs/dialogseam.h"

frmValid::frmValid(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmValid>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmValid"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->txtMsg->setReadOnly(true);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the findings, as "&Close" does, and the load goes on.
    ui->cmdClose->setDefault(true);
    ui->cmdClose->setFocus();
}

frmValid::~frmValid() = default;

void frmValid::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // In front of every window and holding the keys each time it opens: a
    // frameless window behind the main window would be closed unseen by the
    // clerk's next Enter, and the load would start unread.
    raise();
    activateWindow();
}

void frmValid::setText(const QString& text) { ui->txtMsg->setPlainText(text); }

QString frmValid::text() const { return ui->txtMsg->toPlainText(); }

void frmValid::showFindings(const QString& text, QWidget* owner)
{
    frmValid w(owner);
    w.setText(text);
    if (owner) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        w.move(centre - w.rect().center());
    }
    DialogSeam::runModal(&w, [&w] { w.exec(); });
}
