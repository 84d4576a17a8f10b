/*
 * Shows the bay plans for the logged-in agent, whatever their status, in a list that is only read.
 * The constructor does all the work: it sets up the model, stores the agent in mKdagen and fills
 * the list once, so later changes appear only when the window is created anew.
 */
#include "bayplan/windows/frmstatusbayplanbkr.h"
#include "ui_frmstatusbayplanbkr.h"

#include "bayplan/windows/bayplanlistwidths.h"

#include "bayplan/record/bayplanlist.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

frmStatusBayplanBkr::frmStatusBayplanBkr(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmStatusBayplanBkr>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    // columns, cells and SetBayplanListWidths must get the same true, or headings, texts and
    // widths would no longer match.
    m_model->setColumns(BayplanList::columns(true), [](const QSqlRecord& r) { return BayplanList::cells(r, true); },
                        QStringLiteral("k"));
    ui->lvBayplan->setModel(m_model);
    SetBayplanListWidths(ui->lvBayplan, true, false);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = LoggedInAgent();
    RefreshList();
}

frmStatusBayplanBkr::~frmStatusBayplanBkr() = default;

void frmStatusBayplanBkr::RefreshList()
{
    try {
        BayplanList::reload(m_model, BayplanList::Kind::All, mKdagen, QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
