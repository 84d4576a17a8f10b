/*
 * Lets the user pick one row for a given regkapal in a modal dialog and hands back a single string
 * composed from it. The static pick creates the dialog for one call; GetBC10 stores the key, loads
 * the rows, runs the dialog and then reads the two members that pilih sets. Cancelling or closing
 * the dialog leaves mClick false, which yields an empty string.
 */
#include "arrival/frmgetbc10.h"
#include "ui_frmgetbc10.h"

#include "arrival/bc10pickerquery.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHeaderView>

frmGetBC10::frmGetBC10(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetBC10>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmGetBC10::pilih);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &QDialog::reject);
    // With both properties off, Enter in the list does not press either button through the
    // dialog's default-button handling.
    for (QPushButton* b : {ui->cmdPilih, ui->cmdBatal}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

frmGetBC10::~frmGetBC10() = default;

QString frmGetBC10::pick(const QString& regkapal, QWidget* parent)
{
    frmGetBC10 picker(parent);
    return picker.GetBC10(regkapal);
}

QString frmGetBC10::GetBC10(const QString& regkapal)
{
    myRegkapal = regkapal;
    load();
    DialogSeam::runModal(this, [this] { exec(); });
    return mClick ? myBC10 : QString();
}

void frmGetBC10::load()
{
    PlaceChildForm(this);
    // Cleared before the query, so a failed read or another call on the same dialog cannot return
    // an earlier choice.
    myBC10.clear();
    mClick = false;
    ui->lvBC10->clear();
    try {
        const QList<Bc10PickerRow> rows = Bc10PickerQuery::rows(Database::main(), myRegkapal);
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.size());
        for (const Bc10PickerRow& r : rows)
            items << new QTreeWidgetItem(r.columns());
        ui->lvBC10->addTopLevelItems(items);
        // The columns as wide as what they show, headings included.
        ui->lvBC10->header()->resizeSections(QHeaderView::ResizeToContents);
        if (!items.isEmpty())
            ui->lvBC10->setCurrentItem(items.first());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmGetBC10::pilih()
{
    // With no current row myBC10 keeps the empty value from load, so the caller gets the same as
    // after a cancel. The parts are joined without separators in the order 0, 6, 1: texts "A", "B"
    // and "C" in columns 0, 1 and 6 give "ACB".
    mClick = true;
    const QTreeWidgetItem* item = ui->lvBC10->currentItem();
    if (ui->lvBC10->topLevelItemCount() > 0 && item)
        myBC10 = item->text(0) + item->text(6) + item->text(1);
    accept();
}
