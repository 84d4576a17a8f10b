#pragma once
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// One message in the translator's queue: what the queue run learnt from the
// command line and the flat file, and what the communication run needs to
// send it and to have the authorities answer it.
struct QueuedMessage
{
    QString snrf;
    QString message;     // DOKRKSP, DOKMANIF, BERMAN or BAPLIE2B
    QString family;      // RKSP, JKSP, MANIFEST, PPKB or BAYPLAN
    QString document;    // car (RKSP, JKSP, manifest) or noaju (PPKB, bay plan)
    QString office;      // customs office or terminal operator
    QString direction;   // manifests: IN or OUT
    QString function;    // manifests: Original, Perubahan or PecahPos
    QStringList arrivals;  // RKSP/JKSP: the arrival numbers, in file order
    QString recipient;   // EDI number of the envelope
    QString partner;     // trading partner named on the command line (kind 2)
    QString description;
    int kind = 1;        // 1 script runner, 2 translator executable
    QDateTime queued;

    QMap<QString, QString> toValues() const;
    static QueuedMessage fromValues(const QMap<QString, QString>& v);
};
