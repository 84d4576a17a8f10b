/*
 * Offers the rows RkspPickerQuery selects for a request, manifests or other documents, in a modal
 * dialog and returns the key of the chosen one. GetRKSP() reads the caller's option, load() resets
 * the choice and fills the list, and pilih(), tutup() or manual() ends the dialog. The caller is
 * optional and is reached through caller(), which has to be checked for null at each use. The
 * heading sort direction outlives the dialog and is shared by later pickers.
 */
#include "arrival/lists/frmgetrksp.h"
#include "ui_frmgetrksp.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlError>

namespace {
// The direction of the next heading sort, for the whole run of the program.
bool descendingNext = false;
}

frmGetRKSP::frmGetRKSP(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmGetRKSP>()), m_model(new SqlListModel(this))
{
    ui->setupUi(this);
    ui->lvRKSP->setModel(m_model);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->Command1->hide();
    ui->Command1->setEnabled(false);
    // load() stretches this shape over the whole dialog, so it has to lie behind the other
    // controls.
    ui->Shape1->lower();
    // The header emits sectionClicked, on which sortBy() depends, only while its sections are
    // clickable.
    ui->lvRKSP->header()->setSectionsClickable(true);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmGetRKSP::pilih);
    connect(ui->lvRKSP, &QTreeView::doubleClicked, this, [this] { pilih(); });
    connect(ui->cmdBatal, &QPushButton::clicked, this, &frmGetRKSP::tutup);
    connect(ui->Command1, &QPushButton::clicked, this, &frmGetRKSP::manual);
    connect(ui->lvRKSP->header(), &QHeaderView::sectionClicked, this, &frmGetRKSP::sortBy);
    // Keeps Enter from pressing a button the user did not choose.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

frmGetRKSP::~frmGetRKSP() = default;

frmGetRKSP::Choice frmGetRKSP::pick(const Request& request, RkspPickerCaller* caller, QWidget* parent)
{
    frmGetRKSP picker(parent);
    // Has to come before GetRKSP(), which asks the caller for its option at the start.
    picker.setCaller(caller);
    return picker.GetRKSP(request);
}

void frmGetRKSP::setCaller(RkspPickerCaller* caller)
{
    m_caller = caller;
    // Casts across from the interface to the QObject side of the same object. A caller that is no
    // QObject gives null, and caller() then answers as if there were none.
    m_callerAlive = dynamic_cast<QObject*>(caller);
}

RkspPickerCaller* frmGetRKSP::caller() const { return m_callerAlive ? m_caller : nullptr; }

frmGetRKSP::Choice frmGetRKSP::GetRKSP(const Request& request)
{
    // Read once per run: the statement and the cells both depend on it and must see the same
    // value. Without a caller it is false.
    m_inward = caller() && caller()->inwardOptionTicked();
    m_request = request;
    load();
    DialogSeam::runModal(this, [this] { exec(); });
    return m_choice;
}

void frmGetRKSP::load()
{
    PlaceChildForm(this);
    ui->Shape1->setGeometry(0, 0, width(), height());
    const QString& mReg = m_request.mReg;
    const bool addPos = m_request.addPos;
    m_manifests = RkspPickerQuery::showsManifests(mReg, addPos);
    ui->lbljudul->setText(addPos ? QStringLiteral("Pilih Manifest") : QStringLiteral("Manifest Baru"));
    // A fresh choice, so that closing the dialog does not return one from an earlier run.
    m_choice = Choice();
    // Copied into locals so that the cell function given to the model does not reach back into
    // this dialog.
    const bool manifests = m_manifests;
    const bool inward = m_inward;
    m_model->setColumns(RkspPickerQuery::columns(mReg, addPos),
                        [manifests, inward](const QSqlRecord& r) { return RkspPickerQuery::cells(r, manifests, inward); },
                        RkspPickerQuery::keyColumn(mReg));
    // Built from the same request and option as the columns, cells and key above; a change to one
    // has to be matched in the others.
    const ListStatement s = RkspPickerQuery::statement(mReg, addPos, m_inward);
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), s);
    // The two layouts show different texts: the columns follow them.
    ui->lvRKSP->header()->resizeSections(QHeaderView::ResizeToContents);
    if (m_model->rowCount() > 0)
        ui->lvRKSP->setCurrentIndex(m_model->index(0, 0));
}

void frmGetRKSP::pilih()
{
    // Says that the button was used, not that a row was found: with an empty list the dialog is
    // accepted with picked true and no car.
    m_choice.picked = true;
    const QModelIndex current = ui->lvRKSP->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid()) {
        accept();
        return;
    }
    const int row = current.row();
    // Outside the manifest layout the key is returned at once; the agent check below applies to
    // manifests only.
    if (!m_manifests) {
        m_choice.car = m_model->key(row);
        accept();
        return;
    }
    try {
        // Column 4 of the manifest layout is what gets checked. An unregistered agent, like a
        // failed check, leaves the dialog open for another choice.
        if (!RkspPickerQuery::agentRegistered(m_model->text(row, 4))) {
            MsgBox(QStringLiteral("Agen kavrindolo tidak terdaftar !!! "), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation,
                   MsgTitle());
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The manifest's own number, as stored: one rebuilt from the agent's
    // present office code and registration number would miss a manifest
    // numbered with the installation's registration number or before the
    // agent's identity changed.
    m_choice.car = m_model->key(row);
    accept();
}

// reject() only tells the modal loop to end, so closeWithPicker() runs before GetRKSP() returns.
// With keepCallerOnClose set, the picker closes alone.
void frmGetRKSP::tutup()
{
    reject();
    if (!m_request.keepCallerOnClose)
        if (RkspPickerCaller* upload = caller())
            upload->closeWithPicker();
}

// The entry mode is ticked while the picker is open and the office typed after it is rejected; the
// caller is looked up again in between because it may no longer be there.
void frmGetRKSP::manual()
{
    if (RkspPickerCaller* upload = caller())
        upload->tickManualEntry();
    reject();
    if (RkspPickerCaller* upload = caller())
        upload->typeCustomsOffice(QStringLiteral("040000"));
}

void frmGetRKSP::sortBy(int column)
{
    // The first page again in the column's order, its first row chosen.
    m_model->sort(column, descendingNext ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The direction flips with each click, whichever heading is clicked: in a new run a click on
    // column 0 sorts ascending, and one on column 2 after it descending.
    descendingNext = !descendingNext;
    // A failed sort is read from the model's lastError(); the direction has flipped by then all
    // the same.
    if (!m_model->lastError().isEmpty())
        ShowErrorMessage(KavError(0, m_model->lastError()));
    else if (m_model->rowCount() > 0)
        ui->lvRKSP->setCurrentIndex(m_model->index(0, 0));
}

void frmGetRKSP::keyPressEvent(QKeyEvent* event)
{
    // Escape presses "&Tutup", with all it does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handling of Escape would only reject, leaving the caller open where
        // tutup() closes it.
        tutup();
        return;
    }
    QDialog::keyPressEvent(event);
}
