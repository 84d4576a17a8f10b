/*
 * Fixes how values become text and text becomes values in the manner of VB: Format with number and
 * date pictures, the conversions to integers, dates and text, and the exact decimal functions for
 * amounts. Most tests are tables of input and expected result run through a single call. Rounding
 * differs by function on purpose: Format and the decimal functions round a half away from zero,
 * CInt and CLng round it to the even neighbour. The separators come from Regional, which is shared
 * by the whole process and is reset after each case.
 */
#include "testcases.h"

#include "common/text/regional.h"
#include "common/text/vbformat.h"

#include <QTest>

class TestVbFormat : public QObject
{
    Q_OBJECT
private slots:
    // Stands here and not at the end of regionalSeparators because a failed QCOMPARE returns from
    // the test at once. The changed separators would then stay in force for all later cases.
    void cleanup() { Regional::reset(); }

    void numberPictures_data();
    void numberPictures();
    void datePictures_data();
    void datePictures();
    void regionalSeparators();
    void integerConversions_data();
    void integerConversions();
    void val_data();
    void val();
    void isNumeric_data();
    void isNumeric();
    void isDate_data();
    void isDate();
    void exactDecimals();
    void cstr();
    void storedDates();
};

// In a picture a 0 is a digit that is always written and a # one that is written only if needed.
// Pairs of rows show the difference: zero is "0" under "##,###,##0" but empty under "#,###".
void TestVbFormat::numberPictures_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped two decimals") << QVariant(1234.567) << "#,##0.00" << "1,234.57";
    QTest::newRow("zero with two decimals") << QVariant(0) << "#,##0.00" << "0.00";
    QTest::newRow("negative grouped") << QVariant(-1234.5) << "#,##0.00" << "-1,234.50";
    QTest::newRow("millions grouped") << QVariant(1234567.891) << "#,##0.000" << "1,234,567.891";
    // Half away from zero on the digits as written, not on the binary double.
    QTest::newRow("2.675 rounds up") << QVariant(2.675) << "#0.00" << "2.68";
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. The decimal digits 1.005 have to be rounded instead.
    QTest::newRow("1.005 rounds up") << QVariant(1.005) << "0.00" << "1.01";
    QTest::newRow("half away positive") << QVariant(2.5) << "#0" << "3";
    QTest::newRow("half away negative") << QVariant(-2.5) << "#0" << "-3";
    // The minus sign is decided by the value before rounding, so it stays even when no digit but
    // zero is left. FromTenThousandths does otherwise.
    QTest::newRow("negative rounds to zero keeps sign") << QVariant(-0.001) << "0.00" << "-0.00";
    QTest::newRow("four zeros") << QVariant(7) << "0000" << "0007";
    // The zeros set a least width. A longer number is written in full and loses no digit.
    QTest::newRow("four zeros overflow grows") << QVariant(12345) << "0000" << "12345";
    QTest::newRow("agenda") << QVariant(42) << "000000" << "000042";
    QTest::newRow("hash then zeros") << QVariant(42) << "#000000" << "000042";
    QTest::newRow("count grouping") << QVariant(1234567) << "##,###,##0" << "1,234,567";
    QTest::newRow("count zero") << QVariant(0) << "##,###,##0" << "0";
    QTest::newRow("hash grouping zero is empty") << QVariant(0) << "#,###" << "";
    // There is no 0 before the point, so a value below one gets no leading zero. The single 0 in
    // fourth place forces all four decimals, the # signs before it included.
    QTest::newRow("four decimals below one") << QVariant(0.5) << "##,###,###.###0" << ".5000";
    QTest::newRow("four decimals grouped") << QVariant(1234.5) << "##,###,###.###0" << "1,234.5000";
    // The point belongs to the picture and is written even when no decimal follows it.
    QTest::newRow("trailing point stays") << QVariant(12) << "###,###,###,##0.###" << "12.";
    QTest::newRow("optional decimals") << QVariant(12.5) << "###,###,###,##0.###" << "12.5";
    QTest::newRow("fourteen hashes") << QVariant(0.5) << "##############.0000" << ".5000";
    QTest::newRow("fixed 17.4") << QVariant(12.34567) << "00000000000000000.0000" << "00000000000000012.3457";
    // Letters and the slash stand for parts of a date elsewhere; after a number picture they are
    // plain text.
    QTest::newRow("literal suffix") << QVariant(1.5) << "#,##0.00 KB/s" << "1.50 KB/s";
    // The digits are filled in from the right and step over the dashes: 123 becomes 00000123 and
    // then 00-00-0123.
    QTest::newRow("inline literals") << QVariant(123) << "00-00-0000" << "00-00-0123";
    QTest::newRow("percent") << QVariant(0.25) << "0%" << "25%";
    // A comma after the last digit place divides by a thousand: 1234567 becomes 1234.567, which
    // rounds to 1,235.
    QTest::newRow("thousands scaling") << QVariant(1234567) << "#,##0," << "1,235";
    QTest::newRow("sections positive") << QVariant(5) << "0;(0);\"nol\"" << "5";
    // The second section writes negative numbers by itself, so the brackets take the place of the
    // minus sign.
    QTest::newRow("sections negative") << QVariant(-5) << "0;(0);\"nol\"" << "(5)";
    QTest::newRow("sections zero") << QVariant(0) << "0;(0);\"nol\"" << "nol";
    QTest::newRow("null") << QVariant() << "#,##0.00" << "";
    QTest::newRow("numeric text") << QVariant(QStringLiteral("1234.5")) << "#,##0.00" << "1,234.50";
    QTest::newRow("text with grouping") << QVariant(QStringLiteral("1,234.5")) << "0.0" << "1234.5";
    // Text that is no number passes through as it is; the picture is not applied and nothing is
    // thrown.
    QTest::newRow("other text unchanged") << QVariant(QStringLiteral("abc")) << "0000" << "abc";
    // A double holds whole numbers exactly only up to 2 to the 53rd power, about 9 times 10 to the
    // 15th. This one is larger, so it must not pass through a double on its way.
    QTest::newRow("big integer exact") << QVariant(qlonglong(123456789012345678)) << "0" << "123456789012345678";
    QTest::newRow("empty picture") << QVariant(2.5) << "" << "2.5";
}

