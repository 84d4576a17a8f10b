/*
 * Lists the manifest documents with their communication status and, in cancel mode, takes back a
 * chosen one. The mode is read once at construction from MainState's strJob and decides the title,
 * the button, the picture and which rows are listed. m_rows runs beside the list widget, so a list
 * row number leads to its status row. The button and a double click both end in
 * CancelSelectedMessage, which loads the list again after a successful cancel.
 */
#include "manifest/frmstatusdokumen.h"
#include "ui_frmstatusdokumen.h"

#include <QApplication>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/mainstate.h"
#include "manifest/manifestqueue.h"
#include "platform/kaverror.h"

FrmStatusDokumen::FrmStatusDokumen(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FrmStatusDokumen>())
{
    ui->setupUi(this);
    connect(ui->cmdbataledi, &QPushButton::clicked, this, &FrmStatusDokumen::CancelByButton);
    connect(ui->cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->ListStatusDokumen, &QListWidget::itemDoubleClicked, this, [this] {
        // The mode is tested at the click, since this connection is made before m_cancelMode is
        // set. Outside cancel mode a double click does nothing.
        if (m_cancelMode)
            CancelSelectedMessage();
    });

    PlaceChildForm(this);
    // This must come before LoadStatusList, which filters by m_cancelMode.
    m_cancelMode = MainState::instance().strJob == QLatin1String("UnQueued");
    ui->cmdbataledi->setVisible(m_cancelMode);
    ui->Image1->setVisible(m_cancelMode);
    ui->Image2->setVisible(!m_cancelMode);
    ui->lbl_jdl->setText(m_cancelMode ? QStringLiteral("Batal Manifes Document")
                                      : QStringLiteral("Manifes Document Status"));
    ui->Text1->setText(
        QStringLiteral(" Document        No    Document Date KPBC   Snrf          Date Time Proses     Status"));
    LoadStatusList();
}

FrmStatusDokumen::~FrmStatusDokumen() = default;

void FrmStatusDokumen::LoadStatusList()
{
    ui->ListStatusDokumen->clear();
    // List and m_rows are emptied together, or row numbers would no longer match.
    m_rows.clear();
    try {
        const QList<ManifestResponseCancel::StatusRow> rows = ManifestResponseCancel::StatusRows(false);
        if (rows.isEmpty()) {
            MsgBox(QStringLiteral("Data status komunikasi tidak ada"), MsgBoxFlag::Information, MsgTitle());
            return;
        }
        for (const ManifestResponseCancel::StatusRow& r : rows) {
            // Cancel mode lists status "02" only. Skipped rows enter neither list: with statuses
            // "01", "02", "02", list rows 0 and 1 are m_rows 0 and 1, the second and third rows
            // read.
            if (m_cancelMode && r.status != QLatin1String("02"))
                continue;
            m_rows << r;
            ui->ListStatusDokumen->addItem(ManifestResponseCancel::Line(r));
        }
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
}

const ManifestResponseCancel::StatusRow* FrmStatusDokumen::selectedRow() const
{
    const int i = ui->ListStatusDokumen->currentRow();
    // A current row may exist without being selected, so both are required. The pointer returned
    // is into m_rows and is valid only until the next load.
    if (i < 0 || i >= m_rows.size() || !ui->ListStatusDokumen->currentItem()->isSelected())
        return nullptr;
    return &m_rows[i];
}

void FrmStatusDokumen::CancelByButton()
{
    if (!selectedRow())
        return;
    if (MsgBox(QStringLiteral("Cancel Manifes Document?"),
               MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Question, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    // The window is out of sight while the cancel runs and comes back whatever its result.
    hide();
    CancelSelectedMessage();
    show();
}

void FrmStatusDokumen::CancelSelectedMessage()
{
    const ManifestResponseCancel::StatusRow* row = selectedRow();
    if (!row)
        return;
    // The row is copied because processEvents can run other handlers, and a reload clears m_rows,
    // which would leave the pointer dangling.
    const ManifestResponseCancel::StatusRow copy = *row;
    QApplication::processEvents();
    if (ManifestQueue::CancelManifest(copy.snrf))
        LoadStatusList();
}
