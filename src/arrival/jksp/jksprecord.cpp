#include "arrival/jksp/jksprecord.h"
#include "common/data/documentcodes.h"
#include "common/text/storedtext.h"
#include "common/data/recordset.h"
#include "platform/database.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/rksp/rksprecord.h"
#include "common/text/datetimehelpers.h"
#include "common/data/boundrow.h"
#include "common/data/notice.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
using Assignments = QList<QPair<QString, QVariant>>;

const QString kInfo = QStringLiteral("Informasi");
const QString kConfirm = QStringLiteral("Konfirmasi");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kNojksp = 9;

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// A number box on insert: blank gives 0, otherwise the text read with the
// regional separators.
QVariant insertNumber(const QString& box)
{
    return blank(box) ? QVariant(0.0) : QVariant(CDbl(box));
}

// A number box on update: blank gives 0, otherwise the text with its decimal
// commas turned into points.
QVariant updateNumber(const QString& box)
{
    if (blank(box))
        return QVariant(0.0);
    bool ok = false;
    const double v = CommaToDot(box).toDouble(&ok);
    if (!ok)
        throw KavError::runtime(13, QString(), QStringLiteral("UpdateHeader"));
    return QVariant(v);
}

void line(QString& list, const char* item)
{
    list += kCrLf + QString::fromUtf8(item);
}

struct ShipKey
{
    bool byRegister = false;
    QString value;
};

// A ship choice text names its ship by the register number between its
// brackets, or, without brackets, by the whole text as its name.
ShipKey shipKey(const QString& shipText)
{
    const int close = shipText.indexOf(u']');
    if (close < 0)
        return {false, shipText};
    return {true, shipText.left(close).mid(1).trimmed()};
}
}

QString JkspRecord::StatusWord(const QString& code)
{
    return ArrivalStatusWords::documentWord(code);
}

int JkspRecord::StatusValue(const QString& code)
{
    return int(Val(code));
}

QString JkspRecord::NextAgendaNumber(const QString& offered)
{
    if (offered == QLatin1String("799999"))
        return QStringLiteral("700001");
    const qlonglong next = qlonglong(Val(offered.right(5))) + 1;
    return QStringLiteral("7") + (QStringLiteral("00000") + QString::number(next)).right(5);
}

QString JkspRecord::OfferAgendaNumber()
{
    // JKSP numbers run from 700001: a counter standing at 700000 (as a new
    // installation starts it, or as a wrap of another series leaves it)
    // offers the first of the range.
    // Read in the transaction that advances it: a number another copy of the
    // program took meanwhile is not given again (the counter not set back).
    Transaction t;
    QString offered = RkspRecord::CounterNumber(ReadSetting(kNojksp));
    if (offered == QLatin1String("700000"))
        offered = QStringLiteral("700001");
    WriteSetting(kNojksp, NextAgendaNumber(offered));
    t.commit();
    return offered;
}

QString JkspRecord::DescribeCode(const QString& kind, const QString& code)
{
    static const QList<QPair<QString, QString>> kinds = {
        {QStringLiteral("Agen"), QStringLiteral("SELECT namaagen FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE")},
        {QStringLiteral("Pemberitahu"), QStringLiteral("SELECT pemberitahu FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE")},
        {QStringLiteral("OffCode"), QStringLiteral("SELECT kdkpbc FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE")},
        {QStringLiteral("Noreg"), QStringLiteral("SELECT noreg FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE")},
        {QStringLiteral("Partner"), QStringLiteral("SELECT nmlokal FROM tblPartner WHERE kdkpbc = ?")},
        {QStringLiteral("Country"), QStringLiteral("SELECT nmcountry FROM tblCountry WHERE kdcountry = ?")},
        {QStringLiteral("Port"), QStringLiteral("SELECT nmport FROM tblPelabuhan WHERE kdport = ?")},
    };
    for (const auto& [k, sql] : kinds) {
        if (k != kind)
            continue;
        QSqlQuery q = Database::exec(sql, {TextOrEmpty(code)});
        if (!q.next() || q.value(0).isNull())
            return QStringLiteral("");
        return q.value(0).toString();
    }
    throw KavError::runtime(5, kind, QStringLiteral("DescribeCode"));
}

