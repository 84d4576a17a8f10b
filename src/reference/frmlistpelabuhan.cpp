/*
 * Lets the user pick a port, returning its code and leaving its name in ket. GetPortCode stores
 * the port kind, loads the full list and runs the dialog; Cari reloads it with a filter, from the
 * source that strJnsPort selects. Pilih fills myPort and ket, while Tutup empties both and sets
 * ext_bol, which makes GetPortCode return empty text.
 */
#include "reference/frmlistpelabuhan.h"
#include "ui_frmlistpelabuhan.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/kaverror.h"
#include "reference/refsql.h"
#include "reference/refui.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

frmListPelabuhan::frmListPelabuhan(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListPelabuhan>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    InstallUpperCase(ui->txtCari);
    // Both widgets are watched because Enter means something different in each: search in the box,
    // choose in the list.
    ui->txtCari->installEventFilter(this);
    ui->lvPort->installEventFilter(this);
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
    // Must be set before LoadPortList, which reads it to choose the table.
    strJnsPort = kind;
    PlaceChildForm(this);
    // Closing from the title bar does not run Tutup, so ext_bol stays false and myPort is
    // returned; clearing it here makes that an empty text and not the previous port.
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

void frmListPelabuhan::LoadPortList(const QString& filter)
{
    const QString kind = strJnsPort.toUpper();
    // Case does not matter: "dn" reads PortDN and "LN" reads PortLN, while any other kind, empty
    // included, reads tblPelabuhan. A table name cannot be bound as a parameter, so it is joined
    // into the SQL, and only from these three literals.
    const QString source = kind == QLatin1String("DN") ? QStringLiteral("PortDN")
                         : kind == QLatin1String("LN") ? QStringLiteral("PortLN")
                                                       : QStringLiteral("tblPelabuhan");
    QSqlQuery q;
    try {
        // "ALL" in any case stands for no filter, so typing it in the search box also lists every
        // port of the source.
        if (filter.toUpper() == QLatin1String("ALL")) {
            q = RefSql::exec(QStringLiteral("SELECT kdport, nmport FROM ") + source + QStringLiteral(" ORDER BY kdport"));
        } else {
            const QString like = QStringLiteral("%") + filter + QStringLiteral("%");
            q = RefSql::exec(QStringLiteral("SELECT kdport, nmport FROM ") + source
                                 + QStringLiteral(" WHERE kdport LIKE ? OR nmport LIKE ? ORDER BY kdport"),
                             {like, like});
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    // Read in full before the list is touched: a search without hits returns below and leaves the
    // earlier rows in place.
    QList<QPair<QString, QString>> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString()});
    if (rows.isEmpty())
        return;
    SetBusyCursor(true, this);
    ui->lvPort->clear();
    for (const auto& row : rows) {
        auto* item = new QTreeWidgetItem(ui->lvPort);
        item->setText(0, row.first);
        item->setText(1, row.second);
    }
    ui->lvPort->setCurrentItem(ui->lvPort->topLevelItem(0));
    SetBusyCursor(false, this);
}

void frmListPelabuhan::Cari()
{
    const QString text = ui->txtCari->text();
    LoadPortList(text.trimmed().isEmpty() ? QStringLiteral("ALL") : text);
}

void frmListPelabuhan::Pilih()
{
    // Nothing to choose, so the dialog stays open.
    if (ui->lvPort->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* item = ui->lvPort->currentItem();
    if (!item)
        item = ui->lvPort->topLevelItem(0);
    // Both texts are copied before clear(), which deletes the items and would leave item dangling.
    myPort = item->text(0);
    ket = item->text(1);
    ui->lvPort->clear();
    accept();
}

void frmListPelabuhan::Tutup()
{
    myPort.clear();
    ket.clear();
    ext_bol = true;
    ui->lvPort->clear();
    QCoreApplication::processEvents();
    reject();
}

void frmListPelabuhan::keyPressEvent(QKeyEvent* event)
{
    // "&Tutup" is the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape) {
        // The base class would answer Escape with reject() alone, skipping the reset in Tutup;
        // hence the return before it.
        Tutup();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmListPelabuhan::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The zero timer fires once control is back in the event loop, after the show has been
    // handled, so the cursor ends up in the search box. With txtCari as context, the call is
    // dropped if the box is destroyed first.
    QTimer::singleShot(0, ui->txtCari, [this] { ui->txtCari->setFocus(); });
}

bool frmListPelabuhan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == ui->txtCari) {
            Cari();
            // Returning true ends the handling of Enter here; other keys go on to the base class.
            return true;
        }
        if (enter && watched == ui->lvPort) {
            Pilih();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