void TestVbFormat::numberPictures()
{
    QFETCH(QVariant, value);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QCOMPARE(Format(value, picture), expected);
}

void TestVbFormat::datePictures_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // Day 15, month 3, hour 14, minute 5 and second 9 all differ, so a part put in the wrong place
    // shows in the result.
    const QVariant when = QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9));
    QTest::newRow("dd-mm-yyyy") << when << "dd-mm-yyyy" << "15-03-2011";
    QTest::newRow("dd-MM-yyyy") << when << "dd-MM-yyyy" << "15-03-2011";
    QTest::newRow("DD-MM-YYYY") << when << "DD-MM-YYYY" << "15-03-2011";
    QTest::newRow("dd/mm/yyyy") << when << "dd/mm/yyyy" << "15/03/2011";
    QTest::newRow("DD/mm/YYYY") << when << "DD/mm/YYYY" << "15/03/2011";
    QTest::newRow("mm/dd/yyyy") << when << "mm/dd/yyyy" << "03/15/2011";
    QTest::newRow("yyyymmdd") << when << "yyyymmdd" << "20110315";
    QTest::newRow("YYYYMMDD") << when << "YYYYMMDD" << "20110315";
    QTest::newRow("ddMMyyyy") << when << "ddMMyyyy" << "15032011";
    QTest::newRow("ddMMMyy") << when << "ddMMMyy" << "15Mar11";
    QTest::newRow("ddMmmyy") << when << "ddMmmyy" << "15Mar11";
    QTest::newRow("dd-MMM-yyyy") << when << "dd-MMM-yyyy" << "15-Mar-2011";
    QTest::newRow("dd MMM yyyy, time") << when << "dd MMM yyyy, HH:mm:ss" << "15 Mar 2011, 14:05:09";
    // Month names in the system's language, as VB writes them on it.
    QTest::newRow("ddMMMyy December") << QVariant(QDate(2026, 12, 14)) << "ddMMMyy" << "14Des26";
    QTest::newRow("mmmm August") << QVariant(QDate(2026, 8, 1)) << "d mmmm yyyy" << "1 Agustus 2026";
    QTest::newRow("long date May") << QVariant(QDate(2026, 5, 2)) << "dddddd" << "2 Mei 2026";
    // The letters mm mean the month unless they follow the hours or stand before the seconds. Here
    // they give minute 05, not month 03.
    QTest::newRow("hhmm is minutes") << when << "hhmm" << "1405";
    QTest::newRow("HHmm") << when << "HHmm" << "1405";
    QTest::newRow("HH:mm") << when << "HH:mm" << "14:05";
    QTest::newRow("HH:MM is minutes") << when << "HH:MM" << "14:05";
    QTest::newRow("hh:mm:ss") << when << "hh:mm:ss" << "14:05:09";
    // Zeros are no date letters, so they are written as they stand and the 9 seconds are left out.
    QTest::newRow("hh:mm:00") << when << "hh:mm:00" << "14:05:00";
    // No hour comes first here; the seconds that follow make mm the minutes.
    QTest::newRow("mm:ss is minutes") << when << "mm:ss" << "05:09";
    // Both meanings in one picture: the first mm follows the day and gives 03, the second follows
    // the hours and gives 05.
    QTest::newRow("ddmmyyhhmmss") << when << "ddmmyyhhmmss" << "150311140509";
    QTest::newRow("am/pm") << when << "h:mm AM/PM" << "2:05 PM";
    // A single y is the day of the year: 31 + 28 + 15 = 74. The weekday is in English, although
    // the month names above are Indonesian.
    QTest::newRow("day of year and weekday") << when << "y dddd" << "74 Tuesday";
    QTest::newRow("QDate") << QVariant(QDate(2024, 2, 29)) << "dd-mm-yyyy" << "29-02-2024";
    QTest::newRow("QTime") << QVariant(QTime(9, 30)) << "HH:mm" << "09:30";
    QTest::newRow("ISO text") << QVariant(QStringLiteral("2011-03-15")) << "dd-mm-yyyy" << "15-03-2011";
    QTest::newRow("ISO text with time") << QVariant(QStringLiteral("2011-03-15 14:05")) << "yyyymmddhhmm"
                                        << "201103151405";
    QTest::newRow("day-first text") << QVariant(QStringLiteral("15/03/2011")) << "yyyymmdd" << "20110315";
    QTest::newRow("dashed text") << QVariant(QStringLiteral("15-03-2011")) << "ddMMMyy" << "15Mar11";
    QTest::newRow("null date") << QVariant() << "dd-mm-yyyy" << "";
    // The stored forms are read on a short road; what is no date or time
    // there still goes the long one.
    QTest::newRow("time text") << QVariant(QStringLiteral("08:05")) << "HH:mm" << "08:05";
    QTest::newRow("ISO text, another picture") << QVariant(QStringLiteral("2024-02-29")) << "ddMMMyy" << "29Feb24";
    // February 2024 has 29 days, so the text names no day. It comes back unchanged and is not
    // moved on to 1 March.
    QTest::newRow("impossible ISO date kept") << QVariant(QStringLiteral("2024-02-30")) << "dd-mm-yyyy" << "2024-02-30";
    QTest::newRow("impossible time kept") << QVariant(QStringLiteral("24:00")) << "HH:mm" << "24:00";
    // A flat-file date an older installation left in a date column is its
    // day under a date picture, and stays a number under a number picture.
    QTest::newRow("flat-file date text") << QVariant(QStringLiteral("20110320")) << "dd-mm-yyyy" << "20-03-2011";
    QTest::newRow("flat-file date text, number picture") << QVariant(QStringLiteral("20110320")) << "#,##0"
                                                         << "20,110,320";
}

