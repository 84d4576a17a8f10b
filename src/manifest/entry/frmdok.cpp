#include "manifest/entry/frmdok.h"
#include "ui_frmdok.h"
#include "manifest/entry/columnwidths.h"
#include "common/dialogs/fieldrules.h"

#include "common/data/errorlog.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <QTreeWidget>

#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/recordset.h"
#include "common/text/typeddate.h"
#include "manifest/entry/manifestpossource.h"
#include "shell/windowregistry.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "manifest/entry/frmmanifest_local.h"

namespace {
const QString kTitle32 = QStringLiteral(".: Zezaz Kavrindolo 3.2x");
const QString kTitle40 = QStringLiteral(".: Zezaz Kavrindolo 4.0");

bool samePosOfDocuments(const ManifestPosKey& a, const ManifestPosKey& b)
{
    return a.car == b.car && a.kdgrup == b.kdgrup && a.nopos == b.nopos && a.subpos == b.subpos
           && a.subsubpos == b.subsubpos;
}
}

frmDok::frmDok(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmDok>())
{
    ui->setupUi(this);
    const std::pair<int, QPushButton*> buttons[] = {{0, ui->cmdNavigasi_0}, {1, ui->cmdNavigasi_1},
                                                    {2, ui->cmdNavigasi_2}, {3, ui->cmdNavigasi_3},
                                                    {4, ui->cmdNavigasi_4}, {10, ui->cmdNavigasi_10}};
    for (const auto& [index, button] : buttons)
        connect(button, &QPushButton::clicked, this, [this, index = index] { cmdNavigasi_Click(index); });
    ui->lsvDok->setColumnWidth(0, 40);
    // An office code chosen from the list stays whole; six can be typed.
    LimitTypingOnly(ui->txtKdKantor, 6);
    // Six digits are typed; a longer stored number (an upload's) is changed
    // and written back whole.
    LimitTypingOnly(ui->txtNoDok, 6);
    for (QLineEdit* box : {ui->txtKdKantor, ui->txtNoDok, ui->txtTgDok}) {
        box->installEventFilter(this);
        InstallSelectAllOnFocus(box);
    }
    // What the clerk types marks a box edited: a change writes only those
    // columns, and the leave rules act on typed text only.
    for (QLineEdit* box : {ui->txtKdKantor, ui->txtNoDok, ui->txtTgDok})
        connect(box, &QLineEdit::textEdited, this, [box] { MarkBoxEdited(box); });
    OnEntryChosen(ui->cboJnDok, this, [this] { MarkBoxEdited(ui->cboJnDok); });
    if (QLineEdit* kindText = ui->cboJnDok->lineEdit())
        connect(kindText, &QLineEdit::textEdited, this, [this] { MarkBoxEdited(ui->cboJnDok); });
    connect(ui->txtKdKantor, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() >= 6)
            officeLookup();
    });

    PlaceChildForm(this);
    WatchTypingOfManifest(this, [this] { return m_hasPos ? m_pos.car : QString(); }, [this] { return holdsTypedInput(); });
    clearText();
    enabelObj(true);
    takeEntryWindowPos();
    isiList();
    // Opened again while it is open (the entry window's documents button on
    // another pos): it is shown for the pos the entry window shows now.
    connect(&WindowRegistry::instance(), &WindowRegistry::windowShown, this, [this](const QString&, QWidget* w) {
        if (w == this)
            openedAgain();
    });
}

frmDok::~frmDok() = default;

