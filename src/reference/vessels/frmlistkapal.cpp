/*
 * Runs a modal picker over the ships of one agent and hands back the register number of the
 * selected line. GetMyShip stores the agent, clears the last choice, fills the list and blocks
 * until the dialog ends. Filling and searching build their query through the same statement
 * function, from the stored agent and the search box, so both see the same ships. Pilih records
 * the choice before it accepts; closing the dialog leaves the cleared values, which callers read
 * as no choice.
 */
#include "reference/vessels/frmlistkapal.h"
#include "ui_frmlistkapal.h"

#include "common/data/documentcodes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/refsql.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

#include <QKeyEvent>
#include <QSqlRecord>
#include <QTreeView>

frmListKapal::frmListKapal(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListKapal>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(columns(), &frmListKapal::cells, QStringLiteral("n"));
    ui->lvKapal->setModel(m_model);
    RefUi::fitColumns(ui->lvKapal);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The ship's name is what the user looks for: it gets the room, the
    // codes and figures what they need; the last column takes the rest.
    int column = 0;
    for (const int width : {85, 200, 75, 75, 65, 85})
        ui->lvKapal->setColumnWidth(column++, width);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListKapal::Cari);
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListKapal::Cari);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListKapal::Pilih);
    // Enter in the list picks the line as "Pilih" does; a double click only
    // selects it, so a stray click never jumps the ship window elsewhere.
    ui->lvKapal->installEventFilter(this);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    // No button is the window's default.
    for (QPushButton* b : {ui->cmdCari, ui->cmdPilih, ui->cmdKeluar}) {
        // A QDialog makes its push buttons auto-default, so Enter in the search box would also
        // click one of them besides starting the search through returnPressed.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

frmListKapal::~frmListKapal() = default;

QString frmListKapal::GetMyShip(const QString& agentCode)
{
    m_agent = agentCode;
    m_chosen.clear();
    m_chosenRow = 0;
    // Emptied before FillList, which reads this box: a search left from an earlier call would
    // otherwise narrow the new list.
    ui->txtCari->clear();
    PlaceChildForm(this);
    try {
        FillList();
    } catch (const KavError& e) {
        // A failed load is reported, and the dialog still opens; "Cari" can then try the query
        // again.
        RefUi::error(e);
    }
    DialogSeam::runModal(this, [this] { exec(); });
    return m_chosen;
}

ListStatement frmListKapal::statement(const QString& agentCode, const QString& searchText)
{
    // Blanks around the code are ignored only in the test for all agents; the query gets the code
    // as passed in.
    return ReferenceQueries::shipList(agentCode, agentCode.trimmed() == kAllAgents, searchText);
}

QList<SqlListModel::Column> frmListKapal::columns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"Reg.Kapal", "Nama Kapal", "Kode Agen", "GRT", "LOA", "Draft Depan", "Draft Belakang"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList frmListKapal::cells(const QSqlRecord& r)
{
    auto number = [](const QVariant& v) { return v.isNull() ? QString() : Format(v, QStringLiteral("#0.00")); };
    return {r.value(QStringLiteral("regkapal")).toString(), r.value(QStringLiteral("nmkapal")).toString(),
            r.value(QStringLiteral("kdagen")).toString(),   number(r.value(QStringLiteral("grtkapal"))),
            number(r.value(QStringLiteral("loakapal"))),    number(r.value(QStringLiteral("haluan"))),
            number(r.value(QStringLiteral("buritan")))};
}

void frmListKapal::FillList()
{
    const ListStatement st = statement(m_agent, ui->txtCari->text());
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    if (m_model->rowCount() > 0)
        ui->lvKapal->setCurrentIndex(m_model->index(0, 0));
}

void frmListKapal::Cari()
{
    // A search that finds nothing says so; the list keeps its rows and its
    // selection. A hit is selected and the focus goes to the list, where
    // Enter picks it.
    try {
        // Asked before FillList, because that replaces the model's statement and with it the rows
        // on show.
        if (!ReferenceQueries::listHasRows(statement(m_agent, ui->txtCari->text()))) {
            ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
        FillList();
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    if (m_model->rowCount() > 0)
        ui->lvKapal->setFocus();
}

bool frmListKapal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lvKapal && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Enter held down in the search box can repeat after Cari has moved the focus here;
        // skipping repeats keeps that from picking the first line at once.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            Pilih();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListKapal::Pilih()
{
    const QModelIndex current = ui->lvKapal->currentIndex();
    const bool chosen = m_model->rowCount() > 0 && current.isValid();
    // With no current line the dialog is still accepted, but with empty text and row 0, the same
    // result as closing it.
    m_chosen = chosen ? m_model->text(current.row(), 0) : QString();
    m_chosenRow = chosen ? m_model->key(current.row()).toLongLong() : 0;
    accept();
}
