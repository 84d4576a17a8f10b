/*
 * Offers the berths in a modal list and hands the picked one back as a single joined text.
 * GetTambatan resets mClick and mReturn, fills the list and runs the dialog; Pilih sets both, and
 * mClick decides whether that text or an empty string goes back.
 */
#include "reference/frmgettambat.h"
#include "ui_frmgettambat.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/kaverror.h"
#include "reference/berthrules.h"
#include "reference/refui.h"

frmGetTambat::frmGetTambat(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetTambat>())
{
    ui->setupUi(this);
    // Room for a whole berth name and the column captions.
    int column = 0;
    for (const int width : {180, 110, 90})
        ui->lvTambat->setColumnWidth(column++, width);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmGetTambat::Pilih);
    connect(ui->cmdTutup, &QPushButton::clicked, this, &QDialog::reject);
}

frmGetTambat::~frmGetTambat() = default;

QString frmGetTambat::GetTambatan()
{
    PlaceChildForm(this);
    mClick = false;
    mReturn.clear();
    FillList();
    DialogSeam::runModal(this, [this] { exec(); });
    return mClick ? mReturn : QString();
}

void frmGetTambat::FillList()
{
    ui->lvTambat->clear();
    try {
        for (const BerthRow& r : BerthRules::all()) {
            auto* item = new QTreeWidgetItem(ui->lvTambat);
            item->setText(0, r.name);
            item->setText(1, r.code);
            item->setText(2, r.start);
            item->setText(3, r.end);
        }
    } catch (const KavError& e) {
        // A failed read is reported and the dialog still opens, with an empty list.
        RefUi::error(e);
    }
    if (ui->lvTambat->topLevelItemCount() > 0)
        ui->lvTambat->setCurrentItem(ui->lvTambat->topLevelItem(0));
}

void frmGetTambat::Pilih()
{
    // An empty list gives no choice: the caller reads the empty text as none.
    const QTreeWidgetItem* item = ui->lvTambat->currentItem();
    if (!item)
        return;
    mClick = true;
    // Name, code, start, end: the column order FillList wrote, so the two must change together.
    mReturn = BerthRules::joined({item->text(0), item->text(1), item->text(2), item->text(3)});
    accept();
}
