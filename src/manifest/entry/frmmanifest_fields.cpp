// The field rules of the manifest entry window's header and pos pages: what
// a box does to its text as it is typed, when it gets the focus and when it
// is left. They change only what the boxes and labels show; the save reads
// the boxes.
#include "manifest/entry/frmmanifest.h"
#include "ui_frmmanifest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <iterator>
#include <memory>

#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmgetdate.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/textclean.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestfields.h"
#include "manifest/message/manifestresponseshow.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/dialogs/enterkey.h"
#include "manifest/entry/frmmanifest_local.h"
#include "manifest/entry/columnwidths.h"

namespace {
// The most characters typed into a party's name or address.
constexpr int kPartyTextLimit = 2800;

class Hook : public QObject
{
public:
    Hook(QObject* parent, std::function<bool(QEvent*)> f) : QObject(parent), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override { return m_f(e); }

private:
    std::function<bool(QEvent*)> m_f;
};

void onEvent(QWidget* box, std::function<bool(QEvent*)> f) { box->installEventFilter(new Hook(box, std::move(f))); }

// The window's key rule moves on from a party's box on Enter as from every
// field (the box selects its whole text on focus, so a line break typed
// there would replace the name). Shift+Enter, the key Qt's own text box
// takes as a line break, types one: the rule, which takes every Enter, does
// not see it (this filter, installed after it, runs first).
class LineBreakOnShiftEnter : public QObject
{
public:
    explicit LineBreakOnShiftEnter(QPlainTextEdit* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != m_box || e->type() != QEvent::KeyPress || m_box->isReadOnly())
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        m_box->insertPlainText(QStringLiteral("\n"));
        return true;
    }

private:
    QPlainTextEdit* m_box;
};

bool editable(const QLineEdit* box) { return !box->isReadOnly() && box->isEnabled(); }

// Runs f when the user leaves the box for another field.
void onLeave(QWidget* box, std::function<void()> f)
{
    onEvent(box, [f = std::move(f)](QEvent* e) {
        if (LeavesField(e))
            f();
        return false;
    });
}

// Upper case what is typed or pasted; the limit cuts only that too, so a
// stored value (an upload's longer ship name or B/L number, a voyage in
// small letters) is shown and written back as stored.
void upper(QLineEdit* box, int limit)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { UpperCaseText(box); });
    if (limit < 0)
        return;
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit] {
        if (box->text().size() > limit)
            box->setText(box->text().left(limit));
    });
}

// A code box that a reference list also fills: what is typed (or pasted) is
// cut to the limit, but a code the list or a stored row hands it stays
// whole, so a longer key is never cut into another row's key.
void typedCode(QLineEdit* box, int limit)
{
    LimitTypingOnly(box, limit);
    upper(box, -1);
}

// A character filter that acts on what the user types or pastes only: a
// value the window writes (a stored pos's gross weight "123,456,789.1234",
// a formatted amount on leaving the box) is shown and saved whole.
void typedNumeric(QLineEdit* box, int limit)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit] { FilterNumericText(box, limit); });
}

void typedDigitDash(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { FilterDigitDashText(box); });
}

