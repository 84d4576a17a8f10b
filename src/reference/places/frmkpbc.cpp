#include "reference/places/frmkpbc.h"
#include "ui_frmkpbc.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolBar>

#include "shell/editmode.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"

namespace {
const QString kTable = QStringLiteral("tblKpbc");
}

frmKpbc::frmKpbc(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmKpbc>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    RefUi::decorate(ui->cmdNavigasi);
    // Typing is held to the limits; a stored row is shown and kept whole.
    FilterTypingOnly(ui->txtKdKpbc, 6, NumericFilter);
    FilterTypingOnly(ui->txtUrKpbc, 30, UpperCaseFilter);
    FilterTypingOnly(ui->txtKota, 20, UpperCaseFilter);
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txtKdKpbc, QStringLiteral("kdKpbc"));
    m_bound->bind(ui->txtUrKpbc, QStringLiteral("urkdKpbc"));
    m_bound->bind(ui->txtKota, QStringLiteral("kota"));
    connect(ui->cmdNavigasi, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    blnAdd = false;
    blnEdit = false;
    EditMode::instance().holdBands(this);
    try {
        m_rows = RowidRows::open(RowidRows::select(kTable));
    } catch (const KavError& e) {
        m_rows = std::make_unique<Recordset>();
        RefUi::error(e);
    }
    ShowFields();
    IsLock(true);
}

frmKpbc::~frmKpbc()
{
    Unload();
}

void frmKpbc::ShowFields()
{
    if (!m_rows || m_rows->BOF() || m_rows->EOF_())
        return;
    m_bound->show(*m_rows);
}

void frmKpbc::ClrTxt()
{
    ui->txtKdKpbc->clear();
    ui->txtUrKpbc->clear();
    ui->txtKota->clear();
}

void frmKpbc::IsLock(bool locked)
{
    // A new office starts from empty boxes: the editing toolbar's "Baru"
    // unlocks the boxes with blnAdd set. Unlocking boxes that are already
    // open (the window activated again) keeps what is typed.
    if (!locked && blnAdd && ui->txtKdKpbc->isReadOnly())
        ClrTxt();
    ui->txtKdKpbc->setReadOnly(locked);
    ui->txtUrKpbc->setReadOnly(locked);
    ui->txtKota->setReadOnly(locked);
}

void frmKpbc::SetFokus()
{
    if (blnAdd)
        ui->txtKdKpbc->setFocus();
    else
        ui->txtUrKpbc->setFocus();
}

SaveResult frmKpbc::SaveForm()
{
    const QVariantMap values = {{QStringLiteral("kdKpbc"), ui->txtKdKpbc->text()},
                                {QStringLiteral("urkdKpbc"), ui->txtUrKpbc->text()},
                                {QStringLiteral("kota"), ui->txtKota->text()}};
    try {
        if (blnAdd) {
            RowidRows::append(*m_rows, kTable, values);
            // The new row as stored is the row shown: a change made next
            // compares with it.
            ShowFields();
        } else if (!m_rows->BOF() && !m_rows->EOF_()) {
            // Only what the clerk edited, on the row as it was shown.
            const BoundRowResult result = RowidRows::updateShown(*m_rows, kTable, m_bound->stored(), m_bound->changes());
            if (result != BoundRowResult::Written) {
                RefUi::info(BoundRowRefusal(result), MBoxIcon::Information);
                return SaveResult::Kept;
            }
            ShowFields();
        }
    } catch (const KavError& e) {
        // Refused: nothing is stored and the row set keeps its rows as they were.
        RefUi::error(e);
        return SaveResult::Kept;
    }
    return SaveResult::Saved;
}

bool frmKpbc::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        EditMode::instance().activated(this);
    return QWidget::event(event);
}

void frmKpbc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ui->cmdNavigasi->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmKpbc::closeEvent(QCloseEvent* event)
{
    Unload();
    QWidget::closeEvent(event);
}

void frmKpbc::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    EditMode::instance().releaseBands(this);
}
