/*
 * Translates status codes to list words and back through small ordered tables. One common table
 * serves the JKSP list directly; the RKSP list and the status list each add their own word for the
 * rejected status. The public functions pick a table and pass it to a shared lookup, so a change
 * to the common table reaches all three lists.
 */
#include "arrival/lists/arrivalstatuswords.h"

#include "common/data/documentcodes.h"
#include <QList>
#include <QPair>

namespace {
using Words = QList<QPair<QString, QString>>;

const Words& common()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const Words w = {
        {QString(DocStatus::Edit), QStringLiteral("EDIT")},      {QString(DocStatus::Ready), QStringLiteral("READY")},
        {QString(DocStatus::Queued), QStringLiteral("QUEUED")},    {QString(DocStatus::Delivered), QStringLiteral("DELIVERED")},
        {QString(DocStatus::Completed), QStringLiteral("COMPLETED")}, {QString(DocStatus::ArrivalBc10), QStringLiteral("BC 1.0")},
        {QString(DocStatus::Errors), QStringLiteral("ERRORS")},
    };
    return w;
}

QString wordOf(const Words& words, const QString& code)
{
    for (const auto& p : words)
        if (p.first == code)
            return p.second;
    return QString();
}

// The comparison is exact: "EDIT" finds its code, "edit" gives empty text.
QString codeOf(const Words& words, const QString& word)
{
    for (const auto& p : words)
        if (p.second == word)
            return p.first;
    return QString();
}

// An empty text is held by every word and so gives all codes. "ed" gives the four codes of EDIT,
// QUEUED, DELIVERED and COMPLETED.
QStringList codesHolding(const Words& words, const QString& text)
{
    QStringList codes;
    for (const auto& p : words)
        if (p.second.contains(text, Qt::CaseInsensitive))
            codes << p.first;
    // The tables are not bound to be in code order, so the result is sorted.
    codes.sort();
    return codes;
}

const Words& rksp()
{
    static const Words w = common() + Words{{QString(DocStatus::ArrivalRejected), QStringLiteral("REJECT")}};
    return w;
}

const Words& statusList()
{
    static const Words w = common() + Words{{QString(DocStatus::ArrivalRejected), QStringLiteral("TRANSLATED")}};
    return w;
}
}

QString ArrivalStatusWords::rkspListWord(const QString& code) { return wordOf(rksp(), code); }

QString ArrivalStatusWords::rkspListCode(const QString& word) { return codeOf(rksp(), word); }

QString ArrivalStatusWords::rkspListWordSql(const QString& column)
{
    // The codes and words are the system's own constants, never typed text.
    QString sql = QStringLiteral("CASE ") + column;
    // The column is pasted into the SQL as it stands, so it must be a column name set by the
    // program. Each table entry adds one branch, such as WHEN '06' THEN 'REJECT'.
    for (const auto& p : rksp())
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(p.first, p.second);
    return sql + QStringLiteral(" ELSE '' END");
}

// Written out by hand, so each word must match the RKSP table letter for letter; otherwise
// rkspListCode() finds no code for it.
QStringList ArrivalStatusWords::rkspFilterWords()
{
    return {QStringLiteral("EDIT"),      QStringLiteral("READY"),  QStringLiteral("QUEUED"), QStringLiteral("DELIVERED"),
            QStringLiteral("COMPLETED"), QStringLiteral("BC 1.0"), QStringLiteral("ERRORS"), QStringLiteral("REJECT")};
}

QStringList ArrivalStatusWords::rkspListCodesHolding(const QString& text) { return codesHolding(rksp(), text); }

// Searches the common table, so "rej" gives no code here but gives the rejected status in the RKSP
// list.
QStringList ArrivalStatusWords::jkspListCodesHolding(const QString& text) { return codesHolding(common(), text); }

QString ArrivalStatusWords::jkspListWord(const QString& code) { return wordOf(common(), code); }

QString ArrivalStatusWords::jkspListCode(const QString& word) { return codeOf(common(), word); }

// Taken from the table itself, so the table's order is the order of the choices.
QStringList ArrivalStatusWords::jkspFilterWords()
{
    QStringList words;
    for (const auto& p : common())
        words << p.second;
    return words;
}

QString ArrivalStatusWords::statusListWord(const QString& code) { return wordOf(statusList(), code); }

QString ArrivalStatusWords::documentWord(const QString& code)
{
    if (code.isEmpty())
        return QStringLiteral("");
    // The empty code was dealt with above, so an empty word here means an unknown code, which is
    // shown as REJECT.
    const QString word = wordOf(rksp(), code);
    return word.isEmpty() ? QStringLiteral("REJECT") : word;
}