// Only digits and Backspace get through as typed characters.
void digitKeys(QLineEdit* box)
{
    onEvent(box, [](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
            return false;
        return !(t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9');
    });
}

// Leaving the box: the description of its code into the label; a typed code
// that is not in the table empties the box and the label. Only a code the
// clerk typed: a stored code missing from its table is shown and kept, and a
// page on show is never changed by moving through it.
void clearingLookup(QLineEdit* box, QLabel* label, const char* table, const char* key, const char* description)
{
    onLeave(box, [=] {
        if (!editable(box) || !BoxEdited(box))
            return;
        try {
            GetDescription(QLatin1String(table), QLatin1String(key), QLatin1String(description), box, label);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    });
}

// Leaving the box: the description as stored into the label; the box keeps
// its text.
void keepingLookup(QLineEdit* box, QLabel* label, const char* table, const char* key, const char* description)
{
    onLeave(box, [=] {
        try {
            label->setText(GetFieldValue(box->text(), QLatin1String(table), QLatin1String(key), QLatin1String(description)));
        } catch (const KavError& e) {
            label->clear();
            ShowErrorMessage(e);
        }
    });
}

// A party box of several lines (Enter there is a line break): upper case
// whatever it shows; typing and pasting stop at `limit` characters, while a
// longer stored text is shown and written back whole. Focus selects the
// whole text of an open box.
void upperMemo(QPlainTextEdit* box, int limit, std::function<bool()> showing)
{
    // Whether the box is being reshaped here, and its length before the change.
    struct Shape
    {
        bool shaping = false;
        int length = 0;
    };
    auto shape = std::make_shared<Shape>();
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit, shape, showing] {
        if (shape->shaping)
            return;
        const int before = shape->length;
        const QString t = box->toPlainText();
        // Only what the clerk types or pastes: a stored text is shown and
        // kept as stored, small letters too.
        const bool typed = box->hasFocus() && !box->isReadOnly() && !showing();
        if (!typed) {
            shape->length = int(t.size());
            return;
        }
        QString shaped = t.toUpper();
        if (shaped.size() > limit && shaped.size() > before)
            shaped.truncate(qMax(limit, before));
        if (shaped != t) {
            const int caret = box->textCursor().position();
            shape->shaping = true;
            box->setPlainText(shaped);
            QTextCursor c = box->textCursor();
            c.setPosition(qMin(caret, int(shaped.size())));
            box->setTextCursor(c);
            shape->shaping = false;
        }
        shape->length = int(shaped.size());
    });
    onEvent(box, [box](QEvent* e) {
        if (e->type() == QEvent::FocusIn && !box->isReadOnly())
            SelectAllOnceFocused(box, [box] { box->selectAll(); });
        return false;
    });
    SetEnterMovesOn(box);
    qApp->installEventFilter(new LineBreakOnShiftEnter(box));
}

void cleanMemoOnLeave(QPlainTextEdit* box)
{
    onLeave(box, [box] {
        if (!BoxEdited(box))
            return;
        QString t = box->toPlainText();
        CleanTextControl(t);
        if (t != box->toPlainText())
            box->setPlainText(t);
    });
}

void cleanOnLeave(QLineEdit* box)
{
    onLeave(box, [box] {
        if (!BoxEdited(box))
            return;
        QString t = box->text();
        CleanTextBox(t);
        if (t != box->text())
            box->setText(t);
    });
}

