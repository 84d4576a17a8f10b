/*
 * Lists numbered arrivals in a modal dialog and returns the chosen one as joined text, on request
 * with its arrival number and car. pick() and pickRow() each build a picker for a single use;
 * GetBC10() stores the ship, load() resets the result and fills the list, and the modal loop runs
 * until the user picks or cancels. mClick tells these two endings apart.
 */
#include "arrival/lists/frmgetbc10.h"
#include "ui_frmgetbc10.h"

#include "arrival/lists/bc10pickerquery.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHeaderView>

frmGetBC10::frmGetBC10(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetBC10>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_model = new SqlListModel(this);
    // The last argument makes the arrival number the row key: it has no column of its own, and
    // pilih() gets it through key().
    m_model->setColumns(Bc10PickerQuery::columns(), &Bc10PickerQuery::cells, QStringLiteral("nodatang"));
    ui->lvBC10->setModel(m_model);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmGetBC10::pilih);
    // Enter or a double click on a row picks it, as "Pilih" does.
    connect(ui->lvBC10, &QAbstractItemView::activated, this, &frmGetBC10::pilih);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &QDialog::reject);
    // In a dialog Enter presses an auto-default button; with both switched off it is left to the
    // list.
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

Bc10Pick frmGetBC10::pickRow(const QString& regkapal, QWidget* parent)
{
    frmGetBC10 picker(parent);
    Bc10Pick out;
    out.choice = picker.GetBC10(regkapal);
    // Empty after a cancel and also after "Pilih" without a row; the other two fields then stay
    // empty too.
    if (!out.choice.isEmpty()) {
        out.nodatang = picker.myNodatang;
        out.car = picker.myCar;
    }
    return out;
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
    // Cleared before the query runs, so a failed read or a second use of the dialog cannot return
    // an earlier choice.
    myBC10.clear();
    myNodatang.clear();
    myCar.clear();
    mClick = false;
    try {
        const ListStatement st = Bc10PickerQuery::statement(myRegkapal);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
        // The columns as wide as what they show, headings included.
        ui->lvBC10->header()->resizeSections(QHeaderView::ResizeToContents);
        if (m_model->rowCount() > 0)
            ui->lvBC10->setCurrentIndex(m_model->index(0, 0));
    } catch (const KavError& e) {
        // The error does not stop GetBC10(): the dialog still opens after the message.
        ShowErrorMessage(e);
    }
}

void frmGetBC10::pilih()
{
    mClick = true;
    const QModelIndex current = ui->lvBC10->currentIndex();
    if (m_model->rowCount() > 0 && current.isValid()) {
        // Columns 0, 6 and 1 are number, car and date as Bc10PickerQuery::columns() orders them.
        myBC10 = Bc10Choice::join(m_model->text(current.row(), 0), m_model->text(current.row(), 6),
                                  m_model->text(current.row(), 1));
        myNodatang = m_model->key(current.row());
        myCar = m_model->text(current.row(), 6);
    }
    accept();
}
