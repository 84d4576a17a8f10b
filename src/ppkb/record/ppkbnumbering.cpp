#include "ppkb/record/ppkbnumbering.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbqueries.h"

namespace {

QString text(const QSqlRecord& r, const char* name)
{
    const QVariant v = r.value(QLatin1String(name));
    return v.isNull() ? QStringLiteral("") : v.toString();
}

QVariant number(const QSqlRecord& r, const char* name)
{
    const QVariant v = r.value(QLatin1String(name));
    return v.isNull() ? QVariant(0) : v;
}

}  // namespace

namespace {
// The number the text begins with, blanks before it skipped (a counter
// another installation stored as " 5" is 5, not 0); only its lower six
// digits count.
int leadingNumber(const QString& text)
{
    const QString number = text.trimmed();
    qsizetype n = 0;
    while (n < number.size() && number.at(n).isDigit() && number.at(n).unicode() < 128)
        ++n;
    return n == 0 ? 0 : number.left(n).right(6).toInt();
}
}  // namespace

QString PpkbNumbering::NextNumber(const QString& number)
{
    return QStringLiteral("%1").arg((leadingNumber(number) + 1) % 1000000, 6, 10, QLatin1Char('0'));
}

QString PpkbNumbering::CounterNumber(const QString& counter)
{
    return QStringLiteral("%1").arg(leadingNumber(counter), 6, 10, QLatin1Char('0'));
}

void PpkbNumbering::SetNextNoPPKB(const QString& number)
{
    WriteSetting(11, NextNumber(number));
}

QString PpkbNumbering::FreeNumber(const QString& counter)
{
    // A number a document already holds (one loaded from elsewhere, one
    // made while the counter was set back) would be refused on saving: the
    // next free one is given. When every number is held the counter's
    // stands, and the save says so.
    const QString first = CounterNumber(counter);
    const QSet<QString> held = PpkbQueries::heldNumbers();
    QString number = first;
    while (held.contains(number)) {
        number = NextNumber(number);
        if (number == first)
            break;
    }
    return number;
}

QString PpkbNumbering::TakeNextNoPPKB()
{
    // Read in the transaction that advances it: a number another copy of the
    // program took meanwhile is not given again (the counter not set back).
    Transaction t;
    const QString number = FreeNumber(ReadSetting(11));
    SetNextNoPPKB(number);
    t.commit();
    return number;
}

QString PpkbNumbering::GetKodeJenisPPKB(const QString& kind, const QString& movement)
{
    int k = 3;
    if (kind == QLatin1String("Dokumen Awal"))
        k = 0;
    else if (kind == QLatin1String("Perubahan"))
        k = 1;
    else if (kind == QLatin1String("Perpanjangan"))
        k = 2;
    int m = 2;
    if (movement == QLatin1String("Kedatangan"))
        m = 0;
    else if (movement == QLatin1String("Dalam Pelabuhan"))
        m = 1;
    return QStringLiteral("%1").arg(1 + 8 * m + 2 * k, 2, 10, QLatin1Char('0'));
}

QString PpkbNumbering::KodeJenisOfStored(const QString& kind, const QString& movement)
{
    auto word = [](const QString& text, std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (IsStoredWord(text, QLatin1String(w)))
                return QString::fromLatin1(w);
        return QString();
    };
    const QString k = word(kind, {"Dokumen Awal", "Perubahan", "Perpanjangan", "Pembatalan"});
    const QString m = word(movement, {"Kedatangan", "Dalam Pelabuhan", "Keberangkatan"});
    // A kind or movement that is none of the words (Null, empty, a word of
    // elsewhere) tells no code: not read as a cancellation or a departure.
    if (k.isEmpty() || m.isEmpty())
        return QString();
    return GetKodeJenisPPKB(k, m);
}

