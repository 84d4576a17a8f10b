#include "arrival/rksp/rksprecord.h"
#include "common/data/documentcodes.h"
#include "common/text/storedtext.h"

#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/rksp/rkspgetdata.h"
#include "common/text/datetimehelpers.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "common/data/boundrow.h"
#include "edi/exchange/queuerows.h"
#include "common/data/notice.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

namespace {
using Assignments = QList<QPair<QString, QVariant>>;

const QString kInfo = QStringLiteral("Informasi");
const QString kCrLf = QStringLiteral("\r\n");

void insertRow(const QString& table, const Assignments& values)
{
    QStringList cols, marks;
    QVariantList binds;
    for (const auto& [col, v] : values) {
        cols << col;
        marks << QStringLiteral("?");
        binds << v;
    }
    Database::exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
                       + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                   binds);
}

// A time box as a new document stores it: "00:00" when it holds only blanks.
QString newTime(const QString& box)
{
    return box.trimmed().isEmpty() ? QStringLiteral("00:00") : box;
}

void line(QString& list, const char* item)
{
    list += kCrLf + QString::fromUtf8(item);
}

}

QString RkspRecord::StatusWord(const QString& code)
{
    return ArrivalStatusWords::documentWord(code);
}

int RkspRecord::StatusValue(const QString& code)
{
    return int(Val(code));
}

QString RkspRecord::NextAgendaNumber(const QString& shown)
{
    const QString p = shown.left(1);
    if (shown == p + QStringLiteral("99999"))
        return p + QStringLiteral("00001");
    const qlonglong next = qlonglong(Val(shown.right(5))) + 1;
    return p + (QStringLiteral("00000") + QString::number(next)).right(5);
}

bool RkspRecord::NumberHeld(const QString& number)
{
    // A number another installation or an older database stored with blanks
    // around it is the same number: the flat file and the response carry it
    // without them.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPKK WHERE trim(noaju) = trim(?) COLLATE NOCASE "
                                         "UNION ALL SELECT 1 FROM tblDetilPKK WHERE trim(nodatang) = trim(?) COLLATE NOCASE"),
                          {TextOrEmpty(number), TextOrEmpty(number)})
        .next();
}

QString RkspRecord::CounterNumber(const QString& counter)
{
    return counter.trimmed();
}

QString RkspRecord::TakeAgendaNumber()
{
    // A number a document or an arrival row already holds (one loaded from a
    // diskette or the gateway took it, a JKSP's row, a renumbered RKSP's old
    // one) would be refused on saving: the next free one is proposed. When
    // every number is held the counter's stands, and the save says so.
    // Read in the transaction that advances it: a number another copy of the
    // program took meanwhile is not given again (the counter not set back).
    Transaction t;
    const QString counter = CounterNumber(ReadSetting(10));
    QString shown = counter;
    while (NumberHeld(shown)) {
        shown = NextAgendaNumber(shown);
        if (shown == counter)
            break;
    }
    WriteSetting(10, NextAgendaNumber(shown));
    t.commit();
    return shown;
}

QString RkspRecord::CarPrefix(const QString& agent)
{
    // An agent code another installation stored with blanks around it names
    // the same agent: its office and registration still make the number.
    const QString code = agent.trimmed();
    return RkspGetData::GetData(QStringLiteral("OffCode"), code) + RkspGetData::GetData(QStringLiteral("Noreg"), code);
}

QString RkspRecord::BuildCar(const QString& agent, const QDate& tgaju, const QString& noaju)
{
    return CarPrefix(agent) + tgaju.toString(QStringLiteral("yyyyMMdd")) + noaju;
}

RkspRecord::ShipText RkspRecord::ParseShipText(const QString& text)
{
    ShipText st;
    const int close = text.indexOf(u']');
    if (close < 0) {
        st.name = text.trimmed();
        return st;
    }
    st.hasRegister = true;
    st.registerNo = text.left(close).mid(1).trimmed();
    const QStringList parts = text.split(u']');
    st.name = parts.value(1).trimmed();
    return st;
}

QString RkspRecord::ShipName(const QString& text, bool trimWhole)
{
    if (!text.contains(u']'))
        return trimWhole ? text.trimmed() : text;
    return text.split(u']').value(1).trimmed();
}

QString RkspRecord::BoxNumberText(const QString& text)
{
    if (!text.contains(u'.'))
        return CommaToDot(text);
    QString t = text.trimmed();
    t.remove(u',');
    return t;
}

double RkspRecord::BoxNumber(const QString& box)
{
    const QString t = box.trimmed();
    if (t.isEmpty())
        return 0.0;
    const QString dotted = BoxNumberText(t);
    bool ok = false;
    const double v = dotted.toDouble(&ok);
    if (!ok)
        throw KavError::runtime(13, box, QStringLiteral("SaveRksp"));
    return v;
}

