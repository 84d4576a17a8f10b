#include "manifest/entry/manifestcheckrun.h"
#include "manifest/record/manifestqueries.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/recordset.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestcheck.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/entry/frmmanifest_local.h"

namespace {
bool hasRow(const Recordset* rs) { return rs && !rs->BOF() && !rs->EOF_(); }
}

namespace {
ManifestCheckContext checkContext(ManifestCheckSite* site)
{
    ManifestCheckContext context;
    const ManifestMode& mode = site->checkedMode();
    context.tables = mode.tables;
    context.tiba = mode.inward();
    context.needsBc10 = mode.inward();
    context.bc10Box = site->bc10Box();
    return context;
}
}  // namespace

HeaderCheckInSave CheckHeaderInSave(ManifestCheckSite* site, const QString& car, const QString& wordAtEdit,
                                    const QVariant& codeAtEdit)
{
    HeaderCheckInSave done;
    done.result = ManifestCheckButton::checkAfterSave(checkContext(site), car, wordAtEdit, &done.kept, codeAtEdit);
    return done;
}

void RunCekmanHeader(ManifestCheckSite* site, HeaderCheckRun run, const QString& wordAtEdit, const QVariant& codeAtEdit,
                     const HeaderCheckInSave* done)
{
    const bool reportOnly = run == HeaderCheckRun::Report;
    QWidget* w = site->checkWindow();
    Recordset* header = site->checkedHeader();
    if (!hasRow(header))
        return;
    SetBusyCursor(true, w);
    const QString car = header->text(QStringLiteral("car"));
    ManifestCheckContext context;
    const ManifestMode& mode = site->checkedMode();
    context.tables = mode.tables;
    context.tiba = mode.inward();
    context.needsBc10 = mode.inward();
    // A report judges the stored header, not what is being typed.
    context.bc10Box = reportOnly ? header->text(QStringLiteral("nobc10")) : site->bc10Box();
    ManifestHeaderCheck result;
    QString refusal;
    // Answered while its header was changed: the findings are shown, the
    // stored status stays.
    bool kept = false;
    try {
        if (reportOnly) {
            // The check's writes are taken back: only its findings remain.
            Transaction report;
            result = ManifestCheck::CekmanHeader(context, car);
        } else {
            switch (run) {
            case HeaderCheckRun::Resend:
                result = ManifestCheckButton::checkForResend(context, car, wordAtEdit, &refusal);
                break;
            case HeaderCheckRun::Shown:
                result = ManifestCheckButton::checkWhileCheckable(context, car, &refusal);
                break;
            default:
                if (done) {
                    result = done->result;
                    kept = done->kept;
                } else {
                    result = ManifestCheckButton::checkAfterSave(context, car, wordAtEdit, &kept, codeAtEdit);
                }
                break;
            }
            header->Requery();
            header->FindValue(QStringLiteral("car"), car);
        }
    } catch (const KavError& e) {
        SetBusyCursor(false, w);
        ShowErrorMessage(e);
        return;
    }
    SetBusyCursor(false, w);
    if (!refusal.isEmpty()) {
        // The stored status moved since the clerk chose the action: shown again.
        if (hasRow(header) && header->text(QStringLiteral("car")) == car)
            site->showCheckedStatus(ManifestStatusBoxText(header->value(QStringLiteral("status"))));
        exclaim(refusal);
        return;
    }
    if (!result.hasHeader)
        return;

    if (!reportOnly && !kept) {
        site->showCheckedStatus(ManifestStatusBoxText(result.status));
        if (result.nihil)
            site->showNihil();
    }

    frmList list(w);
    list.key_tx = true;
    list.lstData()->clear();
    list.lstData()->addItems(result.lines.data);
    list.lstKesalahan()->addItems(result.lines.errors);
    list.cmdCancel()->setVisible(false);
    list.cmdOK()->move(px(4050), list.cmdOK()->y());
    if (result.detailRows > 0) {
        const bool errors = list.lstKesalahan()->count() > 0;
        list.resize(px(9075), errors ? px(7020) : px(4065));
        list.lstKesalahan()->setVisible(errors);
        list.errorsCaption()->setVisible(errors);
    }
    list.ShowModal();
}

void RunRowCheck(ManifestCheckSite* site, bool recap)
{
    QWidget* w = site->checkWindow();
    Recordset* rows = site->checkedRows();
    if (!hasRow(rows))
        return;
    SetBusyCursor(true, w);
    ManifestCheckLines lines;
    try {
        Transaction tx;
        // The row as stored now, while it still stands under the key the page
        // shows: another copy of the program may have changed it since the
        // page read it, and a verdict or a B/L date written from the page's
        // values would undo that change.
        const ManifestTables& t = site->checkedMode().tables;
        QSqlQuery stored = Database::exec(
            QStringLiteral("SELECT * FROM %1 WHERE id = ? AND car IS ? AND kdgrup IS ? AND nopos IS ? AND subpos IS ? "
                           "AND subsubpos IS ? AND serirekap IS ?")
                .arg(t.tblDetil),
            {rows->value(QStringLiteral("id")), rows->value(QStringLiteral("car")), rows->value(QStringLiteral("kdgrup")),
             rows->value(QStringLiteral("nopos")), rows->value(QStringLiteral("subpos")),
             rows->value(QStringLiteral("subsubpos")), rows->value(QStringLiteral("serirekap"))});
        if (!stored.next()) {
            stored.finish();
            tx.commit();
            SetBusyCursor(false, w);
            exclaim(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan (dinomori ulang, dipecah atau "
                                   "dihapus di jendela lain); tidak diperiksa.\nData Pos ditampilkan ulang: "
                                   "periksa lagi."));
            site->reopenGroup();
            site->showRowAgain();
            return;
        }
        const QSqlRecord row = stored.record();
        stored.finish();
        if (recap)
            ManifestCheck::CekmanRekap(t, row, true, lines);
        else
            ManifestCheck::CekmanDetil(t, row, true, lines);
        tx.commit();
        // The row checked, by its key; a set that cannot find it again
        // stands at the same place.
        const int at = rows->AbsolutePosition();
        if (!rows->Requery())
            rows->setAbsolutePosition(at);
    } catch (const KavError& e) {
        SetBusyCursor(false, w);
        ShowErrorMessage(e);
        return;
    }
    SetBusyCursor(false, w);
    frmList list(w);
    list.lstData()->clear();
    list.lstData()->addItems(lines.data);
    list.lstKesalahan()->addItems(lines.errors);
    list.cmdCancel()->setVisible(false);
    list.cmdOK()->move(px(4050), list.cmdOK()->y());
    list.ShowModal();
}

