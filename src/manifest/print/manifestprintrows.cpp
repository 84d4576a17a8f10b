#include "manifest/print/manifestprintrows.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>
#include <optional>
#include <utility>

#include "common/text/vbformat.h"
#include "manifest/print/manifestprinttext.h"
#include "manifest/record/manifestrows.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace ManifestPrintRows {

namespace {

const QChar CR = QChar(13);
const QChar LF = QChar(10);

// A value as it joins into a printed text: Null as empty text, numbers as
// the runtime writes them.
QString str(const QVariant& v)
{
    if (v.isNull())
        return QString();
    return v.typeId() == QMetaType::QString ? v.toString() : CStr(v);
}

QString trimmed(const QVariant& v)
{
    return TrimBlanks(str(v));
}

// A stored date in a picture; a text that is no date stays as it is.
QString dateText(const QVariant& v, const QString& picture)
{
    if (v.isNull() || str(v).trimmed().isEmpty())
        return QString();
    try {
        return Format(v, picture);
    } catch (const KavError&) {
        // No date: the stored text is printed as it stands.
        return str(v);
    }
}

// Names of codes in the reference tables, read once per print. A code the
// pos or the table holds with blanks around it or in other letters is the
// same code; one stored as the pos holds it is taken before it.
class Names
{
public:
    Names(QString table, QString key, QString column, QString extra = QString())
        : m_sql(QStringLiteral("SELECT %1 FROM %2 WHERE trim(%3) = trim(?) COLLATE NOCASE%4 "
                               "ORDER BY %3 = ? DESC, rowid LIMIT 1")
                    .arg(column, table, key, extra))
    {
    }
    QString operator()(const QVariant& code)
    {
        const QString c = str(code);
        // Letters do not count, blanks do: " IDJKT" may name another row
        // than "IDJKT".
        const QString k = c.toUpper();
        auto it = m_cache.constFind(k);
        if (it != m_cache.constEnd())
            return *it;
        QString name;
        if (!c.isEmpty()) {
            QSqlQuery q = Database::exec(m_sql, {c, c});
            if (q.next())
                name = str(q.value(0));
        }
        m_cache.insert(k, name);
        return name;
    }

private:
    QString m_sql;
    QHash<QString, QString> m_cache;
};

Names portNames() { return Names(QStringLiteral("tblPelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport")); }
Names officeNames() { return Names(QStringLiteral("tblKpbc"), QStringLiteral("kdkpbc"), QStringLiteral("urkdkpbc")); }
Names packageNames() { return Names(QStringLiteral("tblKemasan1"), QStringLiteral("kdedi"), QStringLiteral("uredi")); }

QString v(const QSqlRecord& r, const char* name, bool* found = nullptr)
{
    const int i = r.indexOf(QLatin1String(name));
    if (found)
        *found = i >= 0;
    return i < 0 ? QString() : str(r.value(i));
}
QVariant raw(const QSqlRecord& r, const char* name)
{
    const int i = r.indexOf(QLatin1String(name));
    return i < 0 ? QVariant() : r.value(i);
}

// The pos key as the scratch-table lookups compare it: car and group as
// stored, the three pos levels trimmed, case not counted.
QString lookupKey(const QVariant& car, const QVariant& kdgrup, const QVariant& nopos, const QVariant& subpos,
                  const QVariant& subsubpos)
{
    return (str(car) + str(kdgrup) + str(nopos).trimmed() + str(subpos).trimmed() + str(subsubpos).trimmed())
        .toUpper();
}

// The pos key for grouping rows of one pos, as lookupKey compares it: case
// not counted, the pos levels trimmed.
QString posKey(const QSqlRecord& r)
{
    return QStringList{v(r, "car"), v(r, "kdgrup"), v(r, "nopos").trimmed(), v(r, "subpos").trimmed(),
                       v(r, "subsubpos").trimmed()}
        .join(QChar(31))
        .toUpper();
}

QSqlQuery prepared(const QString& sql)
{
    QSqlQuery q(Database::main());
    if (!q.prepare(sql))
        Database::raise(q.lastError(), sql.left(60));
    return q;
}

void run(QSqlQuery& q, const QVariantList& binds)
{
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    if (!q.exec())
        Database::raise(q.lastError(), q.lastQuery().left(60));
}

// The caller's progress callback, when it gave one.
void tick(const std::function<void()>& progress)
{
    if (progress)
        progress();
}

// The rows of a scratch table, gathered as they are formed and stored by
// one INSERT ... SELECT over their values as a JSON array (in the order
// formed, which the scratch tables' rowid keeps): a statement per row cost
// more than forming the row. The caller's progress is told every so many
// rows meanwhile.
class ScratchRows
{
public:
    ScratchRows(const QString& table, const QStringList& columns, const std::function<void()>& progress)
        : m_table(table), m_columns(columns), m_progress(progress)
    {
    }

