#include "common/data/sessioncarryover.h"

SessionCarryOver& SessionCarryOver::instance()
{
    static SessionCarryOver s;
    return s;
}

TransportMedia TransportMediaOfMark(const QString& mark003)
{
    // The mark as every reader takes it: without the blanks and line breaks
    // typed around it, so a mode saved now counts as the next start reads it.
    return mark003.trimmed() == QLatin1String("2") ? TransportMedia::Air : TransportMedia::Sea;
}