void TestVbFormat::datePictures()
{
    QFETCH(QVariant, value);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QCOMPARE(Format(value, picture), expected);
}

void TestVbFormat::regionalSeparators()
{
    Regional r;
    r.decimalPoint = u',';
    r.thousandsSeparator = u'.';
    r.dateSeparator = u'-';
    Regional::set(r);
    // The picture keeps the comma for grouping and the point for decimals under any setting. Only
    // the output changes: 1,234.57 is written 1.234,57.
    QCOMPARE(Format(1234.567, QStringLiteral("#,##0.00")), QStringLiteral("1.234,57"));
    // The slash in a picture stands for the separator of the setting, so the result has dashes.
    QCOMPARE(Format(QDate(2011, 3, 15), QStringLiteral("dd/mm/yyyy")), QStringLiteral("15-03-2011"));
    // Texts are read the regional way too.
    QCOMPARE(Format(QStringLiteral("1.234,5"), QStringLiteral("0.00")), QStringLiteral("1234,50"));
    // The comma is read as the decimal sign, giving 12.5, and the half goes to the even 12. Read
    // as a grouping mark it would give 125.
    QCOMPARE(CInt(QStringLiteral("12,5")), qint16(12));
    // Files never follow the regional settings.
    QCOMPARE(FixedDecimal(1234.567, 2), QStringLiteral("1234.57"));
}

