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
    // The unit text (satuan) of each cargo row, id_rec 1 to 10, as the
    // entry window's save writes it.
    static const QStringList& CargoUnits();
    // The same as written where the rows are made afresh by a follow-up's
    // copy or a diskette restore: the hatch totals (rows 9 and 10) read
    // "Jml. Bongkar" and "Jml. Muat". Readers find a row by id_rec, so both
    // forms are read alike.
    static const QStringList& FreshCargoUnits();
    // The unit of the declared totals (satbkr, satmuat).
    static QString TotalUnit() { return QStringLiteral("Ton/Box"); }
};