bool PpkbNumbering::IsStoredWord(const QString& stored, QLatin1String word)
{
    return QStringView(stored).trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

void PpkbNumbering::KindOfCode(const QString& code, QString& kind, QString& movement)
{
    static const struct
    {
        const char* code;
        const char* kind;
        const char* movement;
    } table[] = {{"01", "Dokumen Awal", "Kedatangan"},    {"03", "Perubahan", "Kedatangan"},
                 {"07", "Pembatalan", "Kedatangan"},      {"09", "Dokumen Awal", "Dalam Pelabuhan"},
                 {"11", "Perubahan", "Dalam Pelabuhan"},  {"13", "Perpanjangan", "Dalam Pelabuhan"},
                 {"15", "Pembatalan", "Dalam Pelabuhan"}, {"17", "Dokumen Awal", "Keberangkatan"},
                 {"23", "Pembatalan", "Keberangkatan"}};
    kind.clear();
    movement.clear();
    for (const auto& e : table) {
        if (code == QLatin1String(e.code)) {
            kind = QString::fromLatin1(e.kind);
            movement = QString::fromLatin1(e.movement);
            return;
        }
    }
}

void PpkbNumbering::SetStatusKapal(const QString& regkapal, const QString& code)
{
    // No code to give (a document's Null or empty cycle code, brought from
    // elsewhere): the ship keeps the code it holds rather than a Null that
    // offers it for no document at all.
    if (code.trimmed().isEmpty())
        return;
    // Every ship row of the register number. The document holds the register
    // as the window showed it, without the blanks an older ship row may
    // carry around it: such a row is the document's ship all the same. Letter
    // case counts no more than the column's own comparison lets it. A
    // document without a register number has no ship: ship rows with a
    // blank register are not its ship.
    if (regkapal.trimmed().isEmpty())
        return;
    Database::exec(QStringLiteral("UPDATE tblKapal SET isfree = ? WHERE trim(regkapal) = trim(?) COLLATE NOCASE"),
                   {code, regkapal});
}

void PpkbNumbering::CreatePPKBLanjutan(const QString& predecessor, const QString& newnumber, const QString& code)
{
    QString kind, movement;
    KindOfCode(code, kind, movement);
    // Empty texts are stored as empty text, never as Null.
    kind = kind.isNull() ? QStringLiteral("") : kind;
    movement = movement.isNull() ? QStringLiteral("") : movement;

    // The predecessor is read in the transaction that copies it.
    Transaction t;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"), {predecessor});
    if (!q.next())
        throw KavError::runtime(3021);
    const QSqlRecord p = q.record();
    q.finish();
    // A document has one follow-up: one made meanwhile (in another window,
    // after this one showed the document) is not made twice.
    if (const QVariant followup = p.value(QStringLiteral("followup")); !followup.isNull() && followup.toLongLong() != 0)
        throw KavError(5, QStringLiteral("Dokumen %1 sudah mempunyai dokumen lanjutan; dokumen lanjutan tidak dibuat lagi.")
                              .arg(predecessor));

    const bool keepPlaces = kind == QLatin1String("Perubahan") || kind == QLatin1String("Pembatalan");
    QString poskapal, lokasi, tujuan;
    QVariant kdawal1, kdakhir1, kdawal2, kdakhir2;
    if (keepPlaces) {
        poskapal = text(p, "poskapal");
        lokasi = text(p, "lokasi");
        tujuan = text(p, "tujuan");
        kdawal1 = number(p, "kdawal1");
        kdakhir1 = number(p, "kdakhir1");
        kdawal2 = number(p, "kdawal2");
        kdakhir2 = number(p, "kdakhir2");
    } else {
        // The ship has moved on to the destination of the predecessor.
        poskapal = text(p, "tujuan");
        lokasi = text(p, "tujuan");
        tujuan = QStringLiteral("");
        kdawal1 = number(p, "kdawal2");
        kdakhir1 = number(p, "kdakhir2");
        kdawal2 = 0;
        kdakhir2 = 0;
    }

    const QDateTime now = QDateTime::currentDateTime();
    Database::exec(
        QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, jnsppkb, norksp, tgrksp, nortkop, tgrtkop, noeksppkb, "
                       "jnsgerak, tgentry, jamentry, nmkapal, regkapal, flagvoy, owner, kdagen, nmagen, accagen, "
                       "almagen, tlpagen, faxagen, pemberitahu, stskapal, jnskapal, jnsplyr, stsplyr, gtkapal, "
                       "dwtkapal, pbm, loakapal, haluan, buritan, jnsbkr, jnsmuat, jmlbkr, satbkr, jmlmuat, satmuat, "
                       "jmlabk, jmlembar, jmldebar, pelasal, peltujuan, poskapal, tgtiba, jamtiba, tgjalan, jamjalan, "
                       "lokasi, kdawal1, kdakhir1, tujuan, kdawal2, kdakhir2, stsbarang, allop, status, noajuasal) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                       "?,?,?,?,?,?,?,?,?,?,?,?)"),
        {newnumber,
         kind,
         text(p, "norksp"),
         text(p, "tgrksp"),
         text(p, "nortkop"),
         text(p, "tgrtkop"),
         text(p, "noppkb"),
         movement,
         now.toString(QStringLiteral("dd-MM-yyyy")),
         now.toString(QStringLiteral("HH:mm")),
         text(p, "nmkapal"),
         text(p, "regkapal"),
         text(p, "flagvoy"),
         text(p, "owner"),
         text(p, "kdagen"),
         text(p, "nmagen"),
         text(p, "accagen"),
         text(p, "almagen"),
         text(p, "tlpagen"),
         text(p, "faxagen"),
         text(p, "pemberitahu"),
         text(p, "stskapal"),
         text(p, "jnskapal"),
         text(p, "jnsplyr"),
         text(p, "stsplyr"),
         number(p, "gtkapal"),
         number(p, "dwtkapal"),
         text(p, "pbm"),
         number(p, "loakapal"),
         number(p, "haluan"),
         number(p, "buritan"),
         text(p, "jnsbkr"),
         text(p, "jnsmuat"),
         number(p, "jmlbkr"),
         text(p, "satbkr"),
         number(p, "jmlmuat"),
         text(p, "satmuat"),
         number(p, "jmlabk"),
         number(p, "jmlembar"),
         number(p, "jmldebar"),
         text(p, "pelasal"),
         text(p, "peltujuan"),
         poskapal,
         text(p, "tgtiba"),
         text(p, "jamtiba"),
         text(p, "tgjalan"),
         text(p, "jamjalan"),
         lokasi,
         kdawal1,
         kdakhir1,
         tujuan,
         kdawal2,
         kdakhir2,
         text(p, "stsbarang"),
         code,
         QStringLiteral("01"),
         predecessor});

    if (kind != QLatin1String("Pembatalan")) {
        for (int id = 1; id <= 10; ++id) {
            Database::exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, "
                                          "pipa, conveyor, tongkang) VALUES (?,?,?,'0','0','0','0','0','0')"),
                           {newnumber, id, PpkbCodes::FreshCargoUnits().at(id - 1)});
        }
        Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = ?"), {predecessor});
        SetStatusKapal(text(p, "regkapal"), Val(code) >= 15 ? QStringLiteral("00") : code);
    } else {
        SetFollowUpPembatalan(newnumber, text(p, "noppkb"), text(p, "regkapal"), predecessor);
        QSqlQuery rows = Database::exec(QStringLiteral("SELECT id_rec, satuan, lapangan, gudang, truck, pipa, "
                                                       "conveyor, tongkang, tgl_tetap_layanan FROM tblDetilPPKB "
                                                       "WHERE noaju = ? ORDER BY id_rec"),
                                        {predecessor});
        QList<QVariantList> copies;
        while (rows.next()) {
            QVariantList v{newnumber};
            for (int i = 0; i < 9; ++i)
                v << rows.value(i);
            copies << v;
        }
        rows.finish();
        for (const QVariantList& v : copies) {
            Database::exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, "
                                          "pipa, conveyor, tongkang, tgl_tetap_layanan) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                           v);
        }
    }
    t.commit();
}

