/*
 * Checks the functions that write and read fixed-width text lines, along with some helpers that
 * clean or spell out text. The writers pad, cut or zero-fill a value to its width and raise
 * kFlatFieldError for one that cannot be written. FlatTextProblem and FlatNumberProblem answer the
 * same question without raising, giving a message or an empty string. The refusal tests hold the
 * two sides together: the error text must be a fixed opening followed by exactly the message of
 * the check.
 */
#include "testcases.h"

#include "common/text/flatfields.h"
#include "common/text/textclean.h"

#include <QTest>

#include <functional>

class TestFlatFields : public QObject
{
    Q_OBJECT
private slots:
    void padRight_data();
    void padRight();
    void padTextFitsOrRefuses();
    void charactersAPeerCannotRead_data();
    void charactersAPeerCannotRead();
    void flatNumber_data();
    void flatNumber();
    void flatNumberRefusals_data();
    void flatNumberRefusals();
    void flatDecimal();
    void getFlatField_data();
    void getFlatField();
    void formatNpwp_data();
    void formatNpwp();
    void stripLineBreaks();
    void terbilangRatusan_data();
    void terbilangRatusan();
    void cleanText_data();
    void cleanText();
};

// PadRight keeps leading blanks, so " AB" at width 3 stays as it is, whereas PadText and PadField
// trim first. A text that is too long loses its end without an error.
void TestFlatFields::padRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << "AB" << 5 << "AB   ";
    QTest::newRow("cut") << "ABCDEF" << 3 << "ABC";
    QTest::newRow("leading blank stays") << " AB" << 3 << " AB";
    QTest::newRow("width 0") << "AB" << 0 << "";
    QTest::newRow("empty") << "" << 2 << "  ";
}

void TestFlatFields::padRight()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(PadRight(text, width), expected);
}

void TestFlatFields::padTextFitsOrRefuses()
{
    // A null value becomes a field of blanks, so the columns after it keep their positions.
    QCOMPARE(PadField(QVariant(), 4), QStringLiteral("    "));
    QCOMPARE(PadField(QStringLiteral("  AB  "), 4), QStringLiteral("AB  "));
    QCOMPARE(PadText(QStringLiteral("ABCD"), 4), QStringLiteral("ABCD"));
    // A number handed over as a variant is written as plain text and padded on the right; it gets
    // no leading zeros and no fixed decimals as in FlatNumber13.
    QCOMPARE(PadField(12.5, 6), QStringLiteral("12.5  "));
    // A longer text is trimmed, then cut to its width.
    QCOMPARE(PadText(QStringLiteral("ABCDE"), 4, QStringLiteral("RKSP, kode kade")), QStringLiteral("ABCD"));
    // Trimming must come before cutting: " ABCDE " becomes "ABCDE" and then "ABCD". Cut first, it
    // would lose one more letter and give "ABC ".
    QCOMPARE(PadField(QStringLiteral(" ABCDE "), 4), QStringLiteral("ABCD"));
    // Cut and not padded; written as stored.
    QCOMPARE(CutText(QStringLiteral(" ABCDE"), 4), QStringLiteral(" ABC"));
    QCOMPARE(CutText(QStringLiteral("AB"), 4), QStringLiteral("AB"));
    QCOMPARE(StoredText(QStringLiteral(" AB  ")), QStringLiteral(" AB  "));
}

// Control characters and characters that Windows-1252 lacks are refused. The message names the
// code point and adds the character itself in quotes, except for control characters, which get the
// number alone. An emoji is named as one code point, not as its two surrogates, and a lone
// surrogate appears as the replacement character U+FFFD.
void TestFlatFields::charactersAPeerCannotRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");  // the character named in the message; empty: written
    QTest::newRow("chinese") << QStringLiteral("KM \u4E2D\u56FD") << QStringLiteral("U+4E2D \"\u4E2D\"");
    QTest::newRow("emoji") << QStringLiteral("AB\U0001F6A2") << QStringLiteral("U+1F6A2 \"\U0001F6A2\"");
    QTest::newRow("nul") << QString(QStringLiteral("A") + QChar(0) + QStringLiteral("B")) << QStringLiteral("U+0000");
    QTest::newRow("tab") << QStringLiteral("A\tB") << QStringLiteral("U+0009");
    QTest::newRow("line feed") << QStringLiteral("A\nB") << QStringLiteral("U+000A");
    QTest::newRow("delete") << QStringLiteral("A\x7F") << QStringLiteral("U+007F");
    QTest::newRow("c1 control") << QStringLiteral("A\u0081") << QStringLiteral("U+0081");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringLiteral("U+FFFD \"\uFFFD\"");
    // What Windows-1252 holds is written.
    QTest::newRow("latin") << QStringLiteral("CAF\u00C9 \u20AC \u0160") << QString();
}

