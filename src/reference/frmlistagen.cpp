/*
 * Shows the agents handed to Fill in a modal list and puts the picked code into strCariKode, which
 * is no member of this dialog. It loads nothing itself, so Fill has to run before ShowModal.
 */
#include "reference/frmlistagen.h"
#include "ui_frmlistagen.h"

#include "common/caridata.h"
#include "common/dialogseam.h"

frmListAgen::frmListAgen(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListAgen>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Room for a whole name and address; the identity number takes the rest.
    int column = 0;
    for (const int width : {50, 210, 240})
        ui->lvAgen->setColumnWidth(column++, width);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListAgen::Pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
}

frmListAgen::~frmListAgen() = default;

void frmListAgen::Fill(const QList<QStringList>& rows)
{
    ui->lvAgen->clear();
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(ui->lvAgen);
        // value() gives empty text past the end, so a row with fewer than four fields leaves blank
        // columns.
        for (int c = 0; c < 4; ++c)
            item->setText(c, row.value(c));
    }
    if (ui->lvAgen->topLevelItemCount() > 0)
        ui->lvAgen->setCurrentItem(ui->lvAgen->topLevelItem(0));
}

void frmListAgen::ShowModal()
{
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmListAgen::Pilih()
{
    // Without a selected line the choice stays as it was.
    if (const QTreeWidgetItem* item = ui->lvAgen->currentItem())
        strCariKode = item->text(0);
    // Closes as accepted even when nothing was selected, so the dialog's result alone does not
    // prove a choice.
    accept();
}
