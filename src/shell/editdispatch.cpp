#include "shell/editdispatch.h"

#include "shell/editmode.h"
#include "shell/entrywindow.h"
#include "shell/windowregistry.h"
#include "common/text/transportmode.h"
#include "common/dialogs/dialogseam.h"
#include "common/text/identitykinds.h"
#include "common/dialogs/openwindow.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QMetaMethod>
#include <QSqlQuery>
#include <QWidget>
#include <optional>

namespace {
using Tri = std::optional<bool>;

const QString kManifest = QStringLiteral("frmManifest");

void info(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }

void enableButton(int index, bool on)
{
    if (QAction* b = EditMode::instance().button(index))
        b->setEnabled(on);
}

bool isManifest(QObject* w) { return EntryWindow::name(w) == kManifest; }

// The trimmed status word of the manifest window (txtsts).
std::optional<QString> statusWord(QObject* w)
{
    const auto t = EntryWindow::text(w, "txtsts");
    if (!t)
        return std::nullopt;
    return t->trimmed();
}

// A field of the current row of a recordset; nullopt when there is no
// recordset, no current row or no such column.
std::optional<QVariant> field(Recordset* rs, const QString& column)
{
    if (!rs || rs->BOF() || rs->EOF_() || rs->fieldIndex(column) < 0)
        return std::nullopt;
    return rs->value(column);
}

Tri wordIn(const std::optional<QString>& word, std::initializer_list<const char*> words)
{
    if (!word)
        return std::nullopt;
    for (const char* w : words)
        if (*word == QLatin1String(w))
            return true;
    return false;
}

// Whether a recordset stands after its last row (nullopt: no recordset).
Tri atEOF(QObject* w)
{
    Recordset* rs = EntryWindow::topRS(w);
    if (!rs)
        return std::nullopt;
    return rs->EOF_();
}

Tri atBOF(QObject* w)
{
    Recordset* rs = EntryWindow::topRS(w);
    if (!rs)
        return std::nullopt;
    return rs->BOF();
}

void giveFocus(QObject* w)
{
    // A child window in the main window becomes its active sub-window again.
    if (auto* widget = qobject_cast<QWidget*>(w); widget && widget->isVisible())
        ShowAndActivate(widget);
}

void setEditMode(bool flag) { EditMode::instance().SetEditMode(flag); }

// Drops the changes made to the current row in memory: the rows are read
// again and the window stays on its row.
void cancelUpdate(Recordset* rs)
{
    if (!rs)
        return;
    const int pos = rs->AbsolutePosition();
    try {
        rs->Requery();
    } catch (const KavError&) {
        return;
    }
    if (rs->AbsolutePosition() == 0 && pos > 0 && pos < rs->RecordCount())
        rs->setAbsolutePosition(pos);
}

bool onPosPage(QObject* w)
{
    return EntryWindow::getInt(w, "IndexMan").value_or(0) == 1 && EntryWindow::visible(w, "picDetil").value_or(false);
}

// The pos on show is a part of a split pos: its sub-pos box is shown and its
// npecah is a number, 0 or more.
bool splitPart(QObject* w)
{
    const auto npecah = field(EntryWindow::topRS(w), QStringLiteral("npecah"));
    bool number = false;
    const double n = npecah && !npecah->isNull() ? npecah->toDouble(&number) : -1;
    return number && n >= 0 && EntryWindow::visible(w, "txtsubpos").value_or(false);
}

void setCombo(QObject* w, const char* name, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(EntryWindow::control(w, QString::fromLatin1(name)));
    if (!combo)
        return;
    combo->clear();
    combo->clearEditText();
    if (!text.isEmpty())
        EntryWindow::setText(w, name, text);
}

// SaveForm's answer: true when the edit is over, false when the window must
// stay in edit mode. A window without the operation has not saved anything.
bool saveForm(QObject* w)
{
    if (!w)
        return false;
    const QMetaObject* mo = w->metaObject();
    int idx = -1;
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == "SaveForm" && mo->method(i).parameterCount() == 0)
            idx = i;
    if (idx < 0)
        return false;
    const QMetaMethod m = mo->method(idx);
    try {
        if (m.returnType() == QMetaType::Bool) {
            bool saved = false;
            if (!m.invoke(w, Qt::DirectConnection, Q_RETURN_ARG(bool, saved)))
                return false;
            return saved;
        }
        return m.invoke(w, Qt::DirectConnection);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}
}

bool EditDispatch::isEntryWindow(const QString& name)
{
    return name == kManifest || name == QLatin1String("frmKapal") || isReferenceWindow(name);
}

bool EditDispatch::isReferenceWindow(const QString& name)
{
    return name == QLatin1String("frmKpbc") || name == QLatin1String("frmEdiFact") || name == QLatin1String("frmShipper");
}

