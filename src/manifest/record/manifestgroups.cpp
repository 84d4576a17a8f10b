/*
 * Holds the fixed tables of pos groups for both directions and answers questions about a group
 * code from them. The chooser list from of is the base: position searches it, and flagColumn takes
 * the flag at the position found. The summary has its own list, with another order and a kind of
 * row for each group. The lists are built on first use and stay unchanged afterwards, so the
 * references handed out remain valid while the program runs.
 */
#include "manifest/record/manifestgroups.h"

namespace {
// Builds one entry and derives its key from the code, as "01I" gives "01I - D". groupKey adds the
// same suffix to a title, so both must change together or the keys no longer match.
ManifestGroup group(const char* code, const char* shortName, const char* label, const char* caption, const char* flag,
                    bool keeps, const char* toolTip = "")
{
    const QString c = QLatin1String(code);
    return ManifestGroup{c, c + QStringLiteral(" - D"), QString::fromUtf8(shortName), QLatin1String(label),
                         QString::fromUtf8(caption), QLatin1String(flag), keeps, QString::fromUtf8(toolTip)};
}
}

const QList<ManifestGroup>& ManifestGroups::of(ManifestDirection direction)
{
    // The order is what position returns, so moving an entry changes the number of every group
    // behind it. Flags cannot be derived from codes: 08X uses g06i here.
    static const QList<ManifestGroup> inward = {
        group("01I", "Barang Import Untuk Diselesaikan di Kantor Pabean Setempat", "lblI01I",
              "Barang Import  Untuk Diselesaikan di KPBC Setempat - 01I -", "g01i", false),
        group("02I", "Barang Import Angkut Lanjut", "lblI02I", "Barang Import Angkut Lanjut - 02I - ", "g02i", false),
        group("03I", "Barang Import Angkut Terus", "lblI03I", "Barang Import Angkut Terus - 03I - ", "g03i", false),
        group("04E", "Barang Ekspor Angkut lanjut", "lblI04I", "Barang Ekspor Angkut Lanjut - 04E - ", "g04i", false),
        group("05E", "Barang Ekspor Angkut Terus", "lblI05I", "Barang Ekspor Angkut Terus - 05E - ", "g05i", false),
        group("07X", "Barang Diangkut Melalui Luar Daerah Pabean", "lblI07I",
              "Barang Diangkut Melalui Luar Daerah Pabean - 07X - ", "g07i", false),
        group("08X", "Kontainer Kosong", "lblI08I", "Kontainer Kosong - 08X - ", "g06i", false, "Barang Kontainer kosong"),
    };
    // Label names do not follow the codes either: 04E has lblO09E, while 09E has lblO10I. Take the
    // names from this table and never build them from a code. Only 02I does not keep its underline
    // in this direction.
    static const QList<ManifestGroup> outward = {
        group("04E", "Barang Ekspor Angkut Lanjut", "lblO09E", "Barang Ekspor Angkut Lanjut - 04E - ", "g04e", true),
        group("09E", "Barang Ekspor Yang Didaftar dan Dimuat di kantor Pabean Setempat", "lblO10I",
              "Barang Ekspor yang dimuat dan didaftar di Kantor Pabean Setempat - 09E - ", "g09e", true),
        group("02I", "Barang Import Angkut Lanjut", "lblO12E", "Barang Import Angkut Lanjut - 02I - ", "g02i", false),
        group("03I", "Barang Import Angkut Terus", "lblO13E", "Barang Import Angkut Terus - 03I - ", "g03i", true),
        group("05E", "Barang Ekspor Angkut Terus", "lblO10E", "Barang Ekspor Angkut Terus - 05E - ", "g05e", true),
        group("10E", "Barang Ekspor yang dimuat di Kantor Pabean setempat", "lblO09I",
              "Barang Ekspor yang dimuat di Kantor Pabean setempat - 10E - ", "g10e", true),
        group("07X", "Barang Diangkut Melalui Luar Daerah Pabean", "lblO08I",
              "Barang Diangkut Melalui Luar Daerah Pabean - 07X - ", "g07x", true),
        group("08X", "Kontainer Kosong", "lblO014", "Kontainer Kosong - 08X - ", "g08x", true),
    };
    return direction == ManifestDirection::Inward ? inward : outward;
}

QString ManifestGroups::nihilLabel(ManifestDirection direction)
{
    return direction == ManifestDirection::Inward ? QStringLiteral("lblNihilI") : QStringLiteral("lblNihilO");
}

int ManifestGroups::position(const QString& code, ManifestDirection direction)
{
    // Cutting to three characters lets a code, a key or a longer title be passed: "08x - D" is
    // searched as "08X". Empty text matches no group and gives -1.
    const QString c = code.left(3).trimmed().toUpper();
    const QList<ManifestGroup>& groups = of(direction);
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].code == c)
            return i;
    return -1;
}

QString ManifestGroups::flagColumn(const QString& code, ManifestDirection direction)
{
    const int i = position(code, direction);
    // The position must be tested before at, which needs a valid index. The caller has to expect
    // an empty column name: "01I" has a flag inward but none outward.
    return i < 0 ? QString() : of(direction).at(i).flag;
}

const QList<SummaryGroup>& ManifestGroups::summaryOrder(ManifestDirection direction)
{
    // The flags repeat those in the chooser list and must stay equal to them, or the summary would
    // look at another header column than flagColumn names. Inward, the groups carried on by the
    // same transport, 03I and 05E, are counted by recap rows.
    static const QList<SummaryGroup> inward = {
        {QStringLiteral("01I"), u'D', QStringLiteral("g01i")}, {QStringLiteral("02I"), u'D', QStringLiteral("g02i")},
        {QStringLiteral("03I"), u'R', QStringLiteral("g03i")}, {QStringLiteral("08X"), u'D', QStringLiteral("g06i")},
        {QStringLiteral("04E"), u'D', QStringLiteral("g04i")}, {QStringLiteral("05E"), u'R', QStringLiteral("g05i")},
        {QStringLiteral("07X"), u'D', QStringLiteral("g07i")},
    };
    // Only 03I is counted by recap rows here; 05E counts pos rows, unlike inward. The kind
    // therefore belongs to the direction and code together, not to the code alone.
    static const QList<SummaryGroup> outward = {
        {QStringLiteral("03I"), u'R', QStringLiteral("g03i")}, {QStringLiteral("04E"), u'D', QStringLiteral("g04e")},
        {QStringLiteral("09E"), u'D', QStringLiteral("g09e")}, {QStringLiteral("10E"), u'D', QStringLiteral("g10e")},
        {QStringLiteral("02I"), u'D', QStringLiteral("g02i")}, {QStringLiteral("07X"), u'D', QStringLiteral("g07x")},
        {QStringLiteral("08X"), u'D', QStringLiteral("g08x")}, {QStringLiteral("05E"), u'D', QStringLiteral("g05e")},
    };
    return direction == ManifestDirection::Inward ? inward : outward;
}

QString ManifestGroups::groupKey(const QString& title)
{
    // The case is kept as given, whereas position raises it: a title starting "01i" gives "01i -
    // D", which differs from the key in the list.
    return title.left(3).trimmed() + QStringLiteral(" - D");
}

bool ManifestGroups::offersCustomsDocuments(const QString& key)
{
    // A key too short to have a group letter, such as the empty one, does not restrict the
    // documents. This test also guards the access to the third character.
    if (key.size() < 3)
        return true;
    // The third character decides: "09E - D" offers the documents, "01I - D" and "08X - D" do not.
    const QChar letter = key.at(2).toUpper();
    return letter != u'I' && letter != u'X';
}