void TestFlatFields::charactersAPeerCannotRead()
{
    QFETCH(QString, text);
    QFETCH(QString, refused);
    const QString field = QStringLiteral("RKSP 04030012345620240115000123, nama kapal");
    // An allowed text has an empty problem; otherwise the message is put together from the field
    // label and the character named in the row.
    const QString problem = refused.isEmpty()
        ? QString()
        : field + QStringLiteral(" berisi karakter yang tidak dapat ditulis ke file: ") + refused + u'.';
    // The check names the problem; the writers refuse with the builder's message.
    QCOMPARE(FlatTextProblem(text, field), problem);
    // The element type is spelled out because each lambda has a type of its own, from which no
    // common list type could be deduced. The five calls must agree, so that a refused character
    // cannot get through by way of one of them.
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [&] { PadText(text, 20, field); }, [&] { PadRight(text, 20, field); }, [&] { CheckFlatText(text, field); },
             [&] { CutText(text, 20, field); }, [&] { StoredText(text, field); }}) {
        // errorTextOf gives an empty string when the call raises nothing, which is what the
        // allowed row expects.
        const QString message = errorTextOf(write);
        if (refused.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            QCOMPARE(message, QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: ") + problem);
            QCOMPARE(errorNumberOf(write), kFlatFieldError);
        }
    }
    // Widths count characters: an emoji is one character, not two.
    QCOMPARE(FlatLength(QStringLiteral("AB\U0001F6A2")), 3);
}

// The digits column counts the places before the decimal point; four decimals follow without a
// point. With 13 digits, 1234.5 becomes 0000000001234 and 5000, which makes 17 characters.
void TestFlatFields::flatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1234.5") << "1234.5" << 13 << "00000000012345000";
    QTest::newRow("whole") << "12" << 13 << "00000000000120000";
    QTest::newRow("point first") << ".5" << 13 << "00000000000005000";
    // Surplus decimals are cut, not rounded: 1.23456 ends in 12345. FlatDecimal rounds instead, so
    // the two cannot be exchanged.
    QTest::newRow("fifth decimal dropped") << "1.23456" << 13 << "00000000000012345";
    QTest::newRow("blanks around") << " 7.25 " << 13 << "00000000000072500";
    QTest::newRow("empty is zero") << "" << 13 << "00000000000000000";
    // Minus zero is accepted as zero, while -0.5 is refused below: the value decides, not the sign
    // alone.
    QTest::newRow("minus zero") << "-0" << 13 << "00000000000000000";
    QTest::newRow("leading zeros") << "0001234.5" << 13 << "00000000012345000";
    QTest::newRow("largest") << "9999999999999.9999" << 13 << "99999999999999999";
    QTest::newRow("14: 1234.5") << "1234.5" << 14 << "000000000012345000";
    QTest::newRow("14: largest") << "99999999999999" << 14 << "999999999999990000";
}

void TestFlatFields::flatNumber()
{
    QFETCH(QString, number);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    // The width is part of the function name, so the row selects the function; a value other than
    // 13 would go to FlatNumber14.
    const QString got = digits == 13 ? FlatNumber13(number) : FlatNumber14(number);
    QCOMPARE(got, expected);
    QCOMPARE(got.size(), digits + 4);
}

// Each message quotes the number as it was typed, so the user can find it. A number with one digit
// too many is refused, because cutting it would write a different value. A lone point is no
// number, although an empty text counts as zero.
void TestFlatFields::flatNumberRefusals_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative") << "-1" << 13 << "Bruto tidak boleh negatif: -1.";
    QTest::newRow("negative fraction") << "-0.5" << 13 << "Bruto tidak boleh negatif: -0.5.";
    QTest::newRow("too big for 13") << "12345678901234" << 13
                                    << "Bruto terlalu besar: 12345678901234 (maksimal 13 digit sebelum titik desimal).";
    QTest::newRow("too big for 14") << "123456789012345.5" << 14
                                    << "Bruto terlalu besar: 123456789012345.5 (maksimal 14 digit sebelum titik desimal).";
    QTest::newRow("decimal comma") << "12,5" << 13 << "Bruto bukan angka yang sah: \"12,5\".";
    QTest::newRow("two points") << "1.2.3" << 13 << "Bruto bukan angka yang sah: \"1.2.3\".";
    QTest::newRow("letters") << "abc" << 14 << "Bruto bukan angka yang sah: \"abc\".";
    QTest::newRow("point only") << "." << 13 << "Bruto bukan angka yang sah: \".\".";
}

