/*
 * Checks the date, time and number helpers mostly through tables: a slot ending in _data fills the
 * rows, and the slot of the same name runs once for each row. The box helpers rewrite the string
 * they are given and, on a refusal, add to a Notices list, so those tests compare the return
 * value, the text left behind and the notice. The calculating helpers raise a numbered error on
 * unusable input, which errorNumberOf turns into a comparable value. Regional settings are shared
 * state: the last test replaces them, and cleanup() puts them back.
 */
#include "testcases.h"

#include "common/text/datetimehelpers.h"
#include "common/text/regional.h"

#include <QTest>

// Qt Test finds the tests through the meta-object, so a test must be a private slot to run, and
// its table slot must carry the same name plus _data. Because the class with Q_OBJECT lives in a
// .cpp file, the moc output is included at the end of the file.
class TestDateTimeHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each table row, even when a failed QCOMPARE
    // has left the function early. A Regional set by one test therefore cannot change the results
    // of the next.
    void cleanup() { Regional::reset(); }

    void validateDateBox_data();
    void validateDateBox();
    void validateDateText_data();
    void validateDateText();
    void validateTimeText_data();
    void validateTimeText();
    void dayOfYear_data();
    void dayOfYear();
    void minutesBetween_data();
    void minutesBetween();
    void daysBetween();
    void malformedInput();
    void dateFromYyyymmdd();
    void systemDateAndNumbers();
};

// The digits are cut as two for the day, two for the month and the rest for the year. Two-digit
// years turn at 50: "010150" gives 2050 and "010151" gives 1951. A three-digit year is filled with
// a zero, not moved to a century, so "0101999" gives the year 0999.
void TestDateTimeHelpers::validateDateBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("ddmmyy 99") << "010199" << true << "01-01-1999" << "";
    QTest::newRow("dashes put back") << "01-02-2001" << true << "01-02-2001" << "";
    QTest::newRow("50 is 2050") << "010150" << true << "01-01-2050" << "";
    QTest::newRow("51 is 1951") << "010151" << true << "01-01-1951" << "";
    QTest::newRow("three-digit year") << "0101999" << true << "01-01-0999" << "";
    // A refused text stays in the box as typed. The message for five digits has no leading blank,
    // while the six-character refusals below have one; the comparison is exact, so the two forms
    // must stay apart.
    QTest::newRow("five digits") << "01011" << false << "01011" << "Invalid date";
    QTest::newRow("31 February") << "310201" << false << "310201" << " Invalid date";
    QTest::newRow("letters") << "01ab99" << false << "01ab99" << " Invalid date";
    // An empty box counts as accepted and raises no notice, so a date may be left out.
    QTest::newRow("empty") << "" << true << "" << "";
}

// The helper changes its first argument in place, so it works on a copy of the typed text, which
// is then compared with the expected box.
void TestDateTimeHelpers::validateDateBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, box);
    QFETCH(QString, message);
    Notices notices;
    QString text = typed;
    QCOMPARE(ValidateDateBox(text, notices), accepted);
    QCOMPARE(text, box);
    // The size is compared before last() is used: a failed QCOMPARE returns from the function, so
    // last() is not reached on an empty list.
    if (message.isEmpty()) {
        QCOMPARE(notices.size(), 0);
    } else {
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.last().box, Notice::Box::MsgBox);
        QCOMPARE(notices.last().text, message);
        QCOMPARE(notices.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
        QCOMPARE(notices.last().flags, int(MsgBoxFlag::OKOnly));
    }
}

