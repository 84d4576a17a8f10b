#include "arrival/print/frmprintrksp.h"
#include "ui_frmprintrksp.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/print/printliststatement.h"
#include "arrival/print/printlookups.h"
#include "arrival/print/rkspprint.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>

namespace {
enum Column { ColNoaju, ColTgaju, ColNmkapal, ColTgtiba, ColKdkpbc, ColAgen, ColStatus, ColModa };
constexpr int kCarrierWidth = 93;
}

frmPrintRKSP::frmPrintRKSP(QWidget* parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmPrintRKSP>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(PrintListStatement::columns(true),
                        [](const QSqlRecord& r) { return PrintListStatement::cells(r, true); }, QStringLiteral("car"));
    ui->lvRKSP->setModel(m_model);
    // Column widths of the list (twips / 15); the mode column is not seen.
    const int widths[] = {43, 67, kCarrierWidth, 67, 53, 47, 90, 1};
    for (int i = 0; i < 8; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    // The mode column is read by the print but never seen.
    ui->lvRKSP->header()->setStretchLastSection(false);
    ui->lvRKSP->setColumnHidden(ColModa, true);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmPrintRKSP::PrintRKSPDocument);
    connect(ui->lvRKSP, &QTreeView::doubleClicked, this, [this] { PrintRKSPDocument(); });
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window, as in the BC 1.0 window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    PlaceChildForm(this);
    try {
        m_user = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    LoadPrintList();
}

frmPrintRKSP::~frmPrintRKSP() = default;

QVariant frmPrintRKSP::GetData(const QString& keyword, const QString& code)
{
    return PrintLookups::GetData(keyword, code);
}

void frmPrintRKSP::LoadPrintList()
{
    try {
        const ListStatement st = PrintListStatement::rksp(m_user);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // A ship name longer than its column gets the room it needs;
    // the headings right of it move along so each stays over its column.
    const int carrier = qMax(kCarrierWidth, static_cast<const QAbstractItemView*>(ui->lvRKSP)->sizeHintForColumn(ColNmkapal));
    const int moved = carrier - ui->lvRKSP->columnWidth(ColNmkapal);
    if (moved != 0) {
        ui->lvRKSP->setColumnWidth(ColNmkapal, carrier);
        for (QLabel* heading : {ui->Label3, ui->Label4, ui->Label5, ui->Label6})
            heading->move(heading->x() + moved, heading->y());
    }
    if (m_model->rowCount() > 0)
        ui->lvRKSP->setCurrentIndex(m_model->index(0, 0));
}

void frmPrintRKSP::PrintRKSPDocument()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(RkspPrint::emptyListMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    const QModelIndex current = ui->lvRKSP->currentIndex();
    const int at = current.isValid() ? current.row() : 0;
    RkspPrint::ListRow row;
    row.car = m_model->key(at).trimmed();
    row.noaju = m_model->text(at, ColNoaju);
    row.kdkpbc = m_model->text(at, ColKdkpbc);
    row.moda = m_model->text(at, ColModa).trimmed();
    try {
        const RkspPrint::Result r = RkspPrint::fromListRow(row, ArrivalPrint::now());
        if (r.outcome == RkspPrint::Outcome::NotFound)
            ShowMBox(RkspPrint::refusalMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        else if (r.outcome == RkspPrint::Outcome::Show)
            ArrivalPrint::showPreview(r.report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