void TestFlatFields::flatNumberRefusals()
{
    QFETCH(QString, number);
    QFETCH(int, digits);
    QFETCH(QString, message);
    const QString field = QStringLiteral("Bruto");
    // The same input goes through the check and the writer, and the writer must raise the message
    // of the check behind its fixed opening.
    auto call = [&] { digits == 13 ? FlatNumber13(number, field) : FlatNumber14(number, field); };
    QCOMPARE(FlatNumberProblem(number, digits, field), message);
    QCOMPARE(errorTextOf(call), QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: ") + message);
    QCOMPARE(errorNumberOf(call), kFlatFieldError);
}

// The arguments after the number are the places before and after the point. The result is rounded
// with halves going up: 12.34567 at four decimals ends in 123457, .25 at one decimal gives 0003,
// and 0.04 gives 0000.
void TestFlatFields::flatDecimal()
{
    QCOMPARE(FlatDecimal(QStringLiteral("12.34567"), 17, 4), QStringLiteral("000000000000000123457"));
    QCOMPARE(FlatDecimal(QStringLiteral("12.5"), 5, 0), QStringLiteral("00013"));
    QCOMPARE(FlatDecimal(QStringLiteral("0.5"), 5, 0), QStringLiteral("00001"));
    QCOMPARE(FlatDecimal(QStringLiteral(".25"), 3, 1), QStringLiteral("0003"));
    QCOMPARE(FlatDecimal(QStringLiteral("0.04"), 3, 1), QStringLiteral("0000"));
    QCOMPARE(FlatDecimal(QString(), 3, 2), QStringLiteral("00000"));
    // Rounding up may need one more digit than the field has: refused.
    QCOMPARE(errorNumberOf([] { FlatDecimal(QStringLiteral("99999.5"), 5, 0, QStringLiteral("Jumlah")); }),
             kFlatFieldError);
    // A negative number is refused here as well, since the field has no place for a sign.
    QCOMPARE(errorNumberOf([] { FlatDecimal(QStringLiteral("-1"), 5, 0); }), kFlatFieldError);
    // The check asks the same question before the builder does.
    QCOMPARE(FlatNumberProblem(QStringLiteral("99999.5"), 5, QStringLiteral("Jumlah"), 0),
             QStringLiteral("Jumlah terlalu besar: 99999.5 (maksimal 5 digit sebelum titik desimal)."));
    // The last argument gives the decimals to round to. With 0, 99999.4 rounds down to 99999 and
    // fits, while 99999.5 would become 100000. Left out, as in the next line, the half stays a
    // fraction and nothing carries over, so a check must be given the same decimals as the writer.
    QCOMPARE(FlatNumberProblem(QStringLiteral("99999.4"), 5, QStringLiteral("Jumlah"), 0), QString());
    QCOMPARE(FlatNumberProblem(QStringLiteral("99999.5"), 5, QStringLiteral("Jumlah")), QString());
}

// Positions start at 1 and are counted after the line has been trimmed, so "  ABC" from 1 gives
// "AB". The piece cut out is trimmed too: four characters from position 3 of "AB CD EF" are " CD
// ", which gives "CD". A blank field, or one beyond the end of the line, gives a single blank, so
// callers must not test for an empty string.
void TestFlatFields::getFlatField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank field is one blank") << "ABC   DEF" << 4 << 3 << " ";
    QTest::newRow("trimmed field") << "AB CD EF" << 3 << 4 << "CD";
    QTest::newRow("past the end") << "ABCDEF" << 5 << 10 << "EF";
    QTest::newRow("beyond the line") << "ABCDEF" << 9 << 2 << " ";
    QTest::newRow("positions in the trimmed line") << "  ABC" << 1 << 2 << "AB";
}

void TestFlatFields::getFlatField()
{
    QFETCH(QString, line);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(GetFlatField(line, start, length), expected);
}

