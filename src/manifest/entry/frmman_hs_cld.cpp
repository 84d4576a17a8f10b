#include "manifest/entry/frmman_hs_cld.h"
#include "ui_frmman_hs_cld.h"
#include "manifest/entry/columnwidths.h"

#include "common/data/errorlog.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/enterkey.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/recordset.h"
#include "common/text/textclean.h"
#include "manifest/entry/manifestpossource.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/detail/manifesths.h"
#include "manifest/record/manifestchange.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/entry/frmmanifest_local.h"
#include "common/dialogs/laterbox.h"

frmman_hs_cld::frmman_hs_cld(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmman_hs_cld>())
{
    ui->setupUi(this);
    // An HS code chosen from the list or from the pos's codes stays whole.
    LimitTypingOnly(ui->txt_hs_0, 10);
    ui->lblTemp->hide();
    // Tab leaves the description as it leaves every field: a tab character
    // is never stored in it.
    ui->txt_hs_m->setTabChangesFocus(true);
    // A description filled from the master shows selected: Enter moves on
    // rather than typing a line break over it (Shift+Enter types one).
    SetEnterMovesOn(ui->txt_hs_m);
    m_bound = new BoundBoxes(this);
    const auto trimmed = [](const QVariant& stored) { return stored.isNull() ? QString() : stored.toString().trimmed(); };
    m_bound->bind(ui->txt_hs_0, QStringLiteral("hs"), trimmed);
    m_bound->bind(ui->txt_hs_m, QStringLiteral("description"), trimmed);
    connect(ui->cmd_isi, &QPushButton::clicked, this, &frmman_hs_cld::cmd_isi_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmman_hs_cld::showNoRow);
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lst_hs, &QTreeWidget::itemDoubleClicked, this, &frmman_hs_cld::copySelected);
    connect(ui->txt_hs_0, &QLineEdit::textEdited, this, [this] { m_chosenCode.clear(); });
    // Typed into: the text is the user's from then on.
    connect(ui->txt_hs_m, &QPlainTextEdit::textChanged, this, [this] {
        if (ui->txt_hs_m->hasFocus())
            m_descriptionFilled = false;
    });
    for (QWidget* w : {static_cast<QWidget*>(ui->txt_hs_0), static_cast<QWidget*>(ui->txt_hs_m),
                       static_cast<QWidget*>(ui->lst_hs)})
        w->installEventFilter(this);
    InstallSelectAllOnFocus(ui->txt_hs_0);
    ui->lst_hs->setColumnWidth(0, 100);
    // An HS code kept whole, also one longer than what can be typed.
    FitColumnWidths(ui->lst_hs, ui->lst_hs->header(), {QStringLiteral("888888888888")});
    PlaceChildForm(this);
    WatchTypingOfManifest(this, [this] { return m_hasPos ? m_pos.car : QString(); }, [this] { return holdsTypedInput(); });

    // The pos the entry window shows; the entry window waits while the codes
    // are kept.
    ManifestPosSource* manifest = FindOpenWindow<ManifestPosSource>();
    try {
        if (manifest) {
            const std::optional<ManifestPosKey> pos = manifest->posOnShow();
            if (!pos)
                throw KavError::runtime(3021);
            setPos(manifest->posTables(), *pos, manifest->posBlOnShow());
            m_posRowId = manifest->posRowIdOnShow();
            m_entryWindow = manifest->posWindow();
            HoldOpener(m_entryWindow, this);
        }
    } catch (const KavError& e) {
        // The box says no more than this; what went wrong is kept in the log.
        LogError(QStringLiteral("frmman_hs_cld"), e);
        MsgBox(QStringLiteral("Error ........ "), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, AppTitle());
        m_posFailed = manifest != nullptr;
    }
}

frmman_hs_cld::~frmman_hs_cld() { releaseEntryWindow(); }

void frmman_hs_cld::releaseEntryWindow()
{
    GiveBackOpener(m_entryWindow, this);
    m_entryWindow = nullptr;
}

void frmman_hs_cld::showNoRow()
{
    m_shown = HsLine();
    m_bound->showNone();
    m_descriptionFilled = false;
    m_chosenCode.clear();
}

void frmman_hs_cld::setPos(const ManifestTables& tables, const ManifestPosKey& pos, const std::optional<QString>& bl)
{
    showNoRow();
    m_tables = tables;
    m_pos = pos;
    m_posRowId = QVariant();
    m_posBl = bl ? std::optional<QString>(bl->trimmed()) : ManifestDocuments::storedBl(tables, pos);
    m_hasPos = true;
    ui->lbl_hs->setText(pos.car);
    LoadPosHsList();
}

void frmman_hs_cld::showCar(const QString& car) { ui->lbl_hs->setText(car); }

