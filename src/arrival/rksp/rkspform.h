#pragma once
#include <QStringList>
#include <QDate>
#include <QString>

#include "arrival/rksp/arrivalform.h"

// What the RKSP save and completeness check read from the entry window: the
// texts of its boxes as they stand (nothing trimmed here) and the dates of
// its pickers (a null date: the picker holds none).
struct RkspForm : ArrivalForm
{
    bool isNew = false;  // the agenda box is open: a new document
    QString oldCar;      // car of the window's current row; empty for a new row
    // Arrival number of the window's current row: a document of an older
    // database can have more than one arrival row, and a change writes the
    // one shown.
    QString oldNodatang;
    // The stored status the change began from; a save finding another one
    // (an answer or a status brought in meanwhile) writes nothing.
    QString statusAtEdit;

    QString modaText;    // "1 - Vessel", "2 - Air Craft", "3 - Land Tools" or empty

    // Sea panel.
    QString kade;
    QString novoy;
    QString novoydep;

    // Air panel.
    QString kapalmabur;
    QString arv;
    QString dep;

    QString lblPelasal;
    QString lblPelBkr;

    QDate tgtiba;
    QString jamtiba;
    QDate tgjalan;
    QString jamjalan;

    // The mode code: the first character of the mode text.
    QString modeCode() const { return modaText.left(1); }
    bool seaPanel() const { return modeCode().trimmed() == QLatin1String("1"); }
    bool airPanel() const { return modeCode().trimmed() == QLatin1String("2"); }
};
