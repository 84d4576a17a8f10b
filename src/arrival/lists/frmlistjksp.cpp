#include "arrival/lists/frmlistjksp.h"
#include "ui_frmlistjksp.h"

#include "arrival/lists/listcolumnfit.h"

#include "common/data/documentcodes.h"
#include "shell/windowregistry.h"
#include "arrival/print/arrivalprint.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/jksplistquery.h"
#include "arrival/lists/listchoice.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTimer>

namespace {
constexpr int kCarColumn = 7;
}

frmListJKSP::frmListJKSP(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmListJKSP>()), m_model(new SqlListModel(this)),
      m_finder(nullptr, nullptr, nullptr, nullptr, {})
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_model->setColumns(JkspListQuery::columns(false),
                        [this](const QSqlRecord& r) { return JkspListQuery::cells(r, m_filtered); },
                        QStringLiteral("car"));
    ui->lvRKSP->setModel(m_model);
    m_finder = ArrivalListFinder(ui->lvRKSP, m_model, ui->txtCari, ui->cmdCari,
                                 [this](const QString& text) { return JkspListQuery::findCondition(text, m_filtered); });
    m_finder.setParts([](const QString& text) {
        return JkspListQuery::findParts(Database::main(), text);
    });
    ui->pic_dt->hide();
    ui->pic_sts->hide();
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    InstallUpperCase(ui->txt_fil);
    for (QObject* o : {static_cast<QObject*>(ui->txt_fil), static_cast<QObject*>(ui->cbo_sts),
                       static_cast<QObject*>(ui->dt_awl_1)})
        o->installEventFilter(this);
    ui->lvRKSP->header()->setSectionsClickable(true);
    fitColumns();

    connect(ui->cbo_filter, &QComboBox::textActivated, this, &frmListJKSP::showInputFor);
    connect(ui->cmd_fil, &QPushButton::clicked, this, &frmListJKSP::Filter);
    connect(ui->cmd_ref, &QPushButton::clicked, this, [this] { FillDocumentList(QString(DocumentCode::Jksp), myAgen); });
    connect(ui->cmdCari, &QPushButton::clicked, this, [this] { m_finder.find(); });
    connect(ui->txtCari, &QLineEdit::returnPressed, this, [this] { m_finder.find(); });
    connect(ui->cmd_clear, &QPushButton::clicked, this, [this] { m_finder.clear(); });
    connect(ui->lvRKSP->header(), &QHeaderView::sectionClicked, this, [this](int column) { m_finder.sortBy(column); });
    connect(ui->lvRKSP, &QTreeView::doubleClicked, this, [this] { lihat(); });
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmListJKSP::lihat);
    connect(ui->cmd_cetak, &QPushButton::clicked, this, &frmListJKSP::cetak);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // A document saved, queued or answered elsewhere shows at once.
    new ListWatch(this, {DocumentEvents::arrival()}, [this] { reread(); });
}

void frmListJKSP::reread()
{
    const QString car = selectedCar();
    m_model->refresh();
    if (m_model->rowCount() == 0)
        return;
    int row = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->text(r, kCarColumn) == car) {
            row = r;
            break;
        }
    ui->lvRKSP->setCurrentIndex(m_model->index(row, 0));
}

frmListJKSP::~frmListJKSP() = default;

QWidget* frmListJKSP::entryWindow() const { return WindowRegistry::instance().window(QStringLiteral("frmJKSP")); }

QString frmListJKSP::GetMyCar(const QString& strkddok, const QString& strKdagen)
{
    myDokumen = strkddok;
    myAgen = strKdagen;
    if (!m_loaded)
        load();
    WindowRegistry::instance().showLoaded(this);
    QCoreApplication::processEvents();
    return strMyCar;
}

void frmListJKSP::load()
{
    m_loaded = true;
    PlaceChildForm(this);
    if (QWidget* entry = entryWindow()) {
        entry->setEnabled(false);
        m_disabled = entry;
    }
    QString user;
    try {
        user = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!fill(JkspListQuery::full(QString(DocumentCode::Jksp), myAgen, user), false))
        return;
    strMyCar.clear();
    ui->cbo_filter->clear();
    ui->cbo_filter->addItems(JkspListQuery::filterKinds());
    ui->cbo_filter->setCurrentIndex(-1);
    ui->cbo_filter->setEditText(QString());
    ui->cbo_sts->clear();
    ui->cbo_sts->addItems(ArrivalStatusWords::jkspFilterWords());
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
    const QDateTime now = QDateTime::currentDateTime();
    ui->dt_awl_0->setDateTime(now);
    ui->dt_awl_1->setDateTime(now);
}