    void add(const QVariantList& values)
    {
        if (++m_formed % 64 == 0)
            tick(m_progress);
        QJsonArray row;
        for (const QVariant& v : values)
            row.append(v.isNull() ? QJsonValue(QJsonValue::Null)
                                  : v.typeId() == QMetaType::QString ? QJsonValue(v.toString()) : QJsonValue::fromVariant(v));
        m_rows.append(row);
    }

    void store()
    {
        if (m_rows.isEmpty())
            return;
        QStringList values;
        for (int i = 0; i < m_columns.size(); ++i)
            values << QStringLiteral("json_extract(value, '$[%1]')").arg(i);
        Database::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM json_each(?) ORDER BY key")
                           .arg(m_table, m_columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                       {QString::fromUtf8(QJsonDocument(m_rows).toJson(QJsonDocument::Compact))});
        m_rows = QJsonArray();
    }

private:
    QString m_table;
    QStringList m_columns;
    QJsonArray m_rows;
    std::function<void()> m_progress;
    int m_formed = 0;
};

void storeRows(const QString& table, const QStringList& columns, const QList<QVariantList>& rows,
               const std::function<void()>& progress)
{
    ScratchRows insert(table, columns, progress);
    for (const QVariantList& row : rows)
        insert.add(row);
    insert.store();
}

const QString kContTable = QStringLiteral("tblTmpCont");
const QString kDokTable = QStringLiteral("tbltmpdokman");
const QString kDetailTable = QStringLiteral("tbltmpdatasourceman");

const QStringList kPosColumns = {QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"),
                                 QStringLiteral("subpos"), QStringLiteral("subsubpos")};
const QStringList kContColumns = kPosColumns + QStringList{QStringLiteral("Urcont")};
const QStringList kDokColumns = kPosColumns + QStringList{QStringLiteral("Urdok")};
const QStringList kDetailColumns =
    kPosColumns + QStringList{QStringLiteral("xnopos"), QStringLiteral("xnobl"), QStringLiteral("xnmshipper"),
                              QStringLiteral("xnocont"), QStringLiteral("xkemasan"), QStringLiteral("xkpbcmuat")};

// The first text of each pos key among rows of a scratch table (the pos
// columns, then the text), as scratchTexts() reads them back.
QHash<QString, QString> textsOf(const QList<QVariantList>& rows)
{
    QHash<QString, QString> texts;
    for (const QVariantList& r : rows) {
        const QString k = lookupKey(r.at(0), r.at(1), r.at(2), r.at(3), r.at(4));
        if (!texts.contains(k))
            texts.insert(k, str(r.at(5)));
    }
    return texts;
}

// The first scratch row of each pos key: its text column.
QHash<QString, QString> scratchTexts(const QString& table, const QString& column)
{
    QHash<QString, QString> texts;
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT car, kdgrup, nopos, subpos, subsubpos, %1 FROM %2 ORDER BY rowid").arg(column, table));
    while (q.next()) {
        const QString k = lookupKey(q.value(0), q.value(1), q.value(2), q.value(3), q.value(4));
        if (!texts.contains(k))
            texts.insert(k, str(q.value(5)));
    }
    return texts;
}

}  // namespace

