/*
 * Holds one settings object, built with its defaults on first use. Replacing or resetting
 * overwrites it in place, so references handed out earlier show the new values.
 */
#include "common/text/regional.h"

namespace {
Regional& instance()
{
    static Regional r;
    return r;
}
}

const Regional& Regional::current() { return instance(); }
void Regional::set(const Regional& r) { instance() = r; }
void Regional::reset() { instance() = Regional(); }
bool IsDayFirst() { return Regional::current().dayFirst; }
QChar DecimalSeparator() { return Regional::current().decimalPoint; }