QString JkspRecord::BuildCar(const QString& agent, const QDate& tgaju, const QString& noaju)
{
    // An agent code stored with blanks around it names the same agent.
    const QString code = agent.trimmed();
    return DescribeCode(QStringLiteral("OffCode"), code) + DescribeCode(QStringLiteral("Noreg"), code)
        + tgaju.toString(QStringLiteral("yyyyMMdd")) + noaju;
}

bool JkspRecord::CarExists(const QString& car)
{
    // Also arrival rows an older database left without their header: a
    // header stored under the car would take them as its own.
    // A number an older database stored with blanks around it is the same.
    return RkspRecord::CarTaken(car);
}

bool JkspRecord::HasArrivalRows(const QString& car)
{
    return Database::exec(QStringLiteral("SELECT car FROM tblDetilPKK WHERE car = ?"), {TextOrEmpty(car)}).next();
}

QString JkspRecord::CheckDocument(const JkspForm& f, const QString& car)
{
    QString list;
    if (f.kdkpbc.isEmpty())
        line(list, "- Kode KPBC belum diisi.");
    else if (f.lblDesKPBC.isEmpty() || DescribeCode(QStringLiteral("Partner"), f.kdkpbc).isEmpty())
        line(list, "- KPBC tidak ada dalam bisnis partner.");
    if (f.modaText.isEmpty())
        line(list, "- Jenis sarana angkut belum dipilih.");
    if (f.kode.isEmpty())
        line(list, "- Kode agen sodravemi belum diisi.");
    if (f.shipPanel) {
        if (f.shipText.isEmpty())
            line(list, "- Nama kapal belum diisi.");
        if (f.regkapal.isEmpty())
            line(list, "- Nomor register kapal belum diisi.");
        if (f.grt.isEmpty())
            line(list, "- GRT kapal belum diisi.");
        if (f.loa.isEmpty())
            line(list, "- LOA kapal belum diisi.");
        if (f.haluan.isEmpty())
            line(list, "- Draft depan (haluan) kapal belum diisi.");
        if (f.buritan.isEmpty())
            line(list, "- Draft belakang (buritan) kapal belum diisi.");
        // The window has no box the drafts are typed in: say where they come from.
        if (f.haluan.isEmpty() || f.buritan.isEmpty())
            line(list, "  (Draft tidak diketik di jendela JKSP: tersimpan 0 saat dokumen disimpan.)");
        if (f.nmnahkoda.isEmpty())
            line(list, "- Nama agen/pemberitahu belum diisi.");
        if (f.flagvoy.isEmpty())
            line(list, "- Kode bendera kapal belum diisi.");
        else if (f.lblCountry.isEmpty() || DescribeCode(QStringLiteral("Country"), f.flagvoy).isEmpty())
            line(list, "- Kode bendera kapal tidak terdaftar.");
    }
    if (f.pelbkr.isEmpty())
        line(list, "- Kode pelabuhan bongkar belum diisi.");
    else if (f.lblPelbkr.isEmpty() || DescribeCode(QStringLiteral("Port"), f.pelbkr).isEmpty())
        line(list, "- Kode pelabuhan bongkar tidak terdaftar.");
    if (!HasArrivalRows(car))
        line(list, "- Detil kedatangan kapal belum diisi.");
    return list;
}

QString JkspRecord::StatusReport(const QString& word, const QString& missing)
{
    return QStringLiteral("Status dokumen = ") + word + kCrLf + QString(21, u'=') + kCrLf + missing;
}

QString JkspRecord::ShipName(const QString& shipText)
{
    const int close = shipText.indexOf(u']');
    if (close < 0)
        return shipText;
    return shipText.mid(close + 1).trimmed();
}

