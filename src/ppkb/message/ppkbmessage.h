#pragma once
#include <QString>

#include <optional>

#include "common/data/notice.h"
#include "ppkb/message/ppkbflatfile.h"

// A stored PPKB document as the flat files need it, the berth lookups of
// the files, and the translator file BRMAN98B.FLT with its queueing.
class PpkbMessage
{
public:
    // The header and the ten cargo rows of the document, with its berth
    // codes; nullopt when the header is gone. Throws KavError for a database
    // error and for a missing cargo row (naming the document and the row).
    static std::optional<PpkbDocument> Load(const QString& noaju);

    // kd_tambat of the berth named so (the first by code), without blanks
    // stored around it; empty text for an empty name or one tblTambat does
    // not hold. `registered`, when given, receives every code of the berths
    // named so. Throws KavError.
    static QString GetKodeTambat(const QString& name, QStringList* registered = nullptr);
    // nm_tambat of the berth code (stored with blanks around it or not);
    // empty text when unknown. Throws KavError.
    static QString GetNamaTambat(const QString& code);

    // The path of BRMAN98B.FLT in the translator folder.
    static QString FlatFilePath();

    // Makes BRMAN98B.FLT for a READY document and queues it
    // (PpkbQueue::QueueBerman, which writes the file under a temporary name
    // renamed into place, under the database's write lock). A document
    // that is gone gives "Data sudah tidak ada di Database."; one that is no
    // longer READY, a refused field or an unwritable folder are reported:
    // then no file is replaced and nothing is queued. Shows nothing: returns
    // what the user is to see, in order. `askedOn`, when given, is the
    // fingerprint of the document's rows when the clerk was asked
    // (QueueRows::Fingerprint of PpkbQueue::MessageRows): a document changed,
    // or deleted and stored anew under its number, since then is refused.
    [[nodiscard]] static Notices MakePpkbFlatFile(const QString& noaju, const QString& askedOn = QString());
};