QString ManifesContainerText(const QList<Container>& containers, Style style, const QString& mark003)
{
    QString text;
    if (!containers.isEmpty())
        text = QStringLiteral("** ") + QString::number(containers.size()) + QStringLiteral(" Kontainer **") + CR;
    for (const Container& c : containers) {
        if (style == Style::EntryWindow) {
            text = TrimBlanks(text) + trimmed(c.nocont) + QStringLiteral("; ") + str(c.ukcont) + u'"' + u'/' +
                   str(c.tipecont) + QStringLiteral("CL") + CR;
        } else if (mark003 == QLatin1String("2")) {
            text += trimmed(c.nocont) + QStringLiteral("; ") + CR + QStringLiteral("Seal Number:") + str(c.sealnum) + CR;
        } else {
            // Sea, and any installation whose mode is neither sea nor air:
            // every container still gets its line with size, type and seal.
            text += trimmed(c.nocont) + QStringLiteral("; ") + str(c.ukcont) + u'"' + u'/' + str(c.tipecont) +
                    QStringLiteral("CL") + CR + QStringLiteral("Seal Number:") + str(c.sealnum) + CR;
        }
    }
    return text;
}

namespace {
Names documentKinds()
{
    return Names(QStringLiteral("tblTabel"), QStringLiteral("KdRec"), QStringLiteral("Uraian"),
                 QStringLiteral(" AND KdTab = '04'"));
}

QString documentText(const QList<Document>& documents, Names& kinds)
{
    QString text(u' ');
    for (const Document& d : documents)
        text += TrimBlanks(kinds(d.dokkode)) + QStringLiteral("/ ") + str(d.dokkpbc) + QStringLiteral("/ ") +
                str(d.dokno) + QStringLiteral("/ ") + dateText(d.doktg, QStringLiteral("DD-MM-YYYY")) + CR;
    return text;
}
}  // namespace

QString ManifesDocumentText(const QList<Document>& documents)
{
    Names kinds = documentKinds();
    return documentText(documents, kinds);
}

namespace {

// The rows of tblTmpCont for the printed pos: the pos columns and the
// container text.
QList<QVariantList> containerRows(const Input& in)
{
    const ManifestPrint::RowFilter f = ManifestPrint::ThroughPosRows(in.where, in.tables.detil, in.tables.cont, in.car);

    // Every container of the printed pos, grouped by pos in entry order.
    QHash<QString, QList<Container>> byPos;
    QSqlQuery all = Database::exec(QStringLiteral("SELECT * FROM %1").arg(in.tables.cont) + f.where() +
                                       QStringLiteral(" ORDER BY kdgrup, nopos, subpos, subsubpos, rowid"),
                                   f.binds);
    while (all.next()) {
        const QSqlRecord r = all.record();
        byPos[posKey(r)].append(
            {raw(r, "nocont"), raw(r, "ukcont"), raw(r, "tipecont"), raw(r, "sealnum")});
    }

    QList<QVariantList> rows;
    QSqlQuery pos = Database::exec(
        QStringLiteral("SELECT DISTINCT car, kdgrup, nopos, subpos, subsubpos FROM %1").arg(in.tables.cont) +
            f.where() + QStringLiteral(" ORDER BY kdgrup, nopos, subpos, subsubpos"),
        f.binds);
    while (pos.next()) {
        const QSqlRecord r = pos.record();
        rows.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4),
                     ManifesContainerText(byPos.value(posKey(r)), in.style, in.mark003)});
    }
    return rows;
}

}  // namespace

void FillManifesContainerRows(const Input& in)
{
    tick(in.progress);
    // Every row of the print's scratch table.
    Database::exec(QStringLiteral("DELETE FROM tblTmpCont"));
    storeRows(kContTable, kContColumns, containerRows(in), in.progress);
}

