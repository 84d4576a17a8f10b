/*
 * Shows a modal two-column list in which the user finds a row by its beginning and takes it.
 * ShowCariData runs the query for a kind, fills the dialog and blocks until it closes; the choice
 * does not come back as a result but goes out through CariDataTake. blnCariAktif is true for that
 * whole time, and strCariJenis holds the kind as text.
 */
#include "common/frmcaridata.h"
#include "ui_frmcaridata.h"

#include <QKeyEvent>
#include <QTimer>

#include "common/caridata.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/openwindow.h"
#include "platform/kaverror.h"

frmCariData::frmCariData(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmCariData>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Names (ports, offices) stand in the first column and need the room;
    // the short codes fit in the rest.
    ui->lvData->setColumnWidth(0, 240);
    ui->txtData->installEventFilter(this);
    ui->lvData->installEventFilter(this);
    connect(ui->txtData, &QLineEdit::textChanged, this, &frmCariData::txtData_Change);
    connect(ui->txtData, &QLineEdit::returnPressed, this, &frmCariData::Search);
    connect(ui->Command1, &QPushButton::clicked, this, &frmCariData::Command1_Click);
}

frmCariData::~frmCariData() = default;

void frmCariData::Fill(const QString& caption, const QList<QStringList>& rows)
{
    setWindowTitle(caption);
    ui->lvData->clear();
    ui->txtData->clear();
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(ui->lvData);
        // value() gives empty text for a row with fewer than two entries, where at() would need
        // them to exist.
        item->setText(0, row.value(0));
        item->setText(1, row.value(1));
    }
    // With the first row current, the button and Enter have a row to take at once.
    if (ui->lvData->topLevelItemCount() > 0)
        ui->lvData->setCurrentItem(ui->lvData->topLevelItem(0));
}

void frmCariData::txtData_Change()
{
    const QString upper = ui->txtData->text().toUpper();
    // setText raises textChanged again; the nested call finds the text already in capitals and
    // goes no deeper. Typing "a" thus runs this twice and ends with "A".
    if (upper != ui->txtData->text())
        ui->txtData->setText(upper);
    ui->txtData->setCursorPosition(int(upper.size()));
}

void frmCariData::Search()
{
    const QString wanted = ui->txtData->text();
    for (int i = 0; i < ui->lvData->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->lvData->topLevelItem(i);
        // Only the first column is compared, and the first match from the top wins. An empty
        // search text matches the first row.
        if (item->text(0).startsWith(wanted, Qt::CaseInsensitive)) {
            ui->lvData->scrollToItem(item);
            ui->lvData->setCurrentItem(item);
            // The list gets the focus so that the next Enter takes the row found, through
            // eventFilter.
            ui->lvData->setFocus();
            return;
        }
    }
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), 7, 0, 4, QStringLiteral("Informasi"));
}

void frmCariData::Command1_Click()
{
    const QTreeWidgetItem* item = ui->lvData->currentItem();
    if (ui->lvData->topLevelItemCount() == 0 || !item)
        CariDataTake(true, QString(), QString());
    else
        CariDataTake(false, item->text(0), item->text(1));
    accept();
}

bool frmCariData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtData && event->type() == QEvent::FocusIn) {
        // The filter runs before the box handles its own focus event, so the selection waits for
        // the next turn of the event loop, or that handling could undo it.
        QTimer::singleShot(0, ui->txtData, [this] { ui->txtData->selectAll(); });
    } else if (watched == ui->lvData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->lvData->topLevelItemCount() > 0) {
            Command1_Click();
            // The key is used up here; passed on, it would reach the list and the dialog after
            // accept().
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowCariData(int kind, QWidget* owner)
{
    blnCariAktif = true;
    frmCariData dialog(owner ? owner : MainWindowWidget());
    strCariJenis = QString::number(kind);
    QString agent;
    // Only kind 6 reads the agent code, from an open frmManifest; without that window or box the
    // code stays empty.
    if (kind == 6)
        if (QWidget* manifest = FindOpenWindow(QStringLiteral("frmManifest")))
            if (auto* box = manifest->findChild<QLineEdit*>(QStringLiteral("txtKodeAgen")))
                agent = box->text();
    const CariDataKind query = CariDataQuery(kind, agent);
    QList<QStringList> rows;
    if (query.valid()) {
        try {
            rows = CariDataRows(query);
        } catch (const KavError& e) {
            // After a failed query the dialog still opens, with its caption and no rows.
            ShowErrorMessage(e);
        }
    }
    dialog.Fill(query.valid() ? query.caption : QStringLiteral("Cari Data"), rows);
    DialogSeam::runModal(&dialog, [&dialog] { dialog.exec(); });
    blnCariAktif = false;
}
