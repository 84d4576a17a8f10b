#include "arrival/print/frmprintjksp.h"
#include "ui_frmprintjksp.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/print/jkspprint.h"
#include "arrival/print/printliststatement.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QHeaderView>

namespace {
// The list's columns.
struct JkspColumn
{
    enum { Noaju, Tgaju, Nmkapal, Pelasal, Kdkpbc, Agen, Status, Moda };
};
}

frmPrintJKSP::frmPrintJKSP(QWidget* parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmPrintJKSP>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(PrintListStatement::columns(false),
                        [](const QSqlRecord& r) { return PrintListStatement::cells(r, false); }, QStringLiteral("car"));
    ui->lvJKSP->setModel(m_model);
    const int widths[] = {43, 67, 93, 67, 53, 47, 90, 1};
    for (int i = 0; i < 8; ++i)
        ui->lvJKSP->setColumnWidth(i, widths[i]);
    // The mode column is read by the print but never seen.
    ui->lvJKSP->header()->setStretchLastSection(false);
    ui->lvJKSP->setColumnHidden(JkspColumn::Moda, true);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmPrintJKSP::PrintDocument);
    connect(ui->lvJKSP, &QTreeView::doubleClicked, this, [this] { PrintDocument(); });
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window, as in the BC 1.0 window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    PlaceChildForm(this);
    try {
        mKdagen = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    FillJKSPList();
}

frmPrintJKSP::~frmPrintJKSP() = default;

void frmPrintJKSP::FillJKSPList()
{
    try {
        const ListStatement st = PrintListStatement::jksp(mKdagen);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (m_model->rowCount() > 0)
        ui->lvJKSP->setCurrentIndex(m_model->index(0, 0));
}

void frmPrintJKSP::PrintDocument()
{
    std::optional<JkspPrint::Request> row;
    if (m_model->rowCount() > 0) {
        const QModelIndex current = ui->lvJKSP->currentIndex();
        const int at = current.isValid() ? current.row() : 0;
        JkspPrint::Request r;
        r.entry = JkspPrint::Entry::PrintWindow;
        r.car = m_model->key(at);
        r.noaju = m_model->text(at, JkspColumn::Noaju);
        r.tgaju = m_model->text(at, JkspColumn::Tgaju);
        r.kdkpbc = m_model->text(at, JkspColumn::Kdkpbc);
        r.kdagen = m_model->text(at, JkspColumn::Agen);
        r.moda = m_model->text(at, JkspColumn::Moda);
        row = r;
    }
    ArrivalPrint::PrintJKSPDocument(row);
}
