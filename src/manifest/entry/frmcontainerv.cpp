#include "manifest/entry/frmcontainerv.h"
#include "common/data/sessioncarryover.h"
#include "common/text/datetimehelpers.h"
#include "ui_frmcontainerv.h"
#include "manifest/entry/columnwidths.h"

#include "common/dialogs/openwindow.h"
#include "common/data/errorlog.h"
#include <QCloseEvent>
#include <algorithm>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/text/vbformat.h"
#include "manifest/detail/containercheck.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/record/manifestchange.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/entry/frmmanifest_local.h"
#include "common/dialogs/laterbox.h"

namespace {
QString currentUser()
{
    return LoggedInAgent();
}

// The second number box takes 25 characters on an installation with long
// names (configuration 006 a number other than 0), else 8.
int secondBoxLength()
{
    const QString mark = ConfigMark(QStringLiteral("006")).trimmed();
    bool ok = false;
    const double n = mark.toDouble(&ok);
    return ok && n != 0 ? 25 : 8;
}
}

frmContainerV::frmContainerV(ContainerWindowContext context, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmContainerV>()), m_ctx(std::move(context)), m_entry(m_ctx.entryWindow)
{
    ui->setupUi(this);
    // The entry boxes and the columns they carry: a change writes what the
    // clerk edited, the rest as stored (a seal in small letters, a type
    // letter the list does not know).
    auto* bound = new BoundBoxes(this);
    bound->bind(ui->txtNoCont1, QStringLiteral("nocont"));
    bound->bind(ui->txtNoCont2, QStringLiteral("nocont/number"));
    bound->bind(ui->cmbUkCont, QStringLiteral("ukcont"));
    bound->bind(ui->cmbTipeCont, QStringLiteral("tipecont"));
    bound->bind(ui->txtSealNum, QStringLiteral("sealnum"));
    m_boxes = {ui->txtNoCont1, ui->txtNoCont2, ui->cmbUkCont, ui->cmbTipeCont, ui->txtSealNum};
    // The number's length limits typing only: a stored number is loaded
    // whole (the upload takes 20 characters) and a change of its seal writes
    // it back as it stood.
    LimitTypingOnly(ui->txtNoCont2, secondBoxLength());
    // Whole container numbers (owner code and the number), sizes and types.
    FitColumnWidths(ui->lsvCon, ui->lsvCon->header(),
                    {QStringLiteral("999"), QStringLiteral("WWWW") + QString(secondBoxLength(), u'8'), QStringLiteral("45"),
                     QStringLiteral("Empty")});
    ui->txtNoCont2->installEventFilter(this);

    connect(ui->txtNoCont1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString shaped = t.toUpper().left(4);
        if (shaped != t)
            ui->txtNoCont1->setText(shaped);
        if (shaped.size() == 4)
            FocusByJump(ui->txtNoCont2);
    });
    const int typedLength = secondBoxLength();
    connect(ui->txtNoCont2, &QLineEdit::textEdited, this, [this, typedLength](const QString& t) {
        QString kept;
        for (QChar c : t)
            if (c.isDigit() || c == u'.' || c == u',')
                kept += c;
        kept = kept.left(typedLength);
        if (kept != t)
            ui->txtNoCont2->setText(kept);
        if (kept.size() == typedLength)
            FocusByJump(ui->cmbUkCont);
    });
    connect(ui->txtSealNum, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int cursor = ui->txtSealNum->cursorPosition();
            ui->txtSealNum->setText(t.toUpper());
            ui->txtSealNum->setCursorPosition(cursor);
        }
    });
    connect(ui->cmdTambah, &QPushButton::clicked, this, &frmContainerV::tambah);
    connect(ui->cmdUbah, &QPushButton::clicked, this, &frmContainerV::ubahOrSimpan);
    connect(ui->cmdHapus, &QPushButton::clicked, this, &frmContainerV::hapusOrBatal);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmContainerV::closeAsked);

    WatchTypingOfManifest(this, [this] { return m_ctx.pos.car; }, [this] { return holdsTypedInput(); });
    if (m_entry)
        HoldOpener(m_entry, this);
    try {
        m_rows = ManifestContainers::ofPos(m_ctx.tables, m_ctx.pos);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    fillList();
    // Browse state; the buttons keep their access keys until the first return to it.
    ui->cmdTambah->setVisible(true);
    VisibleText(false);
}

frmContainerV::~frmContainerV()
{
    // Gone without closing (its opener closed it with itself): the hold ends too.
    GiveBackOpener(m_entry, this);
}

