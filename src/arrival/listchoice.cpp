/*
 * Defines the global string strMyCar, which starts out empty.
 */
#include "arrival/listchoice.h"

QString strMyCar;
