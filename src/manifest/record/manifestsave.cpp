#include "manifest/record/manifestsave.h"
#include "common/data/boundrow.h"

#include "common/data/documentcodes.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/text/storedtext.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestfields.h"
#include "manifest/record/manifestnumber.h"
#include "manifest/record/manifestqueries.h"
#include "platform/database.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A text stored as one blank when the box is empty.
QString blankAsSpace(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }

// The agent's office code or registration number.
QString agentValue(const char* column, const QString& agent)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT %1 FROM tblShipping WHERE "
                       "trim(kodeagen) = trim(?) COLLATE NOCASE").arg(QLatin1String(column)), {agent});
    return q.next() ? TextOrNull(q.value(0)).trimmed() : QString();
}

ManifestSave::Result refuse(const QString& message,
                            ManifestSave::Result::Field field = ManifestSave::Result::Field::None)
{
    return {QString(), message, field};
}

// A code typed into a header box whose table lost it after the box was left
// (deleted in its own window or by another copy of the program): refused in
// the box's words, read in the save's transaction. A new header writes every
// box; a change only the ones edited, so a stored code missing from its table
// and left untouched stays.
ManifestSave::Result unknownTypedCode(const ManifestSave::HeaderInput& in)
{
    const std::pair<const char*, const QString*> codes[] = {
        {"kdkpbc", &in.kdkpbc}, {"voyflag", &in.voyflag}, {"kade", &in.kade},
        {"pelmuat", &in.pelmuat}, {"pelbkr", &in.pelbkr}};
    for (const auto& [column, value] : codes) {
        const QString name = QLatin1String(column);
        if (in.edited && !in.edited->contains(name))
            continue;
        if (const QString refusal = ManifestFields::typedCodeRefusal(name, *value); !refusal.isEmpty()) {
            ManifestSave::Result r = refuse(refusal);
            r.column = name;
            return r;
        }
    }
    return {};
}

// The date boxes and the time box of the page, checked before anything is
// written: a text that names no date or time is refused with the box's own
// message (the toolbar's save does not pass through the boxes' leave rules).
ManifestSave::Result checkDatesAndTime(const ManifestSave::HeaderInput& in, QString* date, QString* bc10Date,
                                       QString* voyDate, QString* time)
{
    bool ok = true;
    using Field = ManifestSave::Result::Field;
    const struct { const QString& text; QString* out; Field field; } dates[] = {
        {in.date, date, Field::Date}, {in.tgbc10, bc10Date, Field::Bc10Date}, {in.tgvoy, voyDate, Field::VoyDate}};
    for (const auto& d : dates) {
        *d.out = ManifestSave::storedDate(d.text, &ok);
        if (!ok)
            return refuse(TypedDateWronglyWrittenMessage(), d.field);
    }
    if (!ManifestFields::timeText(in.time, time))
        return refuse(ManifestFields::TimeRefusedMessage(), Field::Time);
    return {};
}

// The columns that the header page writes on both kinds of save.
QList<QPair<QString, QVariant>> pageColumns(const ManifestMode& mode, const ManifestSave::HeaderInput& in)
{
    return {
        {QStringLiteral("kdkpbc"), in.kdkpbc},       {QStringLiteral("idpguna"), in.idpguna.left(1)},
        {QStringLiteral("npwppguna"), in.npwppguna}, {QStringLiteral("namapguna"), in.namapguna},
        {QStringLiteral("almtpguna"), in.almtpguna}, {QStringLiteral("nobc10"), in.nobc10},
        {QStringLiteral("kodeagen"), in.kodeagen},   {QStringLiteral("kdmoang"), in.kdmoang.left(1)},
        {QStringLiteral("regkapal"), in.regkapal},   {QStringLiteral("voyflag"), in.voyflag},
        {QStringLiteral("pelmuat"), in.pelmuat},     {QStringLiteral("pelbkr"), in.pelbkr},
        {QStringLiteral("pelnext"), in.pelnext},     {QStringLiteral("pelakhir"), in.pelakhir},
        {QStringLiteral("kade"), in.kade},
        {mode.dateColumn(), QVariant()},  // filled by the caller
    };
}

// Copies the header row into the history table of the direction, column by
// column name, with the day and the user.
void copyToHistory(const ManifestTables& t, const QString& car, const QDate& today)
{
    const QSqlRecord live = Database::main().record(t.tblHeader);
    const QSqlRecord history = Database::main().record(t.v_tblhisHeader);
    QStringList columns;
    for (int i = 0; i < live.count(); ++i) {
        const QString name = live.fieldName(i);
        if (history.indexOf(name) >= 0 && name.compare(QLatin1String("Date"), Qt::CaseInsensitive) != 0
            && name.compare(QLatin1String("user"), Qt::CaseInsensitive) != 0)
            columns << u'"' + name + u'"';
    }
    const QString list = columns.join(QStringLiteral(", "));
    Database::exec(QStringLiteral("INSERT INTO %1 (%2, \"Date\", \"user\") SELECT %2, ?, ? FROM %3 WHERE car = ?")
                       .arg(t.v_tblhisHeader, list, t.tblHeader),
                   {today.toString(QStringLiteral("ddMMyyyy")), LoggedInAgent(), car});
}
}