void frmman_hs_cld::LoadPosHsList()
{
    ui->lst_hs->clear();
    m_lines.clear();
    if (!m_hasPos)
        return;
    try {
        m_lines = ManifestHs::posList(m_tables, m_pos);
        for (const HsLine& line : m_lines) {
            auto* item = new QTreeWidgetItem(ui->lst_hs);
            item->setText(0, line.hs);
            item->setText(1, line.description);

        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmman_hs_cld::cmd_isi_Click()
{
    if (!m_hasPos)
        return;
    // A row shown from the list whose code was not retyped, or typed again
    // as shown (without the blanks it may be stored with): only an edited
    // description is written, into that row and the code's other rows.
    const bool shownRow = m_shown.id != 0
        && (!BoxEdited(ui->txt_hs_0)
            || ui->txt_hs_0->text().trimmed().compare(m_shown.hs.trimmed(), Qt::CaseInsensitive) == 0);
    if (shownRow && !BoxEdited(ui->txt_hs_m)) {
        showNoRow();
        LoadPosHsList();
        return;
    }
    ManifestHs::SaveOutcome outcome = ManifestHs::SaveOutcome::Changed;
    LaterBox refused;     // nothing written, told once the transaction has ended
    bool reload = false;  // the row shown is gone or changed: the list read again
    try {
        // Not while the manifest's file waits in the gateway's outbox: the
        // gateway would send the codes it took. Read where they are written.
        Transaction tx;
        refused = {gatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah"))};
        if (!refused)
            refused = {posMovedText()};
        if (refused) {
        } else if (shownRow) {
            switch (ManifestHs::changeShown(m_tables, m_pos, m_shown, ui->txt_hs_m->toPlainText())) {
            case ManifestHs::ChangeOutcome::Changed:
                break;
            case ManifestHs::ChangeOutcome::StatusRefused:
                outcome = ManifestHs::SaveOutcome::StatusRefused;
                break;
            case ManifestHs::ChangeOutcome::Gone:
                refused = {QStringLiteral("Kode HS ini sudah tidak ada; tidak disimpan.")};
                reload = true;
                break;
            case ManifestHs::ChangeOutcome::ChangedElsewhere:
                refused = {QStringLiteral("Kode HS ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                                          "Klik ganda kode itu lagi pada daftar, lalu ubah.")};
                reload = true;
                break;
            }
        } else {
            outcome = ManifestHs::save(m_tables, m_pos, ui->txt_hs_0->text(), ui->txt_hs_m->toPlainText());
        }
        if (!refused)
            tx.commit();
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        return;
    }
    if (refused) {
        refused.show();
        if (reload)
            LoadPosHsList();
        return;
    }
    if (outcome == ManifestHs::SaveOutcome::StatusRefused)
        info(QStringLiteral("Cek Status !"));
    if (outcome != ManifestHs::SaveOutcome::Empty)
        showNoRow();
    LoadPosHsList();
}

QString frmman_hs_cld::gatewayRefusal(const QString& firstLine) const
{
    if (!ManifestChange::WaitingAtGateway(m_pos.car.trimmed(), ManifestTables::isInwardHeader(m_tables.tblHeader)))
        return QString();
    return ManifestChange::AtGatewayRefusal(firstLine);
}

void frmman_hs_cld::codeLeft()
{
    // A typed or chosen code only: one shown from the list keeps the
    // description it was shown with.
    const QString code = ui->txt_hs_0->text().trimmed();
    if (code.isEmpty() || !BoxEdited(ui->txt_hs_0))
        return;
    if (!m_chosenCode.isNull() && ui->txt_hs_0->text() == m_chosenCode)
        return;
    try {
        bool found = false;
        const QString description = ManifestHs::masterDescription(code, &found);
        if (found) {
            ui->txt_hs_m->setPlainText(description.trimmed());
            m_descriptionFilled = true;
        }
        else
            info(QStringLiteral("HS No tidak terdaftar . "));
    } catch (const KavError& e) {
        // The description stays as typed.
        LogError(QStringLiteral("frmman_hs_cld.codeLeft"), e);
    }
}

void frmman_hs_cld::copySelected()
{
    const QTreeWidgetItem* item = ui->lst_hs->currentItem();
    if (!item)
        return;
    const int at = ui->lst_hs->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    if (at < 0 || at >= m_lines.size())
        return;
    // A pos moved since the window opened lists another B/L's codes under
    // its number: nothing of it is read into this window.
    if (refusePosMoved())
        return;
    // The line as stored now: another copy of the program may have changed
    // its description since the list was read, and a change begun on the
    // old text would be refused at "Isi".
    const qint64 id = m_lines.at(at).id;
    LoadPosHsList();
    int now = -1;
    for (int i = 0; i < m_lines.size() && now < 0; ++i)
        if (m_lines.at(i).id == id)
            now = i;
    if (now < 0) {
        showNoRow();
        info(QStringLiteral("Data ini sudah tidak ada lagi."));
        return;
    }
    ui->lst_hs->setCurrentItem(ui->lst_hs->topLevelItem(now));
    m_shown = m_lines.at(now);
    m_bound->show(m_shown.stored);
    m_descriptionFilled = true;
}

QString frmman_hs_cld::posMovedText() const
{
    // The pos deleted, renumbered or split since the window opened: new
    // codes would go to no pos or to another B/L, and a line's key can now
    // name another B/L's code.
    if (!m_posBl || ManifestDocuments::posStillShown(m_tables, m_pos, *m_posBl, m_posRowId))
        return QString();
    return ManifestDocuments::posGoneText(m_pos, *m_posBl);
}

bool frmman_hs_cld::refusePosMoved()
{
    const QString moved = posMovedText();
    if (moved.isEmpty())
        return false;
    info(moved);
    return true;
}

void frmman_hs_cld::removeSelected()
{
    QString word;
    try {
        word = ManifestHs::statusWord(m_tables, m_pos.car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!ManifestHs::removeAllowed(word)) {
        info(QStringLiteral("Cek Status !"));
        return;
    }
    const QTreeWidgetItem* item = ui->lst_hs->currentItem();
    if (ui->lst_hs->topLevelItemCount() == 0 || !item) {
        info(QStringLiteral("Tidak ada data yang dihapus"));
        return;
    }
    const QString code = item->text(0).trimmed();
    const int at = ui->lst_hs->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    const HsLine line = at >= 0 && at < m_lines.size() ? m_lines.at(at) : HsLine();
    if (MsgBox(QStringLiteral("Hapus HS Code ? ") + code,
               MsgBoxFlag::YesNo | MsgBoxFlag::Critical | MsgBoxFlag::DefaultButton2, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    // Told once the transaction has ended: refused (the list stays as it
    // is), or the row gone or changed (the list read again).
    LaterBox refused;
    LaterBox told;
    try {
        Transaction tx;
        refused = {gatewayRefusal(QStringLiteral("Data Tidak Bisa Dihapus"))};
        // The status read again after the question: a message queued or
        // sent meanwhile holds the codes it was built from.
        if (!refused && !ManifestHs::removeAllowed(ManifestHs::statusWord(m_tables, m_pos.car)))
            refused = {QStringLiteral("Cek Status !")};
        if (!refused)
            refused = {posMovedText()};
        if (!refused) {
            // The line chosen, one row: its twin in another sub-pos stays.
            switch (ManifestHs::removeRow(m_tables, m_pos, line)) {
            case BoundRowResult::Written:
                break;
            case BoundRowResult::Gone:
                told = {QStringLiteral("Kode HS ini sudah tidak ada; tidak dihapus.")};
                break;
            case BoundRowResult::ChangedElsewhere:
                told = {QStringLiteral("Kode HS ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.")};
                break;
            }
            tx.commit();
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (refused) {
        refused.show();
        return;
    }
    told.show();
    LoadPosHsList();
}

bool frmman_hs_cld::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txt_hs_0 && LeavesField(event) && isVisible()) {
        // Only when the user leaves the box: not when a message box or
        // another window takes the focus, nor when the window closes, so
        // the message on an unknown code shows once.
        codeLeft();
    } else if (watched == ui->txt_hs_m && event->type() == QEvent::FocusIn && m_descriptionFilled) {
        // After the click that gave the focus has placed the caret.
        QPointer<QPlainTextEdit> box(ui->txt_hs_m);
        SelectAllOnceFocused(box, [box] {
            if (box)
                box->selectAll();
        });
    } else if (watched == ui->txt_hs_m && event->type() == QEvent::FocusOut && BoxEdited(ui->txt_hs_m)) {
        QString t = ui->txt_hs_m->toPlainText();
        CleanTextControl(t);
        if (t != ui->txt_hs_m->toPlainText())
            ui->txt_hs_m->setPlainText(t);
    } else if (watched == ui->lst_hs && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* w = qobject_cast<QWidget*>(watched))
            ReferenceLookup(w, this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

ReferenceKind frmman_hs_cld::ReferenceFor(const QWidget* control, ReferenceBox* box) const
{
    if (control != ui->txt_hs_0)
        return ReferenceKind::Unlisted;
    *box = {ui->txt_hs_0, ui->lblTemp, ReferenceList::HsCodes};
    return ReferenceKind::Listed;
}

bool frmman_hs_cld::TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice)
{
    if (box != ui->txt_hs_0)
        return false;
    SetPickedText(ui->txt_hs_0, choice.key);
    m_chosenCode = choice.key;
    ui->txt_hs_m->setPlainText(choice.column(1).trimmed());
    m_descriptionFilled = true;
    return true;
}

void frmman_hs_cld::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmman_hs_cld::holdsTypedInput() const
{
    // A line shown from the list holds typed input once the clerk edits it.
    if (m_shown.id != 0)
        return BoxEdited(ui->txt_hs_0) || BoxEdited(ui->txt_hs_m);
    return !ui->txt_hs_0->text().trimmed().isEmpty() || !ui->txt_hs_m->toPlainText().trimmed().isEmpty();
}

void frmman_hs_cld::closeEvent(QCloseEvent* event)
{
    if (RefuseCloseWithTypedInput(event, holdsTypedInput()))
        return;
    releaseEntryWindow();
    QWidget::closeEvent(event);
}
