#pragma once
#include <QString>

#include "platform/kaverror.h"
#include "ppkb/record/ppkbform.h"

// An estimate that cannot be priced from what is stored (a tariff cell
// without a number, a predecessor whose berth dates cannot be read): its
// description says which and what to do; the window tells it in an
// information box and leaves the estimate as it stood.
class PpkbUnpriced : public KavError
{
public:
    explicit PpkbUnpriced(const QString& text) : KavError(RuntimeError::kTypeMismatch, text, QStringLiteral("PPKB")) {}
};

// Advance-payment estimates of a PPKB from the port tariffs (tblUSD, tblIDR,
// tblTarifAir): the ship's charges by GT band and days of stay, fresh water
// by ton and medium, the extension of a stay, their total, and the estimate
// texts the window shows. Nothing is reported: a missing band or tariff row
// prices 0. A tariff cell without a number, or a predecessor's berth dates
// that cannot be read, is PpkbUnpriced; database errors reach the caller as
// KavError.
class PpkbEstimate
{
public:
    // Price of the band covering the GT for the stay; "USD" reads tblUSD,
    // anything else tblIDR.
    static double GetTarifKapal(double gt, qint16 days, const QString& currency);
    static double GetUperKapal(double gt, qint16 days, const QString& jnsNavigasi, const QString& stsNavigasi,
                               const QString& jnsKapal);
    static double GetTarifAir(const QString& curr, const QString& media, const QString& jenis);
    static double GetUperAir(const QString& jnsNavigasi, const QString& media, qint32 tons, const QString& berth,
                             const QString& stsNavigasiText);

    // The stay in whole days from one berth moment to another (DaysBetween);
    // a stay too long to count in days (a year typed a century off) is
    // PpkbUnpriced, told in words.
    static qint16 StayDays(const QString& date1, const QString& time1, const QString& date2, const QString& time2);

    // Whether a kind as stored is an extension ("Perpanjangan"): trimmed, in
    // any letter case, as the files read it (another installation's
    // "PERPANJANGAN" is an extension there too).
    static bool IsExtension(const QString& kind);

    // The ship estimate of the form's berth request, as the berth boxes
    // compute it.
    static double UperKapalOfForm(const PpkbForm& form);
    // The estimate of an extension: the price of the chain's whole stay to
    // the requested berth end less that to the predecessor's berth end;
    // the ordinary estimate when the predecessor is not found. Written into
    // the form's lblUperKapal.
    static void GetUperPerpanjangan(PpkbForm& form);

    // "USD #,##0.000" for a foreign-going ship (navigation kind text
    // "Luar Negeri" in any case), else "Rp #,##0.00".
    static QString UperText(double amount, const QString& jnsNavigasiText);
    static QString GetTotalUper(const QString& waterText, const QString& shipText);
    // The amount of an estimate text, without its "USD" or "Rp"; 0 for an
    // empty text.
    static double GetNilaiUper(const QString& text);
};
