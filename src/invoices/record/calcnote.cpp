/*
 * Prepares the three kinds of calculation note, PUP15, PUP68 and Rambu, for viewer, list and
 * print. The kind selects the table, the report and the numbered charge lines, so the three share
 * most of the code and branch only where their columns differ. Statements are limited by agent
 * unless the scope covers all agents, and they sort by date and then number. The viewer and print
 * functions take one note's record and return texts, leaving the widgets or report labels to be
 * filled from them.
 */
#include "invoices/record/calcnote.h"

#include "common/data/lookups.h"
#include "common/text/vbformat.h"
#include "invoices/record/invoicerecord.h"
#include "platform/database.h"

#include <QSqlQuery>

namespace {
// A column the note's table does not have gives empty text, which lets the same calls serve all
// three kinds.
QString text(const QSqlRecord& r, const QString& column)
{
    return r.contains(column) ? FieldText(r.value(column)) : QString();
}

// Missing and blank values stay blank, but a stored zero is formatted and shown. A column that is
// not in the record reads as an invalid, hence null, QVariant and is blank too.
QString number(const QSqlRecord& r, const QString& column, const char* picture)
{
    const QVariant v = r.value(column);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return QString();
    return Format(v, QString::fromLatin1(picture));
}

// The note's date: a date column shown day first; other text as stored.
QString noteDate(const QSqlRecord& r)
{
    return InvoiceRecord::dateText(text(r, QStringLiteral("tgnota")));
}
}  // namespace

// These fixed names are the only text put into the SQL as a table name; note numbers and agent
// codes are bound as values.
QString CalcNote::table(Kind kind)
{
    switch (kind) {
    case Kind::PUP15: return QStringLiteral("tblPUP15");
    case Kind::PUP68: return QStringLiteral("tblPUP68");
    case Kind::Rambu: return QStringLiteral("tblRambu");
    }
    // Reached only for a value outside the enum, where the empty name makes the statement fail
    // instead of reading another table.
    return {};
}

QString CalcNote::reportName(Kind kind)
{
    switch (kind) {
    case Kind::PUP15: return QStringLiteral("rptPUP15");
    case Kind::PUP68: return QStringLiteral("rptPUP68");
    case Kind::Rambu: return QStringLiteral("rptUangRambu");
    }
    return {};
}

// The numbers are part of column and label names: PUP68 gives 6, 7 and 8, so its first line reads
// ketpup6 and pup6. Rambu has a single unnumbered line and returns none.
QList<int> CalcNote::pupLines(Kind kind)
{
    switch (kind) {
    case Kind::PUP15: return {1, 2, 3, 4, 5};
    case Kind::PUP68: return {6, 7, 8};
    case Kind::Rambu: return {};
    }
    return {};
}

// The agent code is trimmed before it is bound. The order by date and then number gives notes of
// the same day a fixed sequence.
CalcNote::Statement CalcNote::viewerStatement(Kind kind, const QString& agent)
{
    // Table names come from code only.
    if (InvoiceRecord::isAllAgents(agent))
        return {QStringLiteral("SELECT * FROM %1 ORDER BY tgnota, nonota").arg(table(kind)), {}};
    return {QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY tgnota, nonota")
                .arg(table(kind), InvoiceRecord::agentIs(QStringLiteral("kdagen"))),
            {agent.trimmed()}};
}