namespace {

// The rows of tbltmpdokman for the printed pos: the pos columns and the
// document text.
QList<QVariantList> documentRows(const Input& in)
{
    const ManifestPrint::RowFilter f = ManifestPrint::ThroughPosRows(in.where, in.tables.detil, in.tables.dok, in.car);

    // The documents of each pos itself: a document of a recap series (its
    // serirekap filled) is not one of them. A pos document's serirekap is
    // missing, empty or the one blank the entry window writes.
    QHash<QString, QList<Document>> byPos;
    QSqlQuery all = Database::exec(QStringLiteral("SELECT * FROM %1").arg(in.tables.dok) + f.where() +
                                       (f.condition.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                                       QStringLiteral("trim(ifnull(serirekap,'')) = '' "
                                                      "ORDER BY kdgrup, nopos, subpos, subsubpos, rowid"),
                                   f.binds);
    while (all.next()) {
        const QSqlRecord r = all.record();
        byPos[posKey(r)].append({raw(r, "dokkode"), raw(r, "dokno"), raw(r, "doktg"), raw(r, "dokkpbc")});
    }

    QList<QVariantList> rows;
    QHash<QString, QString> texts;
    // The names of the document kinds, read once for the print.
    Names kinds = documentKinds();
    QSqlQuery pos = Database::exec(
        QStringLiteral("SELECT DISTINCT car, kdgrup, nopos, subpos, subsubpos, serirekap FROM %1").arg(in.tables.dok) +
            f.where() + QStringLiteral(" ORDER BY kdgrup, nopos, subpos, subsubpos, serirekap"),
        f.binds);
    while (pos.next()) {
        const QSqlRecord r = pos.record();
        const QString k = posKey(r);
        auto it = texts.find(k);
        if (it == texts.end())
            it = texts.insert(k, documentText(byPos.value(k), kinds));
        rows.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), *it});
    }
    return rows;
}

}  // namespace

void FillManifesDocumentRows(const Input& in)
{
    tick(in.progress);
    // Every row of the print's scratch table.
    Database::exec(QStringLiteral("DELETE FROM tbltmpdokman"));
    storeRows(kDokTable, kDokColumns, documentRows(in), in.progress);
}

namespace {

// Forms the rows of tbltmpdatasourceman, one pos row of the manifest at a
// time, from the container and document texts of its pos.
class DetailForm
{
public:
    DetailForm(const Input& in, QHash<QString, QString> containers, QHash<QString, QString> documents)
        : in(in), containers(std::move(containers)), documents(std::move(documents)),
          entry(in.style == Style::EntryWindow), nl(entry ? CR : LF), mode(in.kdmoang.trimmed())
    {
        if (!entry)
            readHs();
    }

    // The values of the detail columns (kDetailColumns) for a pos row.
    QVariantList row(const QSqlRecord& r);

    // The pos rows printed, in the order of the print.
    static QSqlQuery posRows(const Input& in)
    {
        return Database::exec(QStringLiteral("SELECT * FROM %1").arg(in.tables.detil) + in.where.where() +
                                  QStringLiteral(" ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid"),
                              in.where.binds);
    }

private:
    const Input in;
    const QHash<QString, QString> containers;
    const QHash<QString, QString> documents;
    Names ports = portNames();
    Names offices = officeNames();
    Names packages = packageNames();
    const bool entry;
    const QChar nl;
    // The upload writes the mode with a blank after it ("1 ").
    const QString mode;
    std::optional<QSqlQuery> hs;  // prepared when a pos row of another car needs it
    QHash<QString, QList<std::pair<QVariant, QVariant>>> hsByPos;

    void readHs()
    {
        // The HS rows of the printed manifest, read once by pos: looking them
        // up pos by pos read every HS row of the manifest for each pos. A pos
        // row of another car (never in a print of one manifest) still asks
        // the table.
        QSqlQuery all = Database::exec(QStringLiteral("SELECT kdgrup, ifnull(pos,''), ifnull(subpos,''), "
                                                      "ifnull(subsubpos,''), hs, description FROM %1 WHERE car = ? "
                                                      "AND kdgrup IS NOT NULL ORDER BY rowid")
                                           .arg(in.tables.hs),
                                       {in.car});
        while (all.next())
            hsByPos[hsKey(all.value(0), all.value(1), all.value(2), all.value(3))].append({all.value(4), all.value(5)});
    }

