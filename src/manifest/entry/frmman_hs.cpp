#include "manifest/entry/frmman_hs.h"
#include "ui_frmman_hs.h"
#include "manifest/entry/columnwidths.h"
#include "common/dialogs/fieldrules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeView>

#include "common/data/liststatement.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "manifest/detail/manifesths.h"
#include "manifest/record/manifestqueries.h"
#include "platform/kaverror.h"

frmman_hs::frmman_hs(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmman_hs>())
{
    ui->setupUi(this);
    // An HS code chosen from the list or from the pos's codes stays whole.
    LimitTypingOnly(ui->txt_hs_0, 10);
    m_model = new SqlListModel(this);
    m_model->setColumns({{QStringLiteral("   HS Code"), {}}, {QStringLiteral("Description"), {}}},
                        [](const QSqlRecord& r) {
                            auto cell = [&r](int i) { return r.value(i).isNull() ? QString() : r.value(i).toString(); };
                            return QStringList{cell(1), cell(2)};
                        },
                        // A row by its place in the table: an older database
                        // can hold one code twice, and each line is its own row.
                        QStringLiteral("rid"));
    ui->lst_hs->setModel(m_model);
    ui->lst_hs->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->lst_hs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the description as it leaves every field.
    ui->txt_hs_1->setTabChangesFocus(true);
    m_bound = new BoundBoxes(this);
    const auto trimmed = [](const QVariant& stored) { return stored.isNull() ? QString() : stored.toString().trimmed(); };
    m_bound->bind(ui->txt_hs_0, QStringLiteral("hs"), trimmed);
    m_bound->bind(ui->txt_hs_1, QStringLiteral("Description"), trimmed);
    connect(ui->cmd_isi, &QPushButton::clicked, this, &frmman_hs::cmd_isi_Click);
    connect(ui->Command2, &QPushButton::clicked, this, [this] {
        m_bound->showNone();
        settle();
    });
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lst_hs, &QTreeView::doubleClicked, this, &frmman_hs::copySelected);
    connect(ui->txt_hs_1, &QPlainTextEdit::textChanged, this, [this] {
        // The box takes at most 2000 characters.
        const QString t = ui->txt_hs_1->toPlainText();
        if (t.size() > 2000)
            ui->txt_hs_1->setPlainText(t.left(2000));
    });
    ui->lst_hs->installEventFilter(this);
    ui->lst_hs->setColumnWidth(0, 100);
    // An HS code kept whole, also one longer than what can be typed.
    FitColumnWidths(ui->lst_hs, ui->lst_hs->header(), {QStringLiteral("888888888888")});
    PlaceChildForm(this);
    LoadHsList();
}

frmman_hs::~frmman_hs() = default;

QPair<QString, QString> frmman_hs::boxTexts() const { return {ui->txt_hs_0->text(), ui->txt_hs_1->toPlainText()}; }

void frmman_hs::settle() { m_settled = boxTexts(); }

bool frmman_hs::holdsTypedInput() const { return boxTexts() != m_settled; }

ListStatement frmman_hs::MasterStatement() { return ManifestQueries::hsMaster(); }

void frmman_hs::LoadHsList()
{
    try {
        const ListStatement st = MasterStatement();
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmman_hs::cmd_isi_Click()
{
    // A code double-clicked and not retyped, or typed again as it is shown
    // (the row's code without the blanks it may be stored with): only an
    // edited description is written, to that row, and the stored code stays
    // as it stands. Of two rows of one code the one shown is meant.
    const QVariant shownCode = m_bound->hasStored() ? m_bound->stored().value(QStringLiteral("hs")) : QVariant();
    const bool shownRow = m_bound->hasStored()
        && (!BoxEdited(ui->txt_hs_0)
            || ui->txt_hs_0->text().trimmed().compare(shownCode.toString().trimmed(), Qt::CaseInsensitive) == 0);
    if (shownRow && !BoxEdited(ui->txt_hs_1))
        return;
    const QString code = ui->txt_hs_0->text().trimmed();
    const QString description = ui->txt_hs_1->toPlainText().trimmed();
    if (code.isEmpty() || description.isEmpty())
        return;
    try {
        if ((shownRow || ManifestHs::masterExists(code))
            && MsgBox(QStringLiteral("HS No sudah ada"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                   != MsgBoxResult::Yes)
            return;
        if (shownRow) {
            const QString refused = ManifestHs::changeMasterDescription(m_shownRow, m_bound->stored(), description);
            if (!refused.isEmpty()) {
                MsgBox(refused, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
                return;
            }
            // Saved: the boxes show the row as it is stored now.
            QVariantMap now = m_bound->stored();
            now.insert(QStringLiteral("Description"), description);
            m_bound->show(now);
        } else {
            ManifestHs::saveMaster(code, description);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    settle();
    LoadHsList();
}

void frmman_hs::copySelected()
{
    const QModelIndex current = ui->lst_hs->currentIndex();
    if (!current.isValid())
        return;
    try {
        // The row of the line, as stored, Null and blanks kept, for the
        // save to compare.
        m_shownRow = m_model->key(current.row()).toLongLong();
        m_bound->show(ManifestHs::masterRow(m_shownRow));
        settle();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmman_hs::deleteSelected()
{
    const QModelIndex current = ui->lst_hs->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    const QString code = m_model->text(current.row(), 0);
    const QString shownDescription = m_model->text(current.row(), 1);
    if (MsgBox(QStringLiteral("Hapus Hs ") + code + QStringLiteral(" ?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2,
               AppTitle())
        != MsgBoxResult::Yes) {
        ui->lst_hs->setFocus();
        return;
    }
    BoundRowResult result = BoundRowResult::Written;
    try {
        result = ManifestHs::deleteMasterShown(m_model->key(current.row()).toLongLong(), code, shownDescription);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    LoadHsList();
    if (result != BoundRowResult::Written)
        MsgBox(BoundRowDeleteRefusal(result), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, AppTitle());
}

bool frmman_hs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lst_hs && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmman_hs::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
