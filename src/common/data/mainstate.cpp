/*
 * Gives the one shared instance of each state struct.
 */
#include "common/data/mainstate.h"

MainState& MainState::instance()
{
    static MainState s;
    return s;
}

SilentFlags& SilentFlags::instance()
{
    static SilentFlags s;
    return s;
}
