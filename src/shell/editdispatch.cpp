#include "shell/editdispatch.h"
#include "common/data/documentcodes.h"

#include "shell/editmode.h"
#include "shell/entryform.h"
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
#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QWidget>
#include <exception>
#include <optional>

namespace {
const QString kManifest = QStringLiteral("frmManifest");

void info(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }

void enableButton(EditingButton which, bool on)
{
    if (QAction* b = EditMode::instance().button(which))
        b->setEnabled(on);
}

// The manifest entry window behind w; null for any other window.
ManifestEntryForm* manifestOf(QObject* w)
{
    return w && w->objectName() == kManifest ? ManifestEntryForm::of(w) : nullptr;
}

bool editableWord(const QString& word) { return word == QLatin1String("EDIT") || word == QLatin1String("READY"); }

// A field of the current row of a recordset; nullopt when there is no
// recordset, no current row or no such column.
std::optional<QVariant> field(Recordset* rs, const QString& column)
{
    if (!rs || rs->BOF() || rs->EOF_() || rs->fieldIndex(column) < 0)
        return std::nullopt;
    return rs->value(column);
}

Recordset* rowsOf(EntryForm* form) { return form ? form->topRS() : nullptr; }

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
    rs->Requery();
    if (rs->AbsolutePosition() == 0 && pos > 0 && pos < rs->RecordCount())
        rs->setAbsolutePosition(pos);
}

// The pos on show is a part of a split pos: its sub-pos box is shown and its
// npecah is a number, 0 or more.
bool splitPart(ManifestEntryForm* m)
{
    const auto npecah = field(m->topRS(), QStringLiteral("npecah"));
    bool number = false;
    const double n = npecah && !npecah->isNull() ? npecah->toDouble(&number) : -1;
    return number && n >= 0 && m->subPosShown();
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
    } catch (const KavError& e) {
        ShowErrorMessage(e);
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
    if (!isEntryWindow(w ? w->objectName() : QString()))
        return;
    // A failure of a step ends the key's work and is shown; the window
    // keeps what was typed.
    try {
        if (pressed == QLatin1String("loadrksp"))
            loadRksp(w);
        else if (pressed == QLatin1String("Baru"))
            baru(w);
        else if (pressed == QLatin1String("PecahPos")) {
            if (ManifestEntryForm* m = manifestOf(w))
                m->PecahPos();
        } else if (pressed == QLatin1String("Batal"))
            batal(w);
        else if (pressed == QLatin1String("Ubah"))
            ubah(w);
        else if (pressed == QLatin1String("Simpan"))
            simpan(w);
        else if (pressed == QLatin1String("Hapus"))
            hapus(w);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
    }
}

void EditDispatch::loadRksp(QObject* w)
{
    EntryForm* form = EntryForm::of(w);
    if (ManifestEntryForm* m = manifestOf(w)) {
        if (m->manifHdr()) {
            m->setAdding(true);
            m->AddManifest();
            if (m->indexMan() == 0) {
                m->setTopRS(m->rsHMan());
                return;
            }
        }
        if (editableWord(m->statusShown())) {
            m->AddManifest();
            if (m->indexMan() == 0)
                return;
        } else {
            // A manifest without a status code is taken as ready; only when
            // its status could be read.
            const auto status = field(m->topRS(), QStringLiteral("Status"));
            Recordset* header = m->rsHMan();
            if (status && status->toString().trimmed().isEmpty() && field(header, QStringLiteral("Status"))) {
                try {
                    header->setValue(QStringLiteral("Status"), QString(DocStatus::Ready));
                    header->Update();
                } catch (const KavError& e) {
                    ShowErrorMessage(e);
                }
            }
            info(QStringLiteral("Data Tidak Bisa Diubah!"));
            return;
        }
    }
    if (form) {
        form->setAdding(true);
        form->ClrTxt();
    }
    setEditMode(true);
    if (form)
        form->SetFokus();
}

void EditDispatch::agentFill(ManifestEntryForm* m)
{
    QString code;
    bool haveCode = true;
    try {
        code = ReadSetting(0);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        haveCode = false;
    }
    if (!haveCode || code.trimmed() != kAllAgents) {
        m->ClrTxt();
        m->lockAgentCode(true);
        QString kind = identityKindText(QString());
        try {
            QSqlQuery q = Database::exec(
                QStringLiteral("select kodeagen, kdnpwp, npwp, namaagen, alamat from tblshipping where kodeagen = ?"), {code});
            if (q.next()) {
                auto col = [&q](int i) {
                    const QVariant v = q.value(i);
                    return v.isNull() ? QString() : v.toString();
                };
                kind = identityKindText(col(1));
                m->showAgent({col(0).trimmed(), kind, col(2), col(3), col(4)});
            } else {
                m->showIdentityKind(kind);
            }
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            m->showIdentityKind(kind);
        }
    } else {
        m->lockAgentCode(false);
        m->ClrTxt();
    }
    m->resetTransportMode(TransportModeText(TransportModeFlag()));
}