bool RkspRecord::IsAgentShip(const QString& agent, const QString& shipText)
{
    const ShipText st = ParseShipText(shipText);
    // The agent code, register and name compared without the blanks another
    // installation or an older database stored around them, on the
    // document's side and the ship's alike: it is still the agent's ship.
    const QString sql = st.hasRegister
        ? QStringLiteral("SELECT regkapal FROM tblKapal WHERE trim(kdagen) = ? COLLATE NOCASE "
                         "AND trim(regkapal) = ? COLLATE NOCASE")
        : QStringLiteral("SELECT regkapal FROM tblKapal WHERE trim(kdagen) = ? COLLATE NOCASE "
                         "AND trim(nmkapal) = ? COLLATE NOCASE");
    return Database::exec(sql, {agent.trimmed(), st.hasRegister ? st.registerNo : shipText.trimmed()}).next();
}

namespace {
RkspRecord::WaitingCheck& rkspWaitingCheck()
{
    static RkspRecord::WaitingCheck check;
    return check;
}
}

void RkspRecord::setWaitingAtGateway(WaitingCheck check)
{
    rkspWaitingCheck() = std::move(check);
}

bool RkspRecord::WaitingAtGateway(const QString& car)
{
    return rkspWaitingCheck() && rkspWaitingCheck()(car);
}

RkspRecord::Refusal RkspRecord::AtGatewayRefusal(const QString& firstLine)
{
    return {firstLine
                + QStringLiteral("\nRKSP ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway."
                                 "\nTunggu sampai Gateway mengambilnya, lalu coba lagi."),
            4};
}

RkspRecord::Refusal RkspRecord::EditRefusal(const QString& statusWord, const QString& statusCode)
{
    if (statusWord.isEmpty())
        return {QStringLiteral("Tidak ada dokumen siap diedit."), 4};
    const int v = StatusValue(statusCode);
    if (v > 1 && v < 6)
        return {QStringLiteral("Dokumen sudah tidak dapat diubah lagi."), 4};
    return {};
}

RkspRecord::Refusal RkspRecord::DeleteRefusal(const QString& statusWord, const QString& statusCode)
{
    if (statusWord.isEmpty())
        return {QStringLiteral("Tidak ada dokumen siap dihapus."), 4};
    const int v = StatusValue(statusCode);
    if (v != 0 && v != 1 && v != 99)
        return {QStringLiteral("Dokumen ini tidak dapat dihapus."), 4};
    return {};
}

RkspRecord::Refusal RkspRecord::Bc10Refusal(const QString& statusWord, const QString& statusCode,
                                            const QString& nobcBox)
{
    if (statusWord.isEmpty())
        return {QStringLiteral("Belum ada dokumen siap."), 3};
    if (statusWord == QLatin1String("ERRORS"))
        return {QStringLiteral("Tidak dapat dientry nomor BC 1.0 pada dokumen ERRORS."), 3};
    if (StatusValue(statusCode) < 3)
        return {QStringLiteral("Dokumen ini belum dikirim."), 3};
    if (!nobcBox.isEmpty())
        return {QStringLiteral("RKSP ini sudah memiliki nomor BC 1.0"), 4};
    return {};
}

std::optional<QString> RkspRecord::StoredStatus(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {TextOrEmpty(car)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).isNull() ? QStringLiteral("") : q.value(0).toString();
}

std::optional<QString> RkspRecord::StoredNobc(const QString& car, const QString& nodatang)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nobc FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                                 {TextOrEmpty(car), TextOrEmpty(nodatang)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

RkspRecord::Refusal RkspRecord::SettledRefusal(const QString& code)
{
    static const QList<QPair<QString, QString>> meanings = {
        {QStringLiteral("QUEUED"), QStringLiteral("Dokumen ini siap dikirim.")},
        {QStringLiteral("DELIVERED"), QStringLiteral("Dokumen sudah dikirim ke tujuan.")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Dokumen sudah diterima partner.")},
        {QStringLiteral("BC 1.0"), QStringLiteral("Dokumen sudah menerima respon BC 1.0.")},
        {QStringLiteral("ERRORS"), QStringLiteral("Terdapat kesalahan dalam dokumen ini.")},
        {QStringLiteral("REJECT"), QStringLiteral("Dokumen ini ditolak.")},
    };
    const QString word = StatusWord(code);
    for (const auto& [w, meaning] : meanings)
        if (w == word)
            return {QStringLiteral("Status dokumen : ") + word + kCrLf + meaning, 2};
    return {};
}

RkspRecord::Refusal RkspRecord::StaleRefusal(const std::optional<QString>& stored, const QString& shownWord,
                                             const Refusal& gate)
{
    if (!stored)
        return {QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru).") + kCrLf
                    + QStringLiteral("Data ditampilkan ulang."),
                4};
    const QString word = StatusWord(*stored);
    if (word == shownWord)
        return {};
    if (gate.refused())
        return gate;
    return {QStringLiteral("Status dokumen sudah berubah menjadi ") + (word.isEmpty() ? QStringLiteral("(kosong)") : word)
                + QStringLiteral(".") + kCrLf + QStringLiteral("Data ditampilkan ulang, silakan ulangi."),
            4};
}

RkspRecord::Refusal RkspRecord::GoneWhileEditingRefusal()
{
    return {QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru); tidak disimpan.")
                + kCrLf + QStringLiteral("Tekan Batal untuk menampilkan data yang tersimpan."),
            4};
}

