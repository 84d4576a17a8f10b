#pragma once
#include <QList>
#include <QString>

// The message status rows of the manifests (tblStatusKom with the status
// word of list "01") as the document status window lists them. The window
// cancels a row's message by the row's own reference, never by text read
// back from a list line (ManifestQueue::CancelManifest).
class ManifestResponseCancel
{
public:
    struct StatusRow
    {
        QString snrf;
        QString car;
        QString kodekirim;
        QString jndokumen;
        QString kdkpbc;
        QString tgproses;
        QString jamproses;
        QString status;
        QString uraian;  // the status word
    };

    // The list line: "IM "/"OM ", the kind in nine, the agenda number, the
    // CAR's date, the office, the reference in ten, tgproses, ",", the time
    // "hh:mm", three blanks and the status word.
    static QString Line(const StatusRow& row);

};
