/*
 * Normalises the text of the settings window, checks it, and stores the edited boxes in one
 * transaction. CheckSettingsForm stops at the first failing field and rewrites the folder and the
 * web address inside the form, so it has to run before SaveSettingsForm, which writes the form's
 * text as it stands. The save itself only verifies that edited counters still hold the value the
 * window read. checkCounter works on the text of one counter box and is called by neither of them.
 */
#include "common/data/settingsrules.h"

#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"

#include <QStringList>
#include <utility>

namespace {
bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

QString lastChars(const QString& text, int n) { return text.right(n); }

// The decimal form of a leading number: whole numbers without a point.
QString numberText(double v)
{
    if (v == static_cast<double>(static_cast<qint64>(v)) && v > -1e15 && v < 1e15)
        return QString::number(static_cast<qint64>(v));
    // Larger or fractional numbers take up to 15 significant digits, so 1e15 becomes "1e+15".
    return QString::number(v, 'g', 15);
}
}

QString SettingsRules::sixDigitCounter(const QString& text)
{
    // "42" becomes "000042", but "1234567" is cut to "234567"; checkCounter detects such a cut.
    return lastChars(QStringLiteral("000000") + text, 6);
}

QString SettingsRules::jkspCounter(const QString& text)
{
    // Running it again changes nothing: "42" gives "700042", and "700042" gives "7" plus its last
    // five characters, "700042" again.
    return QStringLiteral("7") + lastChars(QStringLiteral("00000") + text, 5);
}

QString SettingsRules::bayplanCounter(const QString& text)
{
    return lastChars(QStringLiteral("0000000000") + numberText(Val(text)), 10);
}

namespace {
// True when the characters a fixed-width counter drops hold more than
// leading zeros (and, for the JKSP counter, its own leading 7).
bool counterDropsDigits(const QString& padded, int width, bool sevenPrefix)
{
    // "1234567" arrives as "0000001234567"; at width 6 the dropped part is "0000001", which leaves
    // "1" and counts as a loss. For JKSP, "700042" leaves just its "7" and passes, while "800042"
    // leaves "8" and does not.
    QString dropped = padded.left(padded.size() - width);
    while (dropped.startsWith(u'0'))
        dropped.remove(0, 1);
    return !(dropped.isEmpty() || (sevenPrefix && dropped == QLatin1String("7")));
}
}

SettingsRules::CounterCheck SettingsRules::checkCounter(Counter counter, const QString& text)
{
    QString name;
    QString zero;
    int width = 6;
    bool overflow = false;
    CounterCheck check;
    switch (counter) {
    case Counter::Rksp:
    case Counter::Ppkb:
    case Counter::Manifest:
        name = counter == Counter::Rksp   ? QStringLiteral("Nomor agenda")
               : counter == Counter::Ppkb ? QStringLiteral("Nomor pengajuan PPKB")
                                          : QStringLiteral("Nomor pengajuan Manifest");
        // The manifest counter leaves zero empty, which switches off the test for 0 below.
        if (counter != Counter::Manifest)
            zero = QStringLiteral("000000");
        overflow = counterDropsDigits(QStringLiteral("000000") + text, 6, false);
        check.shown = sixDigitCounter(text);
        break;
    case Counter::Jksp:
        name = QStringLiteral("Nomor JKSP");
        // Five digits are kept after the prefix, while width stays 6 because the message counts
        // the leading 7 as well.
        overflow = counterDropsDigits(QStringLiteral("00000") + text, 5, true);
        check.shown = jkspCounter(text);
        break;
    case Counter::Bayplan:
        name = QStringLiteral("Nomor agenda pengajuan bayplan");
        width = 10;
        zero = QStringLiteral("0000000000");
        // Measured on the number, not the typed text, so leading zeros do not count towards the
        // ten characters.
        overflow = numberText(Val(text)).size() > width;
        check.shown = bayplanCounter(text);
        break;
    }
    // Overflow has to be tested before zero: "1000000" is cut to "000000" and would otherwise be
    // refused as 0 instead of as too long.
    if (overflow) {
        check.shown = text;
        check.refusal = name + QStringLiteral(" paling banyak ") + QString::number(width) + QStringLiteral(" angka.");
    } else if (!zero.isEmpty() && check.shown == zero) {
        check.refusal = name + QStringLiteral(" tidak boleh 0.");
    }
    return check;
}

QString SettingsRules::folderWithSeparator(const QString& folder)
{
    QString f = folder.trimmed();
    // The empty test comes first because back() must not be called on an empty string.
    if (f.isEmpty() || isSeparator(f.back()))
        return f;
    // "a\b" gets a backslash; "a/b", a mixture of both, or a name without separators gets '/'.
    const bool backslashes = f.contains(u'\\') && !f.contains(u'/');
    return f + (backslashes ? u'\\' : u'/');
}

