#pragma once
#include <QString>
#include <QVariant>

// The code-to-text lookups of the arrival prints (the print window's
// GetData): a keyword and a code give one value of the reference tables, the
// settings or the arrival headers. Usable without any window.
//
// Keywords, compared with their case: "Port" (tblPelabuhan nmport), "Country"
// (tblCountry nmcountry), "KPBC" (tblPartner nmlokal), "Kantor" (tblPartner
// keterangan), "Cabang" (tblKpbc urkdkpbc), "NoAju" (tblSetting noagenda; the
// code is ignored), "CekAju" (tblHeaderPKK noaju), "OffCode", "Noreg",
// "Company", "Address" (tblShipping kdkpbc, noreg, namaagen, alamat by
// kodeagen) and "NPWP" (tblShipping kdnpwp followed by npwp).
class PrintLookups
{
public:
    // Empty text (not Null) when no row matches; otherwise the stored value of
    // the first row, untrimmed, Null when the column is Null. For "NPWP" the
    // two columns joined, a Null part adding nothing, Null only when both are.
    // The code is bound, so a quote in it is looked up as it stands. Throws
    // KavError for an unknown keyword or a failing query.
    static QVariant GetData(const QString& keyword, const QString& code);
    // GetData as printed text: Null gives empty text.
    static QString text(const QString& keyword, const QString& code);
    static bool knows(const QString& keyword);
};
