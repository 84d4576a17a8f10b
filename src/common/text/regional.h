#pragma once
#include <QChar>
#include <QString>

// The system's regional settings that the program reads (date order, short
// date, separators). One place holds them; tests may replace them.
struct Regional
{
    bool dayFirst = true;
    QString shortDate = QStringLiteral("dd/MM/yyyy");
    QChar dateSeparator = u'/';
    QChar decimalPoint = u'.';
    QChar thousandsSeparator = u',';

    static const Regional& current();
    static void set(const Regional& r);
    static void reset();
};

bool IsDayFirst();
QChar DecimalSeparator();