bool SettingsRules::folderAccepted(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    // Looks at fixed positions in the untrimmed text, so a leading blank would hide a drive
    // letter. CheckSettingsForm passes the folder after folderWithSeparator has trimmed it.
    if (folder.size() >= 2 && folder.at(1) == u':')
        return false;
    if (folder.size() >= 2 && isSeparator(folder.at(0)) && isSeparator(folder.at(1)))
        return false;
    return true;
}

QString SettingsRules::urlWithScheme(const QString& url)
{
    if (url.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
        || url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return url;
    return QStringLiteral("http://") + url;
}

SettingsCheck CheckSettingsForm(SettingsForm& f)
{
    if (f.noppkb.trimmed().isEmpty())
        return {QStringLiteral("Nomor pengajuan PPKB belum diisi."), SettingsCheck::Field::Noppkb};
    if (f.nomanif.trimmed().isEmpty())
        return {QStringLiteral("Nomor pengajuan Manifest belum diisi."), SettingsCheck::Field::Nomanif};
    if (f.nobaybkr.trimmed().isEmpty())
        return {QStringLiteral("Nomor agenda pengajuan bayplan belum diisi."), SettingsCheck::Field::Nobaybkr};
    if (f.korvudir.isEmpty())
        return {QStringLiteral("Direktori Korvu tidak boleh kosong."), SettingsCheck::Field::Korvudir};
    // A folder of blanks passes the empty test above, is trimmed to nothing here and is then
    // refused by folderAccepted. The form keeps the changed folder even if a later check fails.
    f.korvudir = SettingsRules::folderWithSeparator(f.korvudir);
    if (!SettingsRules::folderAccepted(f.korvudir))
        return {QStringLiteral("Direktori Korvu belum benar."), SettingsCheck::Field::Korvudir};
    if (f.network == QStringLiteral("Lainnya") && f.nmnetwork.isEmpty())
        return {QStringLiteral("Nama network tidak boleh kosong."), SettingsCheck::Field::Nmnetwork};
    if (f.portedinum.trimmed().isEmpty())
        return {QStringLiteral("EDI Number Pelabuhan belum diisi."), SettingsCheck::Field::Portedinum};
    if (f.url.trimmed().isEmpty())
        return {QStringLiteral("Alamat URL pelabuhan belum diisi."), SettingsCheck::Field::Url};
    f.url = SettingsRules::urlWithScheme(f.url);
    return {};
}

QString SaveSettingsForm(SettingsForm& f)
{
    static const std::pair<int, const char*> counters[] = {
        {10, "No RKSP Baru"}, {8, "No Manifest Baru"}, {9, "No JKSP Baru"}, {11, "No Agenda PPKB"}, {12, "No Agenda Bayplan"}};
    // The write lock first: the counters are read, then written.
    Transaction tx;
    QStringList moved;
    for (const auto& [number, label] : counters) {
        // Counters the clerk did not edit are not written, so a change in them does not stop the
        // save.
        if (!f.edited.contains(number))
            continue;
        const QString stored = ReadSetting(number);
        if (stored != f.seen.value(number)) {
            moved << QStringLiteral("%1 sudah menjadi %2 sejak jendela ini dibuka (di sini %3).")
                         .arg(QLatin1String(label), stored, f.seen.value(number));
            // The clerk is told the new value, so the next save compares against it. With seen
            // "000041" and stored "000043" this save is refused; a repeat goes through if the
            // stored value is still "000043".
            f.seen.insert(number, stored);
        }
    }
    // Returned only after the loop, so one message names each moved counter, and before the first
    // write.
    if (!moved.isEmpty())
        return moved.join(QStringLiteral("\r\n"))
               + QStringLiteral("\r\nTidak ada setting yang disimpan. Periksa nomor itu, lalu simpan lagi.");
    const QString network = f.network == QStringLiteral("Lainnya") ? f.nmnetwork : QString();
    const std::pair<int, QString> order[] = {
        {10, f.noagenda}, {8, f.nomanif},  {9, f.nojksp}, {11, f.noppkb},     {12, f.nobaybkr},
        {13, f.korvudir}, {15, f.network}, {22, f.kota},  {16, network},      {14, f.portedinum},
        {18, f.leasedLine ? QStringLiteral("0") : QStringLiteral("1")},       {19, f.url}};
    for (const auto& [number, value] : order) {
        // The network's name goes with the network: empty unless "Lainnya".
        const bool write = f.edited.contains(number) || (number == 16 && f.edited.contains(15));
        if (write)
            WriteSetting(number, value);
    }
    // Reached only when each write has returned; a KavError from WriteSetting leaves the function
    // before the commit.
    tx.commit();
    return QString();
}
