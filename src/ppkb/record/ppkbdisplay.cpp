/*
 * Builds display texts from stored values without touching a widget or the database. Cells arrive
 * as QVariant: text cells go through fieldText, which trims them and turns Null into empty text,
 * and volumes and metres go through LeadingNumber. FindListStatement only assembles the SQL, its
 * bound values and a sort order; running it is left to the caller.
 */
#include "ppkb/record/ppkbdisplay.h"

#include "common/data/documentcodes.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"

namespace {
QString fieldText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
}  // namespace

QString PpkbDisplay::AmountText(double amount, const QString& jnsNavigasiText)
{
    if (jnsNavigasiText == QLatin1String("Luar Negeri"))
        return QStringLiteral("USD ") + Format(amount, QStringLiteral("#,##0.000"));
    return QStringLiteral("Rp ") + Format(amount, QStringLiteral("#,##0.00"));
}

QString PpkbDisplay::PlainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return NumberText(QVariant(value));
}

double PpkbDisplay::LeadingNumber(const QVariant& value)
{
    if (value.isNull())
        return 0;
    // Numeric cells are taken as they are; any other type goes through its text, of which Val
    // reads the number in front.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return value.toDouble();
    return Val(value.toString());
}

QString PpkbDisplay::WaterLine(const QVariant& volair, const QVariant& satair)
{
    // A volume that is Null or no number shows no water line.
    const double volume = volair.isNull() ? 0 : LeadingNumber(volair);
    // Tested before rounding: a volume of 0.4 still gives a line, reading "0 Ton".
    if (volume == 0)
        return QString();
    QString line = Format(volume, QStringLiteral("#0")) + QStringLiteral(" Ton dgn media ");
    const QString medium = fieldText(satair);
    if (medium == QLatin1String("1"))
        line += QStringLiteral(" Pipa");
    else if (medium == QLatin1String("2"))
        line += QStringLiteral(" Tongkang");
    // Volume 25 with medium "1" gives two blanks before "Pipa", one from each part; an unknown
    // medium ends the line after "media ".
    return line;
}

QString PpkbDisplay::DateTimeLine(const QVariant& date, const QVariant& time)
{
    return fieldText(date) + QStringLiteral(" / ") + fieldText(time);
}

QString PpkbDisplay::BerthLine(const QVariant& berth, const QVariant& from, const QVariant& to)
{
    // Null and 0 differ here: from 0 to Null reads "0 s.d. " with nothing after it.
    auto metre = [](const QVariant& v) { return v.isNull() ? QString() : Format(LeadingNumber(v), QStringLiteral("#0")); };
    return fieldText(berth) + QStringLiteral(" / ") + metre(from) + QStringLiteral(" s.d. ") + metre(to);
}

QString PpkbDisplay::ListStatusWord(const QVariant& status)
{
    static const char* const words[] = {"EDIT", "READY", "QUEUED", "DELIVERED", "COMPLETED", "DITETAPKAN", "DITOLAK"};
    // The code is compared untrimmed and with its leading zero: "02" gives QUEUED, while "2" gives
    // empty text.
    const QString code = status.isNull() ? QString() : status.toString();
    for (int i = 0; i < 7; ++i)
        if (code == QStringLiteral("0%1").arg(i))
            return QString::fromLatin1(words[i]);
    return QString();
}

ListStatement PpkbDisplay::FindListStatement(const QString& agent, const QString& search)
{
    // The binds must be added in the order of the question marks: the agent first, then the
    // pattern once for each searched column.
    ListStatement st;
    st.sql = QStringLiteral("SELECT noaju, tgentry, nmkapal, jnsgerak, kdagen, status FROM tblHeaderPPKB");
    QStringList where;
    // The agent's documents also where another installation or an older
    // database stored its code with blanks around it or in other letters;
    // "QAV" with its case is the all-agents user.
    if (agent.trimmed() != kAllAgents) {
        where << QStringLiteral("trim(kdagen) = ? COLLATE NOCASE");
        st.binds << agent.trimmed();
    }
    if (!search.trimmed().isEmpty()) {
        const QString pattern = SqlListModel::containsPattern(search);
        QStringList terms;
        for (const char* c : {"noaju", "nmkapal", "kdagen", "nmagen", "pelasal"}) {
            terms << QLatin1String(c) + QStringLiteral(" LIKE ? ESCAPE '!'");
            st.binds << pattern;
        }
        where << QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // The OR terms are bracketed as one condition; without the brackets a match on the ship name
    // would also list other agents' documents.
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    st.order = SortTerm::ascending({QStringLiteral("noaju")});
    return st;
}