void EditDispatch::baru(QObject* w)
{
    EntryForm* form = EntryForm::of(w);
    ManifestEntryForm* m = manifestOf(w);
    if (m)
        agentFill(m);
    enableButton(EditingButton::Delete, false);
    enableButton(EditingButton::Cancel, true);
    if (m) {
        if (m->manifHdr()) {
            m->setAdding(true);
            EditMode::instance().SetEditModeOnSave(true);
            m->SetFokus();
            m->lockTransportMode(true);
            try {
                bool ok = false;
                const int counter = ReadSetting(8).trimmed().toInt(&ok);
                if (ok)
                    m->setAgendaNumber(QStringLiteral("%1").arg(counter + 1, 6, 10, QLatin1Char('0')));
            } catch (const KavError&) {
                // The next number is only shown: the header save takes it and reports an unreadable counter.
            }
            m->setAgendaDate(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
            m->setStatusShown(QStringLiteral("EDIT"));
            m->setNewHeader(true);
            if (m->indexMan() == 0) {
                m->setTopRS(m->rsHMan());
                return;
            }
        }
        if (editableWord(m->statusShown())) {
            m->ClrTxt();
            m->AddManifest();
            if (m->indexMan() == 0)
                return;
        } else {
            info(QStringLiteral("Data Tidak Bisa Diubah!"));
            return;
        }
    }
    // A reference window keeps the row it showed: the user overwrites it
    // into the new row.
    if (form)
        form->setAdding(true);
    setEditMode(true);
    if (form)
        form->SetFokus();
}

void EditDispatch::batal(QObject* w)
{
    EntryForm* form = EntryForm::of(w);
    // The manifest window's own state is put right only when it is the window
    // being cancelled: cancelling another window must not clear what is
    // typed in an open manifest.
    ManifestEntryForm* m = manifestOf(w);
    if (m) {
        if (const auto mode = field(m->rsHMan(), QStringLiteral("kdmoang"))) {
            bool ok = false;
            const double code = mode->toDouble(&ok);
            if (ok && (code == 1 || code == 2 || code == 3))
                m->showTransportMode(TransportModeText(QString::number(int(code))));
        }
    }
    enableButton(EditingButton::Delete, true);
    if (m && m->newHeader()) {
        m->setAgendaNumber(QString());
        m->setAgendaDate(QString());
        m->ClrTxt();
    }
    // The new header is given up: a later "Ubah" and "Simpan" change the
    // header on show instead of inserting one.
    if (m)
        m->setNewHeader(false);
    if (form) {
        form->setAdding(false);
        form->setEditing(false);
    }
    // A cancel always ends the edit: a failure to show the row again is
    // shown, and the bars still go back to browse mode.
    Recordset* rs = rowsOf(form);
    if (!rs || !rs->BOF()) {
        try {
            cancelUpdate(rs);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        try {
            if (form)
                form->ShowFields();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    enableButton(EditingButton::Save, false);
    enableButton(EditingButton::Cancel, false);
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
    EntryForm* form = EntryForm::of(w);
    enableButton(EditingButton::Delete, false);
    enableButton(EditingButton::Cancel, true);
    enableButton(EditingButton::Save, true);
    Recordset* rs = rowsOf(form);
    if (!rs || rs->EOF_()) {
        info(QStringLiteral("No Data!"));
        return;
    }
    auto allow = [form] {
        form->setEditing(true);
        setEditMode(true);
        form->SetFokus();
    };
    auto refuse = [] {
        info(QStringLiteral("Data Tidak Bisa Diubah"));
        enableButton(EditingButton::Delete, true);
        enableButton(EditingButton::Cancel, false);
        enableButton(EditingButton::Save, false);
    };
    ManifestEntryForm* m = manifestOf(w);
    if (!m) {
        allow();
        return;
    }
    // The agent of a manifest is never changed.
    m->lockAgentCode(true);
    // The stored status decides, read where the answers of a rejected or
    // failed manifest are cleared (the manifest's registered rule).
    const auto car = field(m->rsHMan(), QStringLiteral("car"));
    ManifestAdmission admission = ManifestAdmission::NoHeader;
    try {
        if (car && manifestChangeRule())
            admission = manifestChangeRule()(m->headerTable(), car->toString(), m->posPageShown() && splitPart(m));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        enableButton(EditingButton::Delete, true);
        enableButton(EditingButton::Cancel, false);
        enableButton(EditingButton::Save, false);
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
    EntryForm* form = EntryForm::of(w);
    const bool wasAdding = form && form->adding();
    const bool wasEditing = form && form->editing();
    // A window that does not follow the toolbars has saved nothing.
    bool done = false;
    if (form) {
        try {
            done = form->SaveForm().saved();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        } catch (const std::exception& e) {
            ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
        }
    }
    giveFocus(w);
    if (!done) {
        // Refused or failed: the window stays in the mode it was in, with
        // what was typed.
        if (form && !form->adding() && !form->editing()) {
            form->setAdding(wasAdding);
            form->setEditing(wasEditing);
        }
        setEditMode(true);
        return;
    }
    form->setAdding(false);
    form->setEditing(false);
    setEditMode(false);
}

void EditDispatch::hapus(QObject* w)
{
    EntryForm* form = EntryForm::of(w);
    Recordset* shown = rowsOf(form);
    if (!shown || shown->EOF_()) {
        info(QStringLiteral("Tidak ada data!"));
        return;
    }
    // Deleting is the manifest window's only; the reference windows keep
    // their rows.
    ManifestEntryForm* m = manifestOf(w);
    if (!m)
        return;
    if (!editableWord(m->statusShown())) {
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
        m->DelManifest();
        deleted = true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(0, QString::fromLocal8Bit(e.what()));
    }
    if (deleted) {
        // The deletion may have opened the rows again.
        Recordset* rs = m->topRS();
        if (rs) {
            rs->MoveNext();
            if (rs->EOF_())
                rs->MoveLast();
        }
        if (rs && rs->BOF()) {
            m->ClrTxt();
            if (m->indexMan() == 1) {
                // The group has lost its last row: clear its flag in the header.
                Recordset* header = m->rsHMan();
                const QString flag = groupFlag(m->groupShown(), m->inward());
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
            m->setAgendaDate(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        }
    }
    m->ShowFields();
    if (widget)
        widget->unsetCursor();
}
