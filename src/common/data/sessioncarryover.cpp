#include "common/data/sessioncarryover.h"

SessionCarryOver& SessionCarryOver::instance()
{
    static SessionCarryOver s;
    return s;
}

TransportMedia TransportMediaOfMark(const QString& mark003)
{
    return mark003 == QLatin1String("2") ? TransportMedia::Air : TransportMedia::Sea;
}
