/*
 * Shows the result of a query as a list that can be filtered and sorted, and hands back the first
 * column of the chosen row in Keynya. FillListView opens the recordset and sets up the columns,
 * and must run before the dialog is of use. A filter is set on rsView, and FillRows then rebuilds
 * the list from what the recordset still yields, without a new query. Keynya starts empty and only
 * Choose sets it, so after a cancel it holds no key.
 */
#include "common/frmlistview.h"
#include "ui_frmlistview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlField>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/recordset.h"
#include "common/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// Fifteen units make one pixel and the rest is dropped: 500 gives 33.
int twips(int v) { return v / 15; }

// A cell as the list shows it; a stored date (ISO text) in the short date.
QString cellText(const Recordset& rs, const ListViewColumn& column)
{
    const QString stored = rs.text(column.key);
    // Text that cannot be read as a date is shown as it is stored.
    if (column.date && !stored.isEmpty())
        if (const auto when = ToDateValue(stored))
            return CStr(*when);
    return stored;
}

// Decides how cmdGo_Click compares a column: types listed here by number, all others by the text
// shown.
bool isNumericType(int id)
{
    switch (id) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
}

frmListView::frmListView(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListView>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QWidget* main = MainWindowWidget())
        setWindowIcon(main->windowIcon());
    ui->lsvData->header()->setSectionsClickable(true);
    ui->lsvData->installEventFilter(this);
    connect(ui->cmdGo, &QPushButton::clicked, this, &frmListView::cmdGo_Click);
    connect(ui->txtFind, &QLineEdit::textChanged, this, &frmListView::UpdateGo);
    connect(ui->cboFind, &QComboBox::activated, this, &frmListView::UpdateGo);
    connect(ui->lsvData->header(), &QHeaderView::sectionClicked, this, &frmListView::SortBy);
    connect(ui->lsvData, &QTreeWidget::itemDoubleClicked, this, &frmListView::Choose);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmListView::Choose);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the find box does nothing.
    ui->cmdOK->setAutoDefault(false);
    ui->cmdCancel->setAutoDefault(false);
    ui->cmdGo->setAutoDefault(false);
    Keynya = QString();
}

frmListView::~frmListView() = default;

QTreeWidget* frmListView::lsvData() const { return ui->lsvData; }
int frmListView::rowCount() const { return ui->lsvData->topLevelItemCount(); }

void frmListView::FillListView(const QString& strSQL, const QList<ListViewColumn>& TheFields, const QVariantList& binds)
{
    ui->lsvData->clear();
    m_fields = TheFields;
    QStringList captions;
    for (const ListViewColumn& c : TheFields)
        captions << c.caption;
    ui->lsvData->setColumnCount(int(captions.size()));
    ui->lsvData->setHeaderLabels(captions);
    for (int i = 0; i < TheFields.size(); ++i)
        ui->lsvData->setColumnWidth(i, twips(TheFields[i].width));
    ui->cboFind->addItems(captions);
    // Comes after the captions, so that the index of each caption in the box is also its index in
    // m_fields and m_numeric.
    ui->cboFind->addItem(QStringLiteral("No Filter"));
    // With no entry selected the current text is empty, and UpdateGo keeps the Go button off until
    // the user picks one.
    ui->cboFind->setCurrentIndex(-1);

    rsView.reset();
    m_numeric.clear();
    try {
        auto rs = std::make_unique<Recordset>(Database::main(), strSQL, binds);
        if (!rs->isEmpty()) {
            rs->MoveFirst();
            for (const ListViewColumn& c : TheFields) {
                const int idx = rs->fieldIndex(c.key);
                // A key that the query does not return has index -1 and counts as text. An empty
                // result leaves m_numeric empty, which cmdGo_Click also reads as text.
                m_numeric << (idx >= 0 && isNumericType(rs->record().field(idx).metaType().id()));
            }
        }
        // Handed over only when everything above has worked, so after an error rsView stays null
        // and FillRows shows an empty list.
        rsView = std::move(rs);
    } catch (const KavError&) {
        // The window keeps its columns and filter choices without rows; only
        // cancel is left to the user.
    }
    FillRows();
}