RkspRecord::Refusal RkspRecord::StaleRefusal(const QString& car, const QString& shownWord, const Gate& gate)
{
    const std::optional<QString> stored = StoredStatus(car);
    return StaleRefusal(stored, shownWord, stored && gate ? gate(StatusWord(*stored), *stored) : Refusal{});
}

bool RkspRecord::FlatTimeValid(const QString& box)
{
    return StoredTimeValue(box).has_value();
}

QString RkspRecord::CarLengthMessage()
{
    return QStringLiteral("Nomor pengajuan harus 26 karakter.") + kCrLf
        + QStringLiteral("Periksa kode KPBC dan nomor registrasi agen serta nomor agenda (6 karakter).");
}

namespace {
// The header row of the document car as the save writes it. A new document
// also gets its agenda, its kind and the day it was made; a change keeps
// those and takes the box texts a little less trimmed, as it always has.
Assignments rkspHeaderRow(const RkspForm& f, const QString& car, const QDateTime& now, Notices& notices)
{
    const bool sea = f.seaPanel();
    const bool air = f.airPanel();
    // A change reads a measure from its box only when it writes it (the
    // clerk typed it or chose a ship): one left as stored may hold what no
    // box reads as a number (an older database's text), which stays and
    // stops no save.
    const auto number = [&f](const char* column, const QString& box) {
        return f.isNew || f.edited.contains(QLatin1String(column)) ? QVariant(RkspRecord::BoxNumber(box)) : QVariant();
    };
    Assignments h = {{QStringLiteral("car"), car}};
    if (f.isNew)
        h << qMakePair(QStringLiteral("noaju"), QVariant(f.noaju))
          << qMakePair(QStringLiteral("tgaju"), RkspRecord::DbDateValue(f.tgaju));
    h << qMakePair(QStringLiteral("kdkpbc"), TextOrEmpty(f.kdkpbc))
      << qMakePair(QStringLiteral("kdagen"), TextOrEmpty(f.kode))
      << qMakePair(QStringLiteral("idagen"), QVariant(GetLookupValue(QStringLiteral("ID"), f.kode.trimmed(), notices)))
      << qMakePair(QStringLiteral("nmagen"), QVariant(GetLookupValue(QStringLiteral("Name"), f.kode.trimmed(), notices)))
      << qMakePair(QStringLiteral("almagen"), QVariant(GetLookupValue(QStringLiteral("Address"), f.kode.trimmed(), notices)))
      << qMakePair(QStringLiteral("pelasal"), TextOrEmpty(f.pelasal))
      << qMakePair(QStringLiteral("pelakhir"), TextOrEmpty(f.pelakhir))
      << qMakePair(QStringLiteral("pelbkr"), TextOrEmpty(f.pelbkr))
      << qMakePair(QStringLiteral("pelnext"), TextOrEmpty(f.pelnext))
      << qMakePair(QStringLiteral("status"), QVariant(QString(DocStatus::Edit)))
      << qMakePair(QStringLiteral("moda"), TextOrEmpty(f.modeCode()));
    if (f.isNew)
        h << qMakePair(QStringLiteral("kddok"), QVariant(QString(DocumentCode::Rksp)))
          << qMakePair(QStringLiteral("tgdok"), QVariant(RkspRecord::DbDate(now.date())))
          << qMakePair(QStringLiteral("jamdok"), QVariant(now.time().toString(QStringLiteral("HH:mm:ss"))));
    if (sea) {
        h << qMakePair(QStringLiteral("nmkapal"), QVariant(RkspRecord::ShipName(f.shipText, f.isNew)))
          << qMakePair(QStringLiteral("regkapal"), TextOrEmpty(f.regkapal))
          << qMakePair(QStringLiteral("grtkapal"), number("grtkapal", f.grt))
          << qMakePair(QStringLiteral("loakapal"), number("loakapal", f.loa))
          << qMakePair(QStringLiteral("haluan"), number("haluan", f.haluan))
          << qMakePair(QStringLiteral("buritan"), number("buritan", f.buritan))
          << qMakePair(QStringLiteral("kade"), QVariant(f.kade.trimmed()))
          << qMakePair(QStringLiteral("nmnahkoda"), TextOrEmpty(f.nmnahkoda))
          << qMakePair(QStringLiteral("flagvoy"), TextOrEmpty(f.flagvoy));
    } else if (air) {
        h << qMakePair(QStringLiteral("nmkapal"), f.isNew ? QVariant(f.kapalmabur.trimmed()) : TextOrEmpty(f.kapalmabur))
          << qMakePair(QStringLiteral("regkapal"), QVariant(f.cariereg.trimmed()))
          << qMakePair(QStringLiteral("nmnahkoda"), QVariant(f.informer.trimmed()))
          << qMakePair(QStringLiteral("flagvoy"), QVariant(f.flag.trimmed()));
    }
    return h;
}

// The arrival row of the document car as the save writes it. A new document
// also gets its arrival number and date, the voyage date of the day it was
// made, and "00:00" for a blank time.
Assignments rkspArrivalRow(const RkspForm& f, const QString& car, const QDateTime& now)
{
    const bool sea = f.seaPanel();
    const bool air = f.airPanel();
    auto time = [&f](const QString& box) { return f.isNew ? QVariant(newTime(box)) : TextOrEmpty(box); };
    Assignments d = {{QStringLiteral("car"), car}};
    if (f.isNew)
        d << qMakePair(QStringLiteral("nodatang"), QVariant(f.noaju))
          << qMakePair(QStringLiteral("tgdatang"), RkspRecord::DbDateValue(f.tgaju));
    d << qMakePair(QStringLiteral("tgtiba"), RkspRecord::DbDateValue(f.tgtiba))
      << qMakePair(QStringLiteral("jamtiba"), time(f.jamtiba))
      << qMakePair(QStringLiteral("tgjalan"), RkspRecord::DbDateValue(f.tgjalan))
      << qMakePair(QStringLiteral("jamjalan"), time(f.jamjalan));
    if (sea)
        d << qMakePair(QStringLiteral("novoy"), f.isNew ? TextOrEmpty(f.novoy) : QVariant(f.novoy.trimmed()))
          << qMakePair(QStringLiteral("novoydep"), QVariant(f.novoydep.trimmed()));
    else if (air)
        d << qMakePair(QStringLiteral("novoy"), QVariant(f.arv.trimmed()))
          << qMakePair(QStringLiteral("novoydep"), QVariant(f.dep.trimmed()));
    if (f.isNew && (sea || air))
        d << qMakePair(QStringLiteral("tgvoy"), QVariant(RkspRecord::DbDate(now.date())));
    return d;
}

// The columns of the arrival row; the rest belong to the header.
const QSet<QString> kArrivalColumns = {QStringLiteral("tgtiba"), QStringLiteral("jamtiba"), QStringLiteral("tgjalan"),
                                       QStringLiteral("jamjalan"), QStringLiteral("novoy"), QStringLiteral("novoydep")};

// Changes the row of table stored under oldCar: the car, the status and the
// agent's identity, and the columns the clerk edited; only while the row
// still holds the values the window showed of the table's columns.
BoundRowResult changeRow(const QString& table, const Assignments& values, const RkspForm& f, const QString& oldCar)
{
    static const QSet<QString> always = {QStringLiteral("car"), QStringLiteral("status"), QStringLiteral("idagen"),
                                         QStringLiteral("nmagen"), QStringLiteral("almagen")};
    const bool arrivalRow = table == QLatin1String("tblDetilPKK");
    QVariantMap changes, shown;
    for (const auto& [column, value] : values)
        if (always.contains(column) || f.edited.contains(column))
            changes.insert(column, value);
    for (auto it = f.shown.cbegin(); it != f.shown.cend(); ++it)
        if (kArrivalColumns.contains(it.key()) == arrivalRow)
            shown.insert(it.key(), it.value());
    // The arrival row the window shows, by its arrival number too.
    if (arrivalRow && !f.oldNodatang.isEmpty())
        return WriteBoundRow({table, QStringLiteral("car = ? AND nodatang = ?"), {oldCar, f.oldNodatang}, shown, changes});
    return WriteBoundRow({table, QStringLiteral("car = ?"), {oldCar}, shown, changes});
}
// Whether the header and arrival rows of car still hold what the window
// showed (f.shown), read in the caller's transaction.
BoundRowResult shownStill(const RkspForm& f, const QString& car)
{
    for (const bool arrivalRow : {false, true}) {
        // Arrival rows of an older database, more than one for the car: the
        // window shows one of them, known by its arrival number; without
        // one, the header decides.
        const bool chosenRow = arrivalRow && !f.oldNodatang.isEmpty();
        if (arrivalRow && !chosenRow) {
            QSqlQuery rows = Database::exec(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car});
            if (!rows.next() || rows.value(0).toInt() != 1)
                continue;
        }
        QVariantMap shown;
        for (auto it = f.shown.cbegin(); it != f.shown.cend(); ++it)
            if (kArrivalColumns.contains(it.key()) == arrivalRow)
                shown.insert(it.key(), it.value());
        const BoundRowResult r = CheckBoundRow(
            chosenRow ? BoundRowWrite{QStringLiteral("tblDetilPKK"), QStringLiteral("car = ? AND nodatang = ?"),
                                      {car, f.oldNodatang}, shown, {}}
                      : BoundRowWrite{arrivalRow ? QStringLiteral("tblDetilPKK") : QStringLiteral("tblHeaderPKK"),
                                      QStringLiteral("car = ?"), {car}, shown, {}},
            Database::main());
        if (r != BoundRowResult::Written)
            return r;
    }
    return BoundRowResult::Written;
}
}

