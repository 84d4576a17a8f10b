/*
 * Lets the clerk pick a manifest, then one of its pos, and split that pos from a file.
 * Highlighting a manifest stores its car and fills the second list; highlighting a pos stores its
 * group, B/L, row id and numbers. Those members, not the lists, are what the split hands to
 * ManifestSplitImport, which also supplies the statements behind both lists. They follow the lists
 * through the row-changed signals and are read again just before the split, because a refilled
 * list can lose its highlight without a signal.
 */
#include "manifest/split/frmmanifestpecah.h"
#include "ui_frmmanifestpecah.h"

#include "manifest/lists/listcolumnfit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSqlRecord>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
QString cell(const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)).toString(); }

// The hourglass for the length of a split.
struct WaitCursor
{
    // Tied to scope so that the cursor is restored on an exception too, before the handler shows
    // its message.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}

frmManifestPecah::frmManifestPecah(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmManifestPecah>()), m_headers(new SqlListModel(this)),
      m_pos(new SqlListModel(this))
{
    ui->setupUi(this);
    ui->Command1->setVisible(false);
    m_headers->setColumns({{QStringLiteral("   Tgl, No Agenda"), {}}, {QStringLiteral("Sarana Angkut"), {}},
                           {QStringLiteral("BC 1.1"), {}}, {QStringLiteral("Kd Agen"), {}}},
                          [](const QSqlRecord& r) {
                              return QStringList{ManifestSplitImport::ManifestItemText(cell(r, "car")),
                                                 cell(r, "nmangk").trimmed(), cell(r, "nobc11").trimmed(),
                                                 cell(r, "kodeagen").trimmed()};
                          },
                          QStringLiteral("car"));
    // The order of these columns matters beyond display: choosePos reads the group, the B/L and
    // the three pos numbers back by position 0 to 4. The key column rid becomes the row id given
    // to the split.
    m_pos->setColumns({{QStringLiteral("KD Grup"), {}}, {QStringLiteral("No B/L"), {}}, {QStringLiteral("No POS"), {}},
                       {QStringLiteral("Sub POS"), {}}, {QStringLiteral("Subsub POS"), {}}},
                      [](const QSqlRecord& r) {
                          return QStringList{cell(r, "kdgrup"), cell(r, "nobl"), cell(r, "nopos"), cell(r, "subpos"),
                                             cell(r, "subsubpos")};
                      },
                      QStringLiteral("rid"));
    // Setting a model gives the view a new selection model, so this has to come before the
    // row-changed connections below; made earlier, they would listen to the replaced one.
    ui->lst_hdr->setModel(m_headers);
    ui->lst_dtl->setModel(m_pos);
    // The agenda, the ship's name (40), the BC 1.1 number and the agent;
    // the group, the B/L number (30) and the pos keys.
    const QString x = QStringLiteral("X");
    FitListColumns(ui->lst_hdr, {QStringLiteral("00-00-0000 | 000000"), x.repeated(40), QStringLiteral("000000"),
                                 x.repeated(6)});
    FitListColumns(ui->lst_dtl, {x.repeated(3), x.repeated(30), QStringLiteral("0000"), QStringLiteral("00"),
                                 QStringLiteral("00")});

    connect(ui->Picture1, &QToolButton::clicked, this, &QWidget::close);
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_cari, &QPushButton::clicked, this, &frmManifestPecah::filter);
    connect(ui->cmdrfsh, &QPushButton::clicked, this, &frmManifestPecah::refresh);
    // The manifest and the pos chosen are the rows highlighted, moved by the
    // mouse or the keys.
    connect(ui->lst_hdr->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmManifestPecah::chooseManifest);
    connect(ui->lst_dtl->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmManifestPecah::choosePos);
    connect(ui->txtcari, &QLineEdit::textChanged, this, [this] { LimitTextInput(ui->txtcari, true, 40); });
    connect(ui->cmd_src_dtl, &QPushButton::clicked, this, &frmManifestPecah::searchPos);
    // Enter in the search box searches, as the button does.
    connect(ui->txtcari, &QLineEdit::returnPressed, this, &frmManifestPecah::searchPos);
    connect(ui->cmd_fl, &QPushButton::clicked, this, &frmManifestPecah::chooseFile);
    connect(ui->cmd_pcs, &QPushButton::clicked, this, &frmManifestPecah::SplitPosFromFile);

    PlaceChildForm(this);
    // The statement is kept in a member so that FillManifestList runs whichever was set last: this
    // opening one, a filtered one or the refreshed one.
    m_headerQuery = ManifestSplitImport::ManifestList(QString(), QString(), true);
    FillManifestList();
}

frmManifestPecah::~frmManifestPecah() = default;

