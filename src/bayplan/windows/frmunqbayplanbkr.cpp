#include "bayplan/windows/frmunqbayplanbkr.h"
#include "ui_frmunqbayplanbkr.h"

#include "bayplan/windows/bayplanactivation.h"
#include "bayplan/record/bayplanlist.h"
#include "bayplan/record/bayplanqueue.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

frmUnqBayplanBkr::frmUnqBayplanBkr(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmUnqBayplanBkr>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(BayplanList::columns(true), [](const QSqlRecord& r) { return BayplanList::cells(r, true); },
                        QStringLiteral("k"));
    ui->lvBayplan->setModel(m_model);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmUnqBayplanBkr::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = ReadSetting(17);
    RefreshList();
    BayplanActivation::install(this, [this] { RefreshList(); });
}

frmUnqBayplanBkr::~frmUnqBayplanBkr() = default;

void frmUnqBayplanBkr::RefreshList()
{
    // The chosen line stays chosen while it is still listed.
    const QModelIndex chosen = ui->lvBayplan->currentIndex();
    const QString key = chosen.isValid() ? m_model->key(chosen.row()) : QString();
    try {
        const int row = BayplanList::reload(m_model, BayplanList::Kind::Queued, mKdagen, key);
        if (row >= 0)
            ui->lvBayplan->setCurrentIndex(m_model->index(row, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmUnqBayplanBkr::cmdProses_Click()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap dikirim."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // Without a chosen row the first one is meant, as the list shows it selected.
    const QModelIndex current = ui->lvBayplan->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const QString noaju = m_model->text(row, 0);
    const QString tgaju = m_model->text(row, 1);
    const int answer = ShowMBox(QStringLiteral("Dokumen bayplan no/tgl aju : ") + noaju + QStringLiteral("/") + tgaju +
                 QStringLiteral(" akan batal dikirim.") + QStringLiteral("\r\nAnda yakin ?"),
             MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    BayplanQueue::UnqBayplan(noaju, tgaju, m_model->text(row, 6));
    RefreshList();
}