RkspRecord::SaveOutcome RkspRecord::SaveRksp(const RkspForm& f)
{
    SaveOutcome out;
    auto refuse = [&out](const QString& message, int icon, Field focus) {
        out.refusal = {message, icon};
        out.focus = focus;
        return out;
    };
    try {
        // The checks and the writes are one transaction, under the write
        // lock: an agenda number or a document number another copy of the
        // program takes meanwhile is seen by the checks, not stored twice.
        Transaction t;
        if (f.isNew) {
            if (f.noaju.isEmpty())
                return refuse(QStringLiteral("No Agenda Belum di isi."), 2, Field::Noaju);
            if (!f.tgaju.isValid())
                return refuse(QStringLiteral("Tanggal Agenda Belum di isi."), 2, Field::Tgaju);
            if (NumberHeld(f.noaju))
                return refuse(QStringLiteral("Agenda Number Already Exist."), 2, Field::Noaju);
        }
        out.checked = true;
        // A change cannot give the document another agenda date or number:
        // those stay as its number holds them, whatever the date box shows
        // (it shows today for an agenda date it cannot read). Only the
        // agent's office and registration may renumber it.
        const QString car = !f.isNew && f.oldCar.size() == kCarLength
            ? CarPrefix(f.kode) + f.oldCar.right(kCarLength - 12)
            : BuildCar(f.kode, f.tgaju, f.noaju);
        // Flat files, responses and the arrival rows all rely on the fixed
        // 26 characters; a shorter or longer number is never stored.
        if (car.size() != kCarLength)
            return refuse(CarLengthMessage(), 3, f.isNew && f.noaju.size() != 6 ? Field::Noaju : Field::Kode);
        if (f.isNew && CarTaken(car))
            return refuse(QStringLiteral("Nomor pengajuan ini sudah ada."), 3, Field::Noaju);

        const QDateTime now = QDateTime::currentDateTime();
        const Assignments header = rkspHeaderRow(f, car, now, out.notices);
        const Assignments arrival = rkspArrivalRow(f, car, now);
        const std::optional<QString> oldCar = f.isNew ? std::nullopt : std::optional<QString>(f.oldCar);
        // Header and arrival row are written, and change their car, together
        // or not at all.
        if (oldCar) {
            // The stored status, read where it is written: a document queued,
            // sent or answered since the edit began is not written over, and
            // one that is gone is not "saved" into nothing.
            const std::optional<QString> stored = StoredStatus(*oldCar);
            const Refusal gate = stored ? EditRefusal(QStringLiteral("-"), *stored) : Refusal{};
            if (!stored) {
                out.stale = GoneWhileEditingRefusal();
                out.gone = true;
                return out;
            }
            if (gate.refused()) {
                out.stale = StaleRefusal(stored, QString(), gate);
                return out;
            }
            // Rejected or in error since the change began: the save would
            // put EDIT over the answer the clerk has not seen.
            if (const Refusal changed = StaleRefusal(stored, StatusWord(f.statusAtEdit), gate);
                !f.statusAtEdit.isEmpty() && changed.refused()) {
                out.stale = changed;
                return out;
            }
            // Handed to the gateway since the edit began.
            if (WaitingAtGateway(*oldCar)) {
                out.stale = AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah"));
                return out;
            }
            // The agent's office or registration gives the document a new
            // number; another document may already hold it.
            if (!SameCar(car, *oldCar) && CarTaken(car))
                return refuse(QStringLiteral("Nomor pengajuan ini sudah ada."), 3, Field::Kode);
        }
        if (oldCar) {
            // A change writes the car, the status and the agent's identity,
            // and of the rest only what the clerk edited, on rows that still
            // hold what the window showed.
            for (const BoundRowResult r : {changeRow(QStringLiteral("tblHeaderPKK"), header, f, *oldCar),
                                           changeRow(QStringLiteral("tblDetilPKK"), arrival, f, *oldCar)})
                if (r != BoundRowResult::Written) {
                    out.gone = r == BoundRowResult::Gone;
                    out.stale = {BoundRowRefusal(r, out.gone ? BoundRowNext::PressBatal : BoundRowNext::ShownAgain),
                                 MBoxIcon::Information};
                    return out;
                }
            // A new number (the agent's office or registration changed):
            // the document's other arrival rows (an older database's) and the
            // manifests made from it follow it.
            if (car.compare(*oldCar, Qt::CaseInsensitive) != 0) {
                // The rows of the document still under its old number.
                Database::exec(QStringLiteral("UPDATE tblDetilPKK SET car = ? WHERE car = ?"), {car, *oldCar});
                CarryManifestLinks(*oldCar, car);
            }
        } else {
            insertRow(QStringLiteral("tblHeaderPKK"), header);
            insertRow(QStringLiteral("tblDetilPKK"), arrival);
        }
        t.commit();
        out.stored = true;
        out.car = car;
    } catch (const KavError& e) {
        out.failure = e;
    }
    return out;
}

