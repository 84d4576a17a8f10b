/*
 * Lets the user pick one party of a given kind from a modal list and leaves the choice in two
 * public members. The caller runs Fill first, which hands the kind's query to the list model, then
 * ShowModal, and reads Row once that returns. Double click and OK go through Take before closing,
 * while Batal and Escape empty both members. The dialog's own result code is dropped, so a null
 * Row is the sign that nothing was chosen.
 */
#include "reference/companies/frmshipper_list.h"
#include "ui_frmshipper_list.h"

#include <QKeyEvent>
#include <QSqlRecord>
#include <QTreeView>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

frmshipper_list::frmshipper_list(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmshipper_list>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    // The headings and the cells must keep the same order, since Take reads the name by its
    // position. The column "r" supplies each line's key, which Take stores as Row.
    m_model->setColumns(columns(), &frmshipper_list::cells, QStringLiteral("r"));
    ui->lvList->setModel(m_model);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmshipper_list { border: 1px solid black; }"));
    ui->lvList->setColumnWidth(0, 4);
    // Room for a whole company name; the address takes the rest.
    ui->lvList->setColumnWidth(1, 250);
    // A double click, and Enter in the list, take the line and close as "OK" does.
    connect(ui->lvList, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        Take(index.row());
        accept();
    });
    // "OK" takes the line highlighted now, moved by mouse or keyboard.
    connect(ui->cmdOk, &QPushButton::clicked, this, [this] {
        const QModelIndex current = ui->lvList->currentIndex();
        // With no line highlighted, -1 makes Take leave Row null, so OK then counts as no choice.
        Take(current.isValid() ? current.row() : -1);
        accept();
    });
    connect(ui->cmdBatal, &QPushButton::clicked, this, &frmshipper_list::Batal);
}

frmshipper_list::~frmshipper_list() = default;

ListStatement frmshipper_list::statement(const QString& kind) { return ReferenceQueries::partyList(kind); }

QList<SqlListModel::Column> frmshipper_list::columns()
{
    return {SqlListModel::Column{QString(), {}}, SqlListModel::Column{QStringLiteral("Name"), {}},
            SqlListModel::Column{QStringLiteral("Address"), {}}};
}

QStringList frmshipper_list::cells(const QSqlRecord& r)
{
    // The blank first cell puts the name at index 1 and the address at index 2.
    return {QString(), r.value(QStringLiteral("NamaParties")).toString().trimmed(),
            r.value(QStringLiteral("AlmtParties")).toString().trimmed()};
}

bool frmshipper_list::Fill(const QString& kind)
{
    try {
        const ListStatement st = statement(kind);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st.sql, st.binds, st.order,
                              st.tieBreak);
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    return true;
}

void frmshipper_list::ShowModal()
{
    CenterFormBelowToolbar(this);
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmshipper_list::Take(int row)
{
    Keynya = row >= 0 ? m_model->text(row, 1).trimmed() : QString();
    Row = row >= 0 ? QVariant(m_model->key(row).toLongLong()) : QVariant();
}

void frmshipper_list::Batal()
{
    Keynya.clear();
    Row.clear();
    reject();
}

void frmshipper_list::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape handling would reject without emptying Keynya and Row, so the key goes
    // through Batal.
    if (event->key() == Qt::Key_Escape) {
        Batal();
        return;
    }
    QDialog::keyPressEvent(event);
}