    // The pos of an HS row: the HS window stores a pos's codes under its
    // numbers without the blanks around them, and a pos an older database
    // stored as "0002 " is found so (ManifestRows::posNumberText).
    static QString hsKey(const QVariant& kdgrup, const QVariant& nopos, const QVariant& subpos, const QVariant& subsubpos)
    {
        return QStringList{str(kdgrup).toUpper(), ManifestRows::posNumberText(str(nopos)), str(subpos).trimmed(),
                           str(subsubpos).trimmed()}
            .join(QChar(31));
    }
};

QVariantList DetailForm::row(const QSqlRecord& r)
{
    const QString nopos = v(r, "nopos"), subpos = v(r, "subpos"), subsubpos = v(r, "subsubpos");

    QString xnopos = ManifestRows::posNumberText(nopos) + u'-' + ManifestRows::posNumberText(subpos) + u'-'
        + ManifestRows::posNumberText(subsubpos) + nl;
    if (Val(v(r, "npecah")) > 1)
        xnopos += QStringLiteral("    POS INI TELAH DIPECAH ");

    QString xnobl;
    const QString mother = v(r, "mothervessel");
    if (entry) {
        xnobl = v(r, "nobl") + CR + dateText(raw(r, "tgbl"), QStringLiteral("DD-MM-YYYY")) + CR;
        if (!mother.isEmpty())
            xnobl += QStringLiteral("Mother Vessel: ") + mother;
    } else if (mode == QLatin1String("1") || mode == QLatin1String("2")) {
        const bool sea = mode == QLatin1String("1");
        xnobl = sea ? QStringLiteral("No. BL : ") + trimmed(raw(r, "nobl")) : QStringLiteral("No. AWB : ") + v(r, "nobl");
        xnobl += CR + (sea ? QStringLiteral("Tg. BL : ") : QStringLiteral("Tg. AWB : ")) +
                 dateText(raw(r, "tgbl"), QStringLiteral("dd-MM-yyyy")) + CR;
        if (!mother.isEmpty())
            xnobl += (sea ? QStringLiteral("Mother Vessel : ") : QStringLiteral("Origin Kavrindolo : ")) + u' ' + mother;
        xnobl += CR;
        if (!trimmed(raw(r, "mnobl")).isEmpty())
            xnobl += (sea ? QStringLiteral("No. Master BL :") : QStringLiteral("No. MWB :")) + CR +
                     trimmed(raw(r, "mnobl")) + CR +
                     (sea ? QStringLiteral("Tgl Master BL : ") : QStringLiteral("Tgl Master AWB : ")) +
                     dateText(raw(r, "mtgbl"), QStringLiteral("dd/mm/yyyy"));
    }

    static const char* const parties[] = {"nmshipper", "alshipper", "nmconsg", "alconsg", "nmnotify", "alnotify"};
    static const char* const labels[] = {"Shipper Name :", "Shipper Address :", "Consignee Name :",
                                         "Consignee Address :", "Notify Name :", "Notify Address :"};
    QStringList items;
    for (int i = 0; i < 6; ++i) {
        if (entry)
            items << trimmed(raw(r, parties[i]));
        else
            items << QLatin1String(labels[i]) + u' ' + trimmed(raw(r, parties[i])).remove(CR);
    }
    const QString xnmshipper = items.join(entry ? QString(CR) : QStringLiteral("\n\n"));

    const QString dpelmuat = v(r, "dpelmuat"), dpelbkr = v(r, "dpelbkr");
    const QString kpbcmuat = v(r, "kpbcmuat"), kpbcbkr = v(r, "kpbcbkr");
    QString xkemasan;
    if (entry) {
        xkemasan = trimmed(raw(r, "urbrg")) + CR + trimmed(raw(r, "bruto")) + QStringLiteral(" Kgm / ") +
                   trimmed(raw(r, "volume")) + QStringLiteral(" M3") + CR + dpelmuat + u'/' + ports(dpelmuat) + CR +
                   dpelbkr + u'/' + ports(dpelbkr);
    } else {
        QString goods;
        // car and group compare without case, as the table's columns do.
        if (v(r, "car").compare(in.car, Qt::CaseInsensitive) == 0) {
            const auto found = hsByPos.constFind(hsKey(raw(r, "kdgrup"), nopos, subpos, subsubpos));
            if (found != hsByPos.constEnd())
                for (const auto& [code, description] : *found)
                    goods += str(code) + u' ' + str(description).remove(LF) + LF;
        } else {
            if (!hs)
                hs = prepared(QStringLiteral("SELECT hs, description FROM %1 WHERE car = ? AND kdgrup = ? "
                                             "AND (ifnull(pos,'') = ? OR trim(?) <> '' "
                                             "AND trim(ifnull(pos,'')) = ? COLLATE NOCASE) "
                                             "AND trim(ifnull(subpos,'')) = ? COLLATE NOCASE "
                                             "AND trim(ifnull(subsubpos,'')) = ? COLLATE NOCASE ORDER BY rowid")
                                  .arg(in.tables.hs));
            const QString number = ManifestRows::posNumberText(nopos);
            run(*hs, {v(r, "car"), v(r, "kdgrup"), number, number, number, subpos.trimmed(), subsubpos.trimmed()});
            while (hs->next())
                goods += str(hs->value(0)) + u' ' + str(hs->value(1)).remove(LF) + LF;
        }
        if (goods.isEmpty())
            goods = QStringLiteral("-");
        xkemasan = goods + LF + LF + ManifestPrintText::WeightLine(raw(r, "except"), raw(r, "bruto"), raw(r, "volume"));
    }

    const QString key = lookupKey(raw(r, "car"), raw(r, "kdgrup"), raw(r, "nopos"), raw(r, "subpos"), raw(r, "subsubpos"));
    const QString packageName = packages(raw(r, "jnkemas"));
    QString xnocont = trimmed(raw(r, "merkkemas")) + CR;
    if (!entry && trimmed(raw(r, "except")).toUpper() == QLatin1String("E")) {
        xnocont += QStringLiteral("Partial Shippment") + LF + QStringLiteral("Barang terbawa : ") + v(r, "pjmlkemas") +
                   LF + QStringLiteral(" dari : ") + v(r, "jmlkemas") + LF + QStringLiteral("Jenis Kemasan :") +
                   packageName + LF + QStringLiteral("Container Terangkut : ") + v(r, "pjmlcont") + LF +
                   QStringLiteral(" dari : ") + v(r, "jmlcont") + LF;
    } else {
        xnocont += trimmed(raw(r, "jmlkemas")) + u' ' + trimmed(raw(r, "jnkemas")) + u'/' + packageName + nl;
    }
    // The master package count, when the pos has one.
    if (!entry && Val(v(r, "mjmlkemas")) > 0)
        xnocont += QStringLiteral("Jumlah Kemasan Master : ") + trimmed(raw(r, "mjmlkemas")) + v(r, "mjnskemas");
    if (const auto c = containers.constFind(key); c != containers.constEnd())
        xnocont += (entry ? QString() : QString(LF)) + TrimBlanks(*c);

    QString xkpbcmuat;
    if (entry)
        xkpbcmuat = kpbcmuat + u'/' + offices(kpbcmuat) + CR + kpbcbkr + u'/' + offices(kpbcbkr) + CR;
    else
        for (const QString& code : {dpelmuat, kpbcmuat, dpelbkr, kpbcbkr})
            xkpbcmuat += code + u'/' + ports(code) + LF;
    if (const auto d = documents.constFind(key); d != documents.constEnd())
        xkpbcmuat = TrimBlanks(xkpbcmuat) + (d->isEmpty() ? QStringLiteral(" ") : *d);

    return {raw(r, "car"), raw(r, "kdgrup"), raw(r, "nopos"), raw(r, "subpos"), raw(r, "subsubpos"), xnopos,
            xnobl, xnmshipper, xnocont, xkemasan, xkpbcmuat};
}

}  // namespace

