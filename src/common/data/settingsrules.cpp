#include "common/data/settingsrules.h"

#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"

namespace {
bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

QString lastChars(const QString& text, int n) { return text.right(n); }

// The decimal form of a leading number: whole numbers without a point.
QString numberText(double v)
{
    if (v == static_cast<double>(static_cast<qint64>(v)) && v > -1e15 && v < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}
}

QString SettingsRules::sixDigitCounter(const QString& text)
{
    return lastChars(QStringLiteral("000000") + text, 6);
}

QString SettingsRules::jkspCounter(const QString& text)
{
    return QStringLiteral("7") + lastChars(QStringLiteral("00000") + text, 5);
}

QString SettingsRules::bayplanCounter(const QString& text)
{
    return lastChars(QStringLiteral("0000000000") + numberText(Val(text)), 10);
}

QString SettingsRules::folderWithSeparator(const QString& folder)
{
    QString f = folder.trimmed();
    if (f.isEmpty() || isSeparator(f.back()))
        return f;
    const bool backslashes = f.contains(u'\\') && !f.contains(u'/');
    return f + (backslashes ? u'\\' : u'/');
}

bool SettingsRules::folderAccepted(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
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

void SaveSettingsForm(const SettingsForm& f)
{
    Transaction tx;
    WriteSetting(10, f.noagenda);
    WriteSetting(8, f.nomanif);
    WriteSetting(9, f.nojksp);
    WriteSetting(11, f.noppkb);
    WriteSetting(12, f.nobaybkr);
    WriteSetting(13, f.korvudir);
    WriteSetting(15, f.network);
    WriteSetting(22, f.kota);
    WriteSetting(16, f.network == QStringLiteral("Lainnya") ? f.nmnetwork : QString());
    WriteSetting(14, f.portedinum);
    WriteSetting(18, f.leasedLine ? QStringLiteral("0") : QStringLiteral("1"));
    WriteSetting(19, f.url);
    tx.commit();
}