QString EditDispatch::identityKindText(const QString& kdnpwp)
{
    // The manifest's identity-kind box lists the kinds in the agents table's
    // coding: the agent's kind is shown, and stored, under its own code.
    QString entry;
    try {
        entry = IdentityKindEntry(kdnpwp);
    } catch (const KavError&) {
    }
    return entry.isEmpty() ? QStringLiteral("UnKnown") : entry;
}

QString EditDispatch::groupFlag(const QString& groupCode, bool inward)
{
    const QString g = groupCode.left(3).toUpper().trimmed();
    if (inward) {
        if (g == QLatin1String("07X"))
            return QStringLiteral("g07I");
        if (g == QLatin1String("08X"))
            return QStringLiteral("g06I");
        return QStringLiteral("G") + g;
    }
    static const QHash<QString, QString> outward = {
        {QStringLiteral("02I"), QStringLiteral("g02i")}, {QStringLiteral("03I"), QStringLiteral("g03i")},
        {QStringLiteral("04E"), QStringLiteral("g04e")}, {QStringLiteral("07X"), QStringLiteral("g07x")},
        {QStringLiteral("08X"), QStringLiteral("g08x")}, {QStringLiteral("09E"), QStringLiteral("g09e")},
        {QStringLiteral("10E"), QStringLiteral("g10e")}, {QStringLiteral("05E"), QStringLiteral("g05e")},
    };
    return outward.value(g);
}

void EditDispatch::EditingButtonClick(const QString& pressed)
{
    QObject* w = EditMode::instance().activeWindow();
    giveFocus(w);
    QString key = pressed;
    if (!isEntryWindow(EntryWindow::name(w)))
        key = QStringLiteral("Buka");

    if (key == QLatin1String("loadrksp"))
        loadRksp(w);
    else if (key == QLatin1String("Baru"))
        baru(w);
    else if (key == QLatin1String("PecahPos"))
        EntryWindow::call(w, "PecahPos");
    else if (key == QLatin1String("Batal"))
        batal(w);
    else if (key == QLatin1String("Ubah"))
        ubah(w);
    else if (key == QLatin1String("Simpan"))
        simpan(w);
    else if (key == QLatin1String("Hapus"))
        hapus(w);
}

void EditDispatch::loadRksp(QObject* w)
{
    if (isManifest(w)) {
        if (EntryWindow::getBool(w, "manif_hdr").value_or(true)) {
            EntryWindow::set(w, "blnAdd", true);
            EntryWindow::call(w, "AddManifest");
            if (EntryWindow::getInt(w, "IndexMan").value_or(0) == 0) {
                if (const auto rs = EntryWindow::get(w, "rsHMan"))
                    EntryWindow::set(w, "topRS", *rs);
                return;
            }
        }
        const Tri editable = wordIn(statusWord(w), {"EDIT", "READY"});
        if (editable.value_or(true)) {
            EntryWindow::call(w, "AddManifest");
            if (EntryWindow::getInt(w, "IndexMan").value_or(0) == 0)
                return;
        } else {
            // A manifest without a status code is taken as ready; only when
            // its status could be read.
            const auto status = field(EntryWindow::topRS(w), QStringLiteral("Status"));
            Recordset* header = EntryWindow::recordset(w, "rsHMan");
            if (status && status->toString().trimmed().isEmpty() && field(header, QStringLiteral("Status"))) {
                try {
                    header->setValue(QStringLiteral("Status"), QStringLiteral("01"));
                    header->Update();
                } catch (const KavError&) {
                }
            }
            info(QStringLiteral("Data Tidak Bisa Diubah!"));
            return;
        }
    }
    EntryWindow::set(w, "blnAdd", true);
    EntryWindow::call(w, "ClrTxt");
    setEditMode(true);
    EntryWindow::call(w, "SetFokus");
}