bool frmListJKSP::fill(const ListStatement& statement, bool filtered)
{
    try {
        if (filtered != m_filtered || m_model->columnCount() == 0) {
            m_filtered = filtered;
            m_model->setColumns(JkspListQuery::columns(filtered),
                                [this](const QSqlRecord& r) { return JkspListQuery::cells(r, m_filtered); },
                                QStringLiteral("car"));
            fitColumns();
        }
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), statement);
        if (m_model->rowCount() > 0)
            ui->lvRKSP->setCurrentIndex(m_model->index(0, 0));
        return true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmListJKSP::FillDocumentList(const QString& kddok, const QString& agent)
{
    QString user;
    try {
        user = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    fill(JkspListQuery::full(kddok, agent, user), false);
}

void frmListJKSP::showInputFor(const QString& kind)
{
    const bool date = kind == QLatin1String("Agenda Date") || kind == QLatin1String("Arival Date");
    const bool status = kind == QLatin1String("Status");
    if (!date && !status && !JkspListQuery::filterKinds().contains(kind))
        return;
    ui->pic_dt->setVisible(date);
    ui->pic_sts->setVisible(status);
    ui->pic_txt->setVisible(!date && !status);
}

void frmListJKSP::Filter()
{
    const QString kind = ui->cbo_filter->currentText();
    if (!JkspListQuery::filterKinds().contains(kind)) {
        MsgBox(QStringLiteral("Pilih jenis filter"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        ui->cbo_filter->setFocus();
        return;
    }
    if (kind == QLatin1String("Status")) {
        const QString code = ArrivalStatusWords::jkspListCode(ui->cbo_sts->currentText());
        if (!code.isEmpty())
            m_statusCode = code;
    }
    fill(JkspListQuery::filtered(kind, ui->txt_fil->text(), ui->dt_awl_0->date(), ui->dt_awl_1->date(), m_statusCode),
         true);
}

int frmListJKSP::selectedRow() const
{
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndex current = ui->lvRKSP->currentIndex();
    return current.isValid() ? current.row() : 0;
}

QString frmListJKSP::selectedCar() const
{
    const int row = selectedRow();
    return row < 0 ? QString() : m_model->text(row, kCarColumn);
}

void frmListJKSP::lihat()
{
    strMyCar = selectedCar();
    if (ChosenDocumentTarget* entry = ChosenDocumentTarget::of(entryWindow()))
        entry->ShowChosenDocument(strMyCar);
    close();
}

void frmListJKSP::cetak()
{
    // The JKSP print reads the selected row; nothing for an empty list,
    // which it refuses.
    std::optional<JkspPrint::Request>& request = ArrivalPrint::jkspParameters();
    request.reset();
    if (const int row = selectedRow(); row >= 0) {
        strMyCar = m_model->text(row, kCarColumn);
        JkspPrint::Request r;
        r.entry = JkspPrint::Entry::BrowseList;
        r.car = strMyCar;
        r.noaju = m_model->text(row, 0);
        r.tgaju = m_model->text(row, 1);
        r.kdkpbc = m_model->text(row, 4);
        r.kdagen = m_model->text(row, 5);
        r.statusWord = m_model->text(row, 6);
        request = r;
    }
    WindowRegistry::instance().runAction(QStringLiteral("CetakJKSP"));
}

bool frmListJKSP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, ui->cmd_fil, [this] { ui->cmd_fil->setFocus(); });
    return QWidget::eventFilter(watched, event);
}

void frmListJKSP::closeEvent(QCloseEvent* event)
{
    if (m_disabled)
        m_disabled->setEnabled(true);
    m_disabled = nullptr;
    m_model->clear();
    QWidget::closeEvent(event);
}

void frmListJKSP::fitColumns()
{
    // The widths the list is laid out with, widened where a heading or the
    // longest value of a field would be cut: the ship's name (35), the
    // status words, the car (26 digits).
    const int widths[] = {66, 80, 130, 75, 50, 66, 75};
    for (int i = 0; i < 7; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    using namespace ArrivalColumns;
    fit(ui->lvRKSP, {digits(6), date(), text(35), date(), digits(6), text(3), statusWord(), digits(26)});
}
