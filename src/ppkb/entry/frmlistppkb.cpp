#include "ppkb/entry/frmlistppkb.h"
#include "ui_frmlistppkb.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QSqlRecord>

#include "arrival/lists/listcelltext.h"
#include "common/data/referencelookup.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/entry/ppkblook.h"

frmListPPKB::frmListPPKB(const QString& agent, QWidget* parent)
    : QDialog(parent), myAgen(agent), ui(std::make_unique<Ui::frmListPPKB>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmListPPKB"));
    m_model = new SqlListModel(this);
    m_model->setColumns({{QStringLiteral("No."), SortTerm::by(QStringLiteral("noaju"))},
                         {QStringLiteral("Tanggal Aju"), {}},
                         {QStringLiteral("Nama Kapal"), SortTerm::by(QStringLiteral("nmkapal"))},
                         {QStringLiteral("Jenis Gerakan"), SortTerm::by(QStringLiteral("jnsgerak"))},
                         {QStringLiteral("Agen"), SortTerm::by(QStringLiteral("kdagen"))},
                         {QStringLiteral("Status"), {}}},
                        [](const QSqlRecord& r) {
                            auto t = [&r](const char* c) {
                                const QVariant v = r.value(QLatin1String(c));
                                return v.isNull() ? QString() : v.toString();
                            };
                            // The entry day as day-month-year, also one another
                            // installation stored as yyyy-mm-dd or yyyymmdd.
                            return QStringList{t("noaju"), ListCellText::dayMonthYear(r.value(QStringLiteral("tgentry"))),
                                               t("nmkapal"),
                                               t("jnsgerak"), t("kdagen"),
                                               PpkbDisplay::ListStatusWord(r.value(QStringLiteral("status")))};
                        },
                        QStringLiteral("noaju"));
    ui->lvPPKB->setModel(m_model);
    ui->lvPPKB->verticalHeader()->hide();
    // The captions stand on a rounded band over the list, in place of its
    // own heading; a light lavender backdrop, flat bold buttons.
    ui->lvPPKB->horizontalHeader()->hide();
    ui->lvPPKB->horizontalHeader()->setStretchLastSection(true);
    // One line per row, as in the other PPKB lists: a long ship name is
    // elided, never wrapped onto a second line.
    ui->lvPPKB->setWordWrap(false);
    ui->lvPPKB->setTextElideMode(Qt::ElideRight);
    ui->lvPPKB->verticalHeader()->setMinimumSectionSize(1);
    ui->lvPPKB->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PpkbLook::ListWindow(this, ui->Shape1, {ui->cmdProses, ui->cmdKeluar});
    InstallSelectAllOnFocus(ui->txtCari);
    connect(ui->txtCari, &QLineEdit::textChanged, this, [this] {
        const QString upper = ui->txtCari->text().toUpper();
        if (upper != ui->txtCari->text()) {
            const int caret = ui->txtCari->cursorPosition();
            ui->txtCari->setText(upper);
            ui->txtCari->setCursorPosition(caret);
        }
    });
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListPPKB::cmdCari_Click);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListPPKB::cmdCari_Click);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmListPPKB::cmdProses_Click);
    connect(ui->lvPPKB, &QTableView::doubleClicked, this, &frmListPPKB::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, [this] {
        myGetNoaju.clear();
        reject();
    });
    try {
        LoadPPKBList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    myGetNoaju.clear();
}

frmListPPKB::~frmListPPKB() = default;

QString frmListPPKB::GetNoajuPPKB(const QString& agent, QWidget* parent)
{
    frmListPPKB list(agent, parent);
    DialogSeam::runModal(&list, [&list] { list.exec(); });
    return list.myGetNoaju;
}

void frmListPPKB::LoadPPKBList(const QString& search)
{
    const ListStatement st = PpkbDisplay::FindListStatement(myAgen, search);
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    // All six columns in the list's width, the captions over them.
    PpkbLook::FitColumns(ui->lvPPKB, ui->lvPPKB->horizontalHeader(), {1000, 1000, 2200, 1300, 800, 800},
                         {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}, {0, 2, 3, 4, 5});
    if (m_model->rowCount() > 0) {
        // Every row one line high: the height of the ship's name on one line.
        QStyleOptionViewItem option;
        option.initFrom(ui->lvPPKB);
        option.font = ui->lvPPKB->font();
        option.fontMetrics = QFontMetrics(option.font);
        const int line = ui->lvPPKB->itemDelegate()->sizeHint(option, m_model->index(0, 2)).height();
        ui->lvPPKB->verticalHeader()->setDefaultSectionSize(line + (ui->lvPPKB->showGrid() ? 1 : 0));
        ui->lvPPKB->selectRow(0);
    }
}

void frmListPPKB::cmdCari_Click()
{
    try {
        // A search that finds nothing says so; the list keeps its rows and
        // its selection. A hit is selected and the focus goes to the list,
        // where Enter chooses it.
        const ListStatement st = PpkbDisplay::FindListStatement(myAgen, ui->txtCari->text());
        if (!ListHasRows(st.sql, st.binds)) {
            ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
        LoadPPKBList(ui->txtCari->text());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (m_model->rowCount() > 0)
        ui->lvPPKB->setFocus();
}

void frmListPPKB::cmdProses_Click()
{
    const QModelIndex current = ui->lvPPKB->currentIndex();
    // Rows shown and none selected: nothing is picked.
    myGetNoaju = m_model->rowCount() == 0 || !current.isValid() ? QString() : m_model->key(current.row());
    accept();
}