// Here two-digit years turn at 45, not at 50 as in ValidateDateBox: "1-2-45" gives 1945 and
// "1-2-44" gives 2044. A valid date is rewritten with two-digit day and month, while an invalid
// one is left exactly as typed.
void TestDateTimeHelpers::validateDateText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("box");
    QTest::newRow("45 is 1945") << "1-2-45" << true << "01-02-1945";
    QTest::newRow("44 is 2044") << "1-2-44" << true << "01-02-2044";
    QTest::newRow("29-02-2000") << "29-02-2000" << true << "29-02-2000";
    QTest::newRow("29-02-00") << "29-02-00" << true << "29-02-2000";
    QTest::newRow("29-02-2001") << "29-02-2001" << false << "29-02-2001";
    QTest::newRow("30-02-2000") << "30-02-2000" << false << "30-02-2000";
    QTest::newRow("31 April") << "31-4-2000" << false << "31-4-2000";
    QTest::newRow("month 13") << "1-13-2000" << false << "1-13-2000";
    QTest::newRow("day 0") << "0-1-2000" << false << "0-1-2000";
    QTest::newRow("slashes") << "01/02/2000" << false << "01/02/2000";
    QTest::newRow("three-digit year") << "1-2-200" << false << "1-2-200";
    QTest::newRow("no month") << "1--2000" << false << "1--2000";
    // A third dash is no separator the date knows: the year is digits only.
    QTest::newRow("dash in a four-character year") << "1-2-200-" << false << "1-2-200-";
    QTest::newRow("dash in a two-character year") << "29-2-4-" << false << "29-2-4-";
    // A day or month of three digits gives no "dd-mm-yyyy" a reader can cut.
    QTest::newRow("three-digit day") << "001-02-2000" << false << "001-02-2000";
    QTest::newRow("three-digit month") << "01-002-2000" << false << "01-002-2000";
}

void TestDateTimeHelpers::validateDateText()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(QString, box);
    QString text = typed;
    QCOMPARE(ValidateDateText(text), valid);
    QCOMPARE(text, box);
}

// A refused time empties the box, unlike a refused date, which stays. "0930" gains its colon,
// "930" is refused because it lacks a digit, and 24:00 is accepted as the end of the day although
// 25:00 is not.
void TestDateTimeHelpers::validateTimeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("message");
    QTest::newRow("0930") << "0930" << true << "09:30" << false;
    QTest::newRow("09:30") << "09:30" << true << "09:30" << false;
    QTest::newRow("24:00") << "24:00" << true << "24:00" << false;
    QTest::newRow("930") << "930" << false << "" << true;
    QTest::newRow("0960") << "0960" << false << "" << true;
    QTest::newRow("25:00") << "25:00" << false << "" << true;
    QTest::newRow("letters") << "ab:cd" << false << "" << true;
    QTest::newRow("empty") << "" << true << "" << false;
}

void TestDateTimeHelpers::validateTimeText()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, box);
    QFETCH(bool, message);
    Notices notices;
    QString text = typed;
    QCOMPARE(ValidateTimeText(text, notices), accepted);
    QCOMPARE(text, box);
    QCOMPARE(notices.size(), message ? 1 : 0);
    if (message) {
        const Notice& r = notices.last();
        QCOMPARE(r.box, Notice::Box::MBox);
        QCOMPARE(r.text, QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"));
        QCOMPARE(r.title, QStringLiteral("Error"));
        QCOMPARE(r.style, 7);
        QCOMPARE(r.buttons, 0);
        QCOMPARE(r.icon, 4);
    }
}

// The count starts at 1 for 1 January. 1 March is 31 + 29 + 1 = 61 in a leap year and 60 in a
// common one.
void TestDateTimeHelpers::dayOfYear_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("day");
    QTest::newRow("1 March leap") << "01-03-2000" << 61;
    QTest::newRow("1 March common") << "01-03-2001" << 60;
    QTest::newRow("31 December leap") << "31-12-2000" << 366;
    QTest::newRow("1 January") << "01-01-2001" << 1;
    // 2100 is no leap year.
    QTest::newRow("1 March 2100") << "01-03-2100" << 60;
}

void TestDateTimeHelpers::dayOfYear()
{
    QFETCH(QString, date);
    QFETCH(int, day);
    QCOMPARE(DayOfYear(date), day);
    // MinuteOfYear counts from zero, so the day number is lowered by one first: for 1 March 2000
    // at 01:30 this is 60 * 1440 + 90 = 86490.
    QCOMPARE(MinuteOfYear(date, QStringLiteral("01:30")), (day - 1) * 1440 + 90);
}

