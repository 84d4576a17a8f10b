#include "common/windows/frmsetadv.h"
#include "ui_frmsetadv.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <optional>

#include "common/data/boundrow.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/wininet.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "platform/programfolder.h"

namespace {
const QString kConnectionCode = QStringLiteral("005");
// The list and the boxes show a stored value without its blanks.
QString trimmedShown(const QVariant& stored) { return stored.toString().trimmed(); }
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
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txt_ad_0, QStringLiteral("code"), trimmedShown);
    m_bound->bind(ui->txt_ad_1, QStringLiteral("mark"), trimmedShown);
    m_bound->bind(ui->txt_ad_2, QStringLiteral("description"), trimmedShown);
    m_bound->showNew();

    connect(ui->lst_adv, &QTreeWidget::itemDoubleClicked, this, &frmSetAdv::lst_adv_DblClick);
    OnEntryChosen(ui->cbo_dun, this, [this] { cbo_dun_Click(); });
    // A text typed into the list is a choice as well.
    connect(ui->cbo_dun->lineEdit(), &QLineEdit::textEdited, this, [this] { m_dunChosen = true; });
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
            ShowErrorMessage(KavError::runtime(75, QDir(home).filePath(name)));
    }
}

void frmSetAdv::FillList()
{
    ui->lst_adv->clear();
    try {
        for (const QVariantMap& row : StoredConfigRows()) {
            auto* item = new QTreeWidgetItem(ui->lst_adv);
            item->setText(0, trimmedShown(row.value(QStringLiteral("code"))));
            item->setText(1, trimmedShown(row.value(QStringLiteral("mark"))));
            item->setText(2, trimmedShown(row.value(QStringLiteral("description"))));
            item->setData(0, Qt::UserRole, row);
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
    // The row as stored now (another copy of the program may have changed
    // it since the list was filled): a save then writes only the boxes the
    // clerk edits.
    // Of two rows of one code (an older database), the line's own row.
    const QVariantMap line = item->data(0, Qt::UserRole).toMap();
    const QVariant code = line.value(QStringLiteral("code"));
    try {
        const QList<QVariantMap> rows = StoredConfigRows();
        std::optional<QVariantMap> shown;
        for (const QVariantMap& row : rows)
            if (SameStoredValue(row.value(QStringLiteral("code")), code)
                && (!shown || row.value(QStringLiteral("rowid")) == line.value(QStringLiteral("rowid"))))
                shown = row;
        if (shown) {
            showStored(*shown);
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    ShowMBox(QStringLiteral("Data ini sudah tidak ada lagi."), MBoxStyle::System, MBoxButtons::OK,
             MBoxIcon::Information, QStringLiteral("Informasi"));
}

void frmSetAdv::showStored(QVariantMap row)
{
    m_rowid = row.take(QStringLiteral("rowid"));
    m_bound->show(row);
}

bool frmSetAdv::holdsTypedInput() const { return !m_bound->changes().isEmpty() && (m_bound->hasStored() || !boxesEmpty()); }

bool frmSetAdv::boxesEmpty() const
{
    return ui->txt_ad_0->text().isEmpty() && ui->txt_ad_1->toPlainText().isEmpty()
           && ui->txt_ad_2->toPlainText().isEmpty();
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
    // The line as the list shows it: a row another program changed or deleted
    // while the list was open stays, and the list shows what is stored now.
    const QString code = item->text(0).trimmed();
    BoundRowResult result = BoundRowResult::Written;
    try {
        // The line's own row: another row alike (an older database) stays.
        result = DeleteConfigRow(code, item->text(1).trimmed(), item->text(2).trimmed(),
                                 item->data(0, Qt::UserRole).toMap().value(QStringLiteral("rowid")));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    FillList();
    if (result != BoundRowResult::Written) {
        for (int i = 0; i < ui->lst_adv->topLevelItemCount(); ++i)
            if (ui->lst_adv->topLevelItem(i)->text(0) == code)
                ui->lst_adv->setCurrentItem(ui->lst_adv->topLevelItem(i));
        MsgBox(BoundRowDeleteRefusal(result), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    // The boxes keep their texts. When their row is gone, they are a new
    // row: "Simpan" stores them again rather than changing no row.
    if (m_bound->hasStored()) {
        const QString shown = m_bound->stored(QStringLiteral("code")).toString();
        bool stored = false;
        try {
            for (const QVariantMap& row : StoredConfigRows())
                stored = stored || row.value(QStringLiteral("code")).toString() == shown;
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            return;
        }
        if (!stored)
            m_bound->showNew({{QStringLiteral("code"), ui->txt_ad_0->text()},
                              {QStringLiteral("mark"), ui->txt_ad_1->toPlainText()},
                              {QStringLiteral("description"), ui->txt_ad_2->toPlainText()}});
    }
}

bool frmSetAdv::isConnectionCode() const { return ui->txt_ad_0->text().trimmed() == kConnectionCode; }

void frmSetAdv::ShowConnectionList()
{
    // The list stands on the mark shown, so that leaving it unchosen keeps it.
    const int shown = ui->cbo_dun->findText(ui->txt_ad_1->toPlainText().trimmed(), Qt::MatchFixedString);
    if (shown >= 0)
        ui->cbo_dun->setCurrentIndex(shown);
    m_dunChosen = false;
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
        if (!file.isEmpty()) {
            ui->txt_ad_1->setPlainText(file);
            MarkBoxEdited(ui->txt_ad_1);
        }
    } else if (code == kConnectionCode) {
        ShowConnectionList();
    }
}

void frmSetAdv::cbo_dun_Click()
{
    if (!isConnectionCode())
        return;
    m_dunChosen = true;
    ui->txt_ad_1->setPlainText(ui->cbo_dun->currentText());
    MarkBoxEdited(ui->txt_ad_1);
    // Away from the mark box: it would open the list again.
    ui->txt_ad_2->setFocus();
    ui->cbo_dun->hide();
}

void frmSetAdv::cbo_dun_LostFocus()
{
    if (!isConnectionCode())
        return;
    ui->cbo_dun->hide();
    // Passed without a choice, the list leaves a mark already there (a
    // stored dial-up name the list may not hold) as it is, and so the mark
    // of a stored row, even an empty one: "Leased Line" fills only a mark
    // being entered.
    const bool storedMark = m_bound->hasStored() && !m_bound->edited(ui->txt_ad_1);
    if (!m_dunChosen && (!ui->txt_ad_1->toPlainText().trimmed().isEmpty() || storedMark))
        return;
    const QString chosen = ui->cbo_dun->currentText();
    ui->txt_ad_1->setPlainText(chosen.trimmed().isEmpty() ? QStringLiteral("Leased Line") : chosen);
    MarkBoxEdited(ui->txt_ad_1);
}

void frmSetAdv::cmd_add_Click() { m_bound->showNew(); }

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
    // A row taken from the list whose code box still names it (untouched, or
    // typed again the same, blanks and letter case aside, as every reader
    // looks a code up) is changed in place, in the
    // columns the clerk edited; the others keep their stored values exactly.
    // Another typed code names its row as before.
    const QString storedCode = m_bound->hasStored() ? m_bound->stored(QStringLiteral("code")).toString() : QString();
    const bool shownRow = m_bound->hasStored()
                          && (!m_bound->edited(ui->txt_ad_0)
                              || texts[0].trimmed().compare(storedCode.trimmed(), Qt::CaseInsensitive) == 0);
    QString code = shownRow ? storedCode : texts[0].trimmed();
    const auto refuseGone = [this, &code] {
        MsgBox(QStringLiteral("Setting kode ") + code.trimmed()
                   + QStringLiteral(" sudah dihapus atau diubah di tempat lain. Pilih lagi dari daftar."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        FillList();
    };
    try {
        if (shownRow) {
            QVariantMap changes = m_bound->changes();
            changes.remove(QStringLiteral("code"));
            // Typed again, a code stored with blanks around it is stored
            // without, and in the letters typed.
            if (m_bound->edited(ui->txt_ad_0) && storedCode != texts[0].trimmed())
                changes.insert(QStringLiteral("code"), texts[0].trimmed());
            // Written only while the row still holds what the list showed:
            // another program may have changed it since.
            const BoundRowResult result = UpdateConfigRow(m_rowid, m_bound->stored(), changes);
            if (result == BoundRowResult::ChangedElsewhere) {
                MsgBox(BoundRowRefusal(result, BoundRowNext::ChooseAgain), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation,
                       MsgTitle());
                FillList();
                return;
            }
            if (result == BoundRowResult::Gone) {
                refuseGone();
                return;
            }
            code = changes.value(QStringLiteral("code"), code).toString();
        } else {
            // A code the list does not show is a new row to the clerk: one
            // another program stored under it meanwhile is not written over
            // unseen. The list then shows it; "Simpan" again changes it.
            bool listed = false;
            for (int i = 0; i < ui->lst_adv->topLevelItemCount() && !listed; ++i)
                listed = ui->lst_adv->topLevelItem(i)->text(0).compare(code, Qt::CaseInsensitive) == 0;
            const QVariantMap values = m_bound->values();
            if (SaveConfigRow(code, values.value(QStringLiteral("mark")).toString(),
                              values.value(QStringLiteral("description")).toString(), listed)
                != BoundRowResult::Written) {
                MsgBox(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ChooseAgain),
                       MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
                FillList();
                return;
            }
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The row as it is now stored is the one the boxes show: the row
    // changed, or the first row of the code saved.
    const QVariant changed = shownRow ? m_rowid : QVariant();
    for (const QVariantMap& row : StoredConfigRows())
        if (changed.isValid() ? row.value(QStringLiteral("rowid")) == changed
                              : row.value(QStringLiteral("code")).toString() == code) {
            showStored(row);
            break;
        }
    // The transport mode also counts at once for the printing of manifests.
    if (code.trimmed() == QStringLiteral("003"))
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
