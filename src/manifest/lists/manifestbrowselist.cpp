/*
 * Builds the SQL, columns and cell texts of the manifest browse list for either direction. The
 * list, its filter and the status check all rest on select(), which adds the worked-out status
 * word (uraian) and the car's date part (tgcar) to each header row. The statements are only put
 * together here, with typed text bound to placeholders; statusWord, and flatRefusal through it,
 * are what query the database. Captions, sort columns, cells and the search text follow one column
 * order and must be changed together.
 */
#include "manifest/lists/manifestbrowselist.h"

#include "common/data/sqllistmodel.h"
#include "platform/database.h"

#include <QSqlQuery>

#include <QVariant>

namespace {

QString header(bool inward)
{
    return inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
}

// The header's columns and its status word. An outward manifest may carry
// several "Original" rows: the greatest word counts.
QString select(bool inward)
{
    // Without a matching "Original" row the inner SELECT gives NULL, also through max(), and
    // ifnull falls back to READY or EDIT; a NULL lengkap counts as EDIT. The text must go on
    // ending in "FROM ... AS a", without a WHERE, because statusWord appends its own.
    return QStringLiteral("SELECT a.*, ifnull((SELECT %1 FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car "
                          "AND trim(s.jndokumen) = '%2' COLLATE NOCASE AND trim(s.kodekirim) = 'Original' COLLATE NOCASE "
                          "AND t.KdTab = '01' "
                          "AND trim(t.KdRec) = trim(s.status) COLLATE NOCASE), CASE WHEN a.lengkap <> 0 THEN 'READY' ELSE 'EDIT' END) "
                          "AS uraian, substr(a.car, 13, 8) AS tgcar FROM %3 AS a")
        .arg(inward ? QStringLiteral("t.Uraian") : QStringLiteral("max(t.Uraian)"),
             inward ? QStringLiteral("IN") : QStringLiteral("OUT"), header(inward));
}

// A box holding only blanks counts as empty and does not narrow the list.
bool filled(const QString& s) { return !s.trimmed().isEmpty(); }

// Only NULL becomes "-"; a stored empty or blank text shows as an empty cell. findCondition builds
// the same texts in SQL.
QString cell(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("-") : v.toString().trimmed();
}

}

