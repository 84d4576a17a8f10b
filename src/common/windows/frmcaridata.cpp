/*
 * Shows database rows in a modal two-column list and hands back the one the user takes.
 * ShowCariData() builds a new dialog for each call, turns the kind into a query, has Fill() load
 * it into the list model and returns choice() once the dialog has closed. Meanwhile Enter in the
 * text box runs Search(), which moves the current row, and the button or Enter in the list takes
 * that row through Command1_Click(). The choice stays empty unless that method runs, which tells a
 * closed dialog from an accepted one.
 */
#include "common/windows/frmcaridata.h"
#include "ui_frmcaridata.h"

#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>

#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

frmCariData::frmCariData(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmCariData>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns({{QStringLiteral("Data"), {}}, {QStringLiteral("Kode"), {}}}, [](const QSqlRecord& r) {
        // A statement may have no tValue2: indexOf() then gives -1 and the second column stays
        // empty.
        const int second = r.indexOf(QStringLiteral("tValue2"));
        return QStringList{r.value(QStringLiteral("tValue1")).toString(),
                           second >= 0 ? r.value(second).toString() : QString()};
    });
    ui->lvData->setModel(m_model);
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

void frmCariData::Fill(int kind, const QString& caption, const CariDataKind& query)
{
    m_kind = kind;
    // The old choice, text and rows go first, so the early return for an invalid query leaves an
    // empty list, not the rows of an earlier kind.
    m_choice.reset();
    setWindowTitle(caption);
    ui->txtData->clear();
    m_model->clear();
    if (!query.valid())
        return;
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), query.sql, query.binds, query.order,
                          query.tieBreak);
    // With the first row current, "Ok" has a row to take even when the user selects nothing.
    if (m_model->rowCount() > 0)
        ui->lvData->setCurrentIndex(m_model->index(0, 0));
}

void frmCariData::txtData_Change()
{
    const QString upper = ui->txtData->text().toUpper();
    // setText() raises textChanged and enters this method again; the second pass finds the text
    // already in capitals, so it goes no deeper. Typing "ab" thus settles on "AB", with the cursor
    // at the end.
    if (upper != ui->txtData->text())
        ui->txtData->setText(upper);
    ui->txtData->setCursorPosition(int(upper.size()));
}

void frmCariData::Search()
{
    const QString wanted = ui->txtData->text();
    int row = -1;
    try {
        // ifnull() makes a null code compare as empty text, since NULL LIKE gives no match for any
        // pattern. ESCAPE lets "!" mark a "%" or "_" that is meant literally.
        row = m_model->findRow(QStringLiteral("ifnull(tValue1, '') LIKE ? ESCAPE '!'"),
                               {SqlListModel::prefixPattern(wanted)}, 0);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The hit may lie beyond the rows read so far, so fetchTo() must bring it in before index()
    // can point at it; if it cannot, the search ends in the message below.
    if (row >= 0 && m_model->fetchTo(row)) {
        const QModelIndex found = m_model->index(row, 0);
        ui->lvData->scrollTo(found);
        ui->lvData->setCurrentIndex(found);
        ui->lvData->setFocus();
        return;
    }
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}

void frmCariData::Command1_Click()
{
    const QModelIndex current = ui->lvData->currentIndex();
    // With no row to take, CariDataTake() gets true and two empty texts, and the dialog still
    // accepts.
    if (m_model->rowCount() == 0 || !current.isValid())
        m_choice = CariDataTake(m_kind, true, QString(), QString());
    else
        m_choice = CariDataTake(m_kind, false, m_model->text(current.row(), 0), m_model->text(current.row(), 1));
    accept();
}

bool frmCariData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtData && event->type() == QEvent::FocusIn) {
        SelectAllOnceFocused(ui->txtData, [this] { ui->txtData->selectAll(); });
    } else if (watched == ui->lvData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_model->rowCount() > 0) {
            Command1_Click();
            // Returning true keeps Enter from going on to the list and the dialog as well. On an
            // empty list the key takes its normal way.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {
int openSearches = 0;
}

bool IsCariDataOpen()
{
    return openSearches > 0;
}

std::optional<CariChoice> ShowCariData(int kind, QWidget* owner, const QString& agent)
{
    // The destructor lowers the count on every way out, an exception included. A count, unlike a
    // flag, keeps IsCariDataOpen() true when an inner search closes before an outer one.
    struct Open
    {
        Open() { ++openSearches; }
        ~Open() { --openSearches; }
    } open;
    frmCariData dialog(owner ? owner : MainWindowWidget());
    const CariDataKind query = CariDataQuery(kind, agent);
    try {
        dialog.Fill(kind, query.valid() ? query.caption : QStringLiteral("Cari Data"), query);
    } catch (const KavError& e) {
        // A failed query is reported and the dialog still opens; the user can close it as usual.
        ShowErrorMessage(e);
    }
    DialogSeam::runModal(&dialog, [&dialog] { dialog.exec(); });
    return dialog.choice();
}
