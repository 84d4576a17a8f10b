#include "common/windows/frmsetadv.h"
#include "ui_frmsetadv.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>

#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/wininet.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
const QString kConnectionCode = QStringLiteral("005");
}

frmSetAdv::frmSetAdv(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmSetAdv>())
{
    ui->setupUi(this);
    // The boxes' limits hold typing only: a stored value is shown and kept whole.
    LimitTypingOnlyIn(this);
    setWindowFlag(Qt::FramelessWindowHint);
    // Codes are four characters; the description needs the room.
    ui->lst_adv->setColumnWidth(0, 60);
    ui->lst_adv->setColumnWidth(1, 110);
    ui->cbo_dun->hide();
    ui->cbo_dun->raise();
    ui->txt_ad_0->installEventFilter(this);
    ui->txt_ad_1->installEventFilter(this);
    ui->cbo_dun->installEventFilter(this);
    ui->lst_adv->installEventFilter(this);
    QWidget::setTabOrder(ui->txt_ad_0, ui->txt_ad_1);
    QWidget::setTabOrder(ui->txt_ad_1, ui->txt_ad_2);

    connect(ui->lst_adv, &QTreeWidget::itemDoubleClicked, this, &frmSetAdv::lst_adv_DblClick);
    connect(ui->cbo_dun, &QComboBox::activated, this, &frmSetAdv::cbo_dun_Click);
    connect(ui->cmd_add, &QPushButton::clicked, this, &frmSetAdv::cmd_add_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmSetAdv::cmdSave_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui->cmdKeluar, &QPushButton::click);

    MakeWorkFolders();
    PlaceChildForm(this);
    FillList();
    m_dialUp = std::make_unique<WinInet>();
    QStringList entries;
    m_dialUp->ListDUNs(entries);
    ui->cbo_dun->clear();
    ui->cbo_dun->addItem(QStringLiteral("Leased Line"));
    ui->cbo_dun->addItems(entries);
}

frmSetAdv::~frmSetAdv() = default;

void frmSetAdv::MakeWorkFolders()
{
    const QString home = ProgramFolder::path();
    const QStringList present = QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : {QStringLiteral("outbox"), QStringLiteral("respon")}) {
        if (present.contains(name, Qt::CaseInsensitive))
            continue;
        if (!QDir(home).mkdir(name))
            ShowErrorMessage(KavError(75, QStringLiteral("Path/File access error: ") + QDir(home).filePath(name)));
    }
}

void frmSetAdv::FillList()
{
    ui->lst_adv->clear();
    try {
        for (const QStringList& row : ConfigRows()) {
            auto* item = new QTreeWidgetItem(ui->lst_adv);
            for (int c = 0; c < 3; ++c)
                item->setText(c, row.value(c));
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (ui->lst_adv->topLevelItemCount() > 0 && !ui->lst_adv->currentItem())
        ui->lst_adv->setCurrentItem(ui->lst_adv->topLevelItem(0));
}

void frmSetAdv::lst_adv_DblClick()
{
    const QTreeWidgetItem* item = ui->lst_adv->currentItem();
    if (!item)
        return;
    ui->txt_ad_0->setText(item->text(0).trimmed());
    ui->txt_ad_1->setPlainText(item->text(1).trimmed());
    ui->txt_ad_2->setPlainText(item->text(2).trimmed());
}

void frmSetAdv::DeleteSelected()
{
    const QTreeWidgetItem* item = ui->lst_adv->currentItem();
    if (!item)
        return;
    if (MsgBox(QStringLiteral("Delete this setting ?"),
               MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Exclamation, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    try {
        DeleteConfigRow(item->text(0).trimmed(), item->text(1).trimmed());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    FillList();
}

bool frmSetAdv::isConnectionCode() const { return ui->txt_ad_0->text().trimmed() == kConnectionCode; }

void frmSetAdv::ShowConnectionList()
{
    ui->cbo_dun->show();
    ui->cbo_dun->raise();
    ui->cbo_dun->setFocus();
}

void frmSetAdv::MarkF1()
{
    const QString code = ui->txt_ad_0->text().trimmed();
    if (code == QStringLiteral("002")) {
        const QString file = AskOpenFile(QStringLiteral(".:. Choose Module Sodravemi Gateway "), QString(),
                                         QStringLiteral("Module Sodravemi (kavrindolo)"));
        if (!file.isEmpty())
            ui->txt_ad_1->setPlainText(file);
    } else if (code == kConnectionCode) {
        ShowConnectionList();
    }
}

void frmSetAdv::cbo_dun_Click()
{
    if (!isConnectionCode())
        return;
    ui->txt_ad_1->setPlainText(ui->cbo_dun->currentText());
    // Away from the mark box: it would open the list again.
    ui->txt_ad_2->setFocus();
    ui->cbo_dun->hide();
}

void frmSetAdv::cbo_dun_LostFocus()
{
    if (!isConnectionCode())
        return;
    ui->cbo_dun->hide();
    const QString chosen = ui->cbo_dun->currentText();
    ui->txt_ad_1->setPlainText(chosen.trimmed().isEmpty() ? QStringLiteral("Leased Line") : chosen);
}

void frmSetAdv::cmd_add_Click()
{
    ui->txt_ad_0->clear();
    ui->txt_ad_1->clear();
    ui->txt_ad_2->clear();
}

void frmSetAdv::cmdSave_Click()
{
    const QList<QWidget*> boxes = {ui->txt_ad_0, ui->txt_ad_1, ui->txt_ad_2};
    const QStringList texts = {ui->txt_ad_0->text(), ui->txt_ad_1->toPlainText(), ui->txt_ad_2->toPlainText()};
    for (int i = 0; i < 3; ++i) {
        if (texts[i].trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Fill empty text !"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
            boxes[i]->setFocus();
            return;
        }
    }
    // Every reader looks a code up exactly, so a code is stored without the
    // blanks typed around it; a row stored earlier with blanks is found and
    // repaired by the same save.
    const QString code = texts[0].trimmed();
    try {
        SaveConfigRow(code, texts[1], texts[2]);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The transport mode also counts at once for the printing of manifests.
    if (code == QStringLiteral("003"))
        SessionCarryOver::instance().flg_media = TransportMediaOfMark(texts[1]);
    FillList();
    MsgBox(QStringLiteral("To take effect during your Setting, Please restart the Application"),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Information, QStringLiteral(".: Zezaz Kavrindolo 4.0 :."));
}

bool frmSetAdv::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QWidget::eventFilter(watched, event);
    }
    if (watched == ui->txt_ad_0 && type == QEvent::FocusOut) {
        if (isConnectionCode())
            ShowConnectionList();
        else
            ui->cbo_dun->hide();
    } else if (watched == ui->txt_ad_1 && type == QEvent::FocusIn) {
        if (isConnectionCode())
            ShowConnectionList();
    } else if (watched == ui->txt_ad_1 && type == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            MarkF1();
            return true;
        }
    } else if (watched == ui->cbo_dun && type == QEvent::FocusOut) {
        // Focus that moves into the combo's own line edit stays inside it.
        if (!ui->cbo_dun->isAncestorOf(QApplication::focusWidget()))
            cbo_dun_LostFocus();
    } else if (watched == ui->lst_adv && type == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && ui->lst_adv->topLevelItemCount() > 0) {
            DeleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
