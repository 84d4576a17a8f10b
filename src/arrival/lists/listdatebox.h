#pragma once
#include <QDate>
#include <QVariant>
#include <QString>

// The typed date boxes of the RKSP browse list: the date is typed as eight
// digits ddMMyyyy and shown as dd/MM/yyyy once checked (the typed-date rule
// of the entry windows, with a blank box meaning no condition).
class ListDateBox
{
public:
    enum class Check {
        Accepted,       // blank, or a calendar date now written dd/MM/yyyy
        WronglyWritten, // not eight characters, or no number: the focus goes back
        NotInCalendar,  // eight digits that name no day: the text stays as typed
    };

    // The text a box shows when it gets the focus: without "/" and "-".
    static QString editText(const QString& text);
    // Checks the box's text on leaving it and rewrites it when it is a date.
    static Check check(QString& text);
    // "dd/MM/yyyy": how a checked box shows its date.
    static QString shownFormat();
    static QString notInCalendarMessage();   // "Tanggal tidak ada dalam kalender "

    // A checked box's date as yyyyMMdd (its last four characters, then its
    // fourth and fifth, then its first two), as the agenda date is matched
    // against a document number.
    static QString yearMonthDay(const QString& text);
    // The condition that a stored date column holds the day of a checked
    // box, in the form this program stores ("yyyy-MM-dd") or in the one an
    // older installation left ("yyyymmdd"), as the lists show both; a text
    // that is no date is compared as it stands, so it matches nothing.
    static QString sameDaySql(const QString& column, const QString& text, QVariantList& binds);
    // The condition that a stored date column lies between two days, each
    // stored form compared only with bounds of its own form.
    static QString betweenDaysSql(const QString& column, const QDate& from, const QDate& to, QVariantList& binds);
};