void RunPecahPos(ManifestCheckSite* site)
{
    const QString title = MsgTitle();
    if (!site->posRowOnShow()) {
        info(QStringLiteral("Pecah Pos hanya di detil Manifest !"), title);
        return;
    }
    if (!ManifestSplit::statusAllowsSplit(site->statusBox())) {
        info(ManifestSplit::message(ManifestSplit::Outcome::NotAnswered), title);
        return;
    }
    Recordset* rows = site->checkedRows();
    if (!hasRow(rows)) {
        info(ManifestSplit::message(ManifestSplit::Outcome::NoPos), AppTitle());
        return;
    }
    if (rows->text(QStringLiteral("npecah")).toDouble() > 0) {
        info(ManifestSplit::message(ManifestSplit::Outcome::AlreadySplit), AppTitle());
        return;
    }
    const QString nopos = site->posNumberBox();
    // The pos the question names is the one split: the page may read its
    // rows again while the question is open (a notice) and show another.
    const auto shownPos = [rows] {
        return std::make_pair(ManifestPosKey{rows->text(QStringLiteral("car")), rows->text(QStringLiteral("kdgrup")),
                                             rows->text(QStringLiteral("nopos")), rows->text(QStringLiteral("subpos")),
                                             rows->text(QStringLiteral("subsubpos"))},
                              QVariantList{rows->value(QStringLiteral("rid")), rows->text(QStringLiteral("nobl"))});
    };
    const ManifestPosKey key = shownPos().first;
    const QVariantList asked = shownPos().second;
    const QString answer = InputBox(QStringLiteral("Masukkan jumlah pemecahan terhadap manifest pos ") + nopos
                                        + QStringLiteral(" ini"),
                                    QStringLiteral("Pecah Pos manifest"));
    int n = 0;
    switch (ManifestSplit::readCount(answer, &n)) {
    case ManifestSplit::Answer::Silent:
        return;
    case ManifestSplit::Answer::OutOfRange:
        MsgBox(QStringLiteral("Isian valid : 1 - 99 "), MsgBoxFlag::OKOnly, AppTitle());
        return;
    case ManifestSplit::Answer::Valid:
        break;
    }
    const bool stillShown = [&] {
        if (!hasRow(rows))
            return false;
        const auto [nowKey, now] = shownPos();
        return now == asked && nowKey.car == key.car && nowKey.kdgrup == key.kdgrup && nowKey.nopos == key.nopos
            && nowKey.subpos == key.subpos && nowKey.subsubpos == key.subsubpos;
    }();
    ManifestSplit::Outcome outcome;
    try {
        // The pos is split only while its stored row is the one the page
        // shows: a deletion or an upload split elsewhere can have moved
        // another B/L under its number since it was shown.
        Transaction tx;
        if (!stillShown
            || !ManifestQueries::posRowStillShown(site->checkedMode().tables, asked.at(0), key,
                                                  asked.at(1).toString())) {
            // Nothing written; ended before the box, which waits for the
            // clerk, so no other copy waits meanwhile for the write lock.
            tx.commit();
            exclaim(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan (dinomori ulang, dipecah atau "
                                   "dihapus di jendela lain); pos tidak dipecah.\nData Pos ditampilkan ulang: "
                                   "periksa lalu pecah lagi."));
            site->reopenGroup();
            site->showRowAgain();
            return;
        }
        outcome = ManifestSplit::split(site->checkedMode().tables, key, n, asked.at(0));
        tx.commit();
    } catch (const KavError& e) {
        // Nothing was written: the parts and the count go together.
        ShowErrorMessage(e);
        return;
    }
    if (outcome != ManifestSplit::Outcome::Done) {
        info(ManifestSplit::message(outcome), outcome == ManifestSplit::Outcome::NotAnswered ? title : AppTitle());
        return;
    }
    // The group again, standing on the pos that was split.
    site->reopenGroup();
    Recordset* fresh = site->checkedRows();
    if (fresh)
        fresh->Find(
            [&key](const Recordset& r) {
                return r.text(QStringLiteral("nopos")) == key.nopos && r.text(QStringLiteral("subpos")) == key.subpos
                    && r.text(QStringLiteral("subsubpos")) == key.subsubpos;
            },
            true);
    site->showRowAgain();
}
