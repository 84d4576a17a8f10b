#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/listcolumnwidths.h"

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
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>


BackupListPanel::BackupListPanel(QWidget* window, const Controls& controls, const QString& kddok,
                                 const QString& connection)
    : QObject(window), m_c(controls), m_kddok(kddok), m_connection(connection), m_model(new SqlListModel(this))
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

    auto* list = m_c.list;
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, &BackupListPanel::sortBy);
    // Room for the longest value of each field: the agenda number (6), the
    // dates, the ship's name (35), the office (6), the agent (3), the
    // status word, the car (26) and the arrival number (6); every column in
    // view, the window wider where they need it.
    ShowListColumns(list,
                        {LongestDigits(6), QStringLiteral("00-00-0000"), LongestText(35), QStringLiteral("00-00-0000"),
                         LongestDigits(6), LongestText(3), QStringLiteral("COMPLETED"), LongestText(26), LongestText(6)},
                        true);

    auto* box = m_c.find;
    auto* findButton = m_c.findNext;
    m_finder = std::make_unique<ArrivalListFinder>(list, m_model, box, findButton, &BackupList::findCondition);
    connect(box, &QLineEdit::textEdited, this, [box] { UpperCaseText(box); });
    connect(box, &QLineEdit::returnPressed, this, &BackupListPanel::find);
    InstallSelectAllOnFocus(box);
    connect(findButton, &QPushButton::clicked, this, &BackupListPanel::find);
    connect(m_c.clear, &QPushButton::clicked, this, &BackupListPanel::clearFind);

    auto* kind = m_c.filterKind;
    kind->addItems(BackupList::filterKinds());
    kind->setCurrentIndex(-1);
    connect(kind, &QComboBox::textActivated, this, &BackupListPanel::showInput);
    m_c.status->addItems(BackupList::statusWords());
    m_c.status->setCurrentIndex(-1);
    auto* value = m_c.text;
    connect(value, &QLineEdit::textEdited, this, [value] { UpperCaseText(value); });
    connect(m_c.filter, &QPushButton::clicked, this, &BackupListPanel::filter);
    for (QDateEdit* d : {m_c.from, m_c.to}) {
        d->setDisplayFormat(QStringLiteral("dd - MMM - yyy"));
        d->setDate(QDate::currentDate());
    }
    showInput(QStringLiteral("Agenda No"));
    // Leaving the filter's value (the text, the status word or the second
    // date) goes on to "Filter".
    for (QWidget* input : {static_cast<QWidget*>(value), static_cast<QWidget*>(m_c.status),
                           static_cast<QWidget*>(m_c.to)})
        input->installEventFilter(this);
    connect(m_c.checkAll, &QCheckBox::clicked, this, &BackupListPanel::checkAll);
}

BackupListPanel::~BackupListPanel() = default;

bool BackupListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A list popping up, the menu bar or another window taking over is
        // no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::MenuBarFocusReason) {
            auto* button = m_c.filter;
            QTimer::singleShot(0, button, [button] {
                if (button->isVisible() && button->isEnabled())
                    button->setFocus(Qt::TabFocusReason);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void BackupListPanel::showInput(const QString& kind)
{
    const bool dates = kind == QLatin1String("Agenda Date") || kind == QLatin1String("Arival Date");
    const bool status = kind == QLatin1String("Status");
    const bool text = !dates && !status && BackupList::filterKinds().contains(kind);
    if (!dates && !status && !text)
        return;
    m_c.textPanel->setVisible(text);
    m_c.datePanel->setVisible(dates);
    m_c.statusPanel->setVisible(status);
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
    m_c.checkAll->setChecked(false);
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
    auto* kind = m_c.filterKind;
    if (kind->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Pilih jenis filter"), MsgBoxFlag::Information, MsgTitle());
        kind->setFocus();
        return;
    }
    BackupList::Filter f;
    f.kind = kind->currentText();
    f.value = m_c.text->text();
    f.from = m_c.from->date();
    f.to = m_c.to->date();
    // A word that is none of the status words keeps the last status filter's
    // code; before the first one that code is the empty text (documents
    // whose status is empty), never no value.
    const QString code = BackupList::statusCode(m_c.status->currentText().trimmed());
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
    auto* box = m_c.checkAll;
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

QList<BackupList::Chosen> BackupListPanel::chosen() const
{
    QList<BackupList::Chosen> out;
    for (const QString& key : m_model->checkedKeys()) {
        BackupList::Chosen c;
        // The car and arrival number as stored, blanks and all: the run
        // finds the row by them, so the row restored is the row shown.
        BackupList::splitRowKey(key, c.car, c.nodatang, &c.status);
        out.append(c);
    }
    return out;
}