bool JkspRecord::IsAgentShip(const QString& agent, const QString& shipText)
{
    const ShipKey key = shipKey(shipText);
    // Compared without the blanks another installation or an older database
    // stored around the agent code, register or name, on either side.
    const QString sql = key.byRegister
        ? QStringLiteral("SELECT kdagen FROM tblKapal WHERE trim(kdagen) = ? COLLATE NOCASE "
                         "AND trim(regkapal) = ? COLLATE NOCASE")
        : QStringLiteral("SELECT kdagen FROM tblKapal WHERE trim(kdagen) = ? COLLATE NOCASE "
                         "AND trim(nmkapal) = ? COLLATE NOCASE");
    return Database::exec(sql, {agent.trimmed(), key.value.trimmed()}).next();
}

std::optional<QSqlRecord> JkspRecord::FindShip(const QString& agent, const QString& shipText)
{
    const ShipKey key = shipKey(shipText);
    // An older database can hold one register (or name) for the ships of two
    // agents: the agent's own ship is the one chosen.
    QSqlQuery q = Database::exec(key.byRegister
                                     ? QStringLiteral("SELECT * FROM tblKapal WHERE trim(regkapal) = ? COLLATE NOCASE "
                                                      "ORDER BY trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1")
                                     : QStringLiteral("SELECT * FROM tblKapal WHERE trim(nmkapal) = ? COLLATE NOCASE "
                                                      "ORDER BY trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1"),
                                 {key.value.trimmed(), agent.trimmed()});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

void JkspRecord::InsertHeader(const JkspForm& f, const QString& car, const QString& status, Notices& notices)
{
    const QDateTime now = QDateTime::currentDateTime();
    Assignments h = {
        {QStringLiteral("car"), car},
        {QStringLiteral("noaju"), TextOrEmpty(f.noaju)},
        {QStringLiteral("tgaju"), DbDate(f.tgaju)},
        {QStringLiteral("kdkpbc"), TextOrEmpty(f.kdkpbc)},
        {QStringLiteral("kddok"), DocumentKind()},
        {QStringLiteral("kdagen"), TextOrEmpty(f.kode)},
        {QStringLiteral("idagen"), GetLookupValue(QStringLiteral("ID"), f.kode.trimmed(), notices)},
        {QStringLiteral("nmagen"), GetLookupValue(QStringLiteral("Name"), f.kode.trimmed(), notices)},
        {QStringLiteral("almagen"), GetLookupValue(QStringLiteral("Address"), f.kode.trimmed(), notices)},
        {QStringLiteral("pelasal"), TextOrEmpty(f.pelasal)},
        {QStringLiteral("pelakhir"), TextOrEmpty(f.pelakhir)},
        {QStringLiteral("pelbkr"), TextOrEmpty(f.pelbkr)},
        {QStringLiteral("pelnext"), TextOrEmpty(f.pelnext)},
        {QStringLiteral("status"), status},
        {QStringLiteral("tgdok"), DbDate(now.date())},
        {QStringLiteral("jamdok"), now.time().toString(QStringLiteral("HH:mm:ss"))},
    };
    if (!f.modaText.isEmpty())
        h.append({QStringLiteral("moda"), f.kindCode()});
    if (f.shipPanel) {
        h.append({QStringLiteral("nmkapal"), TextOrEmpty(ShipName(f.shipText))});
        h.append({QStringLiteral("regkapal"), TextOrEmpty(f.regkapal)});
        h.append({QStringLiteral("nmnahkoda"), TextOrEmpty(f.nmnahkoda)});
        h.append({QStringLiteral("flagvoy"), blank(f.flagvoy) ? QStringLiteral("0") : f.flagvoy});
        h.append({QStringLiteral("grtkapal"), insertNumber(f.grt)});
        h.append({QStringLiteral("loakapal"), insertNumber(f.loa)});
        h.append({QStringLiteral("haluan"), insertNumber(f.haluan)});
        h.append({QStringLiteral("buritan"), insertNumber(f.buritan)});
    } else if (f.airPanel) {
        h.append({QStringLiteral("nmkapal"), f.carier.trimmed()});
        h.append({QStringLiteral("regkapal"), blank(f.cariereg) ? QStringLiteral("-") : f.cariereg.trimmed()});
        h.append({QStringLiteral("nmnahkoda"), f.informer.trimmed()});
        h.append({QStringLiteral("flagvoy"), f.flag.trimmed()});
    }
    QStringList cols, marks;
    QVariantList binds;
    for (const auto& [col, v] : h) {
        cols << col;
        marks << QStringLiteral("?");
        binds << v;
    }
    Database::exec(QStringLiteral("INSERT INTO tblHeaderPKK (") + cols.join(QStringLiteral(", "))
                       + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                   binds);
}

BoundRowResult JkspRecord::UpdateHeader(const JkspForm& f, const QString& status, Notices& notices)
{
    QString nmkapal, regkapal, nmnahkoda, flagvoy;
    if (f.shipPanel) {
        nmkapal = ShipName(f.shipText);
        regkapal = f.regkapal;
        nmnahkoda = f.nmnahkoda;
        flagvoy = blank(f.flagvoy) ? QString() : f.flagvoy;
    } else if (f.airPanel) {
        nmkapal = f.carier.trimmed();
        regkapal = f.cariereg.trimmed();
        nmnahkoda = f.informer.trimmed();
        flagvoy = f.flag.trimmed();
    }
    // A measure is read from its box only when it is written: a ship the
    // clerk chose. One left as stored may hold what no box reads as a number
    // (an older database's text), which stays and stops no save.
    const auto number = [&f](const char* column, const QString& box) {
        return f.edited.contains(QLatin1String(column)) ? updateNumber(box) : QVariant();
    };
    // The car is the stored one on both sides: an edit never renumbers the
    // document, so its arrival rows stay attached whatever the window shows.
    Assignments h = {
        {QStringLiteral("car"), TextOrEmpty(f.storedCar)},
        {QStringLiteral("kdkpbc"), TextOrEmpty(f.kdkpbc)},
        {QStringLiteral("moda"), TextOrEmpty(f.kindCode())},
        {QStringLiteral("nmkapal"), TextOrEmpty(nmkapal)},
        {QStringLiteral("grtkapal"), number("grtkapal", f.grt)},
        {QStringLiteral("loakapal"), number("loakapal", f.loa)},
        {QStringLiteral("haluan"), number("haluan", f.haluan)},
        {QStringLiteral("buritan"), number("buritan", f.buritan)},
        {QStringLiteral("kdagen"), TextOrEmpty(f.kode)},
        {QStringLiteral("idagen"), GetLookupValue(QStringLiteral("ID"), f.kode.trimmed(), notices)},
        {QStringLiteral("nmagen"), GetLookupValue(QStringLiteral("Name"), f.kode.trimmed(), notices)},
        {QStringLiteral("almagen"), GetLookupValue(QStringLiteral("Address"), f.kode.trimmed(), notices)},
        {QStringLiteral("regkapal"), TextOrEmpty(regkapal)},
        {QStringLiteral("flagvoy"), TextOrEmpty(flagvoy)},
        {QStringLiteral("nmnahkoda"), TextOrEmpty(nmnahkoda)},
        {QStringLiteral("status"), status},
        {QStringLiteral("pelasal"), TextOrEmpty(f.pelasal)},
        {QStringLiteral("pelakhir"), TextOrEmpty(f.pelakhir)},
        {QStringLiteral("pelbkr"), TextOrEmpty(f.pelbkr)},
        {QStringLiteral("pelnext"), TextOrEmpty(f.pelnext)},
    };
    // The status and the agent's identity are always written; of the rest
    // only what the clerk edited, on a row that still holds what the window
    // showed.
    static const QSet<QString> always = {QStringLiteral("status"), QStringLiteral("idagen"), QStringLiteral("nmagen"),
                                         QStringLiteral("almagen")};
    // The document's own agent no longer in the agents table gives nothing
    // to write: the document keeps the identity, name and address it was
    // stored with. An agent the clerk chose is written with its own.
    const bool agentKnown = f.edited.contains(QStringLiteral("kdagen"))
        || Database::exec(QStringLiteral("SELECT 1 FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"), {f.kode.trimmed()}).next();
    static const QSet<QString> fromAgent = {QStringLiteral("idagen"), QStringLiteral("nmagen"), QStringLiteral("almagen")};
    QVariantMap changes;
    for (const auto& [column, value] : h)
        if ((always.contains(column) || f.edited.contains(column)) && (agentKnown || !fromAgent.contains(column)))
            changes.insert(column, value);
    return WriteBoundRow({QStringLiteral("tblHeaderPKK"), QStringLiteral("car = ?"), {TextOrEmpty(f.storedCar)}, f.shown, changes});
}

void JkspRecord::SetStatus(const QString& car, const QString& code)
{
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"), {code, TextOrEmpty(car)});
}

void JkspRecord::DeleteDocument(const QString& car)
{
    // A header without its rows, or rows without their header, would be
    // left by a delete that stopped half-way.
    Transaction t;
    Database::exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {TextOrEmpty(car)});
    Database::exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {TextOrEmpty(car)});
    t.commit();
}

