#include "guitest.h"
