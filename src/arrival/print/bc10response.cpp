/*
 * Lists the documents and arrivals that have a BC 1.0 response and fills the printed notice for
 * one arrival. The path runs from documents() to arrivals() of the chosen car, and from there to
 * notice(), with responseStillStored() to check that the choice still holds. The notice reads its
 * header and arrival from the working database or, when the gateway client flag is set, from the
 * gateway's file over a short-lived connection. Names of countries, offices and ports come from
 * the working database in both cases.
 */
#include "arrival/print/bc10response.h"

#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/print/printtexts.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char* const kGatewayConnection = "cnGatewayBC10";

// The first row of a query, or nothing.
std::optional<QSqlRecord> firstRow(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(db, sql, binds);
    if (!q.next())
        return std::nullopt;
    // The record holds its own values, so it stays usable after the query is gone.
    return q.record();
}

// A name of the working database by its code; empty text when there is none.
QString name(const char* sql, const QString& code)
{
    // The statement must have one placeholder and the wanted name as its first column.
    const auto r = firstRow(Database::main(), QString::fromLatin1(sql), {code});
    return r ? PrintTexts::text(r->value(0)) : QString();
}
QString countryName(const QString& code)
{
    return name("SELECT nmcountry FROM tblCountry WHERE kdcountry = ?", code);
}
QString kpbcName(const QString& code)
{
    return name("SELECT urkdkpbc FROM tblKpbc WHERE kdkpbc = ?", code);
}
QString portName(const QString& code)
{
    return name("SELECT nmport FROM tblPelabuhan WHERE kdport = ?", code);
}

// The gateway's database for one print, under a connection of its own that
// is removed again when the print is done.
class GatewaySource
{
public:
    GatewaySource() { m_db = Database::openFile(Bc10Response::gatewayDatabaseFile(), QLatin1String(kGatewayConnection)); }
    ~GatewaySource()
    {
        m_db.close();
        // Qt wants no handle left on a connection when it is removed, so the member is replaced by
        // an empty one first. For the same reason no query or copy of db() may outlive this
        // object.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kGatewayConnection));
    }
    QSqlDatabase db() const { return m_db; }

private:
    QSqlDatabase m_db;
};
}

QString Bc10Response::statusWord(const QString& code)
{
    return ArrivalStatusWords::rkspListWord(code);
}

QString Bc10Response::documentsSql()
{
    // documentCells() and documents() read these columns by position: car is 0, kdagen 5, status
    // 6, and snrf at 4 is passed over. A column added in the middle would shift their values. The
    // text must also end without an ORDER BY, since documents() appends one.
    return QStringLiteral("SELECT car, noaju, tgaju, kdkpbc, snrf, kdagen, status FROM tblHeaderPKK");
}

QStringList Bc10Response::documentCells(const QSqlRecord& r)
{
    return {PrintTexts::text(r.value(1)), PrintTexts::date(r.value(2)), PrintTexts::text(r.value(3)),
            PrintTexts::text(r.value(5)), statusWord(PrintTexts::text(r.value(6)))};
}

QList<Bc10Response::Document> Bc10Response::documents()
{
    QSqlQuery q = Database::exec(documentsSql() + QStringLiteral(" ORDER BY car"));
    QList<Document> out;
    while (q.next()) {
        Document d;
        d.car = PrintTexts::text(q.value(0));
        d.noaju = PrintTexts::text(q.value(1));
        d.tgaju = PrintTexts::date(q.value(2));
        d.kdkpbc = PrintTexts::text(q.value(3));
        d.kdagen = PrintTexts::text(q.value(5));
        d.status = statusWord(PrintTexts::text(q.value(6)));
        out << d;
    }
    return out;
}

