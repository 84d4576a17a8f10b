/*
 * Runs a modal port picker: a search box narrows a list read from the database, and the chosen
 * code goes back to the caller. GetPortCode resets the result fields, loads the full list and
 * blocks in the dialog until Pilih or Tutup settles myPort, ket and ext_bol and closes it. Rows
 * reach the model through LoadPortList alone, which builds its statement from strJnsPort, so the
 * kind must be set before a load.
 */
#include "reference/places/frmlistpelabuhan.h"
#include "ui_frmlistpelabuhan.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/refsql.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>
#include <QTreeView>

frmListPelabuhan::frmListPelabuhan(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListPelabuhan>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(
        columns(),
        [](const QSqlRecord& r) { return QStringList{r.value(0).toString(), r.value(1).toString()}; },
        QStringLiteral("kdport"));
    ui->lvPort->setModel(m_model);
    RefUi::fitColumns(ui->lvPort);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    InstallUpperCase(ui->txtCari);
    ui->txtCari->installEventFilter(this);
    ui->lvPort->installEventFilter(this);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; with that off,
    // Enter in the box and the list is left to eventFilter.
    for (QPushButton* b : {ui->cmdCari, ui->cmdPilih, ui->cmdKeluar})
        b->setAutoDefault(false);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListPelabuhan::Cari);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListPelabuhan::Pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &frmListPelabuhan::Tutup);
}

frmListPelabuhan::~frmListPelabuhan() = default;

QString frmListPelabuhan::GetPortCode(const QString& kind)
{
    ext_bol = false;
    strJnsPort = kind;
    PlaceChildForm(this);
    // Emptied before the dialog runs: closing it by the title bar does not pass through Tutup, and
    // must still return empty text.
    myPort.clear();
    ket.clear();
    ui->txtCari->clear();
    QWidget* main = MainWindowWidget();
    SetBusyCursor(true, main);
    LoadPortList(QStringLiteral("ALL"));
    SetBusyCursor(false, main);
    DialogSeam::runModal(this, [this] { exec(); });
    return ext_bol ? QString() : myPort;
}

ListStatement frmListPelabuhan::statement(const QString& kind, const QString& filter)
{
    return ReferenceQueries::portList(kind, filter);
}

QList<SqlListModel::Column> frmListPelabuhan::columns()
{
    return {{QStringLiteral("Kode"), {}}, {QStringLiteral("Nama Pelabuhan"), {}}};
}

// False also after a database error, which has been shown by then.
bool frmListPelabuhan::LoadPortList(const QString& filter)
{
    const ListStatement st = statement(strJnsPort, filter);
    try {
        // A filter that finds nothing leaves the list as it was.
        if (!ReferenceQueries::listHasRows(st))
            return false;
        SetBusyCursor(true, this);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
        SetBusyCursor(false, this);
    } catch (const KavError& e) {
        // The throw skips the reset above, so the cursor is restored here, before the error box
        // opens.
        SetBusyCursor(false, this);
        RefUi::error(e);
        return false;
    }
    // A current row lets Enter in the list pick at once.
    if (m_model->rowCount() > 0)
        ui->lvPort->setCurrentIndex(m_model->index(0, 0));
    return true;
}

bool frmListPelabuhan::Cari()
{
    const QString text = ui->txtCari->text();
    // A box of blanks counts as no filter; any other text is passed on as typed, outer blanks
    // included.
    if (LoadPortList(text.trimmed().isEmpty() ? QStringLiteral("ALL") : text))
        return true;
    // Told; the list keeps its rows and its selection.
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning,
             QStringLiteral("Informasi"));
    return false;
}

void frmListPelabuhan::Pilih()
{
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex current = ui->lvPort->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    myPort = m_model->text(row, 0);
    ket = m_model->text(row, 1);
    // Cleared only after both texts have been read from it.
    m_model->clear();
    accept();
}

void frmListPelabuhan::Tutup()
{
    myPort.clear();
    ket.clear();
    ext_bol = true;
    m_model->clear();
    reject();
}

void frmListPelabuhan::keyPressEvent(QKeyEvent* event)
{
    // "&Tutup" is the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own Escape handling would only reject, leaving ext_bol false and the rows
        // loaded.
        Tutup();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmListPelabuhan::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set once the event loop runs again, after the show is done; with the box as
    // context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, ui->txtCari, [this] { ui->txtCari->setFocus(); });
}

bool frmListPelabuhan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == ui->txtCari) {
            // The search, then the list it found, where the next Enter picks;
            // a search that finds nothing keeps the focus in the box.
            if (Cari())
                ui->lvPort->setFocus();
            return true;
        }
        if (enter && watched == ui->lvPort) {
            Pilih();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