// An error of 0 means that nothing is thrown; 6 is overflow, 13 text that is no number and 94 a
// Null. The expected value in the rows with an error is only a filler.
void TestVbFormat::integerConversions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isLong");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");

    // Half to even, unlike Format.
    QTest::newRow("2.5") << QVariant(2.5) << false << 2 << 0;
    QTest::newRow("3.5") << QVariant(3.5) << false << 4 << 0;
    QTest::newRow("-2.5") << QVariant(-2.5) << false << -2 << 0;
    QTest::newRow("-3.5") << QVariant(-3.5) << false << -4 << 0;
    QTest::newRow("2.51") << QVariant(2.51) << false << 3 << 0;
    QTest::newRow("0.5") << QVariant(0.5) << false << 0 << 0;
    QTest::newRow("text 12.5") << QVariant(QStringLiteral("12.5")) << false << 12 << 0;
    QTest::newRow("text 13.5") << QVariant(QStringLiteral(" 13.5 ")) << false << 14 << 0;
    // True is -1 in VB, not 1 as in C++.
    QTest::newRow("true") << QVariant(true) << false << -1 << 0;
    QTest::newRow("int max") << QVariant(32767) << false << 32767 << 0;
    // Rounding comes before the range check: 32767.5 goes to the even 32768, which is one too many
    // for a 16-bit integer.
    QTest::newRow("int overflow") << QVariant(32767.5) << false << 0 << 6;
    // Here the even neighbour is -32768, which still fits, so a value below the range passes after
    // rounding.
    QTest::newRow("int min by even") << QVariant(-32768.5) << false << -32768 << 0;
    QTest::newRow("int below min") << QVariant(-32769) << false << 0 << 6;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << false << 0 << 13;
    // Empty text is a wrong type, 13, while Null in the next row is 94. The two must not be
    // treated alike.
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << false << 0 << 13;
    QTest::newRow("null") << QVariant() << false << 0 << 94;
    QTest::newRow("long max") << QVariant(2147483647.4) << true << 2147483647 << 0;
    QTest::newRow("long overflow") << QVariant(2147483647.5) << true << 0 << 6;
    QTest::newRow("long grouped text") << QVariant(QStringLiteral("1,234")) << true << 1234 << 0;
    // The text is a proper number, only too large, so the error is overflow and not 13.
    QTest::newRow("long huge text") << QVariant(QStringLiteral("99999999999999999999999")) << true << 0 << 6;
}

void TestVbFormat::integerConversions()
{
    QFETCH(QVariant, value);
    QFETCH(bool, isLong);
    QFETCH(int, expected);
    QFETCH(int, error);
    int got = 0;
    const int thrown = errorNumberOf([&] { got = isLong ? CLng(value) : CInt(value); });
    QCOMPARE(thrown, error);
    // When the conversion throws, got still holds its starting 0, which says nothing about the
    // function.
    if (error == 0)
        QCOMPARE(got, expected);
}

// Val reads from the left as long as the text goes on as a number and leaves the rest. Text
// without a number gives 0, so none of these rows expects an error.
void TestVbFormat::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("leading number") << "  -12.5abc" << -12.5;
    // Blanks are skipped even between digits, so the three digits form 123.
    QTest::newRow("blanks inside") << "1 2 3" << 123.0;
    // The comma ends the number here, although IsNumeric and CLng take it as grouping in the same
    // kind of text.
    QTest::newRow("comma stops") << "1,234" << 1.0;
    QTest::newRow("no digits") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An e without digits after it is not part of the number, so the 1 before it counts alone.
    QTest::newRow("dangling exponent") << "1e" << 1.0;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("plus") << "+7" << 7.0;
}

void TestVbFormat::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

// The whole text must be a number, apart from blanks around it: "12a" is refused here, while Val
// would read 12 from it.
void TestVbFormat::isNumeric_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("digits") << QVariant(QStringLiteral("12")) << true;
    QTest::newRow("blanks around") << QVariant(QStringLiteral(" 12.5 ")) << true;
    QTest::newRow("grouped") << QVariant(QStringLiteral("1,234.5")) << true;
    QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << true;
    QTest::newRow("exponent") << QVariant(QStringLiteral("1e5")) << true;
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << false;
    QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << false;
    QTest::newRow("trailing letter") << QVariant(QStringLiteral("12a")) << false;
    QTest::newRow("point only") << QVariant(QStringLiteral(".")) << false;
    QTest::newRow("two points") << QVariant(QStringLiteral("1.2.3")) << false;
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("number") << QVariant(5) << true;
}

