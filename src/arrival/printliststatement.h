#pragma once
#include "arrival/liststatement.h"

#include <QString>

// The statement of the RKSP and JKSP print windows' lists: the printable
// documents of an arrival view (neither EDIT nor ERRORS), every agent's when
// the user's agent code is the installation's own code (setting 0), else only
// the user's agent's.
class PrintListStatement
{
public:
    // `select` is the code's "SELECT <columns> FROM <view>". Throws KavError
    // when the setting cannot be read.
    static ListStatement make(const QString& select, const QString& userAgent);
};
