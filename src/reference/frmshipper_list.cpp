/*
 * Offers rows of two texts in a modal list and leaves the first text of the clicked line, trimmed,
 * in Keynya. Fill() replaces the lines and goes before ShowModal(); cancelling empties Keynya
 * again.
 */
#include "reference/frmshipper_list.h"
#include "ui_frmshipper_list.h"

#include <QKeyEvent>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"

frmshipper_list::frmshipper_list(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmshipper_list>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmshipper_list { border: 1px solid black; }"));
    ui->lvList->setColumnWidth(0, 4);
    // Room for a whole company name; the address takes the rest.
    ui->lvList->setColumnWidth(1, 250);
    connect(ui->lvList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            Keynya = item->text(1).trimmed();
    });
    connect(ui->cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &frmshipper_list::Batal);
}

frmshipper_list::~frmshipper_list() = default;

void frmshipper_list::Fill(const QList<QStringList>& rows)
{
    ui->lvList->clear();
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(ui->lvList);
        // Column 0 stays blank, so the name is in column 1, where the click handler reads it. A
        // row that is too short gives empty cells.
        item->setText(1, row.value(0));
        item->setText(2, row.value(1));
    }
}

void frmshipper_list::ShowModal()
{
    CenterFormBelowToolbar(this);
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmshipper_list::Batal()
{
    Keynya.clear();
    reject();
}

void frmshipper_list::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape handling would only reject, leaving a name clicked earlier in Keynya.
    if (event->key() == Qt::Key_Escape) {
        Batal();
        return;
    }
    QDialog::keyPressEvent(event);
}