void TestVbFormat::isNumeric()
{
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(IsNumeric(value), expected);
}

void TestVbFormat::isDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QDateTime>("value");
    // The expected values are in UTC. QDateTime compares points in time, so a result in local time
    // would differ on a machine in another zone.
    const QDateTime d(QDate(2011, 3, 15), QTime(0, 0), Qt::UTC);
    QTest::newRow("dashed") << "15-03-2011" << true << d;
    QTest::newRow("slashed short") << "15/3/11" << true << d;
    QTest::newRow("ISO") << "2011-03-15" << true << d;
    // Year first as another installation's regional setting writes it.
    QTest::newRow("year first, slashed") << "2011/03/15" << true << d;
    QTest::newRow("year first, points") << "2011.3.15" << true << d;
    // The second separator must be the same as the first.
    QTest::newRow("year first, mixed separators") << "2011/03-15" << false << QDateTime();
    QTest::newRow("month name") << "15Mar11" << true << d;
    QTest::newRow("long month name") << "15 March 2011" << true << d;
    QTest::newRow("with time") << "15-03-2011 14:05" << true << QDateTime(d.date(), QTime(14, 5), Qt::UTC);
    // A time without a date falls on 30 December 1899, day zero of the dates in VB.
    QTest::newRow("time only") << "14:05" << true << QDateTime(QDate(1899, 12, 30), QTime(14, 5), Qt::UTC);
    QTest::newRow("31 February") << "31-02-2011" << false << QDateTime();
    // Day and month that fit only the other way round are refused.
    QTest::newRow("month 13") << "03/13/2011" << false << QDateTime();
    // Eight digits alone are a number to IsDate. Format under a date picture and ReadStoredDate do
    // accept them, so the three cannot replace each other.
    QTest::newRow("flat date") << "20110315" << false << QDateTime();
    QTest::newRow("words") << "abc" << false << QDateTime();
    QTest::newRow("bad time") << "25:00" << false << QDateTime();
}

void TestVbFormat::isDate()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QFETCH(QDateTime, value);
    QCOMPARE(IsDate(text), expected);
    // IsDate and CDate must agree: text that passes the first converts to the given value, and
    // text that fails it makes the second throw 13.
    if (expected)
        QCOMPARE(CDate(text), value);
    else
        QCOMPARE(errorNumberOf([&] { CDate(text); }), 13);
}