QString ManifestSave::EmptyAgentMessage() { return QStringLiteral("ID Kavrindolo Tidak Boleh Kosong...!"); }

bool ManifestSave::blankBc10(const QString& nobc10)
{
    for (const QChar c : nobc10)
        if (c != u'0' && c != u' ')
            return false;
    return true;
}

QString ManifestSave::carrkspFor(const QString& nobc10, const QString& tgbc10)
{
    const QString number = nobc10.trimmed();
    if (blankBc10(number))
        return QString();
    // The arrival whose date the BC 1.0 date box brought: the header names
    // one arrival by both.
    const QDate day = ReadStoredDate(tgbc10.trimmed());
    const std::optional<ManifestQueries::Bc10Arrival> arrival = ManifestQueries::bc10Arrival(number, day);
    if (!arrival)
        return QString();
    // The arrival whose date the header holds is gone (its RKSP deleted
    // since the number was chosen): another arrival of the number, of
    // another day, is not the one meant.
    if (day.isValid() && ReadStoredDate(arrival->tgbc) != day)
        return QString();
    return TextOrNull(arrival->car);
}

bool ManifestSave::bc10UsedElsewhere(const ManifestTables& t, const QString& nobc10, const QString& exceptCar)
{
    const QString number = nobc10.trimmed();
    if (blankBc10(number))
        return false;
    // A number stored with blanks around it (an older database's) is in use
    // all the same.
    return Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE trim(nobc10) = ? COLLATE NOCASE AND car <> coalesce(?, '') LIMIT 1")
                              .arg(t.tblHeader),
                          {number, exceptCar})
        .next();
}

QString ManifestSave::storedDate(const QString& box, bool* ok)
{
    if (ok)
        *ok = true;
    const QString t = box.trimmed();
    if (t.isEmpty())
        return QString();
    QDate d = TypedDateValue(t, ManifestFields::DateFormat());
    if (!d.isValid()) {
        // Day first, with "/", "-" or "." between day, month and a four-digit year.
        const QStringList parts = t.split(QRegularExpression(QStringLiteral("[/.-]")));
        bool okDay = false, okMonth = false, okYear = false;
        if (parts.size() == 3 && parts[2].size() == 4) {
            const int day = parts[0].toInt(&okDay), month = parts[1].toInt(&okMonth), year = parts[2].toInt(&okYear);
            if (okDay && okMonth && okYear)
                d = QDate(year, month, day);
        }
    }
    if (!d.isValid()) {
        if (ok)
            *ok = false;
        return t;
    }
    return d.toString(ManifestFields::DateFormat());
}

namespace {
// The refusal of a BC 1.0 number another manifest took since the window
// looked, the clerk not having been asked about it.
QString bc10TakenMeanwhile(const QString& nobc10)
{
    return QStringLiteral("No BC 1.0 %1 sudah terpakai dokumen manifest lain.\r\n"
                          "Simpan lagi untuk menjawab pertanyaannya.")
        .arg(nobc10.trimmed());
}
}

