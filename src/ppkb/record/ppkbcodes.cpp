/*
 * Translates between the short codes stored for a PPKB and the words its windows show. Constant
 * tables pair each code with its text, and two templates search them from the top, one in each
 * direction; the public lookups only choose the table and whether letter case counts. Mooring
 * kinds and cargo units are plain lists instead, where the position of an entry carries its
 * meaning. Nothing here touches the database, and a table lookup without a match gives empty text,
 * so callers must be ready for that.
 */
#include "ppkb/record/ppkbcodes.h"

#include <QStringList>

namespace {

struct Entry
{
    const char* code;
    const char* text;
};

// The words are more than display text: the check and the delete compare them with "EDIT" and
// "READY", and the check stores '01' itself. Changing a word or code here means changing those
// places too. An unlisted or null status gives empty text, which the delete refuses like any
// status other than those two.
const Entry kStatus[] = {{"00", "EDIT"},      {"01", "READY"},      {"02", "QUEUED"}, {"03", "DELIVERED"},
                         {"04", "COMPLETED"}, {"05", "DITETAPKAN"}, {"06", "DITOLAK"}, {"99", "ERRORS"}};

const Entry kJnsKapal[] = {{"1", "Cargo"},          {"2", "Penumpang"},       {"3", "Tanker"},
                           {"4", "Semi Container"}, {"5", "Container"},       {"6", "Khs.Industri"},
                           {"7", "Khs.Kayu"},       {"8", "Tongkang"},        {"9", "LCT"},
                           {"10", "Roro"},          {"11", "Lash"},           {"12", "Keruk"},
                           {"13", "Tug Boat"},      {"14", "PLM"},            {"15", "Perahu Layar"},
                           {"16", "Negara RI"},     {"17", "Negara Asing"},   {"18", "ABRI"},
                           {"19", "CR.Cair Non BBM"}, {"20", "CR.Kering"},    {"21", "Kapal LNG"},
                           {"22", "Kapal Ikan"},    {"23", "Lainnya"}};

const Entry kJnsNavigasi[] = {{"1", "Luar Negeri"}, {"2", "Dalam Negeri"}, {"3", "Rakyat"}, {"4", "Perintis"}};
const Entry kStsKapal[] = {{"1", "Milik Sendiri"}, {"2", "Charter/Sewa"}, {"3", "Sewa Beli"}, {"4", "Keagenan/Lainnya"}};
const Entry kStsNavigasi[] = {{"1", "Reguler"}, {"2", "Non Reguler"}};
const Entry kSatAir[] = {{"1", "Pipa"}, {"2", "Tongkang"}};

// N is deduced from the table, so a row can be added without keeping a count. Codes are compared
// as text, not as numbers: "01" does not find the ship type "1".
template <size_t N>
QString toText(const Entry (&table)[N], const QString& code)
{
    for (const Entry& e : table)
        if (code == QLatin1String(e.code))
            return QString::fromLatin1(e.text);
    return QString();
}

template <size_t N>
QString toCode(const Entry (&table)[N], const QString& text, bool anyCase)
{
    // Both sides are put in upper case, so "pipa" finds "Pipa" and gives "1". Blanks are not
    // trimmed in either mode.
    const QString wanted = anyCase ? text.toUpper() : text;
    for (const Entry& e : table) {
        const QString t = QString::fromLatin1(e.text);
        if (wanted == (anyCase ? t.toUpper() : t))
            return QString::fromLatin1(e.code);
    }
    return QString();
}

}  // namespace

QString PpkbCodes::GetStatusPPKB(const QString& code) { return toText(kStatus, code); }
QString PpkbCodes::GetNamaJnsKapal(const QString& code) { return toText(kJnsKapal, code); }
QString PpkbCodes::GetKodeJnsKapal(const QString& text) { return toCode(kJnsKapal, text, false); }
QString PpkbCodes::GetNamaJnsNavigasi(const QString& code) { return toText(kJnsNavigasi, code); }
QString PpkbCodes::GetKodeJnsNavigasi(const QString& text) { return toCode(kJnsNavigasi, text, true); }
QString PpkbCodes::GetNamaStsKapal(const QString& code) { return toText(kStsKapal, code); }
QString PpkbCodes::GetKodeStsKapal(const QString& text) { return toCode(kStsKapal, text, false); }
QString PpkbCodes::GetNamaStsNavigasi(const QString& code) { return toText(kStsNavigasi, code); }
QString PpkbCodes::GetKodeStsNavigasi(const QString& text) { return toCode(kStsNavigasi, text, false); }
QString PpkbCodes::GetKodeSatAir(const QString& text) { return toCode(kSatAir, text, true); }
QString PpkbCodes::GetNamaSatAir(const QString& code) { return toText(kSatAir, code); }

const QStringList& PpkbCodes::KepilList()
{
    static const QStringList list{QStringLiteral("Tanpa Kepil"),
                                  QStringLiteral("Dermaga"),
                                  QStringLiteral("Buoy"),
                                  QStringLiteral("Shipment Dermaga Tanpa Tunda"),
                                  QStringLiteral("Shipment Antar Dermaga Dengan Tunda"),
                                  QStringLiteral("Shipment Antar Buoy Dengan Tunda")};
    return list;
}

QString PpkbCodes::GetKodeKepil(const QString& text)
{
    // The code is the index in the list: "Buoy" gives "2". An entry inserted before others would
    // shift the codes of those after it. The comparison is case-sensitive, so "buoy" is not found,
    // and its -1 becomes "0".
    const qsizetype i = KepilList().indexOf(text);
    return QString::number(i < 0 ? 0 : i);
}

const QStringList& PpkbCodes::CargoUnits()
{
    static const QStringList units = {QStringLiteral("Ton"),        QStringLiteral("M3"),       QStringLiteral("Box"),
                                      QStringLiteral("Unit/Ekor"),  QStringLiteral("Ton"),      QStringLiteral("M3"),
                                      QStringLiteral("Box"),        QStringLiteral("Unit/Ekor"), QStringLiteral("Jml Bongkar"),
                                      QStringLiteral("Jml Muat")};
    return units;
}

const QStringList& PpkbCodes::FreshCargoUnits()
{
    static const QStringList units = [] {
        // A copy, so the changes at index 8 and 9 (id_rec 9 and 10) leave the shared list of
        // CargoUnits as it is.
        QStringList u = CargoUnits();
        u[8] = QStringLiteral("Jml. Bongkar");
        u[9] = QStringLiteral("Jml. Muat");
        return u;
    }();
    return units;
}
