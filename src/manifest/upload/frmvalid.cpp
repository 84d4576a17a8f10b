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
}

frmValid::~frmValid() = default;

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