void TestVbFormat::exactDecimals()
{
    // Amounts on their way to a file: no binary rounding changes a digit.
    QCOMPARE(FixedDecimal(QStringLiteral("0.125"), 2), QStringLiteral("0.13"));
    QCOMPARE(FixedDecimal(QStringLiteral("-0.125"), 2), QStringLiteral("-0.13"));
    // The sum is 0.30000000000000004 as a double; the tail lies beyond the four decimals and
    // vanishes.
    QCOMPARE(FixedDecimal(0.1 + 0.2, 4), QStringLiteral("0.3000"));
    // The last 5 rounds up and carries through every nine into a new digit. A double could not
    // hold the 22 digits of this text, so the work is done on the text.
    QCOMPARE(FixedDecimal(QStringLiteral("99999999999999999.99995"), 4), QStringLiteral("100000000000000000.0000"));
    // Text for a file is read strictly: the comma is refused, neither skipped as grouping nor
    // taken as a decimal sign.
    QCOMPARE(errorNumberOf([] { FixedDecimal(QStringLiteral("12,5"), 2); }), 13);

    QCOMPARE(ToTenThousandths(QStringLiteral("1234.5")), std::optional<qint64>(12345000));
    // In units of 1/10000 the value is 12345.5, and the half goes up to 12346. In the next line
    // -0.5 goes to -1, away from zero.
    QCOMPARE(ToTenThousandths(QStringLiteral("1.23455")), std::optional<qint64>(12346));
    QCOMPARE(ToTenThousandths(QStringLiteral("-0.00005")), std::optional<qint64>(-1));
    QVERIFY(!ToTenThousandths(QStringLiteral("abc")));
    // Too large for 64 bits, so the answer is an empty optional, the same as for text that is no
    // number. A caller has to test for it before using the value.
    QVERIFY(!ToTenThousandths(QStringLiteral("99999999999999999999")));
    // Plain numbers of up to fourteen whole digits and longer or other ones
    // (exponents, blanks, a lone point) agree on where they round.
    for (const auto& [text, value] : {std::pair{" +7 ", qint64(70000)}, std::pair{"5.", qint64(50000)},
                                      std::pair{".00015", qint64(2)}, std::pair{"0.000049999", qint64(0)},
                                      std::pair{"99999999999999.99995", qint64(1000000000000000000)},
                                      std::pair{"922337203685477.5807", qint64(9223372036854775807)},
                                      std::pair{"00000000000000012.5", qint64(125000)}, std::pair{"1e2", qint64(1000000)}})
        QCOMPARE(ToTenThousandths(QString::fromLatin1(text)), std::optional<qint64>(value));
    // A point without any digit is no number, although "5." and ".00015" with digits on one side
    // are.
    QVERIFY(!ToTenThousandths(QStringLiteral(".")));
    QVERIFY(!ToTenThousandths(QStringLiteral("1.2.3")));
    QCOMPARE(FromTenThousandths(12345678, 2), QStringLiteral("1234.57"));
    QCOMPARE(FromTenThousandths(-12345, 4), QStringLiteral("-1.2345"));
    // This is -0.0049, which rounds to zero and is written without the minus sign, unlike Format,
    // which gives "-0.00".
    QCOMPARE(FromTenThousandths(-49, 2), QStringLiteral("0.00"));
    // The smallest 64-bit value has no positive counterpart in 64 bits, so turning the sign first
    // would overflow. It is -922337203685477.5808 and rounds away from zero.
    QCOMPARE(FromTenThousandths(std::numeric_limits<qint64>::min(), 0), QStringLiteral("-922337203685478"));

    QCOMPARE(NumberText(QVariant(1234.5)), QStringLiteral("1234.5"));
    // Large numbers are written with all their digits and without an exponent.
    QCOMPARE(NumberText(QVariant(1e20)), QStringLiteral("100000000000000000000"));
    QCOMPARE(NumberText(QVariant()), QString());
    // Text loses the blanks around it but keeps its last zero; it is not read as a number and
    // written again.
    QCOMPARE(NumberText(QStringLiteral(" 12.50 ")), QStringLiteral("12.50"));
}

void TestVbFormat::cstr()
{
    QCOMPARE(CStr(2.5), QStringLiteral("2.5"));
    // The stray last digits of the double 0.30000000000000004 must not show in the text.
    QCOMPARE(CStr(0.1 + 0.2), QStringLiteral("0.3"));
    // A date alone is written without a time; the next line has a time and shows it.
    QCOMPARE(CStr(QDate(2011, 3, 15)), QStringLiteral("15/03/2011"));
    QCOMPARE(CStr(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9))), QStringLiteral("15/03/2011 14:05:09"));
    QCOMPARE(CStr(true), QStringLiteral("True"));
    QCOMPARE(CStr(QVariant()), QString());
    // Only the ends are trimmed, so the tab between the letters stays.
    QCOMPARE(TrimBlanks(QStringLiteral("  a\tb  ")), QStringLiteral("a\tb"));
}

// Every reader of a date column takes the forms stored: ISO, day-first text
// and the flat file's "yyyymmdd" an older installation left; what names no
// day is none.
void TestVbFormat::storedDates()
{
    const QDate day(2011, 3, 20);
    for (const char* text : {"2011-03-20", "20/03/2011", "20-03-2011", "20110320", " 20110320 ", "2011/03/20"})
        QCOMPARE(ReadStoredDate(QString::fromLatin1(text)), day);
    QCOMPARE(ReadStoredDate(QVariant(day)), day);
    // The first eight-digit text names 30 February; the next two have seven and nine digits. An
    // invalid QDate is the answer, and nothing is thrown.
    for (const char* text : {"", "20110230", "2011032", "201103200", "abcdefgh"})
        QVERIFY2(!ReadStoredDate(QString::fromLatin1(text)).isValid(), text);
    QVERIFY(!ReadStoredDate(QVariant()).isValid());
}

QObject* newVbFormatTest() { return new TestVbFormat; }

#include "test_vbformat.moc"
