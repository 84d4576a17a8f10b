/*
 * Checks and normalises text typed into the entry boxes, and looks typed codes up in their
 * reference tables. The time and date checks write their result back only when they accept the
 * input, so a refused entry stays as typed. The length limits both rest on longNames, which keeps
 * the ship name and the B/L number on the same setting. Only typedCodeRefusal needs the reference
 * tables; the other functions work on their arguments alone.
 */
#include "manifest/record/manifestfields.h"

#include "common/data/referencelookup.h"
#include "common/text/vbformat.h"

#include <QDate>

QString ManifestFields::bc10Number(const QString& typed) { return (QStringLiteral("000000") + typed.trimmed()).right(6); }

bool ManifestFields::timeText(const QString& typed, QString* shown)
{
    QString t = typed;
    t.remove(u':');
    // Emptiness is tested after the colons are gone, so a lone ":" counts as an empty box and is
    // accepted.
    if (t.isEmpty()) {
        *shown = t;
        return true;
    }
    if (t.size() != 4)
        return false;
    // isDigit also accepts digits of other scripts; the bound at '9' keeps those out of the stored
    // time. A sign such as in "-830" is refused here too.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int hours = t.left(2).toInt();
    const int minutes = t.right(2).toInt();
    if (hours > 24 || minutes > 59)
        return false;
    *shown = t.left(2) + u':' + t.right(2);
    return true;
}

QString ManifestFields::TimeRefusedMessage() { return QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"); }

QString ManifestFields::DateFormat() { return QStringLiteral("dd/MM/yyyy"); }

TypedDateCheck ManifestFields::eightDigitDate(QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return TypedDateCheck::Accepted;
    // Val reads only the leading number, so "5/3/2024", eight characters long, passes this test.
    // The month test below refuses it, since its third and fourth characters are "3/".
    if (t.size() != 8 || !(Val(t) > 0))
        return TypedDateCheck::WronglyWritten;
    // A month that is no number counts as above 12.
    bool ok = false;
    // "05132024" stops here with month 13, while "31042024" goes on to CheckTypedDate, which
    // judges the day against the calendar.
    const int month = t.mid(2, 2).toInt(&ok);
    if (!ok || month > 12)
        return TypedDateCheck::WronglyWritten;
    // The check works on a copy, so text changes only when the date is accepted.
    QString checked = t;
    const TypedDateCheck check = CheckTypedDate(checked, DateFormat());
    if (check == TypedDateCheck::Accepted)
        text = checked;
    return check;
}

bool ManifestFields::longNames(const QString& mark006)
{
    bool ok = false;
    const double n = mark006.trimmed().toDouble(&ok);
    // A blank or non-numeric mark fails the conversion and means the short limits, as "0" does.
    return ok && n != 0;
}

int ManifestFields::shipNameLimit(const QString& mark006) { return longNames(mark006) ? 35 : 17; }

int ManifestFields::blNumberLimit(const QString& mark006) { return longNames(mark006) ? 30 : 20; }

QString ManifestFields::typedCodeRefusal(const QString& column, const QString& code)
{
    struct CodeBox { const char* column; const char* table; const char* key; const char* words; };
    // Each row gives a stored column, the table and key column that hold its codes, and the words
    // that open the refusal. Several columns share a table but keep their own words, so the clerk
    // can tell which box is meant. A new code box is covered by a save only once its column has a
    // row here.
    static const CodeBox boxes[] = {
        {"kdkpbc", "tblKPBC", "kdkpbc", "Kode KPBC"},
        {"dokkpbc", "tblKPBC", "kdkpbc", "Kode KPBC"},
        {"voyflag", "tblCountry", "kdcountry", "Kode bendera"},
        {"kade", "tblTambat", "kd_tambat", "Kode kade"},
        {"pelmuat", "tblPelabuhan", "kdport", "Kode pelabuhan asal/muat"},
        {"pelbkr", "tblPelabuhan", "kdport", "Kode pelabuhan bongkar"},
        {"pelakhir", "tblPelabuhan", "kdport", "Kode pelabuhan sebelumnya"},
        {"pelnext", "tblPelabuhan", "kdport", "Kode pelabuhan berikutnya"},
        {"dpelmuat", "tblPelabuhan", "kdport", "Kode pelabuhan asal"},
        {"kpbcmuat", "tblPelabuhan", "kdport", "Kode pelabuhan muat"},
        {"dpelbkr", "tblPelabuhan", "kdport", "Kode pelabuhan bongkar"},
        {"kpbcbkr", "tblPelabuhan", "kdport", "Kode pelabuhan tujuan"},
        {"jnkemas", "tblKemasan1", "kdedi", "Kode kemasan"},
        {"pjnskemas", "tblKemasan1", "kdedi", "Kode kemasan"},
        {"mjnskemas", "tblKemasan1", "kdedi", "Kode kemasan"},
    };
    if (code.trimmed().isEmpty())
        return QString();
    for (const CodeBox& b : boxes) {
        if (column != QLatin1String(b.column))
            continue;
        // Looked up as the box looks it up when it is left: the text as it stands.
        bool found = false;
        // The key column stands in for the description column as well, because only found matters
        // and the returned text is dropped.
        ReferenceDescription(QLatin1String(b.table), QLatin1String(b.key), QLatin1String(b.key), code, &found);
        return found ? QString() : QLatin1String(b.words) + QStringLiteral(" tidak terdaftar. Gunakan tombol F1.");
    }
    return QString();
}
