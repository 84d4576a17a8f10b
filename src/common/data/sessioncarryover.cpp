#include "common/data/sessioncarryover.h"

SessionCarryOver& SessionCarryOver::instance()
{
    static SessionCarryOver s;
    return s;
}