QString RkspRecord::CheckRksp(const RkspForm& f)
{
    QString list;
    if (f.kdkpbc.isEmpty())
        line(list, "- Kode KPBC belum diisi.");
    else if (f.lblDesKPBC.isEmpty() || RkspGetData::GetData(QStringLiteral("Partner"), f.kdkpbc).isEmpty())
        line(list, "- KPBC is not in bisnis partner.");
    if (f.modaText.isEmpty())
        line(list, "- Choose Carrier Type.");
    if (f.kode.isEmpty())
        line(list, "- Kode Agent Belum di isi.");
    if (f.seaPanel()) {
        if (!f.kode.trimmed().isEmpty() && !f.shipText.trimmed().isEmpty() && !IsAgentShip(f.kode, f.shipText))
            line(list, "- Carrier is not belong to This Agent.");
        if (f.shipText.isEmpty())
            line(list, "- Nama Carier Belum di isi.");
        if (f.regkapal.isEmpty())
            line(list, "- Carrier Register Belum di isi.");
        if (f.grt.isEmpty())
            line(list, "- GRT kapal Belum di isi.");
        if (f.loa.isEmpty())
            line(list, "- LOA kapal Belum di isi.");
        if (f.haluan.isEmpty())
            line(list, "- Front Draft Belum di isi.");
        if (f.buritan.isEmpty())
            line(list, "- Back Draft Belum di isi.");
        if (f.kade.isEmpty())
            line(list, "- Kade Belum di isi.");
        if (f.flagvoy.isEmpty())
            line(list, "- Carrier Flag Belum di isi.");
        else if (f.lblCountry.isEmpty() || RkspGetData::GetData(QStringLiteral("Country"), f.flagvoy).isEmpty())
            line(list, "- Flag Code Tidak terdaftar.");
        if (f.novoy.isEmpty())
            line(list, "- No Voyage Belum di isi.");
        if (f.nmnahkoda.isEmpty())
            line(list, "- Informer Belum di isi.");
    }
    if (f.pelasal.isEmpty())
        line(list, "- Kode pelabuhan asal belum diisi.");
    else if (f.lblPelasal.isEmpty() || RkspGetData::GetData(QStringLiteral("Port"), f.pelasal).isEmpty())
        line(list, "- Kode pelabuhan asal tidak terdaftar.");
    if (f.pelbkr.isEmpty())
        line(list, "- Kode pelabuhan bongkar belum diisi.");
    else if (f.lblPelBkr.isEmpty() || RkspGetData::GetData(QStringLiteral("Port"), f.pelbkr).isEmpty())
        line(list, "- Kode pelabuhan bongkar tidak terdaftar.");
    if (!f.tgtiba.isValid())
        line(list, "- Tanggal kedatangan kapal belum diisi.");
    if (f.jamtiba.isEmpty())
        line(list, "- Jam kedatangan kapal belum diisi.");
    else if (!f.jamtiba.trimmed().isEmpty() && !FlatTimeValid(f.jamtiba))
        line(list, "- Jam kedatangan kapal tidak sah (00:00 - 23:59).");
    if (!f.tgjalan.isValid())
        line(list, "- Tanggal keberangkatan belum diisi.");
    if (f.jamjalan.isEmpty())
        line(list, "- Jam keberangkatan belum diisi.");
    else if (!f.jamjalan.trimmed().isEmpty() && !FlatTimeValid(f.jamjalan))
        line(list, "- Jam keberangkatan tidak sah (00:00 - 23:59).");
    return list;
}

