#include "transfer/backupwindows/backuplistpanel.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/arrivallistfinder.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {
template <typename T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}
}

BackupListPanel::BackupListPanel(QWidget* window, const QString& kddok, const QString& connection)
    : QObject(window), m_window(window), m_kddok(kddok), m_connection(connection), m_model(new SqlListModel(this))
{
    const bool jksp = kddok == DocumentCode::Jksp;
    const QStringList captions = BackupList::captions(jksp);
    const QStringList sorts{"noaju", "tgaju", "nmkapal", "tgtiba", "kdkpbc", "kdagen", "statusword", "car", "nodatang"};
    QList<SqlListModel::Column> columns;
    for (int i = 0; i < captions.size(); ++i)
        columns << SqlListModel::Column{captions[i], SortTerm::by(sorts[i]),
                                        i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter};
    const int count = int(captions.size());
    m_model->setColumns(columns, [count](const QSqlRecord& r) { return BackupList::cells(r).mid(0, count); },
                        QStringLiteral("rowkey"));
    m_model->setCheckable(true);

    auto* list = child<QTreeView>(window, "lvRKSP");
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, &BackupListPanel::sortBy);

    auto* box = child<QLineEdit>(window, "txtCari");
    auto* findButton = child<QPushButton>(window, "cmdCari");
    m_finder = std::make_unique<ArrivalListFinder>(list, m_model, box, findButton, &BackupList::findCondition);
    connect(box, &QLineEdit::textEdited, this, [box] { UpperCaseText(box); });
    connect(box, &QLineEdit::returnPressed, this, &BackupListPanel::find);
    InstallSelectAllOnFocus(box);
    connect(findButton, &QPushButton::clicked, this, &BackupListPanel::find);
    connect(child<QPushButton>(window, "cmd_clear"), &QPushButton::clicked, this, &BackupListPanel::clearFind);

    auto* kind = child<QComboBox>(window, "cbo_filter");
    kind->addItems(BackupList::filterKinds());
    kind->setCurrentIndex(-1);
    connect(kind, &QComboBox::textActivated, this, &BackupListPanel::showInput);
    child<QComboBox>(window, "cbo_sts")->addItems(BackupList::statusWords());
    child<QComboBox>(window, "cbo_sts")->setCurrentIndex(-1);
    auto* value = child<QLineEdit>(window, "txt_fil");
    connect(value, &QLineEdit::textEdited, this, [value] { UpperCaseText(value); });
    connect(child<QPushButton>(window, "cmd_fil"), &QPushButton::clicked, this, &BackupListPanel::filter);
    for (const char* d : {"dt_awl_0", "dt_awl_1"}) {
        child<QDateEdit>(window, d)->setDisplayFormat(QStringLiteral("dd - MMM - yyy"));
        child<QDateEdit>(window, d)->setDate(QDate::currentDate());
    }
    showInput(QStringLiteral("Agenda No"));
    connect(child<QCheckBox>(window, "chk_all"), &QCheckBox::clicked, this, &BackupListPanel::checkAll);
}

BackupListPanel::~BackupListPanel() = default;

void BackupListPanel::showInput(const QString& kind)
{
    const bool dates = kind == QLatin1String("Agenda Date") || kind == QLatin1String("Arival Date");
    const bool status = kind == QLatin1String("Status");
    const bool text = !dates && !status && BackupList::filterKinds().contains(kind);
    if (!dates && !status && !text)
        return;
    child<QWidget>(m_window, "pic_txt")->setVisible(text);
    child<QWidget>(m_window, "pic_dt")->setVisible(dates);
    child<QWidget>(m_window, "pic_sts")->setVisible(status);
}

void BackupListPanel::run(const ListStatement& st)
{
    m_current = st;
    m_model->setStatement(m_connection, st);
}

void BackupListPanel::fill()
{
    m_agent = ReadSetting(0);
    run(BackupList::statement(m_kddok, m_agent));
}

void BackupListPanel::refresh()
{
    reload();
    child<QCheckBox>(m_window, "chk_all")->setChecked(false);
}

void BackupListPanel::reload()
{
    try {
        fill();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    m_model->clearChecks();
}

void BackupListPanel::filter()
{
    auto* kind = child<QComboBox>(m_window, "cbo_filter");
    if (kind->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Pilih jenis filter"), MsgBoxFlag::Information, MsgTitle());
        kind->setFocus();
        return;
    }
    BackupList::Filter f;
    f.kind = kind->currentText();
    f.value = child<QLineEdit>(m_window, "txt_fil")->text();
    f.from = child<QDateEdit>(m_window, "dt_awl_0")->date();
    f.to = child<QDateEdit>(m_window, "dt_awl_1")->date();
    // A word that is none of the status words keeps the last status filter's code.
    const QString code = BackupList::statusCode(child<QComboBox>(m_window, "cbo_sts")->currentText().trimmed());
    if (f.kind == QLatin1String("Status") && !code.isNull())
        m_lastStatusCode = code;
    f.statusCode = m_lastStatusCode;
    const ListStatement st = BackupList::filtered(m_kddok, f);
    try {
        // A kind that is none of the eight runs the last list statement again.
        run(st.isEmpty() ? m_current : st);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void BackupListPanel::find() { m_finder->find(); }
void BackupListPanel::clearFind() { m_finder->clear(); }
void BackupListPanel::sortBy(int column) { m_finder->sortBy(column); }

void BackupListPanel::checkAll()
{
    auto* box = child<QCheckBox>(m_window, "chk_all");
    int total = 0;
    try {
        total = m_model->totalRows();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (total == 0) {
        MsgBox(QStringLiteral("Data Is empty"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // Every row of the list, also those not scrolled to yet.
    m_model->fetchTo(total - 1);
    const bool on = box->isChecked();
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->setChecked(i, on);
}

int BackupListPanel::countChecked() const { return int(m_model->checkedKeys().size()); }

QList<std::pair<QString, QString>> BackupListPanel::chosen() const
{
    QList<std::pair<QString, QString>> out;
    for (const QString& key : m_model->checkedKeys()) {
        QString car, nodatang;
        BackupList::splitRowKey(key, car, nodatang);
        out.append({car.trimmed(), nodatang.trimmed()});
    }
    return out;
}