void TestDateTimeHelpers::minutesBetween_data()
{
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("d2");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<int>("minutes");
    QTest::newRow("over midnight") << "01-01-2001" << "23:00" << "02-01-2001" << "01:00" << 120;
    QTest::newRow("over a common year's end") << "31-12-2001" << "23:00" << "01-01-2002" << "01:00" << 120;
    QTest::newRow("over a leap year's end") << "31-12-2000" << "23:00" << "01-01-2001" << "01:00" << 120;
    QTest::newRow("over 29 February") << "28-02-2000" << "00:00" << "01-03-2000" << "00:00" << 2880;
    // 2000 has 366 days and 2001 has 365, which makes 731 days of 1440 minutes.
    QTest::newRow("two years with a leap day") << "01-01-2000" << "00:00" << "01-01-2002" << "00:00" << 731 * 1440;
    // An end in an earlier year gives 0, not a negative number, whereas the next row, an earlier
    // time within the same year, gives -60. Callers cannot tell the first case from two equal
    // moments.
    QTest::newRow("earlier year") << "01-01-2002" << "00:00" << "31-12-2001" << "23:00" << 0;
    QTest::newRow("earlier in the year") << "02-01-2001" << "01:00" << "02-01-2001" << "00:00" << -60;
    QTest::newRow("HHmm times") << "01-01-2001" << "0930" << "01-01-2001" << "1000" << 30;
}

void TestDateTimeHelpers::minutesBetween()
{
    QFETCH(QString, d1);
    QFETCH(QString, t1);
    QFETCH(QString, d2);
    QFETCH(QString, t2);
    QFETCH(int, minutes);
    QCOMPARE(MinutesBetween(d1, t1, d2, t2), minutes);
}

// A started day counts as a whole one: 1 minute gives 1 day, 1440 minutes still give 1, and 1441
// give 2. An end one hour before the start gives 0.
void TestDateTimeHelpers::daysBetween()
{
    const QString d = QStringLiteral("01-01-2001");
    QCOMPARE(DaysBetween(d, QStringLiteral("00:00"), d, QStringLiteral("00:01")), qint16(1));
    QCOMPARE(DaysBetween(d, QStringLiteral("00:00"), QStringLiteral("02-01-2001"), QStringLiteral("00:00")), qint16(1));
    QCOMPARE(DaysBetween(d, QStringLiteral("00:00"), QStringLiteral("02-01-2001"), QStringLiteral("00:01")), qint16(2));
    QCOMPARE(DaysBetween(d, QStringLiteral("00:00"), d, QStringLiteral("00:00")), qint16(0));
    QCOMPARE(DaysBetween(d, QStringLiteral("01:00"), d, QStringLiteral("00:00")), qint16(0));
    // Over a leap year's end the day is a whole day.
    QCOMPARE(DaysBetween(QStringLiteral("31-12-2000"), QStringLiteral("12:00"), QStringLiteral("01-01-2001"),
                         QStringLiteral("12:00")),
             qint16(1));
    // From 1900 to 2000 there are 36524 days, more than the 32767 a qint16 can hold. The caller
    // must get error 6, not a wrapped count.
    QCOMPARE(errorNumberOf([] {
                 DaysBetween(QStringLiteral("01-01-1900"), QStringLiteral("00:00"), QStringLiteral("01-01-2000"),
                             QStringLiteral("00:00"));
             }),
             6);
}

// Text that is no date or time raises error 13; it does not come back as an invalid QDate or a
// zero that a caller could overlook. Times are read with or without the colon: 9 * 60 + 30 = 570.
void TestDateTimeHelpers::malformedInput()
{
    QCOMPARE(FlatTextToDate(QStringLiteral("20110315")), QDate(2011, 3, 15));
    QCOMPARE(errorNumberOf([] { FlatTextToDate(QStringLiteral("00000000")); }), 13);
    QCOMPARE(errorNumberOf([] { FlatTextToDate(QStringLiteral("2011")); }), 13);
    QCOMPARE(errorNumberOf([] { DayOfYear(QStringLiteral("31-02-2001")); }), 13);
    QCOMPARE(errorNumberOf([] { TimeToMinutes(QStringLiteral("ab:cd")); }), 13);
    QCOMPARE(TimeToMinutes(QStringLiteral("09:30")), qint16(570));
    QCOMPARE(TimeToMinutes(QStringLiteral("0930")), qint16(570));
}

