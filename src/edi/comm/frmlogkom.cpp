#include "edi/comm/frmlogkom.h"
#include "ui_frmlogkom.h"

#include <QHeaderView>
#include <QLabel>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "edi/comm/edilists.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmLogKom::frmLogKom(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmLogKom>())
{
    ui->setupUi(this);
    m_entries = new SqlListModel(this);
    m_entries->setColumns(EdiLists::logEntryColumns(), &EdiLists::logEntryCells, QStringLiteral("kom_id"));
    ui->lvWaktu->setModel(m_entries);
    m_lines = new SqlListModel(this);
    m_lines->setColumns(EdiLists::logLineColumns(), &EdiLists::logLineCells);
    ui->lvDetil->setModel(m_lines);
    // The lists' own headings are hidden and the labels above carry them, so
    // each column starts where its heading's word stands; the laid-out widths
    // put the time and the status out of sight. The entry's id is read by
    // the window, not by the user.
    const auto wordAt = [](const QLabel* label, const QString& word) {
        return label->x() + label->fontMetrics().horizontalAdvance(label->text().left(label->text().indexOf(word)));
    };
    const auto textLeft = [](const QTreeView* list) { return list->x() + list->frameWidth() + 3; };
    const int dateWidth = wordAt(ui->Label1, QStringLiteral("Hour")) - textLeft(ui->lvWaktu);
    ui->lvWaktu->setColumnWidth(0, dateWidth);
    ui->lvWaktu->setColumnWidth(1, ui->lvWaktu->width() - 2 * ui->lvWaktu->frameWidth() - dateWidth);
    ui->lvWaktu->setColumnHidden(2, true);
    const int kindWidth = ui->lvDetil->fontMetrics().horizontalAdvance(QStringLiteral("TERIMA:")) + 12;
    const int starts[] = {textLeft(ui->lvDetil), textLeft(ui->lvDetil) + kindWidth,
                          wordAt(ui->Label4, QStringLiteral("No")), wordAt(ui->Label4, QStringLiteral("Date")),
                          ui->Label5->x()};
    for (int i = 0; i < 4; ++i)
        ui->lvDetil->setColumnWidth(i, starts[i + 1] - starts[i]);
    m_statusWidth = ui->lvDetil->x() + ui->lvDetil->width() - ui->lvDetil->frameWidth() - starts[4];
    ui->lvDetil->setColumnWidth(4, m_statusWidth);
    ui->lvDetil->header()->setStretchLastSection(false);

    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lvWaktu, &QTreeView::clicked, this, &frmLogKom::FillLines);
    connect(ui->lvWaktu->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmLogKom::FillLines);

    PlaceChildForm(this);
    FillEntries();
}

frmLogKom::~frmLogKom() = default;

void frmLogKom::FillEntries()
{
    try {
        const ListStatement st = EdiLists::logEntriesStatement();
        m_entries->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmLogKom::FillLines()
{
    m_lines->clear();
    const QModelIndex entry = ui->lvWaktu->currentIndex();
    if (!entry.isValid())
        return;
    try {
        const ListStatement st = EdiLists::logLinesStatement(m_entries->key(entry.row()).toLongLong());
        m_lines->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The status is read whole: its column is at least as wide as its
    // longest text (the list scrolls sideways for a long one).
    if (m_lines->rowCount() > 0)
        ui->lvDetil->setColumnWidth(4, qMax(m_statusWidth, static_cast<const QAbstractItemView*>(ui->lvDetil)->sizeHintForColumn(4)));
}