void EditDispatch::agentFill(QObject* m)
{
    QString code;
    bool haveCode = true;
    try {
        code = ReadSetting(0);
    } catch (const KavError&) {
        haveCode = false;
    }
    if (!haveCode || code.trimmed() != QLatin1String("QAV")) {
        EntryWindow::call(m, "ClrTxt");
        EntryWindow::setLocked(m, "txtKodeAgen", true);
        QString kind = identityKindText(QString());
        try {
            QSqlQuery q(Database::main());
            q.prepare(QStringLiteral("select * from tblshipping where kodeagen = ?"));
            q.addBindValue(code);
            if (q.exec() && q.next()) {
                auto col = [&q](const char* name) {
                    const QVariant v = q.value(QString::fromLatin1(name));
                    return v.isNull() ? QString() : v.toString();
                };
                kind = identityKindText(col("kdnpwp"));
                EntryWindow::setText(m, "txtKodeAgen", col("kodeagen").trimmed());
                EntryWindow::setText(m, "cboIdPguna", kind);
                EntryWindow::setText(m, "txtNpwpPguna", col("npwp"));
                EntryWindow::setText(m, "txtNamaPguna", col("namaagen"));
                EntryWindow::setText(m, "txtAlmtPguna", col("alamat"));
            } else {
                EntryWindow::setText(m, "cboIdPguna", kind);
            }
        } catch (const KavError&) {
        }
    } else {
        EntryWindow::setLocked(m, "txtKodeAgen", false);
        EntryWindow::call(m, "ClrTxt");
    }
    ReadConfigFlag(1);
    setCombo(m, "cboKdmoang", TransportModeText(strCfgModa));
}

