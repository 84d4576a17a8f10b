/*
 * Lists the pos rows of one manifest, prints them as a report or writes them to files. An option
 * button fills the car box and sets m_table; a car, and then a partner, is turned into a
 * Consolidation statement, which fill() keeps in m_query and gives to the model. Print runs
 * m_query again and so follows the last choice of car or partner, while the files are made from
 * the car and m_table alone. A KavError from a query is caught here and shown as a message.
 */
#include "manifest/lists/frmmanifest_konsol.h"
#include "ui_frmmanifest_konsol.h"

#include "manifest/lists/listcolumnfit.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shellservices.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/sqllistmodel.h"
#include "manifest/lists/consolidation.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "reports/reportpreview.h"

#include <QHeaderView>
#include <QResizeEvent>

frmManifest_konsol::frmManifest_konsol(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmManifest_konsol>()), m_model(new SqlListModel(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_model->setColumns(Consolidation::columns(), &Consolidation::cells, QStringLiteral("rid"));
    ui->lst_konsol_manif->setModel(m_model);
    ui->lst_konsol_manif->header()->setSectionsClickable(true);
    ui->lst_konsol_manif->header()->setSortIndicatorShown(false);
    const int widths[] = {2, 40, 160, 100, 100, 70, 200};
    for (int i = 0; i < 7; ++i)
        ui->lst_konsol_manif->setColumnWidth(i, widths[i]);
    // The running number, the B/L number (30), both pos numbers and the
    // agent's code; the first column stays narrow, the name runs on.
    FitListColumns(ui->lst_konsol_manif, {QString(), QStringLiteral("0000"), QString(30, u'X'), QStringLiteral("0000"),
                                          QStringLiteral("0000"), QString(6, u'X'), QStringLiteral("")});
    ui->Shape1->lower();

    PlaceChildForm(this);
    // The partners are read while the window is being built: a failed read is told and the window
    // still opens, without them.
    try {
        ui->cbo_ship->addItems(Consolidation::partners());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // addItems may leave the first entry current; the box has to start with no partner chosen.
    ui->cbo_ship->setCurrentIndex(-1);

    // LoadKonsolCars gets the table as an argument and leaves m_table alone, so the handler sets
    // it afterwards. Both must name the same table: CarChosen, PartnerChosen and WriteKonsolFiles
    // read m_table to know where the listed cars come from.
    connect(ui->Option1, &QRadioButton::clicked, this, [this] {
        LoadKonsolCars(Consolidation::detailTable(true));
        m_table = Consolidation::detailTable(true);
    });
    connect(ui->Option2, &QRadioButton::clicked, this, [this] {
        LoadKonsolCars(Consolidation::detailTable(false));
        m_table = Consolidation::detailTable(false);
    });
    connect(ui->cbo_car, &QComboBox::activated, this, &frmManifest_konsol::CarChosen);
    connect(ui->cbo_ship, &QComboBox::activated, this, &frmManifest_konsol::PartnerChosen);
    connect(ui->lst_konsol_manif->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // One direction flag for every column: each click reverses it.
        m_sortAscending = !m_sortAscending;
        // The flag starts false, so the very first click sorts ascending, whichever column it
        // hits. A sort does not change m_query.
        m_model->sort(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        // A failed sort is looked for in lastError, then shown the same way as a caught error.
        if (!m_model->lastError().isEmpty())
            ShowErrorMessage(KavError(0, m_model->lastError()));
    });
    connect(ui->cmd_ctk, &QPushButton::clicked, this, &frmManifest_konsol::Print);
    connect(ui->cmn_flat, &QPushButton::clicked, this, &frmManifest_konsol::FlatFile);
    connect(ui->Cmd_batal, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

// Defined here because unique_ptr can only delete the Ui class where its full type is known; the
// header just declares it.
frmManifest_konsol::~frmManifest_konsol() = default;

void frmManifest_konsol::resizeEvent(QResizeEvent* event)
{
    // Shape1 spans the whole window as a backdrop. The constructor lowered it, so it stays behind
    // the boxes and the list.
    ui->Shape1->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}

// Empties the rows only. m_query keeps the last statement, so Print asks for a chosen car as well.
void frmManifest_konsol::clearList() { m_model->clear(); }

void frmManifest_konsol::fill(const ListStatement& statement)
{
    // Kept before the model runs it, so Print has the statement of the latest choice even when
    // filling the list failed.
    m_query = statement;
    try {
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), statement.sql, statement.binds,
                              statement.order, statement.tieBreak);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmManifest_konsol::LoadKonsolCars(const QString& table)
{
    clearList();
    ui->cbo_car->clear();
    try {
        ui->cbo_car->addItems(Consolidation::cars(table));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Takes back the first entry that addItems may have made current. The box answers to
    // activated, which code does not trigger, so the list stays empty until the user picks a car.
    ui->cbo_car->setCurrentIndex(-1);
}

// Lists the car's rows for every partner; whatever the partner box shows is not looked at until a
// partner is picked again.
void frmManifest_konsol::CarChosen()
{
    const QString car = ui->cbo_car->currentText();
    if (car.isEmpty()) {
        clearList();
        MsgBox(QStringLiteral("Car tidak ada dalam Database..."), MsgBoxFlag::Information, QStringLiteral("Konsolidasi"));
        return;
    }
    fill(Consolidation::list(m_table, car));
}

void frmManifest_konsol::PartnerChosen()
{
    clearList();
    // Trimmed only to test for a blank choice; the query gets the car exactly as the box lists it.
    const QString car = ui->cbo_car->currentText().trimmed();
    if (car.isEmpty())
        return;
    fill(Consolidation::partnerList(m_table, ui->cbo_car->currentText(), ui->cbo_ship->currentText()));
}

void frmManifest_konsol::Print()
{
    if (ui->cbo_car->currentText().isEmpty() || m_query.isEmpty())
        return;
    try {
        int rows = 0;
        const Report report = Consolidation::report(m_query, ui->Option1->isChecked(), QDate::currentDate(), &rows);
        // The report hands back its row count through the pointer; with no rows the message takes
        // the place of the preview.
        if (rows == 0) {
            MsgBox(QStringLiteral("Car tidak ada dalam Database..."), MsgBoxFlag::Information, QStringLiteral("Konsolidasi"));
            return;
        }
        ReportPreview::showReportModal(report, this);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmManifest_konsol::FlatFile()
{
    // The files are made of the stored manifest: while its entry holds
    // typing in another window they would go without it, so they wait
    // until that is saved or cancelled.
    if (const QString car = ui->cbo_car->currentText().trimmed();
        !car.isEmpty() && RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), car))
        return;
    // The dialog starts in the program folder; an empty name means nothing was chosen, and nothing
    // is written.
    const QString name = AskSaveFile(QString(), ProgramFolder::path(), QString());
    if (name.isEmpty())
        return;
    // The dialog asked about the chosen name, not the two files written: one
    // already there goes only when the clerk agrees; No writes neither.
    for (const QString& file : KonsolFiles::fileNames(name))
        if (!ConfirmReplaceFile(file))
            return;
    WriteKonsolFiles(name);
}

// FlatFile calls this after its questions are answered; a direct call asks none of them. Any
// m_table other than detailTable(false) counts as the other direction, an empty one included.
void frmManifest_konsol::WriteKonsolFiles(const QString& basePath)
{
    try {
        // The manifest's own direction: the one whose cars the box lists.
        KonsolFiles::write(ui->cbo_car->currentText(), basePath, m_table != Consolidation::detailTable(false));
    } catch (const KavError& e) {
        // Nothing was replaced: say why, naming the file or the field.
        MsgBox(e.description(), MsgBoxFlag::Exclamation);
        // Leaves before the closing message, which is meant for files that were written.
        return;
    }
    MsgBox(KonsolFiles::message(basePath), MsgBoxFlag::Information, AppTitle());
}