void frmListView::FillRows()
{
    ui->lsvData->clear();
    m_rowCounter = 0;
    if (rsView) {
        for (rsView->MoveFirst(); !rsView->EOF_(); rsView->MoveNext()) {
            // Tested before a row is added: exactly kMaxRows rows fill the list without a message,
            // and only one more brings it up.
            if (m_rowCounter == kMaxRows) {
                MsgBox(QStringLiteral("Data terlalu banyak, tampilkan yang Anda ingin lihat saja dengan FILTER"),
                       MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
                break;
            }
            ++m_rowCounter;
            auto* item = new QTreeWidgetItem(ui->lsvData);
            for (int c = 0; c < m_fields.size(); ++c)
                item->setText(c, cellText(*rsView, m_fields[c]));
        }
    }
    // Counts the rows shown, so it stops at kMaxRows even when the recordset holds more.
    ui->lblNJumlahRecord->setText(QString::number(ui->lsvData->topLevelItemCount()));
}

void frmListView::UpdateGo()
{
    ui->cmdGo->setEnabled(!ui->txtFind->text().isEmpty() && !ui->cboFind->currentText().isEmpty());
}

void frmListView::cmdGo_Click()
{
    QCoreApplication::processEvents();
    const QString choice = ui->cboFind->currentText();
    const QString text = ui->txtFind->text();
    if (choice == QStringLiteral("No Filter")) {
        // An empty filter lets every row through again; the text in the find box plays no part.
        if (rsView)
            rsView->Filter({});
        FillRows();
        return;
    }
    const int column = ui->cboFind->currentIndex();
    // A quote, no column, or no number for a numeric column: the filter of
    // the list cannot take it.
    bool usable = rsView && column >= 0 && column < m_fields.size() && !text.contains(u'\'');
    const bool numeric = usable && column < m_numeric.size() && m_numeric[column];
    double number = 0;
    if (usable && numeric)
        number = text.trimmed().toDouble(&usable);
    if (!usable) {
        MsgBox(QStringLiteral("Jangan menggunakan karakter khusus"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
               MsgTitle());
        return;
    }
    const ListViewColumn field = m_fields[column];
    const QString key = field.key;
    // A number has to be equal: 12 finds 12 but not 120, and a Null never matches.
    if (numeric)
        rsView->Filter([key, number](const Recordset& rs) {
            const QVariant v = rs.value(key);
            return !v.isNull() && v.toDouble() == number;
        });
    else
        rsView->Filter(
            [field, text](const Recordset& rs) { return cellText(rs, field).contains(text, Qt::CaseInsensitive); });
    FillRows();
    if (ui->lsvData->topLevelItemCount() == 0)
        MsgBox(QStringLiteral("Maaf, ") + choice + QStringLiteral(" '") + text.toUpper()
                   + QStringLiteral("' tidak ditemukan"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

void frmListView::SortBy(int column)
{
    // One order for the whole list: every click, on any column, reverses it.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    ui->lsvData->sortItems(column, m_order);
    // The sort is done once. With sorting left on, rows added by a later FillRows would be moved
    // as they arrive; off, they keep the order of the recordset.
    ui->lsvData->setSortingEnabled(false);
}

// Serves the OK button, a double click and Enter in the list. The key is the text of column 0, so
// the caller has to put the key field first in TheFields. Without a current row the dialog is
// still accepted, with an empty Keynya.
void frmListView::Choose()
{
    const QTreeWidgetItem* item = ui->lsvData->currentItem();
    Keynya = ui->lsvData->topLevelItemCount() > 0 && item ? item->text(0) : QString();
    hide();
    accept();
}

void frmListView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window follows the list's width plus 33 pixels: a list of 600 asks for 633.
    const int wanted = ui->lsvData->width() + twips(500);
    // resize() leads back into this handler, which ends once the width fits. The limits are tested
    // because a width the window cannot take would never be reached, and would be asked for again
    // each time.
    if (width() != wanted && minimumWidth() <= wanted && maximumWidth() >= wanted)
        resize(wanted, height());
}

bool frmListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lsvData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose();
            // Stops the key here, so that neither the list nor the dialog acts on it after Choose.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