// The date typed as eight digits: on focus (not locked) the separators go
// (and the text is selected), on leaving it is checked and shown dd/mm/yyyy.
void eightDigitDate(QLineEdit* box, bool selectAll, std::function<void()> afterSuccess = {})
{
    SetTypedMaximum(box, 10);
    box->setToolTip(QStringLiteral("ddMMyyyy"));
    // The text the box showed as it got the focus.
    auto shown = std::make_shared<QString>();
    onEvent(box, [box, selectAll, afterSuccess, shown](QEvent* e) {
        if (e->type() == QEvent::FocusIn && editable(box)) {
            *shown = box->text();
            QString t = box->text();
            t.remove(u'/');
            t.remove(u'-');
            if (t != box->text())
                box->setText(t);
            if (selectAll)
                box->selectAll();
        } else if (LeavesField(e) && editable(box)) {
            // Moved on by Tab or Enter (not by a click elsewhere), an
            // accepted date hands the focus where its rule says.
            const bool movedOn = static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason;
            // A date passed by without typing shows again as it was shown.
            if (!BoxEdited(box)) {
                if (*shown != box->text())
                    box->setText(*shown);
                if (afterSuccess && movedOn)
                    afterSuccess();
                return false;
            }
            QString t = box->text();
            switch (ManifestFields::eightDigitDate(t)) {
            case TypedDateCheck::Accepted:
                if (t != box->text())
                    box->setText(t);
                if (afterSuccess && movedOn)
                    afterSuccess();
                break;
            case TypedDateCheck::WronglyWritten:
                MsgBox(TypedDateWronglyWrittenMessage(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
                RefocusLater(box);
                break;
            case TypedDateCheck::NotInCalendar:
                MsgBox(TypedDateNotInCalendarMessage(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
                break;
            }
        }
        return false;
    });
}

// A count typed into a box ("1,250" counts as 1250); false when empty.
bool count(const QLineEdit* box, qint64* n)
{
    QString t = box->text().trimmed();
    t.remove(u',');
    if (t.isEmpty())
        return false;
    *n = qint64(Val(t));
    return true;
}
}

void frmManifest::bc10NumberTaken()
{
    Ui::frmManifest* u = ui.get();
    u->txt_bc10->setText(ManifestFields::bc10Number(u->txt_bc10->text()));
    const QDate chosenDay = u->txt_bc10->text() == m_bc10ChosenNumber ? m_bc10ChosenDay : QDate();
    try {
        if (const std::optional<QVariant> tgbc = ManifestQueries::bc10Date(u->txt_bc10->text(), chosenDay)) {
            const QString stored = text(*tgbc).trimmed();
            // ISO, or the yyyymmdd an older installation left: the day it names.
            const QDate d = ReadStoredDate(stored);
            u->txttglBC10->setText(d.isValid() ? d.toString(ManifestFields::DateFormat()) : stored);
            MarkBoxEdited(u->txttglBC10);
            m_bc10DateBrought = true;
            u->txttglBC10->setReadOnly(true);
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    m_bc10DateBrought = false;
    u->txttglBC10->setReadOnly(false);
}

void frmManifest::InstallFieldRules()
{
    const QString mark006 = ConfigMark(QStringLiteral("006"));
    Ui::frmManifest* u = ui.get();

    // ---- Header page
    // Enter and Tab take the header's fields in the order a clerk fills
    // them: the office, the arrival's BC 1.0 number and date, the agent and
    // its identity, the means of transport and its voyage, the arrival, the
    // berth and the ports. So a BC 1.0 date its arrival row brought (locked)
    // is left for the agent code as a typed one is, and the carrier's boxes
    // lead on to the ship, not back to the office.
    QWidget* const headerOrder[] = {
        u->txtKdkpbc,    u->txt_bc10,     u->txttglBC10,     u->txtKodeAgen,     u->cboIdPguna,
        u->txtNpwpPguna, u->txtNamaPguna, u->txtAlmtPguna,   u->cboKdmoang,      u->txtNmAngk,
        u->txtNovoy,     u->txtTgvoy,     u->txtVoyFlag,     u->txtTgTibaJalan,  u->txtJamTibaJalan,
        u->txtKade,      u->txtPelasal,   u->txtPelakhir,    u->txtPelbkr,       u->txtPelnext};
    for (std::size_t i = 1; i < std::size(headerOrder); ++i)
        QWidget::setTabOrder(headerOrder[i - 1], headerOrder[i]);
    SetTypedMaximum(u->txtKdkpbc, 6);
    clearingLookup(u->txtKdkpbc, u->lblDesKPBC, "tblKPBC", "kdkpbc", "urkdkpbc");

    SetTypedMaximum(u->txt_bc10, 6);
    // A number typed is looked up as typed: the newest arrival that has it.
    connect(u->txt_bc10, &QLineEdit::textEdited, this, [this] { m_bc10ChosenNumber.clear(); });
    onLeave(u->txt_bc10, [this, u] {
        // A typed number only: an empty or stored one passed by is not
        // zero-filled, nor its date looked up again.
        if (editable(u->txt_bc10) && BoxEdited(u->txt_bc10))
            bc10NumberTaken();
    });
    eightDigitDate(u->txttglBC10, true, [u] {
        // On to the agent code, which passes the focus on when it is locked:
        // at once, as the key that left the date is handled, so the keys a
        // clerk types after it (ahead of a busy screen) land in that box.
        QWidget* next = u->txtKodeAgen->isReadOnly() ? static_cast<QWidget*>(u->txtNmAngk) : u->txtKodeAgen;
        if (QApplication::focusWidget() != next)
            next->setFocus(Qt::TabFocusReason);
    });
    // The box beside the transport mode shows the mode's kind only; the
    // header keeps nothing of it, so no key reaches it.
    u->txtjenis->setFocusPolicy(Qt::NoFocus);
    u->txtjenis->setReadOnly(true);

    typedCode(u->txtKodeAgen, 3);
    connect(u->txtKodeAgen, &QLineEdit::textChanged, this, [this, u] {
        // The agent of a header being entered or changed brings its identity
        // and drops the chosen ship; a header on show fills nothing.
        if (u->txtKodeAgen->isReadOnly() || !(blnAdd || blnEdit) || !BoxEdited(u->txtKodeAgen))
            return;
        const QString agent = u->txtKodeAgen->text().trimmed();
        QString kind, npwp, name, address;
        try {
            if (const std::optional<QSqlRecord> row = ManifestQueries::agentIdentity(agent)) {
                kind = text(row->value(0));
                npwp = text(row->value(1));
                name = text(row->value(2));
                address = text(row->value(3));
            }
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        const QString kindText = ManifestDisplay::identityKindText(kind);
        if (!kindText.isEmpty())
            u->cboIdPguna->setEditText(kindText);
        u->txtNpwpPguna->setText(npwp);
        u->txtNamaPguna->setText(name);
        u->txtAlmtPguna->setText(address);
        u->cboIdPguna->setEnabled(true);
        u->txtNmAngk->clear();
        u->txtVoyFlag->clear();
        NoRegis.clear();
        // The agent's identity and the dropped ship go with the agent typed.
        for (QWidget* box : std::initializer_list<QWidget*>{u->cboIdPguna, u->txtNpwpPguna, u->txtNamaPguna,
                                                             u->txtAlmtPguna, u->txtNmAngk, u->txtVoyFlag})
            MarkBoxEdited(box);
    });
    clearingLookup(u->txtKodeAgen, nullptr, "tblShipping", "kodeagen", "namaagen");
    onEvent(u->txtKodeAgen, [u](QEvent* e) {
        if (e->type() != QEvent::FocusIn || !u->txtKodeAgen->isReadOnly() || !u->txtKodeAgen->hasFocus())
            return false;
        // Passed on as the clerk moves: on to the ship name, or, by
        // Shift+Tab, back to the field before it (the BC 1.0 date and the
        // office stay reachable backwards from the carrier's boxes). At
        // once, as the focus comes: the keys a clerk types next (ahead of a
        // busy screen) go to that field, not into the locked box, where each
        // would draw the locked box's warning and be lost. The locked box
        // never takes the focus it passed on.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::sendEvent(u->txtKodeAgen, &back);
        } else {
            u->txtNmAngk->setFocus(Qt::TabFocusReason);
        }
        return !u->txtKodeAgen->hasFocus();
    });

    SetTypedMaximum(u->txtNpwpPguna, 15);
    upper(u->txtNamaPguna, 40);
    upper(u->txtAlmtPguna, 50);
    SetTypedMaximum(u->txtNmAngk, 35);
    upper(u->txtNmAngk, ManifestFields::shipNameLimit(mark006));
    SetTypedMaximum(u->txtNovoy, 10);
    upper(u->txtNovoy, 17);
    cleanOnLeave(u->txtNovoy);
    typedCode(u->txtVoyFlag, 2);
    clearingLookup(u->txtVoyFlag, u->lblVoyFlag, "tblCountry", "kdcountry", "nmcountry");
    eightDigitDate(u->txtTgTibaJalan, false);
    SetTypedMaximum(u->txtJamTibaJalan, 5);
    onLeave(u->txtJamTibaJalan, [u] {
        QLineEdit* box = u->txtJamTibaJalan;
        if (box->isReadOnly() || !BoxEdited(box))
            return;
        QString shown;
        if (ManifestFields::timeText(box->text(), &shown)) {
            if (shown != box->text())
                box->setText(shown);
            return;
        }
        ShowMBox(ManifestFields::TimeRefusedMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Error"));
        box->clear();
        RefocusLater(box);
    });
    typedCode(u->txtKade, 4);
    clearingLookup(u->txtKade, u->lblKade, "tblTambat", "kd_tambat", "nm_tambat");
    for (QLineEdit* port : {u->txtPelasal, u->txtPelakhir, u->txtPelbkr, u->txtPelnext})
        typedCode(port, 5);
    clearingLookup(u->txtPelasal, u->lblPelasal, "tblPelabuhan", "kdport", "nmport");
    clearingLookup(u->txtPelbkr, u->lblPelBkr, "tblPelabuhan", "kdport", "nmport");
    keepingLookup(u->txtPelakhir, u->lblPelakhir, "tblPelabuhan", "kdport", "nmport");
    keepingLookup(u->txtPelnext, u->lblPelnext, "tblPelabuhan", "kdport", "nmport");
    typedDigitDash(u->txtTgvoy);
    // A click on the status of an answered manifest prints its customs responses.
    onEvent(u->txtsts, [this, u](QEvent* e) {
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            return false;
        const QString word = u->txtsts->text().trimmed();
        if (u->txtsts->isReadOnly() && (word == QLatin1String("BC 1.1") || word == QLatin1String("REJECT"))
            && headerHasRow())
            ManifestResponseShow::PrintManifestResponse(headerValue(QStringLiteral("car")).toString());
        return false;
    });

    // ---- Pos page
    SetTypedMaximum(u->txtnopos, 4);
    typedNumeric(u->txtnopos, 10);
    SetTypedMaximum(u->txtsubpos, 4);
    typedNumeric(u->txtsubpos, 2);
    SetTypedMaximum(u->txtsubsubpos, 4);
    typedNumeric(u->txtsubsubpos, 2);
    SetTypedMaximum(u->txtNoBL, 30);
    upper(u->txtNoBL, ManifestFields::blNumberLimit(mark006));
    // The pos list shows whole pos numbers and the longest B/L number the
    // installation takes.
    FitColumnWidths(u->lvPos, u->lvPos->horizontalHeader(),
                    {QStringLiteral("8888"), QStringLiteral("88"), QStringLiteral("88"),
                     QString(ManifestFields::blNumberLimit(mark006), u'W')});
    cleanOnLeave(u->txtNoBL);
    for (QLineEdit* date : {u->txt_tgBl, u->txttgMasBl, u->txtTglDokAsal, u->txtDokTg})
        eightDigitDate(date, true);
    // The B/L date's picker: it opens on the box's date, the chosen day goes
    // into the box as a typed date is kept ("dd/mm/yyyy") and the focus
    // moves on; closed without a day, the box keeps what it held. Tab or a
    // click reaches its button; Enter from the date goes on past it.
    PassOverOnEnter(u->pic_bl);
    // So is "DOKUMEN PABEAN" beside the mother vessel: Enter goes on from
    // the mother vessel to the ports instead of opening the documents window.
    PassOverOnEnter(u->CmdDok);
    connect(u->pic_bl, &QToolButton::clicked, this, [this, u] {
        QString date = frmGetDate::GetDate(this, u->txt_tgBl->text());
        if (date.isEmpty())
            return;
        date.replace(u'-', u'/');
        u->txt_tgBl->setText(date);
        MarkBoxEdited(u->txt_tgBl);
        for (QWidget* next = u->pic_bl->nextInFocusChain(); next && next != u->pic_bl; next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible() && isAncestorOf(next)) {
                FocusByJump(next);
                break;
            }
        }
    });
    // The master B/L number: thirty characters typed, a stored one whole.
    LimitTypingOnly(u->txtNoMasBl, 30);
    SetTypedMaximum(u->txt_moher_vsl, 35);
    upper(u->txt_moher_vsl, 20);
    cleanOnLeave(u->txt_moher_vsl);
    const struct { QLineEdit* box; QLabel* label; const char* tip; } ports[] = {
        {u->txtdPelMuat, u->lbldPelMuat, "Port of Origin"},
        {u->txtKpbcMuat, u->lblKpbcMuat, "Port of Loading"},
        {u->txtdPelBkr, u->lbldPelBkr, "Actual Port of Discharge"},
        {u->txtKpbcBkr, u->lblKpbcBkr, "Final Destination Port"},
    };
    for (const auto& p : ports) {
        p.box->setToolTip(QLatin1String(p.tip));
        typedCode(p.box, 5);
        clearingLookup(p.box, p.label, "tblPelabuhan", "kdport", "nmport");
    }
    const struct { QPlainTextEdit* name; QPlainTextEdit* address; const char* kind; } parties[] = {
        {u->txtNmShipper, u->txtAlShipper, "1"},
        {u->txtNmConsg, u->txtAlConsg, "2"},
        {u->txtNmNotify, u->txtAlNotify, "3"},
    };
    const auto showing = [this] { return m_showingRow; };
    // Tab moves on from a box of several lines as from any other field: it
    // types no tab over the text the focus selected.
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
        memo->setTabChangesFocus(true);
    for (QTextEdit* memo : findChildren<QTextEdit*>())
        memo->setTabChangesFocus(true);
    for (const auto& p : parties) {
        upperMemo(p.name, kPartyTextLimit, showing);
        upperMemo(p.address, kPartyTextLimit, showing);
        cleanMemoOnLeave(p.name);
        // F1: the list of the parties of the kind, before the window's F1 list.
        onEvent(p.name, [this, name = p.name, address = p.address, kind = QString::fromLatin1(p.kind)](QEvent* e) {
            if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
                return false;
            if (name->isReadOnly())
                return true;
            frmList list(this);
            list.key_tx = true;
            list.key_jdl = QStringLiteral("Shipper/Consignee/Notify");
            QListWidget* lines = list.lstData();
            lines->clear();
            try {
                for (const QSqlRecord& party : ManifestQueries::partiesOfKind(kind))
                    lines->addItem(text(party.value(0)).left(40).leftJustified(40, u' ') + u'\t' + text(party.value(1)));
            } catch (const KavError& e) {
                ShowErrorMessage(e);
            }
            if (lines->count())
                lines->setCurrentRow(0);
            list.cmdCancel()->hide();
            list.Keynya.clear();
            list.ShowModal();
            const QString chosen = list.Keynya;
            if (!chosen.isEmpty()) {
                name->setPlainText(chosen.section(u'\t', 0, 0));
                address->setPlainText(chosen.section(u'\t', 1));
                MarkBoxEdited(name);
                MarkBoxEdited(address);
            }
            return true;
        });
    }
    u->txtJmlKemas->setToolTip(QStringLiteral("Number of Packages"));
    SetTypedMaximum(u->txtJmlKemas, 10);
    digitKeys(u->txtJmlKemas);
    connect(u->txtJmlKemas, &QLineEdit::editingFinished, this, [u] {
        if (!BoxEdited(u->txtJmlKemas))
            return;
        QString t = u->txtJmlKemas->text().trimmed();
        t.remove(u',');
        if (!t.isEmpty())
            u->txtJmlKemas->setText(Format(Val(t), QStringLiteral("##,###,###0")));
    });
    u->txtJnKemas->setToolTip(QStringLiteral("Package Code"));
    typedCode(u->txtJnKemas, 2);
    clearingLookup(u->txtJnKemas, u->lblJnKemas, "tblKemasan1", "kdedi", "uredi");
    u->txtBruto->setToolTip(QStringLiteral("Gross Weight"));
    u->txtVolume->setToolTip(QStringLiteral("Volume"));
    for (QLineEdit* amount : {u->txtBruto, u->txtVolume}) {
        typedNumeric(amount, 15);
        onLeave(amount, [amount] {
            if (!BoxEdited(amount))
                return;
            QString t = amount->text();
            FormatNumberBox(t, 4);
            amount->setText(t);
        });
    }
    u->txtJmlCont->setToolTip(QStringLiteral("Number of Container"));
    SetTypedMaximum(u->txtJmlCont, 5);
    digitKeys(u->txtJmlCont);
    for (QLineEdit* code : {u->txtMJnsKemas, u->txtPJnsKemas}) {
        typedCode(code, 2);
        clearingLookup(code, nullptr, "tblKemasan1", "kdedi", "uredi");
    }
    upper(u->txtDokNo, 6);
    typedNumeric(u->txtDokKpbc, 6);
    clearingLookup(u->txtDokKpbc, u->lblDokKpbc, "tblKPBC", "kdkpbc", "urkdkpbc");
    // txtUrBrg1 carries the stored description of the goods on show, which
    // must reach the save whole: it is neither upper-cased nor cut here.
    onLeave(u->txtMerkKemas, [u] {
        if (!BoxEdited(u->txtMerkKemas))
            return;
        QString t = u->txtMerkKemas->toPlainText();
        CleanTextControl(t);
        if (t != u->txtMerkKemas->toPlainText())
            u->txtMerkKemas->setPlainText(t);
    });

    // Partial shipment: the packages and containers carried never exceed the
    // pos's totals. Checked on what the user types, not on a pos on show.
    digitKeys(u->txtPartialG);
    digitKeys(u->txtPartialTot);
    auto packagesCheck = [u] {
        qint64 total = 0, carried = 0;
        if (!u->chkExcept->isChecked() || !count(u->txtPartialTot, &total) || !count(u->txtPartialG, &carried))
            return;
        if (total < carried) {
            MsgBox(QStringLiteral("Jumlah Partial Good melebihi jumlah Kemas Pos"),
                   MsgBoxFlag::OKOnly | MsgBoxFlag::Information, QStringLiteral("Zezaz Kavrindolo 4.0 - Beta Version"));
            u->txtPartialG->clear();
        }
    };
    connect(u->txtPartialG, &QLineEdit::textEdited, this, packagesCheck);
    onLeave(u->txtPartialG, [u, packagesCheck] {
        if (BoxEdited(u->txtPartialG))
            packagesCheck();
    });
    onLeave(u->txtPartialTot, [u] {
        if (!BoxEdited(u->txtPartialTot))
            return;
        qint64 total = 0, carried = 0;
        if (!count(u->txtPartialTot, &total) || !count(u->txtPartialG, &carried))
            return;
        if (carried > total) {
            MsgBox(QStringLiteral("Jumlah Kemasan Total Lebih Kecil Dari Jumlah Kemasan Loaded"),
                   MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
            u->txtPartialTot->clear();
            RefocusLater(u->txtPartialTot);
        }
    });
    connect(u->txtPartialC, &QLineEdit::textEdited, this, [u] {
        qint64 total = 0, carried = 0;
        if (!u->chkExcept->isChecked() || !count(u->txtPartialCTot, &total) || !count(u->txtPartialC, &carried))
            return;
        if (total < carried) {
            MsgBox(QStringLiteral("Jumlah Container Partial lebih besar dari Jumlah Container POS"),
                   MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
            u->txtPartialC->clear();
        }
    });
}

void frmManifest::BindBoxes()
{
    Ui::frmManifest* u = ui.get();
    // The header page's boxes and their columns: a change writes the columns
    // whose boxes the clerk edited, every other keeps its stored value.
    m_headerBoxes = new BoundBoxes(this);
    const struct { QLineEdit* box; QString column; } header[] = {
        {u->txtKdkpbc, QStringLiteral("kdkpbc")},       {u->txtNpwpPguna, QStringLiteral("npwppguna")},
        {u->txtNamaPguna, QStringLiteral("namapguna")}, {u->txtAlmtPguna, QStringLiteral("almtpguna")},
        {u->txt_bc10, QStringLiteral("nobc10")},        {u->txttglBC10, QStringLiteral("tgbc10")},
        {u->txtKodeAgen, QStringLiteral("kodeagen")},   {u->txtNmAngk, QStringLiteral("nmangk")},
        {u->txtNovoy, QStringLiteral("novoy")},         {u->txtTgvoy, QStringLiteral("tgvoy")},
        {u->txtVoyFlag, QStringLiteral("voyflag")},     {u->txtPelasal, QStringLiteral("pelmuat")},
        {u->txtPelbkr, QStringLiteral("pelbkr")},       {u->txtPelnext, QStringLiteral("pelnext")},
        {u->txtPelakhir, QStringLiteral("pelakhir")},   {u->txtKade, QStringLiteral("kade")},
        {u->txtTgTibaJalan, m_mode.dateColumn()},       {u->txtJamTibaJalan, m_mode.timeColumn()},
    };
    for (const auto& b : header)
        m_headerBoxes->bind(b.box, b.column);
    m_headerBoxes->bind(u->cboIdPguna, QStringLiteral("idpguna"));
    m_headerBoxes->bind(u->cboKdmoang, QStringLiteral("kdmoang"));

    // The pos page's boxes. A column that two boxes can carry (the counts
    // and package code of a partial shipment) has its second box under the
    // column's name and "/partial".
    m_posBoxes = new BoundBoxes(this);
    const struct { QLineEdit* box; const char* column; } pos[] = {
        {u->txt_moher_vsl, "mothervessel"}, {u->txtNoBL, "nobl"},          {u->txt_tgBl, "tgbl"},
        {u->txtDokNo, "nodokasal"},         {u->txtNoDokAsal, "nodokasal/partial"},
        {u->txtDokTg, "tgdokasal"},         {u->txtTglDokAsal, "tgdokasal/partial"},
        {u->txtdPelMuat, "dpelmuat"},       {u->txtKpbcBkr, "kpbcbkr"},    {u->txtKpbcMuat, "kpbcmuat"},
        {u->txtdPelBkr, "dpelbkr"},         {u->txtPartialG, "pjmlkemas"}, {u->txtPJnsKemas, "pjnskemas"},
        {u->txtPartialC, "pjmlcont"},       {u->txtMJmlCont, "mjmlcont"},  {u->txtMJmlKemas, "mjmlkemas"},
        {u->txtMJnsKemas, "mjnskemas"},     {u->txtNoMasBl, "mnobl"},      {u->txttgMasBl, "mtgbl"},
        {u->txtJmlKemas, "jmlkemas"},       {u->txtPartialTot, "jmlkemas/partial"},
        {u->txtJmlCont, "jmlcont"},         {u->txtPartialCTot, "jmlcont/partial"},
        {u->txtJnKemas, "jnkemas"},         {u->txtBruto, "bruto"},        {u->txtVolume, "volume"},
    };
    for (const auto& b : pos)
        m_posBoxes->bind(b.box, QLatin1String(b.column));
    const struct { QPlainTextEdit* box; const char* column; } memos[] = {
        {u->txtNmShipper, "nmshipper"}, {u->txtAlShipper, "alshipper"}, {u->txtNmConsg, "nmconsg"},
        {u->txtAlConsg, "alconsg"},     {u->txtNmNotify, "nmnotify"},   {u->txtAlNotify, "alnotify"},
    };
    for (const auto& b : memos)
        m_posBoxes->bind(b.box, QLatin1String(b.column));
    m_posBoxes->bind(u->txtUrBrg_mm, QStringLiteral("urbrg"));
    m_posBoxes->bind(u->txtMerkKemas, QStringLiteral("merkkemas"));
    m_posBoxes->bind(u->chkConsole, QStringLiteral("console"));
    m_posBoxes->bind(u->chkExcept, QStringLiteral("except"));
}

void frmManifest::forgetEdits(BoundBoxes* boxes)
{
    if (!boxes)
        return;
    for (const QString& column : boxes->columns())
        ClearBoxEdited(boxes->box(column));
}

QSet<QString> frmManifest::editedColumns(const BoundBoxes* boxes) const
{
    QSet<QString> edited;
    for (const QString& column : boxes->columns())
        if (boxes->edited(column))
            edited << column.section(u'/', 0, 0);
    return edited;
}