void FillManifesDetailRows(const Input& in)
{
    tick(in.progress);
    // Every row of the print's scratch table.
    Database::exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
    DetailForm form(in, scratchTexts(kContTable, QStringLiteral("Urcont")), scratchTexts(kDokTable, QStringLiteral("Urdok")));
    ScratchRows insert(kDetailTable, kDetailColumns, in.progress);
    QSqlQuery rows = DetailForm::posRows(in);
    while (rows.next())
        insert.add(form.row(rows.record()));
    rows.finish();
    insert.store();
}

struct Body::State
{
    explicit State(const Input& in, bool yielding)
        : progress(yielding ? in.progress : std::function<void()>()), containers(containerRows(in)), documents(documentRows(in)),
          form(in, textsOf(containers), textsOf(documents))
    {
        QSqlQuery rows = DetailForm::posRows(in);
        while (rows.next())
            records.append(rows.record());
        // The report reads the rows as a query of the whole table lists them.
        const QSqlRecord shape = Database::main().record(kDetailTable);
        for (int i = 0; i < shape.count(); ++i)
            columns << shape.fieldName(i);
        for (const QString& c : kDetailColumns) {
            int at = int(columns.size()) - 1;
            while (at >= 0 && columns.at(at).compare(c, Qt::CaseInsensitive) != 0)
                --at;
            if (at < 0)
                throw KavError::runtime(3265, c, kDetailTable);
            places << at;
        }
    }

