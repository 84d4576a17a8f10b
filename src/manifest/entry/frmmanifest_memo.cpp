#include "manifest/entry/frmmanifest_memo.h"
#include "ui_frmmanifest_memo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/laterbox.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestnotes.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmManifest_memo::frmManifest_memo(const QString& headerTable, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmManifest_memo>()), m_table(headerTable)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QFont title = ui->lblJudul->font();
    title.setFamily(QStringLiteral("Arial"));
    title.setPointSize(18);
    title.setBold(true);
    ui->lblJudul->setFont(title);
    ui->txt_memo->setReadOnly(true);
    // Tab leaves the notes as it leaves every field.
    ui->txt_memo->setTabChangesFocus(true);
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txt_memo, QStringLiteral("description"));
    ui->cmd_ext->setAutoDefault(false);
    connect(ui->cmd_sv, &QPushButton::clicked, this, &frmManifest_memo::save);
    connect(ui->cmd_edt, &QPushButton::clicked, this, &frmManifest_memo::edit);
    connect(ui->cmd_ext, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->picClose, &QToolButton::clicked, this, &QDialog::reject);
    m_kept.clear();
}

frmManifest_memo::~frmManifest_memo() = default;

void frmManifest_memo::kondisi(const QString& sts)
{
    if (sts == QLatin1String("edit"))
        m_edit = true;
    else if (sts == QLatin1String("Normal"))
        m_edit = false;
    else
        return;
    // Out of edit mode every key typed into the notes is dropped.
    ui->txt_memo->setReadOnly(!m_edit);
}

void frmManifest_memo::Load()
{
    const auto notes = ManifestNotes::stored(m_table, car_memo.toString());
    if (!notes)
        throw KavError::runtime(3021, QString(), QStringLiteral("frmManifest_memo"));
    edt_var = notes->isNull() ? QString() : notes->toString();
    m_bound->show({{QStringLiteral("description"), *notes}});
    ui->lbl_car->setText(car_memo.toString().trimmed());
}

void frmManifest_memo::ShowModal()
{
    CenterFormBelowToolbar(this);
    move(x(), 1500 / 15);
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmManifest_memo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->cmd_ext->setFocus();
}

void frmManifest_memo::edit()
{
    // The notes as stored now, not yet typed into: another copy of the
    // program may have changed them since the window read them, and a
    // change begun on the old text would be refused at "Simpan".
    try {
        Load();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    kondisi(QStringLiteral("edit"));
    m_kept = edt_var;
}

void frmManifest_memo::save()
{
    try {
        // Saved untouched, the notes stay exactly as stored (a line end the
        // box shows otherwise, a Null).
        if (m_bound->edited(ui->txt_memo)) {
            const QString car = car_memo.toString();
            LaterBox refused;  // nothing written, told once the transaction has ended
            {
                Transaction tx;
                // The notes go out in the manifest's message: not while one
                // waits at the gateway or is queued or sent.
                if (ManifestChange::WaitingAtGateway(car.trimmed(), ManifestTables::isInwardHeader(m_table)))
                    refused = {ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah"))};
                else if (ManifestChange::MessageOnItsWay(m_table, car))
                    refused = {QStringLiteral("Data Tidak Bisa Diubah")};
                else if (!ManifestNotes::change(m_table, car, m_bound->stored(QStringLiteral("description")),
                                                ui->txt_memo->toPlainText()))
                    refused = {QStringLiteral("Catatan manifest ini telah diubah atau dihapus di tempat lain sejak "
                                              "ditampilkan; tidak disimpan.\r\nTutup, lalu buka catatan lagi.")};
                else
                    tx.commit();
            }
            if (refused) {
                refused.show();
                return;
            }
        }
        kondisi(QStringLiteral("Normal"));
        Load();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmManifest_memo::done(int result)
{
    car_memo = 0;
    m_kept.clear();
    QDialog::done(result);
}