void frmManifestPecah::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmManifestPecah::FillManifestList()
{
    try {
        m_headers->setStatement(QString::fromLatin1(Database::kMainConnection), m_headerQuery.sql, m_headerQuery.binds,
                                m_headerQuery.order, m_headerQuery.tieBreak);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmManifestPecah::FillPosList()
{
    const ManifestSplitImport::Statement s = ManifestSplitImport::PosList(m_car);
    try {
        m_pos->setStatement(QString::fromLatin1(Database::kMainConnection), s.sql, s.binds, s.order, s.tieBreak);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmManifestPecah::filter()
{
    m_headerQuery = ManifestSplitImport::ManifestList(ui->txt_src_0->text(), ui->txt_src_1->text(), false);
    FillManifestList();
}

void frmManifestPecah::refresh()
{
    // Ignores whatever the two filter boxes hold, and leaves their text in place.
    m_headerQuery = ManifestSplitImport::ManifestList(QString(), QString(), false);
    // Forgetting the car lets the same manifest be chosen again afterwards: chooseManifest returns
    // early when the car is unchanged, and the emptied pos list would stay empty.
    m_car.clear();
    m_pos->clear();
    choosePos();
    FillManifestList();
}

void frmManifestPecah::chooseManifest()
{
    const QModelIndex current = ui->lst_hdr->currentIndex();
    const QString car = m_headers->rowCount() == 0 || !current.isValid() ? QString() : m_headers->key(current.row());
    // Returning to the manifest already listed keeps its pos list and the pos chosen in it.
    if (car == m_car)
        return;
    // The manifest's own number as stored: one rebuilt from its agent's
    // present office code and registration would miss a manifest numbered
    // before they changed, or with the installation's registration.
    m_car = car;
    // Another manifest: no pos of it is chosen yet.
    if (m_car.isEmpty())
        m_pos->clear();
    else
        FillPosList();
    // Runs after the list has changed, so that the members of the former manifest's pos are not
    // kept for this one.
    choosePos();
}

void frmManifestPecah::choosePos()
{
    // Cleared before any test, so every early return leaves no pos chosen: empty texts, id 0 and
    // no numbers, never a mix of two rows.
    m_group.clear();
    m_posKey.clear();
    m_posBl.clear();
    m_posId = 0;
    m_posNumbers.clear();
    const QModelIndex current = ui->lst_dtl->currentIndex();
    // A row can be current without being selected; it then does not count as chosen.
    if (m_car.isEmpty() || m_pos->rowCount() == 0 || !current.isValid()
        || !ui->lst_dtl->selectionModel()->isSelected(current))
        return;
    const int row = current.row();
    m_group = m_pos->text(row, 0);
    m_posBl = m_pos->text(row, 1);
    m_posId = m_pos->key(row).toLongLong();
    m_posNumbers = {m_pos->text(row, 2), m_pos->text(row, 3), m_pos->text(row, 4)};
    m_posKey = ManifestSplitImport::PosKey(m_posNumbers[0], m_posNumbers[1], m_posNumbers[2]);
}

void frmManifestPecah::searchPos()
{
    if (m_pos->rowCount() == 0)
        return;
    // The button's caption holds the search state. With any caption but "Next" the search starts
    // at row 0 and the caption changes; with "Next" it goes on below the last hit, so a hit in row
    // 4 makes the following search start at row 5.
    int from = 0;
    if (ui->cmd_src_dtl->text() != QStringLiteral("Next"))
        ui->cmd_src_dtl->setText(QStringLiteral("Next"));
    else
        from = m_searchRow + 1;
    int found = -1;
    try {
        found = m_pos->findRow(ManifestSplitImport::PosSearchCondition(), {ui->txtcari->text().toUpper()}, from);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // A row that fetchTo cannot reach is treated as not found, since the index below needs a row
    // the model holds.
    if (found >= 0 && m_pos->fetchTo(found)) {
        m_searchRow = found;
        const QModelIndex index = m_pos->index(found, 0);
        ui->lst_dtl->scrollTo(index);
        // Moving the current row fires the row-changed signal, so choosePos runs and the pos found
        // becomes the one a split would use.
        ui->lst_dtl->setCurrentIndex(index);
        ui->lst_dtl->setFocus();
        return;
    }
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
    // Back to "Find", so the next search starts from the top again.
    ui->cmd_src_dtl->setText(QStringLiteral("Find"));
    m_searchRow = 0;
    ui->txtcari->clear();
    ui->txtcari->setFocus();
}

void frmManifestPecah::chooseFile()
{
    const QString path = AskOpenFile(QStringLiteral("Pilih File"), QString(), QString());
    // A cancelled dialog gives an empty path and keeps the file chosen before.
    if (!path.isEmpty())
        ui->txt_file->setText(path);
}

void frmManifestPecah::SplitPosFromFile()
{
    const QString path = ui->txt_file->text().trimmed();
    if (path.isEmpty()) {
        ui->cmd_fl->setFocus();
        return;
    }
    // The manifest and the pos highlighted now: none when a list was
    // filled again since.
    if (!ui->lst_hdr->currentIndex().isValid())
        m_car.clear();
    // Read again even when the manifest is unchanged: a model reset drops the current row without
    // a row-changed signal, and the members would still describe the former pos.
    choosePos();
    ManifestSplitImport::Result r;
    try {
        WaitCursor wait;
        // The pos highlighted, as the list showed it, of the manifest whose
        // pos are listed.
        r = ManifestSplitImport::SplitPosFromFile({m_car, m_group, m_posKey, m_posBl, m_posId, m_posNumbers.value(0),
                                                   m_posNumbers.value(1), m_posNumbers.value(2)},
                                                  path);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // Only Done goes on to close the window. The other outcomes show their message and return,
    // leaving the lists and the file path as they were for another try.
    switch (r.outcome) {
    case ManifestSplitImport::Outcome::Done:
        break;
    case ManifestSplitImport::Outcome::CannotSplit:
        MsgBox(r.message, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    default:
        MsgBox(r.message, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    // The rows are stored; a log that could not be written is told.
    if (!r.logError.isEmpty())
        MsgBox(r.logError, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
    // Reached after a log error too, because the split itself is already stored.
    close();
}