void TestFlatFields::formatNpwp_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("15 digits") << "0123456789012345" << "12.345.678.9-012.345";
    QTest::newRow("12 digits") << "1123456789012" << "12.345.678.9-012";
    QTest::newRow("other kind") << "2A1234" << "A1234";
    QTest::newRow("passport") << "3X987" << "X987";
    // Groups with no digits left stay empty, but their separators are still written: 12, 345 and
    // then "..-.".
    QTest::newRow("short 15-digit kind keeps separators") << "012345" << "12.345..-.";
    // With more digits than the layout holds, the number is returned without separators, so no
    // digit is lost.
    QTest::newRow("longer than the 15-digit layout, whole") << "01234567890123456" << "1234567890123456";
    QTest::newRow("longer than the 12-digit layout, whole") << "11234567890123" << "1234567890123";
    QTest::newRow("empty") << "" << "";
}

void TestFlatFields::formatNpwp()
{
    QFETCH(QString, identity);
    QFETCH(QString, expected);
    QCOMPARE(FormatNPWP(identity), expected);
}

// Each break character becomes one blank, so a carriage return with line feed leaves two. Blanks
// at both ends are removed, including one that came from a break.
void TestFlatFields::stripLineBreaks()
{
    QCOMPARE(StripLineBreaks(QStringLiteral("A\r\nB")), QStringLiteral("A  B"));
    QCOMPARE(StripLineBreaks(QStringLiteral("  A\nB\r ")), QStringLiteral("A B"));
    QCOMPARE(StripLineBreaks(QVariant()), QString());
}

// The words end in a blank, so that further words can follow directly. Zero gives no words at all,
// and leading zeros change nothing: "005" reads like "5".
void TestFlatFields::terbilangRatusan_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << "0" << "";
    QTest::newRow("00") << "00" << "";
    QTest::newRow("000") << "000" << "";
    QTest::newRow("5") << "5" << "Lima ";
    QTest::newRow("005") << "005" << "Lima ";
    QTest::newRow("1") << "1" << "Satu ";
    QTest::newRow("10") << "10" << "Sepuluh ";
    QTest::newRow("11") << "11" << "Sebelas ";
    // The comparison is exact to the letter: 16 and 17 have a small "belas", while 18 and 215 have
    // a capital "Belas".
    QTest::newRow("16 small b") << "16" << "Enam belas ";
    QTest::newRow("17 small b") << "17" << "Tujuh belas ";
    QTest::newRow("18") << "18" << "Delapan Belas ";
    QTest::newRow("20") << "20" << "Dua Puluh ";
    QTest::newRow("100") << "100" << "Seratus ";
    QTest::newRow("101") << "101" << "Seratus Satu ";
    QTest::newRow("110") << "110" << "Seratus Sepuluh ";
    QTest::newRow("111") << "111" << "Seratus Sebelas ";
    QTest::newRow("215") << "215" << "Dua Ratus Lima Belas ";
    QTest::newRow("999") << "999" << "Sembilan Ratus Sembilan Puluh Sembilan ";
    // More than three digits give an empty text, the same as zero, so a longer number has to be
    // split into groups of three beforehand.
    QTest::newRow("four digits") << "1234" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not digits") << "1a" << "";
}

void TestFlatFields::terbilangRatusan()
{
    QFETCH(QString, digits);
    QFETCH(QString, words);
    QCOMPARE(TerbilangRatusan(digits), words);
}

// A character outside printable ASCII becomes a full stop, except for the carriage return and line
// feed, which stay. Accented letters are replaced as well, although FlatTextProblem lets those of
// Windows-1252 through.
void TestFlatFields::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tab goes, line break stays") << "A\tB\r\nC" << "A.B\r\nC";
    QTest::newRow("accented letter everywhere") << QStringLiteral("caf\u00e9 \u00e9t\u00e9") << "caf. .t.";
    QTest::newRow("typographic quotes and degree") << QStringLiteral("\u201c20\u00b0\u201d") << ".20..";
    QTest::newRow("delete and outside the code page") << QStringLiteral("a\u007fb\u4e2d") << "a.b.";
    // A character outside the basic plane is one character: one full stop.
    QTest::newRow("emoji is one character") << QStringLiteral("A\U0001F6A2B") << "A.B";
    QTest::newRow("plain ascii") << "PT. ABC (Persero) ~!@#$%^&*" << "PT. ABC (Persero) ~!@#$%^&*";
    QTest::newRow("empty") << "" << "";
}

void TestFlatFields::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString box = text;
    // The box is cleaned in place, one full stop for each character. FlatLength counts an emoji as
    // one, so the lengths agree, whereas QString::size() would fall from 4 to 3 for that row.
    CleanTextBox(box);
    QCOMPARE(box, expected);
    QCOMPARE(FlatLength(box), FlatLength(text));
}

QObject* newFlatFieldsTest() { return new TestFlatFields; }

#include "test_flatfields.moc"
