#include "transfer/backupwindows/frmpindah2.h"

#include "ui_frmpindah2.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/movedata.h"

#include <QFileInfo>

frmPindah2::frmPindah2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPindah2>())
{
    ui->setupUi(this);
    ui->cboVersi->addItems(MoveData::versions());
    ui->cboVersi->setCurrentIndex(-1);
    connect(ui->cmdGetDirectory, &QPushButton::clicked, this, &frmPindah2::cmdGetDirectory_Click);
    connect(ui->cboVersi, &QComboBox::activated, this, &frmPindah2::cboVersi_Click);
    connect(ui->cmdPindah, &QPushButton::clicked, this, &frmPindah2::cmdPindah_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

frmPindah2::~frmPindah2() = default;

void frmPindah2::cmdGetDirectory_Click()
{
    const QString file = AskOpenFile(QString(), QFileInfo(ui->txtDirectory->text()).path(),
                                     QStringLiteral("Data Shipping Lines (*.mdb)"));
    // A cancelled dialog keeps the path chosen before.
    if (!file.isEmpty())
        ui->txtDirectory->setText(file);
}

void frmPindah2::cboVersi_Click()
{
    ui->cbotable->clear();
    ui->cbotable->addItems(MoveData::choices(ui->cboVersi->currentIndex()));
    // The data to move is the clerk's choice: filling the box chooses none
    // (its first entry, "All", would move every table).
    ui->cbotable->setCurrentIndex(-1);
}

void frmPindah2::cmdPindah_Click()
{
    // The path moved from is the one the box shows, chosen or typed.
    const QString path = ui->txtDirectory->text().trimmed();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()
        || file.canonicalFilePath() == QFileInfo(Database::main().databaseName()).canonicalFilePath()) {
        ShowMBox(QStringLiteral("Direktori Zezaz Sodravemi tidak valid."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    const int answer = ShowMBox(QStringLiteral("Anda yakin akan memindahkan data dari modul sebelumnya ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    const QStringList tables = MoveData::tables(ui->cbotable->currentIndex());
    if (tables.isEmpty())
        return;
    QList<MoveData::TableResult> results;
    const bool ok = BackupRun::run(this, nullptr, 0, [&] {
        ui->barProses->setValue(0);
        int shownPercent = -1;
        results = MoveData::move(path, tables, [this, &shownPercent](int, const QString& table, int done, int rows) {
            if (done == 0) {
                // A table begins: its name at once; an empty table leaves
                // the bar's maximum as it was.
                ui->lblTabel->setText(table);
                ui->lblTabel->repaint();
                if (rows > 0)
                    ui->barProses->setMaximum(rows);
                ui->barProses->setValue(0);
                shownPercent = -1;
            } else {
                ui->barProses->setValue(done);
            }
            // No window event is let through meanwhile: the bar is drawn
            // at once, each time the part it shows done changes.
            const int percent = rows > 0 ? int(qint64(done) * 100 / rows) : 100;
            if (percent != shownPercent) {
                shownPercent = percent;
                ui->barProses->repaint();
            }
            if (done == rows) {
                ui->lblTabel->setText(QStringLiteral("Selesai!"));
                ui->lblTabel->repaint();
            }
        });
        return QString();
    });
    if (!ok) {
        ui->barProses->setValue(0);
        ui->lblTabel->clear();
        return;
    }
    ui->lblTabel->setText(QStringLiteral("Selesai!"));
    ShowMBox(MoveData::report(results), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}
