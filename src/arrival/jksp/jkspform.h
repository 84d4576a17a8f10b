#pragma once
#include <QDate>
#include <QString>

// What the JKSP save and completeness check read from the entry window: the
// texts of its boxes and labels as they stand (nothing trimmed here), the
// date of its picker, and which of the two carrier panels is shown.
struct JkspForm
{
    bool isNew = false;  // the agenda number box is open: a new document
    QString storedCar;   // car of the current stored row; empty for a new row

    QString noaju;
    QDate tgaju;
    QString kdkpbc;
    QString lblDesKPBC;
    QString modaText;  // "1 - Vessel", "2 - Air Craft", "3 - Land Tools", typed text or empty
    QString kode;      // agent code of the document

    bool shipPanel = false;  // pic_laut visible
    bool airPanel = false;   // pic_Udara visible

    // Ship panel.
    QString shipText;  // the ship choice's text
    QString regkapal;
    QString grt;
    QString loa;
    QString haluan;
    QString buritan;
    QString nmnahkoda;
    QString flagvoy;
    QString lblCountry;

    // Aircraft panel.
    QString carier;
    QString cariereg;
    QString flag;
    QString informer;

    QString pelasal;
    QString pelakhir;
    QString pelbkr;
    QString lblPelbkr;
    QString pelnext;

    // The kind of transport: the first character of the kind box's text.
    QString kindCode() const { return modaText.left(1); }
};
