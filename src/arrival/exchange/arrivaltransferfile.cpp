/*
 * Both public writers run the same steps in append and differ only in variant, path and the place
 * named in an error. The document is loaded, the partner's number looked up and all bytes encoded
 * before the file is touched, so a failure in those steps leaves it unchanged.
 */
#include "arrival/exchange/arrivaltransferfile.h"

#include "common/data/notice.h"
#include "common/text/flatfields.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalqueue.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
bool append(ArrivalFlatFile::Variant variant, const QString& path, const QString& car, const QString& place,
            Notices& notices)
{
    try {
        // An empty result is no exception: it gets its own fixed warning, and place is not used.
        const std::optional<ArrivalDocument> doc = ArrivalDocument::Load(car, ArrivalDocument::Source::Any);
        if (!doc) {
            notices << Notice::mbox(QStringLiteral("Data ini tidak dapat diproses.\r\nIdentitas data pengguna telah berubah."),
                                    MBoxIcon::Warning, QStringLiteral("Informasi"));
            return false;
        }
        // An empty number, as when the partner is missing, is not refused here but passed on to
        // the options.
        const QString recipient = ArrivalQueue::GetPartnerEdiNumber(car);
        const QByteArray bytes =
            ArrivalFlatFile::Encode(ArrivalFlatFile::Lines(variant, *doc, ArrivalFlatFile::Options::FromConfig(recipient)));
        // The true asks for appending, which keeps the documents already at path.
        ArrivalFlatFile::WriteFile(path, bytes, true);
        return true;
    } catch (const KavError& e) {
        notices << FlatFileErrorNotice(e, place);
        return false;
    }
}
}

QString ArrivalTransferFile::TransferFilePath()
{
    return Paths::findNoCase(ProgramFolder::path(), QStringLiteral("TEMP.FLT"));
}

bool ArrivalTransferFile::GenRkspTransferFile(const QString& car, Notices& notices)
{
    return append(ArrivalFlatFile::Variant::Diskette, TransferFilePath(), car,
                  QStringLiteral("GenRkspTransferFile at modKorvu"), notices);
}

bool ArrivalTransferFile::WriteRkspGatewayFile(const QString& path, const QString& car, Notices& notices)
{
    // Unlike the diskette file, the caller picks the path.
    return append(ArrivalFlatFile::Variant::Gateway, path, car, QStringLiteral("WriteRkspGatewayFile at frmRKSP"), notices);
}
