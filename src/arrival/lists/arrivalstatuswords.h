#pragma once
#include <QString>
#include <QStringList>

// The words of the two-character document status of RKSP and JKSP as each
// arrival list shows them. They agree on 00 to 05 and 99 and differ for 06:
// REJECT in the RKSP browse list, TRANSLATED in the status list, no word in
// the JKSP browse list. Codes are compared exactly; a code without a word
// gives empty text.
class ArrivalStatusWords
{
public:
    static QString rkspListWord(const QString& code);
    // The code of a word of the RKSP list's status box (exact, case counted);
    // empty text for a text that is no word.
    static QString rkspListCode(const QString& word);
    // The status box of the RKSP list, in its order.
    static QStringList rkspFilterWords();
    // An SQL expression giving the RKSP list's word of the status column
    // named (empty text for a code without a word): the list sorts its
    // status column by the words it shows, not by the codes.
    static QString rkspListWordSql(const QString& column);

    static QString jkspListWord(const QString& code);
    // Empty text for a text that is no word.
    static QString jkspListCode(const QString& word);
    static QStringList jkspFilterWords();

    static QString statusListWord(const QString& code);

    // The codes whose word in the RKSP or JKSP list holds the text (case
    // ignored), in code order: what a find of that text meets in the
    // status column.
    static QStringList rkspListCodesHolding(const QString& text);
    static QStringList jkspListCodesHolding(const QString& text);

    // The word of a stored status in an RKSP or JKSP entry window and in
    // their checks: the RKSP list's word, REJECT for any code without one,
    // empty text for an empty code.
    static QString documentWord(const QString& code);
};