ListStatement ManifestBrowseList::full(bool inward)
{
    ListStatement s;
    s.sql = select(inward);
    // Cars of the same day tie on tgcar, so the car itself settles their order.
    s.order = SortTerm::ascending({QStringLiteral("tgcar")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

ListStatement ManifestBrowseList::filtered(bool inward, const ManifestBrowseFilter& f)
{
    ListStatement s;
    QStringList where;
    // The column names come from this table and never from the user, so they may be joined into
    // the SQL; the typed text is bound instead.
    const std::pair<const QString*, const char*> boxes[] = {
        {&f.car, "car"}, {&f.carrksp, "carrksp"}, {&f.carrier, "namapguna"}, {&f.vessel, "nmangk"}};
    for (const auto& [text, column] : boxes) {
        if (!filled(*text))
            continue;
        where << QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(QLatin1String(column));
        // One value for each placeholder, added in the same order. The ESCAPE sign above has to be
        // the one containsPattern puts before wildcards.
        s.binds << SqlListModel::containsPattern(text->trimmed());
    }
    const QString status = f.status.trimmed();
    // "BC 1.1" is not compared with the status word: it asks for headers whose nobc11 is filled,
    // so it binds no value.
    if (status == QStringLiteral("BC 1.1")) {
        where << QStringLiteral("ifnull(trim(nobc11), '') <> ''");
    } else if (!status.isEmpty()) {
        // The word compared without regard to case, as every stored text
        // is: the status word is worked out, so it carries no collation.
        where << QStringLiteral("uraian = ? COLLATE NOCASE");
        s.binds << status;
    }
    // Wrapped as a subquery so that the conditions can name uraian like a stored column.
    s.sql = QStringLiteral("SELECT * FROM (") + select(inward) + QStringLiteral(") AS l");
    if (!where.isEmpty())
        s.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // No order is set here, unlike in full(): the filtered rows go by car alone.
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

QStringList ManifestBrowseList::captions()
{
    return {QStringLiteral("   Tgl, No Agenda"), QStringLiteral("Kode Agen"), QStringLiteral("Carrier"),
            QStringLiteral("Carrier Adress"), QStringLiteral("Carrier Name"), QStringLiteral("Flag"),
            QStringLiteral("Carrier No"), QStringLiteral("BC 1.0"), QStringLiteral("BC 1.1"), QStringLiteral("Status")};
}

// A car whose characters 13-20 are "20130314" and whose last six are "000123" gives "14-03-2013 |
// 000123". mid counts from 0, hence 12 for the 13th character. An empty car gives "-- | ".
QString ManifestBrowseList::agendaText(const QString& car)
{
    const QString day = car.mid(12, 8);
    return day.mid(6, 2) + u'-' + day.mid(4, 2) + u'-' + day.left(4) + QStringLiteral(" | ") + car.right(6);
}

QStringList ManifestBrowseList::cells(const QSqlRecord& r)
{
    // The agent's cell shows just the last six characters of the trimmed code, or "-" for NULL.
    const QVariant agent = r.value(QStringLiteral("kodeagen"));
    return {agendaText(r.value(QStringLiteral("car")).toString()),
            agent.isNull() ? QStringLiteral("-") : agent.toString().trimmed().right(6),
            cell(r.value(QStringLiteral("namapguna"))),
            cell(r.value(QStringLiteral("almtpguna"))),
            cell(r.value(QStringLiteral("nmangk"))),
            cell(r.value(QStringLiteral("voyflag"))),
            cell(r.value(QStringLiteral("novoy"))),
            cell(r.value(QStringLiteral("nobc10"))),
            cell(r.value(QStringLiteral("nobc11"))),
            r.value(QStringLiteral("uraian")).toString()};
}

// Runs select() for one car, so the word follows the same rules as in the list but is read afresh.
// The car must match as stored; with no such header the result is empty.
QString ManifestBrowseList::statusWord(bool inward, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT uraian FROM (") + select(inward) + QStringLiteral(" WHERE a.car = ?) AS l"), {car});
    return q.next() ? q.value(0).toString() : QString();
}

QString ManifestBrowseList::flatRefusal(bool inward, const QString& car)
{
    if (car.isEmpty())
        return QStringLiteral("Choose Manifest to create flat file!");
    const QString word = statusWord(inward, car);
    // An empty word, as for a header deleted since it was listed, is answered like no choice at
    // all.
    if (word.isEmpty())
        return QStringLiteral("Choose Manifest to create flat file!");
    // EDIT is what select() gives for an incomplete manifest without an "Original" status. Any
    // other word passes, READY as well as those of a message already sent.
    if (word == QStringLiteral("EDIT"))
        return QStringLiteral("Status Masih EDIT . ");
    return QString();
}

QList<SqlListModel::Column> ManifestBrowseList::columns()
{
    // The date column sorts by the car's date, the others by their stored
    // values, so a click reads the headers through an index.
    const QStringList sorts = {QStringLiteral("tgcar"), QStringLiteral("kodeagen"),
                               QStringLiteral("namapguna"), QStringLiteral("almtpguna"), QStringLiteral("nmangk"),
                               QStringLiteral("voyflag"), QStringLiteral("novoy"), QStringLiteral("nobc10"),
                               QStringLiteral("nobc11"), QStringLiteral("uraian")};
    // Captions and sort columns are paired by position: sorts needs an entry for each caption, as
    // at(i) must stay in range.
    const QStringList caps = captions();
    QList<SqlListModel::Column> out;
    for (int i = 0; i < caps.size(); ++i) {
        SqlListModel::Column c{caps.at(i), SortTerm::by(sorts.at(i))};
        // Only the agent column is centred.
        if (i == 1)
            c.alignment = Qt::AlignCenter;
        out << c;
    }
    return out;
}

ListStatement ManifestBrowseList::findCondition(const QString& text)
{
    // The same text as cell() shows. The ifnull is needed because joining NULL with || makes the
    // whole row text NULL, and such a row could never be found.
    auto shown = [](const char* column) {
        return QStringLiteral("ifnull(trim(%1), '-')").arg(QLatin1String(column));
    };
    // agendaText in SQL, where substr counts from 1: for the date "20130314" characters 19-20 give
    // "14", 17-18 "03" and 13-16 "2013".
    const QString first = QStringLiteral("substr(car, 19, 2) || '-' || substr(car, 17, 2) || '-' || substr(car, 13, 4) "
                                         "|| ' | ' || substr(car, -6)");
    QStringList rest = {QStringLiteral("CASE WHEN kodeagen IS NULL THEN '-' ELSE substr(trim(kodeagen), -6) END")};
    for (const char* column : {"namapguna", "almtpguna", "nmangk", "voyflag", "novoy", "nobc10", "nobc11"})
        rest << shown(column);
    rest << QStringLiteral("ifnull(uraian, '')");
    // No blank follows the first text, while each later one ends in a blank: "14-03-2013 | 000123"
    // and agent "AG0001" give "14-03-2013 | 000123AG0001 ". A search can thus run across
    // neighbouring columns, so their order matters.
    QString row = u'(' + first + u')';
    for (const QString& r : rest)
        row += QStringLiteral(" || ") + r + QStringLiteral(" || ' '");
    // instr compares with case, whatever the columns' collation.
    return ListStatement{QStringLiteral("instr(") + row + QStringLiteral(", ?) > 0"), {text.toUpper()}, {}, {}};
}

QStringList ManifestBrowseList::statusWords()
{
    // filtered() compares these with uraian, except "BC 1.1", which it tests by the number; that
    // entry must keep its exact spelling.
    return {QStringLiteral("EDIT"), QStringLiteral("READY"), QStringLiteral("QUEUED"), QStringLiteral("DELIVERED"),
            QStringLiteral("COMPLETED"), QStringLiteral("BC 1.1"), QStringLiteral("ERRORS")};
}

QStringList ManifestBrowseList::groups(bool inward)
{
    if (inward)
        return {QStringLiteral("01I - D - Barang Import untuk diselesaikan di KPBC setempat"),
                QStringLiteral("02I - D - Barang Import angkut lanjut"),
                QStringLiteral("03I - D - Barang Import angkut terus"),
                QStringLiteral("04E - D - Barang Ekspor angkut lanjut"),
                QStringLiteral("05E - D - Barang Ekspor angkut terus"),
                QStringLiteral("07X - D - Barang Diangkut melalui luar daerah pabean"),
                QStringLiteral("08X - D - Kontainer Kosong")};
    // defaultGroup picks from this list by position, so an entry added or removed before "09E"
    // moves the outward default.
    return {QStringLiteral("02I - D - Barang Import angkut lanjut"),
            QStringLiteral("03E - D - Barang Import angkut terus"),
            QStringLiteral("04E - D - Barang Ekspor angkut lanjut"),
            QStringLiteral("05E - D - Barang Ekspor angkut lanjut"),
            QStringLiteral("07X - D - Barang Diangkut melalui luar daerah pabean"),
            QStringLiteral("08X - D - Kontainer Kosong"),
            QStringLiteral("09E - D - Barang Ekspor yang didaftar dan dimuat di KPBC setempat"),
            QStringLiteral("10E - D - Barang Ekspor yang dimuat di KPBC setempat")};
}

QString ManifestBrowseList::defaultGroup(bool inward)
{
    // Inward starts at "01I", the first entry; outward at index 6, the seventh entry, "09E".
    return inward ? groups(true).first() : groups(false).at(6);
}
