#include "common/windows/frmlistview.h"
#include "ui_frmlistview.h"

#include "common/data/errorlog.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTreeView>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/regional.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
int twips(int v) { return v / 15; }

// A cell as the list shows it; a stored date in the short date (the
// yyyymmdd an older installation stored too).
QString cellText(const QSqlRecord& r, const ListViewColumn& column)
{
    const QString stored = r.value(column.key).toString();
    if (column.date && !stored.isEmpty()) {
        if (const auto when = ToDateValue(stored))
            return CStr(*when);
        if (const QDate day = ReadStoredDate(stored); day.isValid())
            return CStr(day);
    }
    return stored;
}
}

frmListView::frmListView(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmListView>()), m_model(new SqlListModel(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QWidget* main = MainWindowWidget())
        setWindowIcon(main->windowIcon());
    ui->lsvData->setModel(m_model);
    ui->lsvData->header()->setSectionsClickable(true);
    ui->lsvData->header()->setSortIndicatorShown(false);
    ui->lsvData->installEventFilter(this);
    connect(ui->cmdGo, &QPushButton::clicked, this, &frmListView::cmdGo_Click);
    connect(ui->txtFind, &QLineEdit::textChanged, this, &frmListView::UpdateGo);
    // Enter in the find box searches, as "Cari" does.
    connect(ui->txtFind, &QLineEdit::returnPressed, this, &frmListView::cmdGo_Click);
    connect(ui->cboFind, &QComboBox::activated, this, &frmListView::UpdateGo);
    connect(ui->lsvData->header(), &QHeaderView::sectionClicked, this, &frmListView::SortBy);
    connect(ui->lsvData, &QTreeView::doubleClicked, this, &frmListView::Choose);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmListView::Choose);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter reaches no button: in the find box it searches, in the list it
    // chooses.
    ui->cmdOK->setAutoDefault(false);
    ui->cmdCancel->setAutoDefault(false);
    ui->cmdGo->setAutoDefault(false);
    Keynya = QString();
}

frmListView::~frmListView() = default;

QTreeView* frmListView::lsvData() const { return ui->lsvData; }

QString frmListView::filteredSql(const QString& sql, const QString& condition)
{
    return ReferenceListFilteredSql(sql, condition);
}

QString frmListView::filterCondition(const ListViewColumn& column, bool numeric)
{
    return ReferenceListFilterCondition(column, numeric);
}

QList<SortTerm> frmListView::sortTerms(const QList<ListViewColumn>& columns, int column)
{
    QList<SortTerm> terms{SortTerm{ReferenceListColumn(columns.value(column).key)}};
    for (int i = 0; i < columns.size(); ++i)
        if (i != column)
            terms << SortTerm{ReferenceListColumn(columns[i].key)};
    return terms;
}

void frmListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The rows the shown list holds, laid out now.
    fitColumns();
}

void frmListView::fitColumns()
{
    // A column as wide as its heading and the rows of the first page ask,
    // never narrower than the caller gave it: a cut code or heading
    // ("KM SINAR BAH…") reads as another one.
    constexpr int kRowsFitted = 50;
    QHeaderView* header = ui->lsvData->header();
    const QFontMetrics fm(ui->lsvData->font());
    const int padding = 2 * ui->lsvData->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->lsvData) + 8;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        int need = header->sectionSizeHint(i);
        // The rows read so far (asking the view would read further pages).
        const int rows = qMin(m_model->rowCount(), kRowsFitted);
        for (int row = 0; row < rows; ++row)
            need = qMax(need, fm.horizontalAdvance(m_model->index(row, i).data().toString()) + padding
                                  + (i == 0 ? ui->lsvData->indentation() : 0));
        if (need > ui->lsvData->columnWidth(i))
            ui->lsvData->setColumnWidth(i, need);
    }
}

void frmListView::logError(const QString& where, const KavError& e)
{
    LogError(where, e);
    if (Database::isFileTrouble(e.number()) && !m_troubleTold) {
        m_troubleTold = true;
        ShowErrorMessage(e);
    }
}

void frmListView::FillListView(const QString& strSQL, const QList<ListViewColumn>& TheFields, const QVariantList& binds,
                               const QList<SortTerm>& order)
{
    m_troubleTold = false;
    m_fields = TheFields;
    m_listOrder = order;
    QList<SqlListModel::Column> columns;
    QStringList captions;
    for (int i = 0; i < TheFields.size(); ++i) {
        captions << TheFields[i].caption;
        columns << SqlListModel::Column{TheFields[i].caption, sortTerms(TheFields, i)};
    }
    m_model->setColumns(columns, [fields = TheFields](const QSqlRecord& r) {
        QStringList cells;
        for (const ListViewColumn& c : fields)
            cells << cellText(r, c);
        return cells;
    });
    for (int i = 0; i < TheFields.size(); ++i)
        ui->lsvData->setColumnWidth(i, twips(TheFields[i].width));
    ui->cboFind->addItems(captions);
    ui->cboFind->addItem(QStringLiteral("No Filter"));
    // The find starts on the first column, so typed text and Enter search
    // at once.
    ui->cboFind->setCurrentIndex(TheFields.isEmpty() ? -1 : 0);

    m_sql = strSQL;
    m_binds = binds;
    m_usable = false;
    m_numeric.clear();
    try {
        // Which columns hold numbers, as the first row has them.
        m_numeric = ReferenceListNumericColumns(strSQL, binds, TheFields);
        m_usable = true;
    } catch (const KavError& e) {
        // The window keeps its columns and filter choices without rows; only
        // cancel is left to the user.
        logError(QStringLiteral("frmListView.FillListView"), e);
    }
    run(QString(), {});
}