JkspRecord::Refusal JkspRecord::DeleteDocument(const QString& car, const QString& shownWord, const QVariantMap& shown,
                                               const std::optional<QString>& arrivalsSeen)
{
    Transaction t;
    const Refusal r = RkspRecord::StaleRefusal(car, shownWord, &DeleteRefusal);
    if (r.refused())
        return r;
    // The document the clerk saw: another program may have changed its
    // header, or deleted it and stored another under its number, while the
    // question was open.
    if (const BoundRowResult asShown = CheckBoundRow(
            {QStringLiteral("tblHeaderPKK"), QStringLiteral("car = ?"), {TextOrEmpty(car)}, shown, {}}, Database::main());
        asShown != BoundRowResult::Written)
        return {BoundRowDeleteRefusal(asShown), MBoxIcon::Information};
    // An arrival row added, deleted or changed meanwhile (another program's
    // arrival rows window, a restore) is not deleted with it unseen.
    if (arrivalsSeen && RkspRecord::ArrivalRows(car) != *arrivalsSeen)
        return {BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere), MBoxIcon::Information};
    DeleteDocument(car);
    t.commit();
    return {};
}

JkspRecord::Refusal JkspRecord::EditRefusal(const QString& statusBox, const QString& storedStatus)
{
    if (statusBox.isEmpty())
        return {QStringLiteral("Tidak ada dokumen yang siap diedit."), 4};
    if (StatusValue(storedStatus) > 1)
        return {QStringLiteral("Dokumen sudah tidak dapat diubah lagi."), 4};
    return {};
}

