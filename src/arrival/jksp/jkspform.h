#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include "arrival/rksp/arrivalform.h"

// What the JKSP save and completeness check read from the entry window: the
// texts of its boxes and labels as they stand (nothing trimmed here), the
// date of its picker, and which of the two carrier panels is shown.
struct JkspForm : ArrivalForm
{
    bool isNew = false;  // the agenda number box is open: a new document
    QString storedCar;   // car of the current stored row; empty for a new row

    QString modaText;  // "1 - Vessel", "2 - Air Craft", "3 - Land Tools", typed text or empty

    bool shipPanel = false;  // pic_laut visible
    bool airPanel = false;   // pic_Udara visible

    // Aircraft panel.
    QString carier;

    QString lblPelbkr;

    // The kind of transport: the first character of the kind box's text.
    QString kindCode() const { return modaText.left(1); }
};