PpkbNumbering::Predecessor PpkbNumbering::FindPredecessor(const QString& portnumber, const QString& madeFrom,
                                                          const QString& follower)
{
    const bool byPortNumber = !portnumber.trimmed().isEmpty();
    // Neither number names a document: not one stored without a number.
    if (!byPortNumber && madeFrom.trimmed().isEmpty())
        return Predecessor();
    // No follower: every document may be the one (a Null would match none).
    const QString except = follower.isNull() ? QStringLiteral("") : follower;
    // The port's number as another installation or an older database may
    // store it, with the blanks of its field, in either document: the
    // number itself names the predecessor.
    QSqlQuery q = byPortNumber
                      ? Database::exec(QStringLiteral("SELECT noaju, allop, noeksppkb, noajuasal FROM tblHeaderPPKB "
                                                      "WHERE trim(noppkb) = ? COLLATE NOCASE AND noaju <> ? "
                                                      "ORDER BY CASE WHEN trim(noaju) = trim(?) COLLATE NOCASE "
                                                      "THEN 0 ELSE 1 END, noaju"),
                                       {portnumber.trimmed(), except, madeFrom})
                      // The number it was made from names it with or without
                      // the blanks another installation stored around it.
                      : Database::exec(QStringLiteral("SELECT noaju, allop, noeksppkb, noajuasal FROM tblHeaderPPKB "
                                                      "WHERE trim(noaju) = trim(?) COLLATE NOCASE AND noaju <> ? "
                                                      "ORDER BY noaju = ? DESC, noaju"),
                                       {madeFrom, except, madeFrom});
    Predecessor p;
    if (!q.next())
        return p;
    p.found = true;
    p.noaju = q.value(0).toString();
    p.allop = q.value(1);
    p.portNumber = q.value(2).isNull() ? QString() : q.value(2).toString().trimmed();
    p.madeFrom = q.value(3).isNull() ? QString() : q.value(3).toString().trimmed();
    return p;
}

void PpkbNumbering::SetFollowUpPembatalan(const QString& newnumber, const QString& portnumber, const QString& regkapal,
                                          const QString& predecessor)
{
    // A document made here carries no port number until the port gives it
    // one: the cancelled document is then the one the cancellation was
    // made from, so it cannot be cancelled a second time.
    const bool byPortNumber = !portnumber.trimmed().isEmpty();
    if (!byPortNumber && predecessor.trimmed().isEmpty())
        return;
    // Of documents sharing the port number, the one the cancellation was
    // made from is the cancelled document.
    const Predecessor cancelled = FindPredecessor(portnumber, predecessor);
    if (!cancelled.found)
        return;
    const QVariant allop = cancelled.allop;
    // The cancelled document's predecessor: by its port number, else by the
    // number it was made from; missing or empty text names none.
    const QString noeksppkb = cancelled.portNumber;
    const QString madeFrom = cancelled.madeFrom;

    Transaction t;
    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = ?"), {newnumber});
    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = ?"), {cancelled.noaju});
    if (noeksppkb.isEmpty() && madeFrom.isEmpty()) {
        SetStatusKapal(regkapal, QStringLiteral("00"));
    } else {
        SetStatusKapal(regkapal, allop.isNull() ? QString() : allop.toString());
        const Predecessor before = FindPredecessor(noeksppkb, madeFrom, cancelled.noaju);
        if (before.found)
            Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = 0 WHERE noaju = ?"), {before.noaju});
    }
    t.commit();
}
