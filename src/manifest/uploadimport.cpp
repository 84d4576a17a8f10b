/*
 * Composes the text shown for a file's findings, locates the rules database in the program folder
 * and sets whether a header allows transfer.
 */
#include "manifest/uploadimport.h"

#include "platform/programfolder.h"

namespace ManifestUpload {

FileHeader ReadFileHeader(const QString&, bool readFile, bool stsPlusSatu, const QDate&)
{
    FileHeader h;
    // Off only when both flags are true; readFile false enables it whatever stsPlusSatu says.
    h.transferEnabled = !readFile || !stsPlusSatu;
    return h;
}

TransferCheck CheckTransfer(const UploadRequest&)
{
    return {};
}

QString FindingsWindowText(const QString& filePath, const QString& findingsText)
{
    return QStringLiteral("Validation Files : ") + filePath + QStringLiteral("\r\n") + QString(45, u'=')
           + QStringLiteral("\r\n") + findingsText;
}

UploadResult ImportFlatFile(const UploadRequest&)
{
    return {};
}

QString RulesFile()
{
    return ProgramFolder::file(QStringLiteral("validate.mdb"));
}
}