QString RkspRecord::FlatFileProblems(const QString& car)
{
    const std::optional<ArrivalDocument> doc = ArrivalDocument::Load(car, ArrivalDocument::Source::Any);
    return doc ? ArrivalFlatFile::Problems(*doc) : QString();
}

QString RkspRecord::CekReport(const QString& missing)
{
    return QStringLiteral("Status dokumen = ") + (missing.isEmpty() ? QStringLiteral("READY") : QStringLiteral("EDIT"))
        + kCrLf + QString(21, u'=') + kCrLf + missing;
}

void RkspRecord::SetStatus(const QString& car, const QString& code)
{
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"), {code, car});
}

RkspRecord::CekOutcome RkspRecord::Cek(const QString& car, const QString& statusWord, const RkspForm& form)
{
    CekOutcome out;
    out.word = statusWord;
    if (statusWord != QLatin1String("READY") && statusWord != QLatin1String("EDIT"))
        return out;
    try {
        QString missing;
        {
            Transaction t;
            const std::optional<QString> stored = StoredStatus(car);
            const Refusal refusal = StaleRefusal(stored, statusWord, stored ? SettledRefusal(*stored) : Refusal{});
            if (refusal.refused()) {
                out.stale = refusal;
                out.notices << Notice::mbox(refusal.message, refusal.icon, kInfo);
                out.word = stored ? StatusWord(*stored) : QString();
                return out;
            }
            // Changed elsewhere since the window showed it (another copy
            // of the program): the status would be judged on what is no
            // longer stored.
            if (const BoundRowResult shown = shownStill(form, car); shown != BoundRowResult::Written) {
                out.stale = {BoundRowRefusal(shown, BoundRowNext::ShownAgain), MBoxIcon::Information};
                out.notices << Notice::mbox(out.stale.message, out.stale.icon, kInfo);
                out.word = stored ? StatusWord(*stored) : QString();
                return out;
            }
            missing = CheckRksp(form) + FlatFileProblems(car);
            SetStatus(car, QString(missing.isEmpty() ? DocStatus::Ready : DocStatus::Edit));
            t.commit();
        }
        out.notices << Notice::statusText(CekReport(missing));
        out.word = missing.isEmpty() ? QStringLiteral("READY") : QStringLiteral("EDIT");
    } catch (const KavError& e) {
        out.notices << Notice::errorBox(e);
        out.word = statusWord;
    }
    return out;
}

