#pragma once
#include <QString>

#include "common/data/notice.h"

// Arrival documents written for another installation rather than for the
// translator, in the gateway form of the arrival-document flat file:
// the diskette file TEMP.FLT in the program folder (every arrival row, the
// berth, the description record when code 006 is 1) and the gateway outbox
// file <car>.<n>.rcln (short ship names, no berth, no description).
//
// Both append the document with its own envelope. The file is written whole
// under a temporary name and renamed, so a document is either in it
// completely or not at all. Neither touches the database.
class ArrivalTransferFile
{
public:
    // TEMP.FLT of the program folder.
    static QString TransferFilePath();
    // Appends the RKSP or JKSP of this car to TEMP.FLT. Adds what went
    // wrong to notices and returns false when nothing was written.
    static bool GenRkspTransferFile(const QString& car, Notices& notices);
    // Appends the RKSP of this car to the gateway file at path. Adds what
    // went wrong to notices and returns false when nothing was written.
    // Kept though clients now write GatewayRkspFile's form: it writes the
    // form earlier clients sent, which the gateway still imports (the tests
    // make such files with it, and its golden file holds the form).
    static bool WriteRkspGatewayFile(const QString& path, const QString& car, Notices& notices);
};