// Returns the texts with the field, and for charge lines the line number, that each belongs to. An
// empty record yields the same list with blank texts, so a caller that applies the whole list also
// clears what the previous note left.
QList<CalcNote::ViewerText> CalcNote::viewerTexts(Kind kind, const QSqlRecord& note, Notices& notices)
{
    using F = ViewerField;
    const bool empty = note.isEmpty();
    QList<ViewerText> t;
    auto put = [&](F field, const QString& value, int line = 0) { t.append({field, line, empty ? QString() : value}); };
    put(F::Number, text(note, QStringLiteral("nonota")));
    put(F::Date, noteDate(note));
    put(F::Kassa, text(note, QStringLiteral("nokasa")));
    put(F::RegKeu, text(note, QStringLiteral("noregkeu")));
    put(F::Nmkapal, text(note, QStringLiteral("nmkapal")));
    put(F::Regkapal, text(note, QStringLiteral("regkapal")));
    put(F::Bendera, text(note, QStringLiteral("bendera")));
    put(F::Nmagen, text(note, QStringLiteral("nmagen")));
    put(F::Seksi, text(note, QStringLiteral("seksi")));
    if (hasPorts(kind)) {
        put(F::Pelasal, text(note, QStringLiteral("pelasal")));
        put(F::Peltujuan, text(note, QStringLiteral("peltujuan")));
    }
    // The lookup is skipped for an empty record, so clearing the viewer does not query or add a
    // notice for a blank code.
    put(F::FlagName, empty ? QString() : GetLookupValue(QStringLiteral("Bendera"), text(note, QStringLiteral("bendera")), notices));
    put(F::GRT, number(note, QStringLiteral("grtkapal"), "#0.00"));
    // A charge line counts as used only if it has a description; without one its amount is left
    // blank even when the column holds a number.
    auto line = [&](int n, const QString& ket, const QString& amount) {
        const QString k = text(note, ket);
        put(F::LineText, k, n);
        put(F::LineAmount, k.isEmpty() ? QString() : number(note, amount, "#,##0.00"), n);
    };
    for (int n : pupLines(kind))
        line(n, QStringLiteral("ketpup%1").arg(n), QStringLiteral("pup%1").arg(n));
    // Rambu shows its one line as number 0 and gets no Total entry; the PUP kinds have a total of
    // their own.
    if (kind == Kind::Rambu)
        line(0, QStringLiteral("ketrambu"), QStringLiteral("rambu"));
    else
        put(F::Total, number(note, QStringLiteral("total"), "#,##0.00"));
    return t;
}

QList<CalcNote::ListRow> CalcNote::listRows(QSqlDatabase db, Kind kind, const QString& agent)
{
    // The column order matters: the loop below reads by index, with 1 as the date and 6 as the
    // total to format.
    QString sql = QStringLiteral("SELECT nonota, tgnota, nokasa, noregkeu, nmkapal, nmagen, total FROM %1").arg(table(kind));
    QVariantList binds;
    if (!InvoiceRecord::isAllAgents(agent)) {
        sql += QStringLiteral(" WHERE ") + InvoiceRecord::agentIs(QStringLiteral("kdagen"));
        binds << agent.trimmed();
    }
    sql += QStringLiteral(" ORDER BY tgnota, nonota");
    QSqlQuery q = Database::exec(db, sql, binds);
    QList<ListRow> out;
    while (q.next()) {
        ListRow r;
        r.columns << q.value(0).toString() << InvoiceRecord::dateText(q.value(1)) << q.value(2).toString()
                  << q.value(3).toString() << q.value(4).toString() << q.value(5).toString()
                  << InvoiceRecord::amountText(q.value(6));
        out << r;
    }
    return out;
}