    const std::function<void()> progress;  // told every so many rows; none while a report is laid out
    QList<QVariantList> containers, documents;
    DetailForm form;
    QList<QSqlRecord> records;
    int formed = 0;            // the pos rows formed so far
    QList<QVariantList> rows;  // the detail rows formed, to be written
    QStringList columns;
    QList<int> places;         // where each formed value stands among the columns
    QList<QVariantList> held;  // rows formed last, held back while the tables could not be written
    bool stored = false;

    void store()
    {
        Transaction t;
        // Every row of the print's three scratch tables.
        Database::exec(QStringLiteral("DELETE FROM tblTmpCont"));
        Database::exec(QStringLiteral("DELETE FROM tbltmpdokman"));
        Database::exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
        storeRows(kContTable, kContColumns, containers, progress);
        storeRows(kDokTable, kDokColumns, documents, progress);
        storeRows(kDetailTable, kDetailColumns, rows, progress);
        t.commit();
        stored = true;
        containers.clear();
        documents.clear();
        rows.clear();
    }
};

Body::Body(const Input& in, bool yielding)
{
    // The caller lets events pass before it reads the rows, never inside
    // their transaction.
    // The containers, documents, HS rows and pos rows are read in one
    // transaction: another copy renumbering the pos between two of the reads
    // would join the containers of one numbering to the pos rows of the other.
    Transaction t(Transaction::ReadOnly);
    m_state = std::make_unique<State>(in, yielding);
    t.commit();
}

Body::~Body() = default;

const QStringList& Body::columns() const
{
    return m_state->columns;
}

int Body::rowCount() const
{
    return int(m_state->records.size());
}

bool Body::atEnd() const
{
    return m_state->stored && m_state->held.isEmpty();
}

QList<QVariantList> Body::next(int atMost)
{
    State& d = *m_state;
    if (!d.held.isEmpty()) {
        d.store();
        return std::exchange(d.held, {});
    }
    QList<QVariantList> out;
    while (out.size() < atMost && d.formed < d.records.size()) {
        const QVariantList values = d.form.row(d.records.at(d.formed));
        d.records[d.formed] = QSqlRecord();  // formed: its values are no longer needed
        ++d.formed;
        QVariantList row(d.columns.size());
        for (int i = 0; i < values.size(); ++i)
            row[d.places.at(i)] = values.at(i);
        d.rows.append(values);
        out.append(std::move(row));
        if (d.formed % 64 == 0)
            tick(d.progress);
    }
    if (d.formed == d.records.size() && !d.stored) {
        d.held = out;
        d.store();
        d.held.clear();
    }
    return out;
}

}  // namespace ManifestPrintRows
