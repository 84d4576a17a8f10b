#include "manifest/entry/manifestentrycontroller.h"

#include <optional>

#include "manifest/record/manifestchange.h"
#include "common/data/documentcodes.h"
#include "shell/editmode.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/text/identitykinds.h"
#include "common/text/transportmode.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

#include <QAction>
#include <QDate>
#include <QHash>
#include <QWidget>
#include <exception>
#include <optional>

// The helpers stand in a named namespace: the folder builds as one unit
// with the window's own files, whose unnamed helpers share these names.
namespace EntryCtl {
void info(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }

void enableButton(EditingButton which, bool on)
{
    if (QAction* b = EditMode::instance().button(which))
        b->setEnabled(on);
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
}

bool ManifestEntryController::owns(const QObject* window) const
{
    return dynamic_cast<const ManifestToolbarForm*>(window) != nullptr;
}

bool ManifestEntryController::press(QObject* w, EditingButton button)
{
    ManifestToolbarForm* m = ManifestToolbarForm::of(w);
    if (!m)
        return false;
    switch (button) {
    case EditingButton::LoadRksp:
        loadRksp(m);
        return true;
    case EditingButton::New:
        // In the pos-split mode the first button is the pos split.
        if (m->posSplitMode())
            m->PecahPos();
        else
            baru(m);
        return true;
    case EditingButton::Cancel:
        batal(m);
        return true;
    case EditingButton::Edit:
        ubah(m);
        return true;
    case EditingButton::Delete:
        hapus(w, m);
        return true;
    case EditingButton::Save:
        // The window's SaveForm is the manifest's save.
        return false;
    case EditingButton::FirstSeparator:
    case EditingButton::SecondSeparator:
        return true;
    }
    return false;
}

QString ManifestEntryController::identityKindText(const QString& kdnpwp)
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

// The pos on show is a part of a split pos: a sub number box is shown and its
// npecah is a number, 0 or more.
bool ManifestEntryController::splitPart(ManifestToolbarForm* m)
{
    const auto npecah = EntryCtl::field(m->topRS(), QStringLiteral("npecah"));
    bool number = false;
    const double n = npecah && !npecah->isNull() ? npecah->toDouble(&number) : -1;
    return number && n >= 0 && m->subPosShown();
}

void ManifestEntryController::loadRksp(ManifestToolbarForm* m)
{
    if (m->manifHdr()) {
        m->setAdding(true);
        m->AddManifest();
        if (m->indexMan() == 0) {
            m->setTopRS(m->rsHMan());
            return;
        }
    }
    if (EntryCtl::editableWord(m->statusShown())) {
        m->AddManifest();
        if (m->indexMan() == 0)
            return;
    } else {
        markReadyWithoutStatus(m);
        EntryCtl::info(QStringLiteral("Data Tidak Bisa Diubah!"));
        return;
    }
    EditDispatch::startAdding(m, true);
}

void ManifestEntryController::markReadyWithoutStatus(ManifestToolbarForm* m)
{
    // A manifest shown without a status code is taken as ready; only when
    // its status could be read, and only while the stored header still has
    // none (read where it is written).
    const auto status = EntryCtl::field(m->topRS(), QStringLiteral("Status"));
    Recordset* header = m->rsHMan();
    const auto car = EntryCtl::field(header, QStringLiteral("car"));
    if (!status || !status->toString().trimmed().isEmpty() || !EntryCtl::field(header, QStringLiteral("Status")) || !car)
        return;
    try {
        if (ManifestChange::MarkReadyWithoutStatus(m->headerTable(), car->toString()) != ManifestChange::ReadyMark::Marked)
            return;
        // The header row shows what is stored now.
        if (header->isKeyed()) {
            header->RereadCurrent({});
        } else {
            // Kept by its key; only a row not found again is looked for
            // at its place.
            const int pos = header->AbsolutePosition();
            if (!header->Requery() && header->AbsolutePosition() == 0 && pos > 0 && pos < header->RecordCount())
                header->setAbsolutePosition(pos);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ManifestEntryController::agentFill(ManifestToolbarForm* m)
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
            if (const std::optional<QSqlRecord> q = ManifestQueries::entryAgent(code)) {
                auto col = [&q](int i) {
                    const QVariant v = q->value(i);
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

void ManifestEntryController::baru(ManifestToolbarForm* m)
{
    // No pos is added while the manifest's file waits in the gateway's
    // outbox: refused before the page is cleared (the save looks again).
    if (!m->manifHdr() && m->indexMan() != 0) {
        const auto car = EntryCtl::field(m->rsHMan(), QStringLiteral("car"));
        if (car && ManifestChange::WaitingAtGateway(car->toString().trimmed(), m->inward())) {
            EntryCtl::info(ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")));
            return;
        }
    }
    agentFill(m);
    EntryCtl::enableButton(EditingButton::Delete, false);
    EntryCtl::enableButton(EditingButton::Cancel, true);
    if (m->manifHdr()) {
        m->setAdding(true);
        EditMode::instance().SetEditModeOnSave(true);
        m->SetFokus();
        m->lockTransportMode(true);
        try {
            // The counter's leading number (0 for an empty counter or one
            // that is no number) plus one.
            const qint64 counter = qint64(Val(ReadSetting(8)));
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
    if (EntryCtl::editableWord(m->statusShown())) {
        m->ClrTxt();
        m->AddManifest();
        if (m->indexMan() == 0)
            return;
    } else {
        EntryCtl::info(QStringLiteral("Data Tidak Bisa Diubah!"));
        return;
    }
    EditDispatch::startAdding(m, false);
}

void ManifestEntryController::batal(ManifestToolbarForm* m)
{
    // The manifest window's own state is put right only when it is the window
    // being cancelled: cancelling another window must not clear what is
    // typed in an open manifest.
    if (const auto mode = EntryCtl::field(m->rsHMan(), QStringLiteral("kdmoang"))) {
        bool ok = false;
        const double code = mode->toDouble(&ok);
        if (ok && (code == 1 || code == 2 || code == 3))
            m->showTransportMode(TransportModeText(QString::number(int(code))));
    }
    if (m->newHeader()) {
        m->setAgendaNumber(QString());
        m->setAgendaDate(QString());
        m->ClrTxt();
    }
    // The new header is given up: a later "Ubah" and "Simpan" change the
    // header on show instead of inserting one.
    m->setNewHeader(false);
    EditDispatch::cancelEntry(m);
    // The pos page shows the pos as stored again (above), or the empty page
    // when the group has none: nothing of the abandoned entry stays on screen.
    if (m->posPageShown() && (!m->topRS() || m->topRS()->BOF()))
        m->ShowFieldsDetilD();
}

void ManifestEntryController::ubah(ManifestToolbarForm* m)
{
    if (!EditDispatch::prepareChange(m))
        return;
    auto putButtonsBack = [] {
        EntryCtl::enableButton(EditingButton::Delete, true);
        EntryCtl::enableButton(EditingButton::Cancel, false);
        EntryCtl::enableButton(EditingButton::Save, false);
    };
    // The agent of a manifest is never changed.
    m->lockAgentCode(true);
    // The stored status decides, read where the answers of a rejected or
    // failed manifest are cleared.
    const auto car = EntryCtl::field(m->rsHMan(), QStringLiteral("car"));
    ManifestChange::Admission admission = ManifestChange::Admission::NoHeader;
    try {
        if (car)
            admission = ManifestChange::Admit(m->headerTable(), car->toString(), m->posPageShown() && splitPart(m));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        putButtonsBack();
        return;
    }
    switch (admission) {
    case ManifestChange::Admission::Admitted:
        EditDispatch::startChanging(m);
        break;
    case ManifestChange::Admission::Refused:
        EntryCtl::info(QStringLiteral("Data Tidak Bisa Diubah"));
        putButtonsBack();
        break;
    case ManifestChange::Admission::AtGateway:
        EntryCtl::info(ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")));
        putButtonsBack();
        break;
    case ManifestChange::Admission::NoHeader:
        EntryCtl::info(QStringLiteral("No Data!"));
        break;
    }
}

void ManifestEntryController::hapus(QObject* w, ManifestToolbarForm* m)
{
    if (!EditDispatch::hasRowToDelete(m))
        return;
    if (!EntryCtl::editableWord(m->statusShown())) {
        EntryCtl::info(QStringLiteral("Data Tidak Bisa Dihapus"));
        return;
    }
    // Handed to the gateway and not yet taken: refused before the question
    // (the deletion itself looks again).
    const auto car = EntryCtl::field(m->rsHMan(), QStringLiteral("car"));
    const QVariant asked = m->rowAskedToDelete();
    if (car && ManifestChange::WaitingAtGateway(car->toString().trimmed(), m->inward())) {
        EntryCtl::info(ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Dihapus")));
        return;
    }
    // A document of this manifest typed in the documents window (which leaves
    // the entry window free) would be lost with the manifest or its pos, or
    // left under a number the renumbering gave to another pos: that window
    // comes forward first.
    if (car && RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), car->toString().trimmed()))
        return;
    if (MsgBox(QStringLiteral("Yakin akan menghapus data ?"),
               MsgBoxFlag::YesNo | MsgBoxFlag::Question | MsgBoxFlag::DefaultButton2, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    // The manifest asked about is the one deleted: the window may read its
    // rows again while the question is open (a notice) and stand on another.
    if (const auto now = EntryCtl::field(m->rsHMan(), QStringLiteral("car"));
        car && (!now || now->toString() != car->toString())) {
        EntryCtl::info(QStringLiteral("Data Tidak Bisa Dihapus"));
        return;
    }

    auto* widget = qobject_cast<QWidget*>(w);
    if (widget)
        widget->setCursor(Qt::WaitCursor);
    bool deleted = false;
    std::optional<KavError> failed;
    try {
        m->DelManifest(asked);
        deleted = true;
    } catch (const KavError& e) {
        failed = e;
    } catch (const std::exception& e) {
        failed = KavError(0, QString::fromLocal8Bit(e.what()));
    }
    // The hourglass goes before anything is told.
    if (widget)
        widget->unsetCursor();
    if (failed)
        ShowErrorMessage(*failed);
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
            // The header's flag of a group that lost its last row is cleared
            // by the pos deletion itself, in its transaction, from the rows
            // stored (recap rows the pos page does not show keep it).
            EntryCtl::info(QStringLiteral("Tidak ada data !"));
            m->setAgendaDate(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        }
    }
    m->ShowFields();
}

void registerManifestEntryController()
{
    EditDispatch::registerController(std::make_shared<ManifestEntryController>());
}