JkspRecord::Refusal JkspRecord::DeleteRefusal(const QString& statusBox, const QString& storedStatus)
{
    if (statusBox.isEmpty())
        return {QStringLiteral("Tidak ada dokumen siap dihapus."), 4};
    const int v = StatusValue(storedStatus);
    if (v != 0 && v != 1 && v != 5 && v != 99)
        return {QStringLiteral("Dokumen ini tidak dapat dihapus."), 4};
    return {};
}

Notice JkspRecord::IncompleteQuestion()
{
    return Notice::question(QStringLiteral("Dokumen JKSP belum lengkap.") + kCrLf + QStringLiteral("Anda tetap ingin menyimpannya ?"),
                            MBoxButtons::YaTidakBatal, MBoxIcon::Computer, kConfirm, MBoxDefault::Ya);
}

JkspRecord::Field JkspRecord::IncompleteFocus(const JkspForm& f)
{
    return f.isNew ? Field::Noaju : Field::Kdkpbc;
}

JkspRecord::SaveOutcome JkspRecord::SaveDocument(const JkspForm& f, Incomplete incomplete)
{
    SaveOutcome out;
    try {
        // The checks and the writes are one transaction, under the write
        // lock: a number another copy of the program gives its document
        // meanwhile is seen by the check, and refused in the program's words
        // rather than met at the table's key.
        Transaction t;
        const QString car = f.isNew ? BuildCar(f.kode, f.tgaju, f.noaju) : f.storedCar;
        // A stored document is checked under the number it is stored under:
        // its arrival rows carry that one, whatever the agent's data say now.
        out.missing = CheckDocument(f, car);
        if (!out.missing.isEmpty() && incomplete == Incomplete::Ask) {
            out.incomplete = true;
            return out;
        }
        out.status = out.missing.isEmpty() ? QString(DocStatus::Ready) : QString(DocStatus::Edit);
        // What the stored document's files cannot hold keeps it in EDIT. Set
        // in the transaction that stores the document: a failure there leaves
        // it as it was, never stored READY while the clerk is told of an error.
        const auto keepEditWhenFilesCannotHold = [&] {
            const QString flat = RkspRecord::FlatFileProblems(car);
            if (flat.isEmpty())
                return;
            out.missing += flat;
            if (out.status == DocStatus::Ready) {
                out.status = QString(DocStatus::Edit);
                SetStatus(car, out.status);
            }
        };
        if (f.isNew) {
            // Flat files, responses and the arrival rows rely on the fixed
            // 26 characters; a shorter or longer number is never stored.
            if (car.size() != kCarLength) {
                out.notices << Notice::mbox(RkspRecord::CarLengthMessage(), MBoxIcon::NoEntry, kInfo);
                out.focus = f.noaju.size() != 6 ? Field::Noaju : Field::Kode;
                return out;
            }
            if (CarExists(car)) {
                out.notices << Notice::mbox(QStringLiteral("Nomor pengajuan ini sudah ada."), MBoxIcon::NoEntry, kInfo);
                out.focus = Field::Noaju;
                return out;
            }
            InsertHeader(f, car, out.status, out.notices);
            keepEditWhenFilesCannotHold();
            t.commit();
        } else {
            // The stored status, read where it is written: a document queued
            // or sent since the edit began is not written over, and one that
            // is gone is not "saved" into nothing.
            const std::optional<QString> stored = RkspRecord::StoredStatus(f.storedCar);
            const Refusal gate = stored ? EditRefusal(QStringLiteral("-"), *stored) : Refusal{};
            if (!stored || gate.refused()) {
                out.gone = !stored;
                out.stale = out.gone ? RkspRecord::GoneWhileEditingRefusal() : RkspRecord::StaleRefusal(stored, QString(), gate);
                out.notices << Notice::mbox(out.stale.message, out.stale.icon, kInfo);
                return out;
            }
            // An agent chosen in this edit is written with its identity, name
            // and address: one deleted since the agent box was left has none,
            // and is refused as the box refuses a code it does not find. (An
            // emptied box is stored incomplete, as the check lists it.)
            if (f.edited.contains(QStringLiteral("kdagen")) && !f.kode.isEmpty()
                && !Database::exec(QStringLiteral("SELECT 1 FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"), {TextOrEmpty(f.kode)})
                        .next()) {
                out.notices << Notice::mbox(QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1."),
                                            MBoxIcon::NoEntry, kInfo);
                out.focus = Field::Kode;
                return out;
            }
            const BoundRowResult written = UpdateHeader(f, out.status, out.notices);
            if (written != BoundRowResult::Written) {
                out.gone = written == BoundRowResult::Gone;
                out.stale = {BoundRowRefusal(written, out.gone ? BoundRowNext::PressBatal : BoundRowNext::ShownAgain),
                             MBoxIcon::Information};
                out.notices << Notice::mbox(out.stale.message, out.stale.icon, kInfo);
                return out;
            }
            keepEditWhenFilesCannotHold();
            t.commit();
        }
        out.stored = true;
        out.car = car;
    } catch (const KavError& e) {
        out.notices << Notice::errorBox(e);
    }
    return out;
}

