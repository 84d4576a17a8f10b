#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

#include "reports/report.h"

// The detailed invoice form "Bentuk 3A" (DAFTAR PERHITUNGAN JASA KAPAL): the
// header, one computation line per charge line through the work table
// tblPrintDetil, the tax block and the totals. Every number is the invoice's
// own, only formatted; the tax amounts are shown in whole units.
class Bentuk3APrint
{
public:
    // One printed charge line, as written to tblPrintDetil.
    struct Line
    {
        QString upelayanan, uspelayanan, noref1a, noref2a, tjmulai, tjselesai;
        QString pkapal, tkapal, bkapal, jumuang, filler, filler2;
        QStringList values() const
        {
            return {upelayanan, uspelayanan, noref1a, noref2a, tjmulai, tjselesai,
                    pkapal, tkapal, bkapal, jumuang, filler, filler2};
        }
    };

    // "IDR" gives "Rp.", "USD" "US$", any other code is the sign itself.
    static QString currencySign(const QString& valuta);
    // A charge line of tblDetilInv (columns by name, any case) as printed.
    static Line line(const QVariantMap& detail, const QString& sign);
    // The tax row texts: percentage, tariff and whole amount.
    static QString taxPercentText(const QVariant& percent, const QString& sign);
    static QString taxTariffText(const QVariant& tariff, const QVariant& percent);
    // Throws KavError 6 (overflow) outside the signed 32-bit range.
    static QString taxAmountText(const QVariant& amount);

    // Fills tblPrintDetil with the invoice's lines (in one transaction) and
    // returns the report bound to them, every caption set. A name lookup
    // (Country or Port) is passed in so the window's own lookup is used.
    // Throws KavError when the invoice is not there.
    using Lookup = std::function<QString(const QString& kind, const QString& code)>;
    static Report build(QSqlDatabase db, const QString& noNota, const Lookup& getData);
};