QList<Bc10Response::Arrival> Bc10Response::arrivals(const QString& car, const QString& word)
{
    // A rejected document lists all its arrivals, with or without a number, together with the
    // notes. Under any other word only arrivals whose nobc is not Null count as answered, and
    // keterangan stays empty.
    const bool rejected = word == QLatin1String("REJECT");
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nodatang, tgdatang, nobc, tgbc, note1, note2 FROM tblDetilPKK "
                                                "WHERE car = ? ORDER BY nodatang"),
                                 {car});
    QList<Arrival> out;
    while (q.next()) {
        const QVariant nobc = q.value(2);
        if (!rejected && nobc.isNull())
            continue;
        Arrival a;
        a.nodatang = PrintTexts::text(q.value(0));
        a.tgdatang = PrintTexts::date(q.value(1));
        if (rejected) {
            a.nobc = PrintTexts::text(nobc).trimmed();
            a.tgbc = PrintTexts::date(PrintTexts::text(q.value(3)).trimmed());
            // The outer trim removes the joining blank when one note is empty: "A" and "" give
            // "A".
            a.keterangan = (PrintTexts::text(q.value(4)) + u' ' + PrintTexts::text(q.value(5))).trimmed();
        } else {
            a.nobc = PrintTexts::text(nobc);
            a.tgbc = PrintTexts::date(q.value(3));
        }
        out << a;
    }
    return out;
}

bool Bc10Response::responseStillStored(const QString& car, const QString& word, const QString& nodatang,
                                      const QString& nobc)
{
    const auto r = firstRow(Database::main(),
                            QStringLiteral("SELECT h.status, d.nobc FROM tblHeaderPKK h "
                                           "INNER JOIN tblDetilPKK d ON h.car = d.car "
                                           "WHERE h.car = ? AND d.nodatang = ?"),
                            {car, nodatang});
    // The words are compared, not the codes, so a change between two codes with the same word goes
    // unnoticed. A document or arrival that is gone gives no row and counts as changed.
    if (!r || statusWord(PrintTexts::text(r->value(0))) != word)
        return false;
    // A rejected arrival may have no number, so for it the status word alone decides.
    if (word == QLatin1String("REJECT"))
        return true;
    // Null is tested separately because arrivals() leaves out such rows. The nobc passed in must
    // be untrimmed, as arrivals() delivers it for these words.
    return !r->value(1).isNull() && PrintTexts::text(r->value(1)) == nobc;
}

QString Bc10Response::responseChangedMessage()
{
    return QStringLiteral("Respon BC 1.0 dokumen ini sudah berubah.");
}

QString Bc10Response::gatewayDatabaseFile()
{
    const QString folder = GatewayFolder();
    // Thrown while the GatewaySource is still working out its file name, so no connection has been
    // opened yet.
    if (folder.isEmpty())
        throw KavError(76, QStringLiteral("Folder tidak ditemukan: folder GateWay (konfigurasi 002) belum diisi"),
                       QStringLiteral("BC 1.0 print"));
    return Paths::findNoCase(folder, QStringLiteral("zov.mdb"));
}

std::optional<Report> Bc10Response::notice(const QString& car, const QString& nodatang, Notices& notices)
{
    if (GatewayClientFlag(notices)) {
        // The connection must last until the notice is filled; the report carries its own row and
        // captions and does not need it afterwards.
        GatewaySource gateway;
        return notice(gateway.db(), car, nodatang);
    }
    return notice(Database::main(), car, nodatang);
}