void frmContainerV::VisibleText(bool visible)
{
    const QString mode = m_ctx.kdmoang.trimmed();
    QWidget* const sizeAndType[] = {ui->lblUkCont, ui->cmbUkCont, ui->lblTipeCont, ui->cmbTipeCont, ui->lblFeet};
    if (mode == QLatin1String("1")) {
        for (QWidget* w : sizeAndType)
            w->setVisible(visible);
    } else {
        for (QWidget* w : sizeAndType)
            w->setVisible(false);
        if (mode == QLatin1String("2")) {
            ui->lblSeal->move(px(3180), ui->lblSeal->y());
            ui->txtSealNum->move(px(4300), ui->txtSealNum->y());
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->lblNoCont), static_cast<QWidget*>(ui->txtNoCont1),
                       static_cast<QWidget*>(ui->txtNoCont2), static_cast<QWidget*>(ui->lblSeal),
                       static_cast<QWidget*>(ui->txtSealNum)})
        w->setVisible(visible);
}

void frmContainerV::ModeEdit(bool edit)
{
    ui->cmdTambah->setVisible(!edit);
    VisibleText(edit);
    if (edit) {
        ui->cmdUbah->setText(QStringLiteral("Simpan"));
        ui->cmdHapus->setText(QStringLiteral("Batal"));
        ui->txtNoCont1->setFocus();
    } else {
        ui->cmdUbah->setText(QStringLiteral("Ubah"));
        ui->cmdHapus->setText(QStringLiteral("Hapus"));
        ui->cmdTambah->setFocus();
    }
}

void frmContainerV::fillList(int select)
{
    ui->lsvCon->clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const ContainerRow& r = m_rows.at(i);
        auto* item = new QTreeWidgetItem(ui->lsvCon, {QString::number(i + 1), r.nocont, r.ukcont, r.tipecont,
                                                      r.sealnum.isEmpty() ? QStringLiteral(" ") : r.sealnum});
        Q_UNUSED(item);
    }
    // With no line named, the first is highlighted: "Ubah" and "Hapus" act
    // on the line the list shows chosen, never on one nothing shows.
    if (select < 0)
        select = 0;
    if (select < ui->lsvCon->topLevelItemCount()) {
        QTreeWidgetItem* item = ui->lsvCon->topLevelItem(select);
        ui->lsvCon->setCurrentItem(item);
        ui->lsvCon->scrollToItem(item);
    }
}

QString frmContainerV::limitText() const { return m_ctx.limitText ? m_ctx.limitText() : QString(); }

// An empty or unreadable limit box counts as 0; the count box shows its
// thousands separator ("1,200" is 1200, never 1).
double frmContainerV::limit() const { return ParseNumber(limitText()); }

int frmContainerV::selectedPosition() const
{
    QTreeWidgetItem* item = ui->lsvCon->currentItem();
    const int position = item ? ui->lsvCon->indexOfTopLevelItem(item) : -1;
    // No row current only before a line is highlighted: the first, as the
    // list shows it chosen when it is read.
    return position >= 0 ? position : 0;
}

ContainerRow frmContainerV::shownRow(int position) const { return m_rows.value(position); }

ContainerRow frmContainerV::typedRow() const
{
    return {ManifestContainers::containerNumber(ui->txtNoCont1->text(), ui->txtNoCont2->text()),
            ui->cmbUkCont->currentText(), ManifestContainers::typeLetter(ui->cmbTipeCont->currentText()),
            ManifestContainers::sealNumber(ui->txtSealNum->text())};
}

void frmContainerV::tambah()
{
    if (m_rows.size() >= limit()) {
        const QString shown = limitText().trimmed().isEmpty() ? QStringLiteral("0") : limitText();
        MsgBox(QStringLiteral("Limit of Container Count is ") + shown, MsgBoxFlag::OKOnly,
               QStringLiteral(".: Zezaz Kavrindolo 4.0.8"));
        return;
    }
    ui->txtNoCont1->clear();
    ui->txtNoCont2->clear();
    ui->cmbUkCont->setCurrentIndex(-1);
    ui->cmbUkCont->setEditText(QString());
    ui->cmbTipeCont->setCurrentIndex(-1);
    ui->cmbTipeCont->setEditText(QString());
    ui->txtSealNum->clear();
    m_adding = true;
    ModeEdit(true);
}

void frmContainerV::ubahOrSimpan()
{
    if (m_adding || m_editing)
        save();
    else
        startChange();
}

void frmContainerV::hapusOrBatal()
{
    if (m_adding || m_editing) {
        m_adding = false;
        m_editing = false;
        ModeEdit(false);
        return;
    }
    remove();
}