// The straight read of eight digits gives what Qt's parser gives, for every
// text: the edges of the calendar, and what only the parser reads.
void TestDateTimeHelpers::dateFromYyyymmdd()
{
    // This fixed result anchors the test: the loop below compares two parsers with each other, and
    // would also pass if both refused everything.
    QCOMPARE(DateFromYyyymmdd(QStringLiteral("20240229")), QDate(2024, 2, 29));
    // These texts include a 29 February in a common year, the year 0000, a blank or sign in place
    // of a digit, seven and nine characters, and digits from outside ASCII.
    QStringList texts{QStringLiteral("20230229"), QStringLiteral("00000101"), QStringLiteral("00010101"),
                      QStringLiteral("99991231"), QStringLiteral("15821010"), QStringLiteral("20241301"),
                      QStringLiteral("20240100"), QStringLiteral("20240132"), QStringLiteral("2024 101"),
                      QStringLiteral("+0240101"), QStringLiteral("-0240101"), QStringLiteral("2024010"),
                      QStringLiteral("202401011"), QStringLiteral(""), QString::fromUtf16(u"\uFF12024\u0661231")};
    // Months 0 and 13 and days 0 and 32 step just over each limit. 1900 and 2100 are common years
    // and 2000 is a leap year, so 29 February is tried both ways.
    for (int y : {1, 99, 1900, 2000, 2100})
        for (int m = 0; m <= 13; ++m)
            for (int d = 0; d <= 32; ++d)
                texts << QString::asprintf("%04d%02d%02d", y, m, d);
    // Two invalid dates compare equal, so a text refused by both sides passes. On a failure the
    // message shows the text concerned.
    for (const QString& t : texts)
        QVERIFY2(DateFromYyyymmdd(t) == QDate::fromString(t, QStringLiteral("yyyyMMdd")), qPrintable(t));
}

// Under the default settings the comma is the thousands separator and is dropped wherever it
// stands, so "1.234,5" reads as 1.2345. A text that is no number turns the box into zero.
void TestDateTimeHelpers::systemDateAndNumbers()
{
    QCOMPARE(ToSystemDate(QStringLiteral("5/4/2001")), QStringLiteral("05/04/2001"));
    QCOMPARE(ToSystemDate(QStringLiteral("05-04-2001")), QStringLiteral("05/04/2001"));
    QCOMPARE(ToSystemDate(QStringLiteral("05/04/2001")), QStringLiteral("05/04/2001"));
    QCOMPARE(CommaToDot(QStringLiteral("  12,5 ")), QStringLiteral("12.5"));
    QCOMPARE(ParseNumber(QStringLiteral("1.234,5")), 1.2345);
    QCOMPARE(ParseNumber(QStringLiteral("1,234.5")), 1234.5);

    QString box = QStringLiteral("1234.5");
    FormatNumberBox(box, 4);
    QCOMPARE(box, QStringLiteral("1,234.5000"));
    box = QStringLiteral("1234.565");
    FormatNumberBox(box, 2);
    QCOMPARE(box, QStringLiteral("1,234.57"));
    box = QStringLiteral("abc");
    FormatNumberBox(box, 0);
    QCOMPARE(box, QStringLiteral("0"));

    // With the month first, the same "5/4/2001" is written as 04/05/2001, and with comma and point
    // exchanged "1.234,5" reads as 1234.5. The settings stay in force until cleanup() resets them.
    Regional monthFirst;
    monthFirst.dayFirst = false;
    monthFirst.decimalPoint = u',';
    monthFirst.thousandsSeparator = u'.';
    Regional::set(monthFirst);
    QCOMPARE(ToSystemDate(QStringLiteral("5/4/2001")), QStringLiteral("04/05/2001"));
    QCOMPARE(ToSystemDate(QStringLiteral("05-04-2001")), QStringLiteral("04/05/2001"));
    QCOMPARE(ParseNumber(QStringLiteral("1.234,5")), 1234.5);
    box = QStringLiteral("1.234,5");
    FormatNumberBox(box, 2);
    QCOMPARE(box, QStringLiteral("1.234,50"));
}

// The class is known only in this file, so main() creates it through this function and deletes it
// through a QObject pointer.
QObject* newDateTimeHelpersTest() { return new TestDateTimeHelpers; }

#include "test_datetimehelpers.moc"