void RkspRecord::DeleteRksp(const QString& car)
{
    Transaction t;
    Database::exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {car});
    // Every arrival row of the document goes with its header row.
    Database::exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {car});
    t.commit();
}

QString RkspRecord::ArrivalRows(const QString& car)
{
    return QueueRows::Fingerprint({{QStringLiteral("tblDetilPKK"), QStringLiteral("car = ?"), {car}}});
}

RkspRecord::Refusal RkspRecord::DeleteRksp(const QString& car, const QString& shownWord, const QVariantMap& shown,
                                           const std::optional<QString>& arrivalsSeen)
{
    Transaction t;
    const Refusal refusal = StaleRefusal(car, shownWord, &DeleteRefusal);
    if (refusal.refused())
        return refusal;
    if (WaitingAtGateway(car))
        return AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Dihapus"));
    // The document the clerk saw: another program may have changed it, or
    // deleted it and stored another under its number, while the question
    // was open.
    RkspForm asShown;
    asShown.shown = shown;
    if (const BoundRowResult r = shownStill(asShown, car); r != BoundRowResult::Written)
        return {BoundRowDeleteRefusal(r), MBoxIcon::Information};
    // An arrival row put in, taken out or changed meanwhile (a restore from
    // the backup, another window) is not deleted with it unseen.
    if (arrivalsSeen && ArrivalRows(car) != *arrivalsSeen)
        return {BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere), MBoxIcon::Information};
    DeleteRksp(car);
    t.commit();
    return {};
}

RkspRecord::Refusal RkspRecord::StoreBc10(const QString& car, const QString& nodatang, const QString& shownWord,
                                          const QString& nobc, const QDate& tgbc)
{
    Transaction t;
    std::optional<QString> stored = StoredStatus(car);
    // The arrival typed on, as stored now: gone with its document (or
    // renumbered) is told as a document gone.
    const std::optional<QString> storedNobc = stored ? StoredNobc(car, nodatang) : std::nullopt;
    if (!storedNobc)
        stored.reset();
    Refusal refusal = StaleRefusal(stored, shownWord,
                                   stored ? Bc10Refusal(StatusWord(*stored), *stored, *storedNobc) : Refusal{});
    // A number received for this arrival since the entry began is not
    // written over either.
    if (!refusal.refused() && !storedNobc->isEmpty())
        refusal = Bc10Refusal(StatusWord(*stored), *stored, *storedNobc);
    if (refusal.refused())
        return refusal;
    StoreBc10(car, nobc, tgbc);
    t.commit();
    return {};
}

void RkspRecord::StoreBc10(const QString& car, const QString& nobc, const QDate& tgbc)
{
    Transaction t;
    // The number reaches every arrival row of the document that has none:
    // a number the customs office sent for another arrival stays with it.
    Database::exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ? WHERE car = ? AND TRIM(IFNULL(nobc, '')) = ''"),
                   {TextOrEmpty(nobc), RkspRecord::DbDateValue(tgbc), car});
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '05' WHERE car = ?"), {car});
    t.commit();
}

