#include "arrival/lists/listchoice.h"

QString strMyCar;