// The keys are label names in the report layouts. The common captions come first, then the
// numbered lines, then the currency and total of each kind.
QMap<QString, QString> CalcNote::printCaptions(Kind kind, const QSqlRecord& note, Notices& notices)
{
    QMap<QString, QString> c;
    c.insert(QStringLiteral("lblNoKasa"), text(note, QStringLiteral("nokasa")));
    c.insert(QStringLiteral("lblNoRegKeu"), text(note, QStringLiteral("noregkeu")));
    c.insert(QStringLiteral("lblNoNota"), text(note, QStringLiteral("nonota")));
    c.insert(QStringLiteral("lblNmkapal"), text(note, QStringLiteral("nmkapal")));
    c.insert(QStringLiteral("lblBendera"), GetLookupValue(QStringLiteral("Bendera"), text(note, QStringLiteral("bendera")), notices)
                                               + QStringLiteral(" / ") + text(note, QStringLiteral("regkapal")));
    c.insert(QStringLiteral("lblGRT"), number(note, QStringLiteral("grtkapal"), "#0.00"));
    c.insert(QStringLiteral("lblPerusahaan"),
             text(note, QStringLiteral("kdagen")) + QStringLiteral(" - ") + text(note, QStringLiteral("nmagen")));
    c.insert(QStringLiteral("lblSeksi"), text(note, QStringLiteral("seksi")));
    // Port names are looked up only for kinds that have port columns, so other reports get no such
    // captions.
    if (hasPorts(kind)) {
        c.insert(QStringLiteral("lblPelasal"), GetLookupValue(QStringLiteral("Pelabuhan"), text(note, QStringLiteral("pelasal")), notices));
        c.insert(QStringLiteral("lblPeltujuan"),
                 GetLookupValue(QStringLiteral("Pelabuhan"), text(note, QStringLiteral("peltujuan")), notices));
    }
    c.insert(QStringLiteral("lblTgNota"), noteDate(note));
    c.insert(QStringLiteral("lblTTD"), text(note, QStringLiteral("ttd")));

    const QString rp = QStringLiteral("= Rp"), usd = QStringLiteral("= US$");
    for (int n : pupLines(kind)) {
        const QString ket = text(note, QStringLiteral("ketpup%1").arg(n));
        c.insert(QStringLiteral("lblKetPUP%1").arg(n), ket);
        const char* picture = n == 8 ? "#,##0.000" : "#,##0.00";
        c.insert(QStringLiteral("lblPUP%1").arg(n), ket.isEmpty() ? QString() : number(note, QStringLiteral("pup%1").arg(n), picture));
    }
    switch (kind) {
    case Kind::PUP15:
        c.insert(QStringLiteral("lblJumlah"), number(note, QStringLiteral("total"), "#,##0.00"));
        break;
    case Kind::PUP68: {
        const bool dollars = !text(note, QStringLiteral("ketpup8")).isEmpty();
        c.insert(QStringLiteral("lblValuta"), dollars ? usd : rp);
        c.insert(QStringLiteral("lblJumlah"), number(note, QStringLiteral("total"), dollars ? "#,##0.000" : "#,##0.00"));
        break;
    }
    case Kind::Rambu: {
        const QString ket = text(note, QStringLiteral("ketrambu"));
        // Exactly "USD", with its case, after trimming.
        const bool dollars = !ket.isEmpty() && note.value(QStringLiteral("valuta")).toString().trimmed() == QLatin1String("USD");
        // The same choice of currency sets the decimals of both the line and the total, so they
        // agree. A Rambu note without a description is printed as rupiah whatever its valuta says.
        const char* picture = dollars ? "#,##0.000" : "#,##0.00";
        c.insert(QStringLiteral("lblKetRambu1"), ket);
        c.insert(QStringLiteral("lblRambu1"), ket.isEmpty() ? QString() : number(note, QStringLiteral("rambu"), picture));
        c.insert(QStringLiteral("lblValuta1"), dollars ? usd : rp);
        c.insert(QStringLiteral("lblValuta"), dollars ? usd : rp);
        c.insert(QStringLiteral("lblJumlah"), number(note, QStringLiteral("total"), picture));
        break;
    }
    }
    return c;
}

// Reads the note first to see that it exists; nullopt tells the caller it does not, which is kept
// apart from a database error.
std::optional<Report> CalcNote::print(QSqlDatabase db, Kind kind, const QString& noNota, Notices& notices)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("SELECT * FROM %1 WHERE nonota = ?").arg(table(kind)), {noNota});
    if (!q.next())
        return std::nullopt;
    const QSqlRecord note = q.record();
    Report r = Report::fromResource(reportName(kind));
    // The report gets the same row through its own query, while the captions come from the record
    // read above.
    r.setQuery(db, QStringLiteral("SELECT * FROM %1 WHERE nonota = ?").arg(table(kind)), {noNota});
    const QMap<QString, QString> captions = printCaptions(kind, note, notices);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        r.setCaption(QStringLiteral("pgHeader"), it.key(), it.value());
    return r;
}

// The same columns, filter and order as listRows, but as a ListStatement with the order kept
// outside the SQL text. The note number is the tie-break, so notes sharing a date keep a definite
// order.
ListStatement CalcNote::listStatement(Kind kind, const QString& agent)
{
    ListStatement s;
    s.sql = QStringLiteral("SELECT nonota, tgnota, nokasa, noregkeu, nmkapal, nmagen, total FROM %1")
                .arg(table(kind));
    if (!InvoiceRecord::isAllAgents(agent)) {
        s.sql += QStringLiteral(" WHERE ") + InvoiceRecord::agentIs(QStringLiteral("kdagen"));
        s.binds << agent.trimmed();
    }
    s.order = SortTerm::ascending({QStringLiteral("tgnota")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("nonota")});
    return s;
}