void RkspRecord::CarryManifestLinks(const QString& oldCar, const QString& newCar)
{
    for (const QString& table : {QStringLiteral("tblInManHeader"), QStringLiteral("tblOutManHeader")})
        // The manifest header rows that name the document, by its trimmed
        // number whatever the case.
        Database::exec(QStringLiteral("UPDATE %1 SET carrksp = ? WHERE trim(carrksp) = ? COLLATE NOCASE").arg(table),
                       {newCar, oldCar});
}

bool RkspRecord::RkspExists(const QString& car)
{
    return Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE car = ?"), {car}).next();
}

bool RkspRecord::CarTaken(const QString& car)
{
    // A number an older database stored with blanks around it is the same
    // number: the flat files and the responses carry it without them.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                         "UNION ALL SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"),
                          {TextOrEmpty(car), TextOrEmpty(car)})
        .next();
}

bool RkspRecord::SameCar(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString RkspRecord::DbDate(const QDate& date)
{
    return StoredDateText(date);
}

QVariant RkspRecord::DbDateValue(const QDate& date)
{
    return StoredDateValue(date);
}

QDate RkspRecord::ReadDate(const QVariant& value)
{
    return ReadStoredDate(value);
}

QString RkspRecord::ReadTime(const QVariant& value)
{
    if (value.isNull())
        return QString(QStringLiteral(""));
    if (value.typeId() == QMetaType::QTime || value.typeId() == QMetaType::QDateTime)
        return value.toTime().toString(QStringLiteral("HH:mm"));
    const QString s = value.toString().trimmed();
    const std::optional<QTime> t = StoredTimeValue(s);
    return t ? t->toString(QStringLiteral("HH:mm")) : s;
}

Recordset RkspRecord::RowSet()
{
    static const char* const rowSql =
        "SELECT tblHeaderPKK.*, b.car AS car_b, b.nodatang, b.tgdatang, b.nobc, b.tgbc, b.novoy, b.tgvoy, b.jamvoy, "
        "b.tgtiba, b.jamtiba, b.tgjalan, b.jamjalan, b.tgrespon, b.jamrespon, b.carrespon, b.note1, b.note2, "
        "b.novoydep AS novoydep, b.tgdepvoy AS tgdepvoy "
        "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' "
        "ORDER BY tblHeaderPKK.tgaju, tblHeaderPKK.noaju";
    const QString keys = QStringLiteral(
        "SELECT tblHeaderPKK.car AS car, b.nodatang AS nodatang "
        "FROM tblHeaderPKK INNER JOIN tblDetilPKK AS b ON tblHeaderPKK.car = b.car "
        "WHERE tblHeaderPKK.kddok = '781' ORDER BY ");
    return Recordset::keyedFromEnd(
        Database::main(),
        keys + QStringLiteral("tblHeaderPKK.tgaju, tblHeaderPKK.noaju, tblHeaderPKK.car, b.nodatang"), {},
        keys + QStringLiteral("tblHeaderPKK.tgaju DESC, tblHeaderPKK.noaju DESC, tblHeaderPKK.car DESC, "
                              "b.nodatang DESC LIMIT ?"),
        QString::fromLatin1(rowSql).section(QStringLiteral(" ORDER BY "), 0, 0)
            + QStringLiteral(" AND tblHeaderPKK.car = ? AND b.nodatang = ?"));
}

RkspRecord::ShipRow RkspRecord::ShipByRegister(const QString& regkapal, const QString& agent)
{
    QSqlQuery q(Database::main());
    // An older database can hold one register for the ships of two agents:
    // the agent's own ship is the one chosen.
    q.prepare(QStringLiteral("SELECT regkapal, grtkapal, loakapal, flag FROM tblKapal WHERE trim(regkapal) = ? COLLATE NOCASE "
                             "ORDER BY trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1"));
    q.addBindValue(regkapal.trimmed());
    q.addBindValue(agent.trimmed());
    if (!q.exec())
        Database::raise(q.lastError(), QStringLiteral("FillShipData"));
    ShipRow row;
    if (q.next()) {
        row.found = true;
        row.regkapal = q.value(0);
        row.grt = q.value(1);
        row.loa = q.value(2);
        row.flag = q.value(3);
    }
    return row;
}

QVariant RkspRecord::ShipDraftMaximum(const QString& name, const QString& agent, bool fore)
{
    QSqlQuery q(Database::main());
    // Of two agents' ships of one name (an older database), the agent's own.
    q.prepare(fore ? QStringLiteral("SELECT haluan FROM tblKapal WHERE nmkapal = ? "
                                    "ORDER BY trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1")
                   : QStringLiteral("SELECT buritan FROM tblKapal WHERE nmkapal = ? "
                                    "ORDER BY trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1"));
    q.addBindValue(name);
    q.addBindValue(agent.trimmed());
    if (!q.exec())
        Database::raise(q.lastError(), QStringLiteral("Draft"));
    if (!q.next())
        return QVariant();
    return q.value(0);
}
