/*
 * Shows and edits one of three code tables through the same two boxes, code and description.
 * openedAs() turns the menu choice into open(), which sets the table and column names, binds the
 * boxes and reads the rows; showing, finding and saving then work from those names. blnAdd decides
 * whether SaveForm() appends a row or updates the current one. The editing bands are taken in
 * open() and given back once in Unload().
 */
#include "reference/places/frmedifact.h"
#include "ui_frmedifact.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolBar>

#include "shell/editmode.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"

frmEdiFact::frmEdiFact(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmEdiFact>())
{
    ui->setupUi(this);
    RefUi::decorate(ui->cmdNavigasi);
    // Typing is held to the limits; a stored row is shown and kept whole.
    FilterTypingOnly(ui->txtkdEDI, 5, UpperCaseFilter);
    FilterTypingOnly(ui->txturEDI, 20, UpperCaseFilter);
    ui->txtkdEDI->installEventFilter(this);
    connect(ui->cmdNavigasi, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    // An empty row set stands in until open() runs, so topRS() has an object to give from the
    // start.
    m_rows = std::make_unique<Recordset>();
}

void frmEdiFact::openedAs(EdiFactOpening how)
{
    if (how == EdiFactOpening::Countries)
        open(Table::Negara);
    else if (how == EdiFactOpening::Ports)
        open(Table::Pelabuhan);
    else if (how == EdiFactOpening::Packages)
        open(Table::Kemasan);
}

void frmEdiFact::open(Table table)
{
    // A second call changes nothing: the boxes would otherwise be bound again and the rows on show
    // exchanged for another table's.
    if (m_opened)
        return;
    m_opened = true;
    if (table == Table::Negara) {
        m_table = QStringLiteral("tblCountry");
        kdEdi = QStringLiteral("kdCountry");
        urEdi = QStringLiteral("nmCountry");
    } else if (table == Table::Pelabuhan) {
        m_table = QStringLiteral("tblPelabuhan");
        kdEdi = QStringLiteral("kdPort");
        urEdi = QStringLiteral("nmPort");
    } else {
        m_table = QStringLiteral("tblKemasan1");
        kdEdi = QStringLiteral("kdEdi");
        urEdi = QStringLiteral("urEdi");
    }
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txtkdEDI, kdEdi);
    m_bound->bind(ui->txturEDI, urEdi);
    blnAdd = false;
    blnEdit = false;
    EditMode& mode = EditMode::instance();
    mode.holdBands(this);
    if (QAction* loadRksp = mode.button(EditingButton::LoadRksp))
        loadRksp->setVisible(false);
    try {
        m_rows = RowidRows::open(RowidRows::select(m_table));
    } catch (const KavError& e) {
        m_rows = std::make_unique<Recordset>();
        RefUi::error(e);
    }
    // An empty table opens ready for its first row.
    if (m_rows->isEmpty())
        blnAdd = true;
    else
        ShowFields();
    // With rows present both flags are false and the boxes lock; with none blnAdd is true and they
    // open for typing.
    IsLock(!(blnAdd || blnEdit));
}

frmEdiFact::~frmEdiFact()
{
    Unload();
}

void frmEdiFact::ShowFields()
{
    // Without a current row the boxes keep the text they have.
    if (!m_rows || m_rows->BOF() || m_rows->EOF_())
        return;
    m_bound->show(*m_rows);
}

void frmEdiFact::ClrTxt()
{
    ui->txtkdEDI->clear();
    ui->txturEDI->clear();
}

void frmEdiFact::IsLock(bool locked)
{
    // A new code starts from empty boxes (see the customs offices window).
    if (!locked && blnAdd && ui->txtkdEDI->isReadOnly())
        ClrTxt();
    // Set only after the test above, which needs the old state: the boxes are cleared on going
    // from locked to unlocked, while unlocking open boxes again keeps what is typed.
    ui->txtkdEDI->setReadOnly(locked);
    ui->txturEDI->setReadOnly(locked);
}

void frmEdiFact::SetFokus()
{
    if (blnAdd)
        ui->txtkdEDI->setFocus();
    else
        ui->txturEDI->setFocus();
}

SaveResult frmEdiFact::SaveForm()
{
    // Keyed by the column names open() chose, so one save serves the three tables: for countries
    // the keys are kdCountry and nmCountry.
    const QVariantMap values = {{kdEdi, ui->txtkdEDI->text()}, {urEdi, ui->txturEDI->text()}};
    try {
        if (blnAdd) {
            RowidRows::append(*m_rows, m_table, values);
            // The new row as stored is the row shown: a change made next
            // compares with it.
            ShowFields();
        } else if (!m_rows->BOF() && !m_rows->EOF_()) {
            // Only what the clerk edited, on the row as it was shown.
            const BoundRowResult result = RowidRows::updateShown(*m_rows, m_table, m_bound->stored(), m_bound->changes());
            // On a refusal ShowFields() is not reached, so the clerk's text stays in the boxes
            // while Kept is returned.
            if (result != BoundRowResult::Written) {
                MsgBox(BoundRowRefusal(result), MsgBoxFlag::OKOnly | MsgBoxFlag::Information);
                return SaveResult::Kept;
            }
            ShowFields();
        }
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information);
        return SaveResult::Kept;
    }
    return SaveResult::Saved;
}

bool frmEdiFact::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        EditMode& mode = EditMode::instance();
        mode.activated(this);
        // The code tables offer no "loadrksp", whichever window showed it.
        if (mode.activeWindow() == this)
            if (QAction* loadRksp = mode.button(EditingButton::LoadRksp))
                loadRksp->setVisible(false);
    }
    return QWidget::event(event);
}

bool frmEdiFact::eventFilter(QObject* watched, QEvent* event)
{
    // Typing allows five characters for every table, so a three-letter country code gets into the
    // box and is caught here on leaving it (3 > 2). A read-only box is passed over, so browsing a
    // longer stored code brings no message.
    if (watched == ui->txtkdEDI && event->type() == QEvent::FocusOut && !ui->txtkdEDI->isReadOnly()
        && m_table == QLatin1String("tblCountry") && ui->txtkdEDI->text().size() > 2) {
        MsgBox(QStringLiteral("Kode Negara Hanya 2 Huruf !"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        ui->txtkdEDI->setFocus();
        ui->txtkdEDI->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void frmEdiFact::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button, so Escape closes the window by the same path as a click.
        ui->cmdNavigasi->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmEdiFact::closeEvent(QCloseEvent* event)
{
    Unload();
    QWidget::closeEvent(event);
}

void frmEdiFact::Unload()
{
    // Both closeEvent() and the destructor come here; the flag lets only the first of them release
    // the bands.
    if (m_unloaded)
        return;
    m_unloaded = true;
    EditMode::instance().releaseBands(this);
}
