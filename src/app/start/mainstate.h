#pragma once
// The shared members moved to common so that every layer may read them.
#include "common/data/mainstate.h"
