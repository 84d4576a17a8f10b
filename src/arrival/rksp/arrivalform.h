#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include <QVariantMap>

// The fields of an arrival document that the RKSP and JKSP entry windows
// both show, under the same box names: the texts of their boxes and labels
// as they stand (nothing trimmed here) and the date of the agenda picker
// (a null date: the picker holds none).
struct ArrivalForm
{
    QString noaju;
    QDate tgaju;
    QString kdkpbc;
    QString lblDesKPBC;  // the office's name as the window shows it
    QString kode;        // agent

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
    QString informer;
    QString cariereg;
    QString flag;

    QString pelasal;
    QString pelakhir;
    QString pelbkr;
    QString pelnext;

    // A change of a stored document: the columns whose boxes the clerk
    // edited (a save writes only these, besides what it always sets) and
    // the stored values the window showed of the columns it binds (a save
    // refuses a row that no longer holds them).
    QSet<QString> edited;
    QVariantMap shown;
};
