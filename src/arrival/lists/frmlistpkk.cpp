#include "arrival/lists/frmlistpkk.h"
#include "ui_frmlistpkk.h"

#include "shell/windowregistry.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/listchoice.h"
#include "arrival/lists/listcolumnfit.h"
#include "arrival/lists/listdatebox.h"
#include "arrival/lists/rksplistquery.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "common/data/mainstate.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTimer>

frmListPKK::frmListPKK(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmListPKK>()), m_model(new SqlListModel(this)),
      m_finder(nullptr, nullptr, nullptr, nullptr, {})
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_model->setColumns(RkspListQuery::columns(),
                        [this](const QSqlRecord& r) { return RkspListQuery::cells(r, m_withVoyage); },
                        QStringLiteral("car"));
    ui->lvRKSP->setModel(m_model);
    m_finder = ArrivalListFinder(ui->lvRKSP, m_model, ui->txtCari, ui->cmdCari,
                                 [this](const QString& text) { return RkspListQuery::findCondition(text, m_withVoyage); });
    m_finder.setParts([](const QString& text) {
        return RkspListQuery::findParts(Database::main(), text);
    });
    m_find[0] = ui->txt_find_0;
    m_find[1] = ui->txt_find_1;
    m_find[2] = ui->txt_find_2;
    m_find[3] = ui->txt_find_3;
    m_find[4] = ui->txt_find_4;
    // The three date boxes are typed as eight digits and checked on leaving.
    for (int i = 2; i < 5; ++i)
        InstallTypedDateBox(m_find[i], ListDateBox::shownFormat(), DateBoxKind::Filter);
    ui->cbo_sts->installEventFilter(this);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    ui->lvRKSP->header()->setSectionsClickable(true);
    ui->lvRKSP->header()->setSortIndicatorShown(false);
    // Room for "dd-mm-yyyy | number", a ship name and the status words,
    // widened where a heading or the longest value of a field would be cut:
    // the ship's name (35), the status words, the voyage number (7).
    const int widths[] = {115, 160, 75, 75, 55, 45, 80};
    for (int i = 0; i < 7; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    {
        using namespace ArrivalColumns;
        fit(ui->lvRKSP, {date() + QStringLiteral(" | ") + digits(6), text(35), date(), date(), digits(6), text(3),
                         statusWord(), text(7)});
    }

    connect(ui->cmd_fil, &QPushButton::clicked, this, &frmListPKK::Filter);
    connect(ui->cmd_ref, &QPushButton::clicked, this, [this] { FillDocumentList(myDokumen, myAgen); });
    connect(ui->cmdCari, &QPushButton::clicked, this, [this] { m_finder.find(); });
    connect(ui->txtCari, &QLineEdit::returnPressed, this, [this] { m_finder.find(); });
    connect(ui->cmd_clear, &QPushButton::clicked, this, [this] { m_finder.clear(); });
    connect(ui->lvRKSP->header(), &QHeaderView::sectionClicked, this, [this](int column) { m_finder.sortBy(column); });
    connect(ui->lvRKSP, &QTreeView::doubleClicked, this, [this] { lihat(); });
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmListPKK::lihat);
    connect(ui->cmd_cetak, &QPushButton::clicked, this, &frmListPKK::cetak);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // A document saved, queued or answered elsewhere shows at once.
    new ListWatch(this, {DocumentEvents::arrival()}, [this] { reread(); });
}

frmListPKK::~frmListPKK() = default;

QWidget* frmListPKK::entryWindow() const { return WindowRegistry::instance().window(QStringLiteral("frmRKSP")); }

QString frmListPKK::GetMyCar(const QString& strkddok, const QString& strKdagen)
{
    myDokumen = strkddok;
    myAgen = strKdagen;
    if (!m_loaded)
        load();
    if (rksp_chl && !m_disabled)
        if (QWidget* entry = entryWindow()) {
            entry->setEnabled(false);
            m_disabled = entry;
        }
    WindowRegistry::instance().showLoaded(this);
    QCoreApplication::processEvents();
    return strMyCar;
}

void frmListPKK::load()
{
    m_loaded = true;
    PlaceChildForm(this);
    FillDocumentList(myDokumen, myAgen);
    strMyCar.clear();
    ui->cbo_sts->clear();
    ui->cbo_sts->addItems(ArrivalStatusWords::rkspFilterWords());
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
}

void frmListPKK::fill(const ListStatement& statement, bool withVoyage)
{
    m_withVoyage = withVoyage;
    try {
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), statement);
        if (m_model->rowCount() > 0)
            ui->lvRKSP->setCurrentIndex(m_model->index(0, 0));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmListPKK::FillDocumentList(const QString& kddok, const QString& agent)
{
    fill(RkspListQuery::full(kddok, agent), true);
}

void frmListPKK::Filter()
{
    RkspListFilter f;
    f.ship = m_find[0]->text();
    f.number = m_find[1]->text();
    f.agendaDate = m_find[2]->text();
    f.arrivalDate = m_find[3]->text();
    f.departureDate = m_find[4]->text();
    f.status = ui->cbo_sts->currentText();
    QString installation;
    try {
        installation = ReadSetting(0);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    fill(RkspListQuery::filtered(f, installation), false);
}

void frmListPKK::reread()
{
    const QString car = selectedCar();
    m_model->refresh();
    if (m_model->rowCount() == 0)
        return;
    int row = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->key(r) == car) {
            row = r;
            break;
        }
    ui->lvRKSP->setCurrentIndex(m_model->index(row, 0));
}

int frmListPKK::selectedRow() const
{
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndex current = ui->lvRKSP->currentIndex();
    return current.isValid() ? current.row() : 0;
}

QString frmListPKK::selectedCar() const
{
    const int row = selectedRow();
    return row < 0 ? QString() : m_model->key(row);
}

void frmListPKK::lihat()
{
    strMyCar = selectedCar();
    WindowRegistry& registry = WindowRegistry::instance();
    // An empty choice changes nothing there, so the entry window is not
    // opened for it.
    QWidget* entry = strMyCar.isEmpty() ? entryWindow() : registry.load(QStringLiteral("frmRKSP"));
    if (entry) {
        if (ChosenDocumentTarget* target = ChosenDocumentTarget::of(entry))
            target->ShowChosenDocument(strMyCar);
        if (!strMyCar.isEmpty())
            registry.showLoaded(entry);
    }
    close();
}

void frmListPKK::cetak()
{
    const int row = selectedRow();
    if (row < 0) {
        strMyCar.clear();
        ShowMBox(QStringLiteral("Tidak ada dokumen RKSP siap dicetak."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    strMyCar = m_model->key(row);
    MainState& s = MainState::instance();
    s.strCetakNoaju = strMyCar.right(6);
    s.strCetakTgaju = m_model->text(row, 0).left(10);
    s.strCetakAgen = m_model->text(row, 5);
    s.strCetakKpbc = m_model->text(row, 4);
    WindowRegistry::instance().runAction(QStringLiteral("CetakRKSP"));
}

bool frmListPKK::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (watched == ui->cbo_sts && event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            QTimer::singleShot(0, ui->cmd_fil, [this] { ui->cmd_fil->setFocus(); });
    }
    return QWidget::eventFilter(watched, event);
}

void frmListPKK::closeEvent(QCloseEvent* event)
{
    // The window this list disabled, even when the menu opened the list
    // again meanwhile and cleared rksp_chl.
    if (m_disabled)
        m_disabled->setEnabled(true);
    m_disabled = nullptr;
    m_model->clear();
    QWidget::closeEvent(event);
}