void frmContainerV::startChange()
{
    if (m_rows.isEmpty()) {
        MsgBox(QStringLiteral("Tidak ada data kontainer"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // A pos moved since the window opened lists another B/L's containers
    // under its number: nothing of it is read into this window.
    if (refusePosMoved())
        return;
    // The change starts from the container as stored now: another copy of
    // the program may have changed it since the list was read, and a change
    // begun on the list's old values would be refused at "Simpan".
    const qint64 id = shownRow(selectedPosition()).id;
    try {
        m_rows = ManifestContainers::ofPos(m_ctx.tables, m_ctx.pos);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    m_kept = -1;
    for (int i = 0; i < m_rows.size() && m_kept < 0; ++i)
        if (m_rows.at(i).id == id)
            m_kept = i;
    fillList(m_kept);
    if (m_kept < 0) {
        MsgBox(QStringLiteral("Data kontainer tidak ada, mungkin sudah diubah atau dihapus"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    const ContainerRow row = shownRow(m_kept);
    m_editing = true;
    ModeEdit(true);
    ui->txtNoCont1->setText(row.nocont.left(4));
    ui->txtNoCont2->setText(row.nocont.mid(4));
    ui->cmbUkCont->setEditText(row.ukcont);
    ui->txtSealNum->setText(row.sealnum.trimmed());
    if (m_ctx.emptyContainerGroup) {
        ui->cmbTipeCont->clear();
        ui->cmbTipeCont->addItem(QStringLiteral("Empty"));
        ui->cmbTipeCont->setCurrentIndex(0);
    } else {
        // A letter the list does not know is shown as stored.
        const QString type = ManifestContainers::typeText(row.tipecont);
        ui->cmbTipeCont->setEditText(type.isEmpty() ? row.tipecont : type);
    }
    // What is shown is stored: only what the clerk then edits is written.
    for (QWidget* box : m_boxes)
        ClearBoxEdited(box);
}

ContainerRow frmContainerV::changedRow(const ContainerRow& was) const
{
    ContainerRow now = typedRow();
    if (!BoxEdited(ui->txtNoCont1) && !BoxEdited(ui->txtNoCont2))
        now.nocont = was.nocont;
    if (!BoxEdited(ui->cmbUkCont))
        now.ukcont = was.ukcont;
    if (!BoxEdited(ui->cmbTipeCont))
        now.tipecont = was.tipecont;
    if (!BoxEdited(ui->txtSealNum))
        now.sealnum = was.sealnum;
    return now;
}

QString frmContainerV::gatewayRefusal(const QString& firstLine) const
{
    if (!ManifestChange::WaitingAtGateway(m_ctx.pos.car.trimmed(), ManifestTables::isInwardHeader(m_ctx.tables.tblHeader)))
        return QString();
    return ManifestChange::AtGatewayRefusal(firstLine);
}

// Read in the caller's transaction; told by the caller once it has ended.
LaterBox frmContainerV::writeRefusal(const QString& firstLine) const
{
    if (const QString atGateway = gatewayRefusal(firstLine); !atGateway.isEmpty())
        return {atGateway};
    // Queued or sent since the window opened: the message holds the
    // containers it was built from.
    if (ManifestChange::MessageOnItsWay(m_ctx.tables.tblHeader, m_ctx.pos.car))
        return {firstLine};
    return {posMovedText(), MsgBoxFlag::Exclamation};
}

void frmContainerV::save()
{
    // A change saved with nothing edited writes nothing: no history copy,
    // no column rewritten.
    if (m_editing && std::none_of(m_boxes.begin(), m_boxes.end(), [](const QWidget* b) { return BoxEdited(b); })) {
        m_editing = false;
        ModeEdit(false);
        return;
    }
    const ContainerRow now = m_adding ? typedRow() : changedRow(shownRow(m_kept));
    qint64 count = 0;
    // The row as stored; the list takes it only once the write is committed.
    ContainerRow written = now;
    LaterBox refused;
    try {
        // Not while the manifest's file waits in the gateway's outbox: the
        // gateway would send what it took, not this. Read where the
        // container is written.
        Transaction tx;
        refused = writeRefusal(QStringLiteral("Data Tidak Bisa Diubah"));
        if (!refused) {
            if (m_adding) {
                count = ManifestContainers::add(m_ctx.tables, m_ctx.pos, now, &written.id);
            } else {
                count = ManifestContainers::change(m_ctx.tables, m_ctx.pos, shownRow(m_kept), now,
                                                   m_ctx.historyOnChange, currentUser(), QDate::currentDate());
                written.id = shownRow(m_kept).id;
            }
            tx.commit();
        }
    } catch (const KavError& e) {
        // Nothing was written: the entry stays as typed, to be saved again
        // or cancelled, and the list still shows what is stored.
        showFailure(e);
        return;
    }
    if (refused) {
        refused.show();
        return;
    }
    if (m_adding) {
        m_rows.append(written);
        fillList(int(m_rows.size()) - 1);
    } else {
        m_rows[m_kept] = written;
        fillList(m_kept);
    }
    m_adding = false;
    m_editing = false;
    ModeEdit(false);
    if (m_ctx.countChanged)
        m_ctx.countChanged(count);
}

QString frmContainerV::posMovedText() const
{
    // The pos deleted, renumbered or split since the window opened: a new
    // container would stand under no pos or under another B/L, and a row
    // shown could now be another B/L's container under the same number
    // (a load can give a new row the key a deleted one had).
    if (ManifestDocuments::posStillShown(m_ctx.tables, m_ctx.pos, m_ctx.posBl, m_ctx.posRowId))
        return QString();
    return ManifestDocuments::posGoneText(m_ctx.pos, m_ctx.posBl.trimmed());
}

bool frmContainerV::refusePosMoved()
{
    const QString moved = posMovedText();
    if (moved.isEmpty())
        return false;
    exclaim(moved);
    return true;
}

void frmContainerV::showFailure(const KavError& e)
{
    // The line changed or deleted elsewhere since it was listed: said in its
    // own words, as "Ubah" says it, not as an error number.
    if (e.number() == 3021)
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
    else
        ShowErrorMessage(e);
}

void frmContainerV::remove()
{
    if (m_rows.isEmpty()) {
        MsgBox(QStringLiteral("Tidak ada data kontainer"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return;
    }
    if (MsgBox(QStringLiteral("Benar akan dihapus?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Exclamation, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    qint64 count = -1;
    LaterBox refused;
    try {
        Transaction tx;
        refused = writeRefusal(QStringLiteral("Data Tidak Bisa Dihapus"));
        if (!refused) {
            count = ManifestContainers::remove(m_ctx.tables, m_ctx.pos, shownRow(selectedPosition()), currentUser(),
                                               QDate::currentDate());
            tx.commit();
        }
    } catch (const KavError& e) {
        showFailure(e);
    }
    if (refused) {
        refused.show();
        return;
    }
    try {
        m_rows = ManifestContainers::ofPos(m_ctx.tables, m_ctx.pos);
    } catch (const KavError& e) {
        // A failed removal has just been shown; a list that cannot be read
        // after a removal that went through is shown now.
        if (count >= 0)
            ShowErrorMessage(e);
    }
    fillList();
    ModeEdit(false);
    if (count >= 0 && m_ctx.countChanged)
        m_ctx.countChanged(count);
}

void frmContainerV::leaveNumberBox()
{
    if (ConfigMark(QStringLiteral("003")).trimmed() == QLatin1String("2")) {
        ui->txtSealNum->setFocus();
        return;
    }
    const QString number = ManifestContainers::containerNumber(ui->txtNoCont1->text(), ui->txtNoCont2->text());
    if (!IsContainerNumberValid(number)) {
        // Only a warning: the number stays and can be saved.
        MsgBox(QStringLiteral("Nomor Container yang Anda Masukkan Tidak Benar"), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical,
               MsgTitle());
        return;
    }
    ui->cmbUkCont->setFocus();
}

bool frmContainerV::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtNoCont2 && event->type() == QEvent::FocusOut && ui->txtNoCont2->isVisible()) {
        // Leaving the box, not the window (a message box taking the focus).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leaveNumberBox();
    }
    return QWidget::eventFilter(watched, event);
}

void frmContainerV::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmContainerV::closeAsked()
{
    m_askOnClose = true;
    close();
    m_askOnClose = false;
}

void frmContainerV::closeEvent(QCloseEvent* event)
{
    // "Tutup" and Escape end an entry as they end browsing: the container
    // typed and not saved is dropped, after only the limit question. Any
    // other close (the frame's close box, the entry window or the program
    // closing it) drops it only when the clerk says so.
    if (!m_askOnClose && RefuseCloseWithTypedInput(event, holdsTypedInput()))
        return;
    if (m_askOnClose) {
        const double l = limit();
        const double n = double(m_rows.size());
        QString first;
        if (l > n)
            first = QStringLiteral("Container Count lower then Container Limit..");
        else if (l < n)
            first = QStringLiteral("Container Count higher then Container Limit..");
        if (!first.isEmpty()
            && MsgBox(first + u'\n' + QStringLiteral("Exit Container Form ?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                   != MsgBoxResult::Yes) {
            // The window stays as it was, an entry with what was typed.
            event->ignore();
            return;
        }
    }
    m_adding = false;
    m_editing = false;
    GiveBackOpener(m_entry, this);
    QWidget::closeEvent(event);
}