void frmDok::setPos(const ManifestTables& tables, const ManifestPosKey& pos)
{
    m_tables = tables;
    m_pos = pos;
    m_posRowId = QVariant();
    m_hasPos = true;
    try {
        m_posBl = ManifestDocuments::storedBl(tables, pos).value_or(QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    isiList();
}

void frmDok::takeEntryWindowPos()
{
    const ManifestPosSource* manifest = FindOpenWindow<ManifestPosSource>();
    const std::optional<ManifestPosKey> pos = manifest ? manifest->posOnShow() : std::nullopt;
    if (!pos)
        return;
    m_tables = manifest->posTables();
    m_pos = *pos;
    m_posBl = manifest->posBlOnShow();
    m_posRowId = manifest->posRowIdOnShow();
    m_hasPos = true;
}

bool frmDok::openedAgain()
{
    const ManifestPosSource* manifest = FindOpenWindow<ManifestPosSource>();
    const std::optional<ManifestPosKey> pos = manifest ? manifest->posOnShow() : std::nullopt;
    // A pos deleted and the next renumbered into its number is another pos:
    // the B/L tells them apart, and the row's own key where the B/L is alike.
    if (!pos || (m_hasPos && samePosOfDocuments(*pos, m_pos) && manifest->posBlOnShow() == m_posBl
                 && manifest->posRowIdOnShow() == m_posRowId))
        return false;
    // The same pos row whose B/L was changed and saved: its documents are
    // still the ones listed, and a document being entered stays its own.
    const QVariant rowId = manifest->posRowIdOnShow();
    if (m_hasPos && samePosOfDocuments(*pos, m_pos) && rowId.isValid() && !rowId.isNull() && rowId == m_posRowId) {
        m_posBl = manifest->posBlOnShow();
        return false;
    }
    // A document of the earlier pos being entered stays with it.
    if (RefuseHandOverWhileTyping(this, m_editing))
        return false;
    takeEntryWindowPos();
    clearText();
    isiList();
    return true;
}

// Before "Tambah", "Hapus" and "Ubah": the pos is the one the entry window
// shows now. A line chosen in the list of another pos is chosen again.
bool frmDok::followEntryWindowBeforeAction(int index)
{
    if (m_editing || (index != 0 && index != 1 && index != 4))
        return true;
    // The entry window shows no pos now (a new pos without a key yet, its
    // header page, another manifest): the pos listed here is no longer the
    // one on show there. Refused as its documents button refuses then.
    if (const ManifestPosSource* manifest = FindOpenWindow<ManifestPosSource>(); manifest && !manifest->posOnShow()) {
        if (manifest->newPosOnShow())
            exclaim(newPosRefusal());
        else
            info(QStringLiteral("Isikan data detil dahulu"));
        return false;
    }
    if (!openedAgain())
        return true;
    if (index == 0)
        return true;
    info(QStringLiteral("Daftar dokumen sekarang untuk pos %1 (B/L %2). Pilih dokumennya lagi.")
             .arg(m_pos.nopos, m_posBl),
         kTitle32);
    return false;
}

void frmDok::showEvent(QShowEvent* event)
{
    // Shown again from the entry window: follow the pos it shows now, unless
    // a document of the earlier pos is being entered.
    if (!m_editing) {
        takeEntryWindowPos();
        isiList();
    }
    QWidget::showEvent(event);
}

// ---- Operations ----------------------------------------------------------

void frmDok::AddNewRecord()
{
    ui->cboJnDok->setEditText(QString());
    ui->txtKdKantor->clear();
    ui->txtNoDok->clear();
    ui->txtTgDok->clear();
}

void frmDok::isiList()
{
    ui->lsvDok->clear();
    m_docs.clear();
    if (!m_hasPos)
        return;
    try {
        m_docs = ManifestDocuments::list(m_tables, m_pos);
        int line = 0;
        for (const ManifestDocument& d : m_docs) {
            auto* item = new QTreeWidgetItem(ui->lsvDok);
            item->setText(0, QString::number(++line));
            item->setText(1, d.dokno);
            item->setText(2, d.dokkode + u'-' + ManifestDocuments::kindDescription(d.dokkode));
            item->setText(3, d.doktg);
            item->setText(4, d.dokkpbc);
        }
        // The first line is highlighted: "Ubah" and "Hapus" (which asks
        // nothing) act on the line the list shows chosen.
        if (QTreeWidgetItem* first = ui->lsvDok->topLevelItem(0))
            ui->lsvDok->setCurrentItem(first);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

int frmDok::selectedLine() const
{
    const QTreeWidgetItem* item = ui->lsvDok->currentItem();
    const int line = item ? ui->lsvDok->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : 0;
    return line >= 0 && line < m_docs.size() ? line : -1;
}

bool frmDok::EditCurrentRecord()
{
    int line = selectedLine();
    if (m_docs.isEmpty() || line < 0) {
        info(QStringLiteral("Tidak ada data Dokumen"), kTitle32);
        return false;
    }
    // A pos moved since it was shown lists another B/L's documents under its
    // number: no change starts (its save would be refused, the typing lost).
    try {
        if (m_hasPos && !ManifestDocuments::posStillShown(m_tables, m_pos, m_posBl, m_posRowId)) {
            exclaim(ManifestDocuments::posGoneText(m_pos, m_posBl.trimmed()), kTitle32);
            return false;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    // The change starts from the document as stored now: another copy of the
    // program may have changed it since the list was read.
    const qint64 id = m_docs.at(line).id;
    isiList();
    line = -1;
    for (int i = 0; i < m_docs.size() && line < 0; ++i)
        if (m_docs.at(i).id == id)
            line = i;
    if (line < 0) {
        info(QStringLiteral("Data ini sudah tidak ada lagi."), kTitle32);
        return false;
    }
    ui->lsvDok->setCurrentItem(ui->lsvDok->topLevelItem(line));
    const QTreeWidgetItem* item = ui->lsvDok->topLevelItem(line);
    m_changing = m_docs.at(line);
    // The boxes show the stored document: no mark of earlier typing makes a
    // leave rule or the office lookup act on it.
    const auto shown = {static_cast<QWidget*>(ui->cboJnDok), static_cast<QWidget*>(ui->txtNoDok),
                        static_cast<QWidget*>(ui->txtTgDok), static_cast<QWidget*>(ui->txtKdKantor)};
    for (QWidget* box : shown)
        ClearBoxEdited(box);
    ui->cboJnDok->setEditText(item->text(2));
    ui->txtNoDok->setText(item->text(1));
    ui->txtTgDok->setText(item->text(3));
    ui->txtKdKantor->setText(item->text(4));
    for (QWidget* box : shown)
        ClearBoxEdited(box);
    enabelObj(false);
    return true;
}

void frmDok::DeleteCurrentRecord()
{
    const int line = selectedLine();
    if (m_docs.isEmpty() || line < 0) {
        info(QStringLiteral("Tidak Ada data Dokumen"), kTitle32);
        return;
    }
    try {
        switch (ManifestDocuments::remove(m_tables, m_pos, m_posBl, m_posRowId, m_docs.at(line))) {
        case BoundRowResult::Written:
            break;
        case BoundRowResult::Gone:
            info(QStringLiteral("Dokumen yang dihapus sudah tidak ada"), kTitle32);
            break;
        case BoundRowResult::ChangedElsewhere:
            // The list is read again below: the document as stored now.
            info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere), kTitle32);
            break;
        }
    } catch (const KavError& e) {
        // The pos gone or renumbered since it was shown: said as it is.
        if (e.number() == OneRow::kErrNotOneRow)
            exclaim(e.description(), kTitle32);
        else if (e.number() == ManifestDocuments::kErrRefused)
            info(e.description(), kTitle32);
        else
            ShowErrorMessage(e);
    }
    clearText();
    isiList();
}

void frmDok::UndoCurrentEditing()
{
    clearText();
    enabelObj(true);
}

void frmDok::isiCombo()
{
    ui->cboJnDok->clear();
    try {
        for (const auto& kind : ManifestDocuments::kinds())
            ui->cboJnDok->addItem(kind.first + u'-' + kind.second);
    } catch (const KavError& e) {
        // The window opens with the kinds it could read.
        LogError(QStringLiteral("frmDok.isiCombo"), e);
    }
    ui->cboJnDok->setCurrentIndex(-1);
    ui->cboJnDok->setEditText(QString());
    // The list shows every kind offered whole, and whole numbers and dates.
    QString kind;
    for (int i = 0; i < ui->cboJnDok->count(); ++i)
        if (ui->cboJnDok->itemText(i).size() > kind.size())
            kind = ui->cboJnDok->itemText(i);
    FitColumnWidths(ui->lsvDok, ui->lsvDok->header(),
                    {QStringLiteral("999"), QStringLiteral("888888"), kind, QStringLiteral("88/88/8888")});
}

void frmDok::clearText()
{
    isiCombo();
    ui->txtKdKantor->clear();
    ui->txtNoDok->clear();
    ui->txtTgDok->clear();
    ui->lblKPBC->clear();
}

ManifestDocument frmDok::documentFromBoxes() const
{
    ManifestDocument d{ui->cboJnDok->currentText().left(1), ui->txtNoDok->text(), ui->txtTgDok->text(),
                       ui->txtKdKantor->text()};
    if (stat == QLatin1String("Baru"))
        return d;
    // A change keeps what the clerk did not edit exactly as stored.
    if (!BoxEdited(ui->cboJnDok))
        d.dokkode = m_changing.dokkode;
    if (!BoxEdited(ui->txtNoDok))
        d.dokno = m_changing.dokno;
    if (!BoxEdited(ui->txtTgDok))
        d.doktg = m_changing.doktg;
    if (!BoxEdited(ui->txtKdKantor))
        d.dokkpbc = m_changing.dokkpbc;
    return d;
}

bool frmDok::SaveCurrentEditing()
{
    try {
        const ManifestDocument doc = documentFromBoxes();
        if (stat == QLatin1String("Baru"))
            ManifestDocuments::add(m_tables, m_pos, m_posBl, doc, m_posRowId);
        else {
            switch (ManifestDocuments::change(m_tables, m_pos, m_posBl, m_posRowId, m_changing, doc)) {
            case BoundRowResult::Written:
                break;
            case BoundRowResult::Gone:
                info(QStringLiteral("Dokumen yang diubah sudah tidak ada"), kTitle32);
                break;
            case BoundRowResult::ChangedElsewhere:
                // The list is read again below: the document as stored now.
                info(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ChooseAgain), kTitle32);
                break;
            }
        }
    } catch (const KavError& e) {
        // The pos gone or renumbered since it was shown: said as it is.
        if (e.number() == OneRow::kErrNotOneRow)
            exclaim(e.description(), kTitle32);
        else if (e.number() == ManifestDocuments::kErrRefused)
            info(e.description(), kTitle32);
        else if (e.number() == ManifestDocuments::kErrUnknownOffice) {
            // Nothing written: the typing stays for the clerk to choose an office.
            info(e.description(), kTitle32);
            ui->txtKdKantor->setFocus();
            return false;
        } else
            ShowErrorMessage(e);
    }
    isiList();
    clearText();
    return true;
}

void frmDok::enabelObj(bool locknya)
{
    for (QLineEdit* box : {ui->txtKdKantor, ui->txtNoDok, ui->txtTgDok})
        box->setReadOnly(locknya);
    ui->cboJnDok->setEnabled(!locknya);
}

bool frmDok::locked() const { return ui->txtKdKantor->isReadOnly(); }

int frmDok::NumericOnly(int KeyAscii) const
{
    return KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9') ? KeyAscii : 0;
}

int frmDok::ScanEmpty() const
{
    int empty = 0;
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")) && box->text().isEmpty())
            ++empty;
    return empty;
}

// ---- Buttons -------------------------------------------------------------

void frmDok::setEditMode(bool editing)
{
    m_editing = editing;
    ui->cmdNavigasi_0->setEnabled(!editing);
    ui->cmdNavigasi_1->setEnabled(!editing);
    ui->cmdNavigasi_4->setEnabled(!editing);
    ui->cmdNavigasi_2->setEnabled(editing);
    ui->cmdNavigasi_3->setEnabled(editing);
}

QPushButton* frmDok::button(DokButton b) const
{
    switch (b) {
    case DokButton::Add: return ui->cmdNavigasi_0;
    case DokButton::Delete: return ui->cmdNavigasi_1;
    case DokButton::Save: return ui->cmdNavigasi_2;
    case DokButton::Cancel: return ui->cmdNavigasi_3;
    case DokButton::Edit: return ui->cmdNavigasi_4;
    case DokButton::Close: return ui->cmdNavigasi_10;
    }
    return nullptr;
}

void frmDok::cmdNavigasi_Click(int index)
{
    if (index == 10) {
        if ((m_pos.kdgrup == QLatin1String("09E") || m_pos.kdgrup == QLatin1String("10E")) && m_docs.isEmpty())
            info(QStringLiteral("Daftar dokumen PEB untuk Grup 09E dan 10E wajib diisi"), MsgTitle());
        close();
        return;
    }
    if (!followEntryWindowBeforeAction(index))
        return;
    // The document kind is a field like the boxes: a document without one
    // would go out under a kind nobody chose.
    if (index == 2 && (ScanEmpty() > 0 || ui->cboJnDok->currentText().trimmed().isEmpty())) {
        info(QStringLiteral("Field harus terisi semua"), QStringLiteral(".: Zezivido Zuvizar & AZER"));
        return;
    }
    QString refusal = QStringLiteral("Maaf Data tidak dapat diubah");
    try {
        if (m_hasPos)
            refusal = ManifestDocuments::changeRefusal(m_tables, m_pos.car);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (refusal.isEmpty() && index == 4 && m_docs.isEmpty())
        refusal = QStringLiteral("Maaf Data tidak dapat diubah");
    if (!refusal.isEmpty()) {
        info(refusal, kTitle32);
        return;
    }
    switch (index) {
    case 0:
        AddNewRecord();
        stat = QStringLiteral("Baru");
        enabelObj(false);
        setEditMode(true);
        ui->cboJnDok->setFocus();
        break;
    case 1:
        DeleteCurrentRecord();
        break;
    case 2:
        // A date typed is checked again: clicking "Simpan" leaves the box with
        // its message, and a date that is none must not be stored.
        if (BoxEdited(ui->txtTgDok) && !dateTypedIsADate())
            return;
        if (!SaveCurrentEditing())
            return;
        enabelObj(true);
        setEditMode(false);
        break;
    case 3:
        UndoCurrentEditing();
        setEditMode(false);
        break;
    case 4:
        if (!EditCurrentRecord())
            break;
        stat = QStringLiteral("EDIT");
        setEditMode(true);
        break;
    default:
        break;
    }
}

// ---- Boxes ---------------------------------------------------------------

void frmDok::officeLookup()
{
    try {
        GetDescription(QStringLiteral("TblKPBC"), QStringLiteral("KdKpbc"), QStringLiteral("UrKdkpbc"), ui->txtKdKantor,
                       ui->lblKPBC);
    } catch (const KavError& e) {
        // The office's name stays unshown; the code itself is checked on saving.
        LogError(QStringLiteral("frmDok.officeLookup"), e);
    }
}

void frmDok::dateLeft()
{
    QString t = ui->txtTgDok->text();
    switch (ManifestDocuments::checkDate(t)) {
    case ManifestDocuments::DateCheck::Blank:
        return;
    case ManifestDocuments::DateCheck::WronglyWritten:
        info(TypedDateWronglyWrittenMessage(), kTitle32);
        ui->txtTgDok->setFocus();
        return;
    case ManifestDocuments::DateCheck::NotInCalendar:
        info(TypedDateNotInCalendarMessage(), kTitle32);
        return;
    case ManifestDocuments::DateCheck::Future:
        ui->txtTgDok->setText(t);
        info(QStringLiteral("Tanggal dokumen lebih dari tanggal system"), kTitle40);
        return;
    case ManifestDocuments::DateCheck::Accepted:
        ui->txtTgDok->setText(t);
        return;
    }
}

bool frmDok::dateTypedIsADate()
{
    QString t = TypedDateEditText(ui->txtTgDok->text());
    switch (ManifestDocuments::checkDate(t)) {
    case ManifestDocuments::DateCheck::Accepted:
        ui->txtTgDok->setText(t);
        return true;
    case ManifestDocuments::DateCheck::Blank:
    case ManifestDocuments::DateCheck::WronglyWritten:
        info(TypedDateWronglyWrittenMessage(), kTitle32);
        break;
    case ManifestDocuments::DateCheck::NotInCalendar:
        info(TypedDateNotInCalendarMessage(), kTitle32);
        break;
    case ManifestDocuments::DateCheck::Future:
        ui->txtTgDok->clear();
        info(QStringLiteral("Tanggal dokumen lebih dari tanggal system"), kTitle40);
        break;
    }
    ui->txtTgDok->setFocus();
    return false;
}

void frmDok::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdNavigasi_Click(10);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDok::closeEvent(QCloseEvent* event)
{
    if (RefuseCloseWithTypedInput(event, holdsTypedInput()))
        return;
    if (m_editing) {
        UndoCurrentEditing();
        setEditMode(false);
    }
    QWidget::closeEvent(event);
}

bool frmDok::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtKdKantor) {
        if (event->type() == QEvent::KeyPress) {
            // Escape belongs to the window's cancel button, also here; Tab
            // and Shift+Tab (with the Shift pressed before it) always move
            // on, out of a locked box too.
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                return false;
            default:
                break;
            }
            if (locked()) {
                info(QStringLiteral("Pilih tambah data atau ubah data terlebih dahulu"), kTitle40);
                return true;
            }
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                ShowReferenceList(ui->txtKdKantor, ui->lblKPBC, QStringLiteral("tblkpbc"), QStringLiteral("kdkpbc"),
                                  QStringLiteral("URKDKPBC"));
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && BoxEdited(ui->txtKdKantor)) {
            officeLookup();
        }
    } else if (watched == ui->txtNoDok) {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed.size() == 1 && typed.at(0).unicode() < 128 && NumericOnly(typed.at(0).unicode()) == 0
                && typed.at(0).isPrint())
                return true;
        } else if (event->type() == QEvent::FocusOut && !locked() && BoxEdited(ui->txtNoDok)) {
            ui->txtNoDok->setText(ManifestDocuments::documentNumber(ui->txtNoDok->text()));
        }
    } else if (watched == ui->txtTgDok && !locked()) {
        if (event->type() == QEvent::FocusIn) {
            m_dateShown = ui->txtTgDok->text();
            ui->txtTgDok->setText(TypedDateEditText(ui->txtTgDok->text()));
        } else if (event->type() == QEvent::FocusOut) {
            // Passed by without typing: shown again as it was, unchecked.
            if (!BoxEdited(ui->txtTgDok))
                ui->txtTgDok->setText(m_dateShown);
            else
                dateLeft();
        }
    }
    return QWidget::eventFilter(watched, event);
}