ManifestSave::Result ManifestSave::insertHeader(const ManifestMode& mode, const HeaderInput& in, const QString& user,
                                                const QDate& today)
{
    const QString agent = in.kodeagen.trimmed();
    if (agent.isEmpty())
        return refuse(EmptyAgentMessage(), ManifestSave::Result::Field::Agent);
    QString date, bc10Date, voyDate, time;
    if (Result r = checkDatesAndTime(in, &date, &bc10Date, &voyDate, &time); !r.saved())
        return r;

    Transaction tx;
    if (!in.bc10InUseAccepted && bc10UsedElsewhere(mode.tables, in.nobc10, QString()))
        return refuse(bc10TakenMeanwhile(in.nobc10));
    if (Result r = unknownTypedCode(in); !r.saved())
        return r;
    const bool allAgents = user.trimmed() == kAllAgents;
    const QString office = agentValue("kdkpbc", agent);
    const QString registration = allAgents ? agentValue("noreg", agent) : ReadSetting(6).trimmed();
    if (office.size() != 6)
        return refuse(office.isEmpty()
                          ? QStringLiteral("Nomor CAR tidak dapat dibuat: kode kantor pabean agen %1 belum diisi.").arg(agent)
                          : QStringLiteral("Nomor CAR tidak dapat dibuat: kode kantor pabean agen %1 tidak 6 karakter.").arg(agent),
                      ManifestSave::Result::Field::Agent);
    if (registration.size() != 6) {
        const QString whose = allAgents ? QStringLiteral("nomor registrasi agen %1").arg(agent)
                                        : QStringLiteral("nomor registrasi instalasi");
        return refuse(QStringLiteral("Nomor CAR tidak dapat dibuat: %1 %2.")
                          .arg(whose, registration.isEmpty() ? QStringLiteral("belum diisi") : QStringLiteral("tidak 6 karakter")),
                      ManifestSave::Result::Field::Agent);
    }

    QString agenda = in.agenda.trimmed();
    if (agenda.isEmpty())
        agenda = ReadSetting(8).left(1) + QStringLiteral("00000");
    QString sequence = ManifestNumber::handSequence(agenda);
    QString car = ManifestNumber::car(office, registration, today, sequence);
    if (ManifestQueries::carTaken(car)) {
        // The number shown is taken meanwhile, by a manifest of either
        // direction: the first free one after the counter (the next can be
        // held too, by a manifest brought from another installation).
        sequence = ManifestNumber::firstFreeSequence(ManifestNumber::nextSequence(ReadSetting(8)), [&](const QString& s) {
            return ManifestQueries::carTaken(ManifestNumber::car(office, registration, today, s));
        });
        if (sequence.isEmpty())
            return refuse(QStringLiteral("Nomor CAR tidak dapat dibuat: semua nomor urut manifest hari ini sudah dipakai."),
                          ManifestSave::Result::Field::Agent);
        car = ManifestNumber::car(office, registration, today, sequence);
    }
    const QString stored = ReadSetting(8);
    if (const QString counter = ManifestNumber::counterAfter(stored, sequence); counter != stored)
        WriteSetting(8, counter);

    QList<QPair<QString, QVariant>> columns = pageColumns(mode, in);
    columns.last().second = blankAsSpace(date);
    const QString name = in.nmangk.trimmed();
    columns << qMakePair(QStringLiteral("car"), QVariant(car))
            << qMakePair(QStringLiteral("carrksp"), QVariant(carrkspFor(in.nobc10, bc10Date)))
            << qMakePair(QStringLiteral("tgbc10"), QVariant(bc10Date))
            << qMakePair(QStringLiteral("nmangk"), QVariant(name.isEmpty() ? QStringLiteral(" ") : name))
            << qMakePair(QStringLiteral("novoy"), QVariant(in.novoy))
            << qMakePair(QStringLiteral("tgvoy"), QVariant(blankAsSpace(voyDate)))
            << qMakePair(mode.timeColumn(), QVariant(time));
    for (const char* total : {"hjmlcont", "hjmlbl", "hjmlkemas", "hbruto", "hvolume"})
        columns << qMakePair(QLatin1String(total), QVariant(0));
    // The status stays empty text (not Null) until the check sets it.
    QStringList names{QStringLiteral("status")}, marks{QStringLiteral("''")};
    QVariantList values;
    for (const auto& c : columns) {
        names << c.first;
        marks << QStringLiteral("?");
        values << c.second;
    }
    Database::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(mode.tables.tblHeader, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
    if (in.beforeCommit)
        in.beforeCommit(car);
    tx.commit();
    return {car, QString()};
}

bool ManifestSave::GiveNullStatusEdit(const ManifestTables& tables, const QString& car)
{
    return Database::exec(QStringLiteral("UPDATE %1 SET status = '00' WHERE car = ? AND status IS NULL").arg(tables.tblHeader),
                          {car})
               .numRowsAffected()
        > 0;
}

ManifestSave::Result ManifestSave::updateHeader(const ManifestMode& mode, const QString& car, const HeaderInput& in,
                                                const QDate& today)
{
    // Only the boxes that are written are checked: a date or time stored in
    // a form the boxes refuse stays as stored when the clerk changes
    // another box (the header check reports it).
    HeaderInput checked = in;
    if (in.edited) {
        const auto notWritten = [&in](const QString& column) { return !in.edited->contains(column); };
        if (notWritten(mode.dateColumn()))
            checked.date.clear();
        if (notWritten(QStringLiteral("tgbc10")))
            checked.tgbc10.clear();
        if (notWritten(QStringLiteral("tgvoy")))
            checked.tgvoy.clear();
        if (notWritten(mode.timeColumn()))
            checked.time.clear();
    }
    QString date, bc10Date, voyDate, time;
    if (Result r = checkDatesAndTime(checked, &date, &bc10Date, &voyDate, &time); !r.saved())
        return r;

    const ManifestTables& t = mode.tables;
    Transaction tx;
    QSqlQuery stored = Database::exec(QStringLiteral("SELECT status, flagubah, nobc10 FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!stored.next())
        return refuse(QStringLiteral("Data manifest %1 tidak ditemukan.").arg(car));
    // A BC 1.0 number written anew that another manifest took since the
    // window looked: the clerk was not asked.
    if (!in.bc10InUseAccepted && (!in.edited || in.edited->contains(QStringLiteral("nobc10")))
        && in.nobc10.trimmed() != TextOrNull(stored.value(2)).trimmed() && bc10UsedElsewhere(t, in.nobc10, car))
        return refuse(bc10TakenMeanwhile(in.nobc10));
    const QVariant status = stored.value(0);
    const QString code = TextOrNull(status).trimmed();
    // Queued, delivered or completed since the edit began: the message on its
    // way must match what is stored.
    if (ManifestChange::MessageOnItsWay(status))
        return refuse(QStringLiteral("Data Tidak Bisa Diubah"));
    // Handed to the gateway since the edit began: the gateway sends the
    // header it took.
    if (ManifestChange::WaitingAtGateway(car.trimmed(), ManifestTables::isInwardHeader(t.tblHeader)))
        return refuse(ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")));
    // An agent typed in this change is written with the identity its box
    // brought when it was left: one deleted since then is refused, as the box
    // refuses a code it does not find. A stored agent left untouched stays.
    if (in.edited && in.edited->contains(QStringLiteral("kodeagen")) && !in.kodeagen.trimmed().isEmpty()
        && !Database::exec(QStringLiteral("SELECT 1 FROM tblShipping WHERE "
                                          "trim(kodeagen) = trim(?) COLLATE NOCASE"), {in.kodeagen.trimmed()}).next())
        return refuse(QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1."),
                      ManifestSave::Result::Field::Agent);
    if (Result r = unknownTypedCode(in); !r.saved())
        return r;
    // A box typed over replaces what the page showed, never what another
    // program stored since.
    if (const BoundRowResult shown =
            CheckBoundRow({t.tblHeader, QStringLiteral("car = ?"), {car}, in.shown, {}}, Database::main());
        shown != BoundRowResult::Written)
        return refuse(BoundRowRefusal(shown));
    if (!status.isNull() && TextOrNull(status) == DocStatus::ManifestBc11
        && TextOrNull(stored.value(1)).trimmed().isEmpty()) {
        copyToHistory(t, car, today);
        Database::exec(QStringLiteral("UPDATE %1 SET flagubah = '1' WHERE car = ?").arg(t.tblHeader), {car});
    }

    QList<QPair<QString, QVariant>> columns = pageColumns(mode, in);
    columns.last().second = blankAsSpace(date);
    columns << qMakePair(QStringLiteral("nmangk"), QVariant(in.nmangk))
            << qMakePair(QStringLiteral("novoy"), QVariant(blankAsSpace(in.novoy)))
            << qMakePair(QStringLiteral("tgvoy"), QVariant(blankAsSpace(voyDate)))
            << qMakePair(mode.timeColumn(), QVariant(time));
    // Without a BC 1.0 number the stored date stays.
    if (!in.nobc10.trimmed().isEmpty())
        columns << qMakePair(QStringLiteral("tgbc10"), QVariant(bc10Date));
    QStringList sets;
    QVariantList values;
    for (const auto& c : columns) {
        if (in.edited && !in.edited->contains(c.first))
            continue;
        sets << c.first + QStringLiteral(" = ?");
        values << c.second;
    }
    values << car;
    sets << QStringLiteral("status = coalesce(status, '00')");
    Database::exec(QStringLiteral("UPDATE %1 SET %2 WHERE car = ?")
                       .arg(t.tblHeader, sets.join(QStringLiteral(", "))),
                   values);
    if (in.beforeCommit)
        in.beforeCommit(car);
    tx.commit();
    return {car, QString()};
}

QStringList ManifestSave::checkHeader(const ManifestMode& mode, const QString& car)
{
    const ManifestTables& t = mode.tables;
    Transaction tx;
    QSqlQuery header = Database::exec(QStringLiteral("SELECT nobc10 FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!header.next())
        return {};
    QStringList findings;
    if (mode.inward()) {
        const QString number = TextOrNull(header.value(0)).trimmed();
        if (number.isEmpty()
            || !Database::exec(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(nobc) = ? COLLATE NOCASE LIMIT 1"),
                               {number})
                    .next())
            findings << QStringLiteral("Header: No BC 1.0 %1 tidak ada di data RKSP").arg(number);
    }
    const bool noRows =
        !Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ? LIMIT 1").arg(t.tblDetil), {car}).next();
    Database::exec(QStringLiteral("UPDATE %1 SET lengkap = ?, status = ?%2 WHERE car = ?")
                       .arg(t.tblHeader, noRows ? QStringLiteral(", nihil = -1") : QString()),
                   {findings.isEmpty() ? -1 : 0, findings.isEmpty() ? QString(DocStatus::Ready) : QString(DocStatus::Edit), car});
    tx.commit();
    return findings;
}