void frmListView::run(const QString& condition, const QVariantList& conditionBinds)
{
    m_total = 0;
    if (m_usable) {
        try {
            m_model->setStatement(QString::fromLatin1(Database::kMainConnection), filteredSql(m_sql, condition),
                                  conditionBinds.isEmpty() ? m_binds : m_binds + conditionBinds, m_listOrder,
                                  // Its columns, first to last, make every row's place one place,
                                  // for the pages and for the find alike.
                                  m_fields.isEmpty() ? QList<SortTerm>() : sortTerms(m_fields, 0));
            m_total = m_model->totalRows();
            fitColumns();
        } catch (const KavError& e) {
            logError(QStringLiteral("frmListView.run"), e);
            m_model->clear();
        }
    } else {
        m_model->clear();
    }
    ui->lblNJumlahRecord->setText(QString::number(m_total));
}

bool frmListView::setCurrentRow(int row)
{
    if (row < 0 || !m_model->fetchTo(row))
        return false;
    ui->lsvData->setCurrentIndex(m_model->index(row, 0));
    return true;
}

bool frmListView::selectKey(const QString& key)
{
    if (m_fields.isEmpty())
        return false;
    int row = -1;
    try {
        row = m_model->findRow(ReferenceListKeyCondition(m_fields[0]), {key}, 0);
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmListView.selectKey"), e);
        return false;
    }
    return setCurrentRow(row);
}

QString frmListView::currentText(int column) const
{
    const QModelIndex current = ui->lsvData->currentIndex();
    return current.isValid() ? m_model->text(current.row(), column) : QString();
}

void frmListView::UpdateGo()
{
    ui->cmdGo->setEnabled(!ui->txtFind->text().isEmpty() && !ui->cboFind->currentText().isEmpty());
}

void frmListView::cmdGo_Click()
{
    const QString choice = ui->cboFind->currentText();
    const QString text = ui->txtFind->text();
    if (choice == QStringLiteral("No Filter")) {
        run(QString(), {});
        showFound();
        return;
    }
    const int column = ui->cboFind->currentIndex();
    // A quote, no column, or no number for a numeric column: the filter of
    // the list cannot take it.
    bool usable = m_usable && column >= 0 && column < m_fields.size() && !text.contains(u'\'');
    const bool numeric = usable && column < m_numeric.size() && m_numeric[column];
    double number = 0;
    if (usable && numeric)
        number = text.trimmed().toDouble(&usable);
    if (!usable) {
        MsgBox(QStringLiteral("Jangan menggunakan karakter khusus"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
               MsgTitle());
        return;
    }
    const QString condition = filterCondition(m_fields[column], numeric);
    const QVariantList binds{numeric ? QVariant(number) : QVariant(SqlListModel::containsPattern(text))};
    // A filter that finds nothing is told, and the list keeps its rows and
    // its selection.
    bool found = true;
    try {
        found = ListHasRows(filteredSql(m_sql, condition), m_binds + binds);
    } catch (const KavError& e) {
        logError(QStringLiteral("frmListView.cmdGo_Click"), e);
    }
    if (!found) {
        MsgBox(QStringLiteral("Maaf, ") + choice + QStringLiteral(" '") + text.toUpper()
                   + QStringLiteral("' tidak ditemukan"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    run(condition, binds);
    showFound();
}

void frmListView::showFound()
{
    // The first row found is selected and the focus goes to the list, where
    // Enter chooses it.
    if (m_total > 0 && setCurrentRow(0))
        ui->lsvData->setFocus();
}

void frmListView::SortBy(int column)
{
    // The row chosen before the sort stays chosen at its new place, as the
    // clerk still sees it chosen: "&OK" takes it, not nothing.
    QStringList chosen;
    if (const QModelIndex current = ui->lsvData->currentIndex(); current.isValid())
        for (int c = 0; c < m_fields.size(); ++c)
            chosen << m_model->text(current.row(), c);
    // One order for the whole list: every click, on any column, reverses it.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_model->sort(column, m_order);
    if (!chosen.isEmpty())
        selectShownRow(chosen);
}

bool frmListView::selectShownRow(const QStringList& texts)
{
    // The first row whose every column shows these texts; rows alike in the
    // first column (two ships of one name) are told apart by the others.
    if (m_fields.isEmpty() || texts.size() != m_fields.size())
        return false;
    constexpr int kTwinsLooked = 200;
    try {
        int from = 0;
        for (int tries = 0; tries < kTwinsLooked; ++tries) {
            const int row = m_model->findRow(ReferenceListKeyCondition(m_fields[0]), {texts[0]}, from);
            if (row < 0 || !m_model->fetchTo(row))
                return false;
            bool same = true;
            for (int c = 1; c < texts.size() && same; ++c)
                same = m_model->text(row, c) == texts[c];
            if (same)
                return setCurrentRow(row);
            from = row + 1;
        }
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmListView.selectShownRow"), e);
    }
    return false;
}

void frmListView::Choose()
{
    Keynya = m_total > 0 ? currentText(0) : QString();
    hide();
    accept();
}

void frmListView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int wanted = ui->lsvData->width() + twips(500);
    if (width() != wanted && minimumWidth() <= wanted && maximumWidth() >= wanted)
        resize(wanted, height());
}

bool frmListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lsvData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