std::optional<Report> Bc10Response::notice(QSqlDatabase source, const QString& car, const QString& nodatang)
{
    const auto header = firstRow(source, QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!header)
        return std::nullopt;
    auto h = [&header](const char* c) { return PrintTexts::text(header->value(QLatin1String(c))); };
    const QString ship = h("nmkapal");
    const QString agent = h("nmagen");
    // A blank flag prints nothing; otherwise the code and the country's name are joined, and an
    // unknown code leaves the part after the slash empty.
    const QString flag = h("flagvoy").trimmed().isEmpty() ? QString() : h("flagvoy") + QStringLiteral(" / ") + countryName(h("flagvoy"));
    const QString origin = h("pelasal") + QStringLiteral(" / ") + portName(h("pelasal"));

    const auto arrival =
        firstRow(source, QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang});
    if (!arrival)
        return std::nullopt;
    // Gives the raw value, which the date and time captions format themselves; s() below gives the
    // same column as text.
    auto a = [&arrival](const char* c) { return arrival->value(QLatin1String(c)); };
    auto s = [&a](const char* c) { return PrintTexts::text(a(c)); };
    const QString office = s("kdkpbc");
    const QString carrespon = s("carrespon");

    Report r = Report::fromResource(QStringLiteral("rptBCRespon"));
    QVariantMap row;
    // Every column of the arrival goes into the report's only row under its own name, so the
    // report can find fields that no caption below sets.
    for (int i = 0; i < arrival->count(); ++i)
        row.insert(arrival->fieldName(i), arrival->value(i));
    r.setRows({row});
    const QString d = QStringLiteral("Detil");
    r.setCaption(d, QStringLiteral("lblHeader1"), QStringLiteral("DEPARTEMEN KEUANGAN REPUBLIK DODERAZOZ"));
    r.setCaption(d, QStringLiteral("lblHeader2"), QStringLiteral("DIREKTORAT JENDERAL BEA & CUKAI"));
    // The regional office is looked up by the first two characters of the office code filled with
    // zeros: 040300 gives 040000. An unknown code leaves only the words before the name.
    r.setCaption(d, QStringLiteral("lblHeader3"), QStringLiteral("KANTOR WILAYAH ") + kpbcName(office.left(2) + QStringLiteral("0000")));
    r.setCaption(d, QStringLiteral("lblHeader4"), QStringLiteral("KANTOR PELAYANAN ") + kpbcName(office));
    r.setCaption(d, QStringLiteral("lblNmkapal"), ship);
    r.setCaption(d, QStringLiteral("lblVoyage"), s("novoy") + QStringLiteral(" Tgl. ") + PrintTexts::date(a("tgvoy")));
    r.setCaption(d, QStringLiteral("lblKavrindolo"), agent);
    r.setCaption(d, QStringLiteral("lblBendera"), flag);
    r.setCaption(d, QStringLiteral("lblPelasal"), origin);
    r.setCaption(d, QStringLiteral("lblKedatangan"),
                 PrintTexts::date(a("tgtiba")) + QStringLiteral(" Jam ") + PrintTexts::time(a("jamtiba")));
    r.setCaption(d, QStringLiteral("lblKPBC"), kpbcName(office) + QStringLiteral(" (") + office + u')');
    r.setCaption(d, QStringLiteral("lblNobc"), s("nobc").trimmed());
    r.setCaption(d, QStringLiteral("lblTgbc"), PrintTexts::date(s("tgbc").trimmed()));
    r.setCaption(d, QStringLiteral("lblNote1"), s("note1").trimmed());
    r.setCaption(d, QStringLiteral("lblNote2"), s("note2").trimmed());
    // Splits the number 6-6-8-6: AAAAAABBBBBB20240115000123 prints as
    // AAAAAA-BBBBBB-20240115-000123. The last group is counted from the end, so the groups join up
    // without gap or overlap only at 26 characters.
    r.setCaption(d, QStringLiteral("lblCar"),
                 PrintTexts::mid(carrespon, 1, 6) + u'-' + PrintTexts::mid(carrespon, 7, 6) + u'-'
                     + PrintTexts::mid(carrespon, 13, 8) + u'-' + PrintTexts::right(carrespon, 6));
    // Stored as a date by the response reader: printed day first as the other dates of the notice.
    r.setCaption(d, QStringLiteral("lblTgrespon"), PrintTexts::date(a("tgrespon")));
    r.setCaption(d, QStringLiteral("lblJamrespon"), s("jamrespon"));
    return r;
}

QString Bc10Response::noResponseMessage()
{
    return QStringLiteral("Tidak ada respon BC 1.0");
}