JkspRecord::CekOutcome JkspRecord::Cek(const JkspForm& form, const QString& statusWord, const QString& storedCar)
{
    CekOutcome out;
    out.word = statusWord;
    if (statusWord != QLatin1String("EDIT") && statusWord != QLatin1String("READY")
        && statusWord != QLatin1String("REJECT")) {
        const RkspRecord::Refusal settled = RkspRecord::SettledRefusal(
            statusWord == QLatin1String("QUEUED")      ? QString(DocStatus::Queued)
            : statusWord == QLatin1String("DELIVERED") ? QString(DocStatus::Delivered)
            : statusWord == QLatin1String("COMPLETED") ? QString(DocStatus::Completed)
            : statusWord == QLatin1String("BC 1.0")    ? QString(DocStatus::ArrivalBc10)
            : statusWord == QLatin1String("ERRORS")    ? QString(DocStatus::Errors)
                                                       : QString());
        if (settled.refused())
            out.notices << Notice::mbox(settled.message, settled.icon, kInfo);
        return out;
    }
    // An empty window has no document to check or to mark.
    if (storedCar.isEmpty())
        return out;
    try {
        QString missing, word = statusWord;
        {
            Transaction t;
            const std::optional<QString> stored = RkspRecord::StoredStatus(storedCar);
            const Refusal refusal = RkspRecord::StaleRefusal(
                stored, statusWord,
                stored && StatusValue(*stored) > 1 && StatusValue(*stored) != 6 ? RkspRecord::SettledRefusal(*stored)
                                                                               : Refusal{});
            if (refusal.refused()) {
                out.stale = refusal;
                out.notices << Notice::mbox(refusal.message, refusal.icon, kInfo);
                out.word = stored ? StatusWord(*stored) : QString();
                return out;
            }
            // Changed elsewhere since the window showed it (another copy
            // of the program): the status would be judged on what is no
            // longer stored.
            if (const BoundRowResult shown = CheckBoundRow(
                    {QStringLiteral("tblHeaderPKK"), QStringLiteral("car = ?"), {storedCar}, form.shown, {}}, Database::main());
                shown != BoundRowResult::Written) {
                out.stale = {BoundRowRefusal(shown, BoundRowNext::ShownAgain), MBoxIcon::Information};
                out.notices << Notice::mbox(out.stale.message, out.stale.icon, kInfo);
                out.word = stored ? StatusWord(*stored) : QString();
                return out;
            }
            missing = CheckDocument(form, storedCar) + RkspRecord::FlatFileProblems(storedCar);
            if (!missing.isEmpty()) {
                SetStatus(storedCar, QString(DocStatus::Edit));
                word = QStringLiteral("EDIT");
            } else if (statusWord == QLatin1String("EDIT")) {
                SetStatus(storedCar, QString(DocStatus::Ready));
                word = QStringLiteral("READY");
            }
            t.commit();
        }
        if (word != statusWord || !missing.isEmpty())
            out.notices << Notice::statusText(StatusReport(word, missing));
        out.word = word;
    } catch (const KavError& e) {
        out.notices << Notice::errorBox(e);
        out.word = statusWord;
    }
    return out;
}

QString JkspRecord::DbDate(const QDate& date)
{
    return RkspRecord::DbDate(date);
}

Recordset JkspRecord::RowSet()
{
    return Recordset::keyedFromEnd(
        Database::main(), QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju, car"),
        {DocumentKind()},
        QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = ? ORDER BY noaju DESC, car DESC LIMIT ?"),
        QStringLiteral("SELECT tblHeaderPKK.* FROM tblHeaderPKK WHERE tblHeaderPKK.car = ?"));
}
