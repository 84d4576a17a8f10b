#pragma once
#include <QString>
#include <QStringList>

// The fixed code tables of the PPKB: the status words and the short codes
// that the header and the ship master keep for texts the window shows.
// Comparisons are whole and exact unless said otherwise; no match gives
// empty text.
class PpkbCodes
{
public:
    static QString GetStatusPPKB(const QString& code);
    static QString GetNamaJnsKapal(const QString& code);
    static QString GetKodeJnsKapal(const QString& text);
    static QString GetNamaJnsNavigasi(const QString& code);
    // Any letter case.
    static QString GetKodeJnsNavigasi(const QString& text);
    static QString GetNamaStsKapal(const QString& code);
    static QString GetKodeStsKapal(const QString& text);
    static QString GetNamaStsNavigasi(const QString& code);
    static QString GetKodeStsNavigasi(const QString& text);
    // "1" Pipa, "2" Tongkang, any letter case.
    static QString GetKodeSatAir(const QString& text);
    // The stored water medium as the list shows it.
    static QString GetNamaSatAir(const QString& code);
    // "0" (Tanpa Kepil) for any text outside the list.
    static QString GetKodeKepil(const QString& text);
    // The mooring list in code order.
    static const QStringList& KepilList();
    // The unit text (satuan) of each cargo row, id_rec 1 to 10: every writer
    // of cargo rows (the save, a follow-up's copy, a restore) gives the same
    // text, so a document arrives elsewhere as it is stored here.
    static const QStringList& CargoUnits();
    // The unit of the declared totals (satbkr, satmuat).
    static QString TotalUnit() { return QStringLiteral("Ton/Box"); }
};