void EditDispatch::baru(QObject* w)
{
    const bool manifest = isManifest(w);
    if (manifest)
        agentFill(w);
    enableButton(8, false);
    enableButton(6, true);
    if (manifest) {
        if (EntryWindow::getBool(w, "manif_hdr").value_or(true)) {
            EntryWindow::set(w, "blnAdd", true);
            EditMode::instance().SetEditModeOnSave(true);
            EntryWindow::call(w, "SetFokus");
            EntryWindow::setLocked(w, "cboKdmoang", true);
            // The next agenda number is shown only: the header save advances
            // the counter.
            try {
                bool ok = false;
                const int counter = ReadSetting(8).trimmed().toInt(&ok);
                if (ok)
                    EntryWindow::setText(w, "txtNoaju", QStringLiteral("%1").arg(counter + 1, 6, 10, QLatin1Char('0')));
            } catch (const KavError&) {
            }
            EntryWindow::setText(w, "txtTgAju", QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
            EntryWindow::setText(w, "txtsts", QStringLiteral("EDIT"));
            EntryWindow::set(w, "isNew", true);
            if (EntryWindow::getInt(w, "IndexMan").value_or(0) == 0) {
                if (const auto rs = EntryWindow::get(w, "rsHMan"))
                    EntryWindow::set(w, "topRS", *rs);
                return;
            }
        }
        if (wordIn(statusWord(w), {"EDIT", "READY"}).value_or(true)) {
            EntryWindow::call(w, "ClrTxt");
            EntryWindow::call(w, "AddManifest");
            if (EntryWindow::getInt(w, "IndexMan").value_or(0) == 0)
                return;
        } else {
            info(QStringLiteral("Data Tidak Bisa Diubah!"));
            return;
        }
    }
    // A reference window keeps the row it showed: the user overwrites it
    // into the new row.
    EntryWindow::set(w, "blnAdd", true);
    setEditMode(true);
    EntryWindow::call(w, "SetFokus");
}

void EditDispatch::batal(QObject* w)
{
    // The manifest window's own state is put right only when it is the window
    // being cancelled: cancelling another window must not clear what is
    // typed in an open manifest.
    const bool manifest = isManifest(w);
    if (manifest) {
        if (const auto mode = field(EntryWindow::recordset(w, "rsHMan"), QStringLiteral("kdmoang"))) {
            bool ok = false;
            const double m = mode->toDouble(&ok);
            if (ok && (m == 1 || m == 2 || m == 3))
                EntryWindow::setText(w, "cboKdmoang", TransportModeText(QString::number(int(m))));
        }
    }
    enableButton(8, true);
    if (manifest && EntryWindow::getBool(w, "isNew").value_or(false)) {
        EntryWindow::setText(w, "txtNoaju", QString());
        EntryWindow::setText(w, "txtTgAju", QString());
        EntryWindow::call(w, "ClrTxt");
    }
    // The new header is given up: a later "Ubah" and "Simpan" change the
    // header on show instead of inserting one.
    if (manifest)
        EntryWindow::set(w, "isNew", false);
    EntryWindow::set(w, "blnAdd", false);
    EntryWindow::set(w, "blnEdit", false);
    if (!atBOF(w).value_or(false)) {
        cancelUpdate(EntryWindow::topRS(w));
        EntryWindow::call(w, "ShowFields");
    }
    enableButton(5, false);
    enableButton(6, false);
    setEditMode(false);
}

namespace {
EditDispatch::ManifestChangeRule& manifestChangeRule()
{
    static EditDispatch::ManifestChangeRule rule;
    return rule;
}
}

void EditDispatch::setManifestChangeRule(ManifestChangeRule rule)
{
    manifestChangeRule() = std::move(rule);
}

void EditDispatch::ubah(QObject* w)
{
    enableButton(8, false);
    enableButton(6, true);
    enableButton(5, true);
    if (atEOF(w).value_or(true)) {
        info(QStringLiteral("No Data!"));
        return;
    }
    auto allow = [w] {
        EntryWindow::set(w, "blnEdit", true);
        setEditMode(true);
        EntryWindow::call(w, "SetFokus");
    };
    auto refuse = [] {
        info(QStringLiteral("Data Tidak Bisa Diubah"));
        enableButton(8, true);
        enableButton(6, false);
        enableButton(5, false);
    };
    if (!isManifest(w)) {
        allow();
        return;
    }
    // The agent of a manifest is never changed.
    EntryWindow::setLocked(w, "txtKodeAgen", true);
    // The stored status decides, read where the answers of a rejected or
    // failed manifest are cleared (the manifest's registered rule).
    const auto car = field(EntryWindow::recordset(w, "rsHMan"), QStringLiteral("car"));
    const auto table = EntryWindow::get(w, "tblHeader");
    ManifestAdmission admission = ManifestAdmission::NoHeader;
    try {
        if (car && table && manifestChangeRule())
            admission = manifestChangeRule()(table->toString(), car->toString(), onPosPage(w) && splitPart(w));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        enableButton(8, true);
        enableButton(6, false);
        enableButton(5, false);
        return;
    }
    switch (admission) {
    case ManifestAdmission::Admitted:
        allow();
        break;
    case ManifestAdmission::Refused:
        refuse();
        break;
    case ManifestAdmission::NoHeader:
        info(QStringLiteral("No Data!"));
        break;
    }
}

void EditDispatch::simpan(QObject* w)
{
    const bool wasAdding = EntryWindow::getBool(w, "blnAdd").value_or(false);
    const bool wasEditing = EntryWindow::getBool(w, "blnEdit").value_or(false);
    const bool done = saveForm(w);
    giveFocus(w);
    if (!done) {
        // Refused or failed: the window stays in the mode it was in, with
        // what was typed.
        const bool adding = EntryWindow::getBool(w, "blnAdd").value_or(false);
        const bool editing = EntryWindow::getBool(w, "blnEdit").value_or(false);
        if (!adding && !editing) {
            EntryWindow::set(w, "blnAdd", wasAdding);
            EntryWindow::set(w, "blnEdit", wasEditing);
        }
        setEditMode(true);
        return;
    }
    EntryWindow::set(w, "blnAdd", false);
    EntryWindow::set(w, "blnEdit", false);
    setEditMode(false);
}

void EditDispatch::hapus(QObject* w)
{
    if (atEOF(w).value_or(true)) {
        info(QStringLiteral("Tidak ada data!"));
        return;
    }
    // Deleting is the manifest window's only; the reference windows keep
    // their rows.
    if (!isManifest(w))
        return;
    if (!wordIn(statusWord(w), {"EDIT", "READY"}).value_or(false)) {
        info(QStringLiteral("Data Tidak Bisa Dihapus"));
        return;
    }
    if (MsgBox(QStringLiteral("Yakin akan menghapus data ?"),
               MsgBoxFlag::YesNo | MsgBoxFlag::Question | MsgBoxFlag::DefaultButton2, MsgTitle())
        != MsgBoxResult::Yes)
        return;

    auto* widget = qobject_cast<QWidget*>(w);
    if (widget)
        widget->setCursor(Qt::WaitCursor);
    bool deleted = false;
    try {
        deleted = EntryWindow::callOrThrow(w, "DelManifest");
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
    }
    if (deleted) {
        Recordset* rs = EntryWindow::topRS(w);
        if (rs) {
            rs->MoveNext();
            if (rs->EOF_())
                rs->MoveLast();
        }
        if (rs && rs->BOF()) {
            EntryWindow::call(w, "ClrTxt");
            if (EntryWindow::getInt(w, "IndexMan") == 1) {
                // The group has lost its last row: clear its flag in the header.
                const QString caption = EntryWindow::caption(w);
                const bool inward = caption.startsWith(QLatin1String("In")) || caption.startsWith(QLatin1String("Pe"));
                const auto group = EntryWindow::text(w, "cboKdGrup");
                Recordset* header = EntryWindow::recordset(w, "rsHMan");
                const QString flag = group ? groupFlag(*group, inward) : QString();
                if (!flag.isEmpty() && field(header, flag)) {
                    try {
                        header->setValue(flag, 0);
                        header->Update();
                    } catch (const KavError& e) {
                        ShowErrorMessage(e);
                    }
                }
            }
            info(QStringLiteral("Tidak ada data !"));
            EntryWindow::setText(w, "txtTgAju", QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        }
    }
    EntryWindow::call(w, "ShowFields");
    if (widget)
        widget->unsetCursor();
}
