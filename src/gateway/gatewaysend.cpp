#include "gateway/gatewaysend.h"

#include "common/data/documentcodes.h"
#include "common/text/flatfields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "edi/exchange/gatewayhandover.h"
#include "gateway/dropbox.h"
#include "gateway/gatewaymanifestfile.h"
#include "gateway/gatewayrkspfile.h"
#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {

std::function<void()>& writingHook()
{
    static std::function<void()> hook;
    return hook;
}

void info(const QString& text)
{
    MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

void busy()
{
    info(QStringLiteral("Server is busy ... ... ...\nPlease Try Again a few minute later "));
}

struct Kind
{
    bool manifest;
    QString question, refusal, done, logLine;
    GatewayHandOver::Kind handOver;
};

// The shared road of both sends; write() puts the document file at the path
// and answers whether it wrote one; content() gives the file's lines as the
// document stands now; tell() shows what the writing had to say, once the
// database has been read.
bool send(const Kind& kind, const QString& car, const QString& status,
          const std::function<QString(const QString& outbox, int digit)>& fileName,
          const std::function<bool(const QString& path)>& write, const QString& storedStatusSql,
          const std::function<QStringList()>& content, const std::function<void()>& tell = {})
{
    try {
        QString outbox = DropBox::ClientOutbox();
        if (DropBox::IsBusy(outbox)) {
            busy();
            return false;
        }
        // The word shown must be READY, and so must the stored status: the
        // document may have changed since the window showed it, and again
        // while the question was open (another window may have queued, sent
        // or deleted it).
        const auto storedReady = [&] {
            QSqlQuery stored = Database::exec(storedStatusSql, {car});
            return stored.next() && stored.value(0).toString().trimmed() == DocStatus::Ready;
        };
        if (status != QLatin1String("READY") || !storedReady()) {
            info(kind.refusal);
            return false;
        }
        // The document the question is answered for: another copy of the
        // program may replace it by another under its CAR while the question
        // is open. One that cannot be written yet is refused as before, by
        // the writing.
        std::optional<QStringList> asked;
        try {
            asked = content();
        } catch (const KavError&) {
        }
        if (MsgBox(kind.question,
                   MsgBoxFlag::YesNo | MsgBoxFlag::Information | MsgBoxFlag::DefaultButton2, MsgTitle())
            != MsgBoxResult::Yes)
            return false;
        // The digit is taken before the flag, so a bad counter leaves no flag.
        const int digit = DropBox::InstallationDigit(ReadSetting(kind.manifest ? 8 : 10));
        if (kind.manifest)
            outbox = DropBox::ClientOutbox();
        bool ready = false;
        bool same = true;
        bool written = false;
        {
            HandOverFlag flag(outbox, digit);
            if (!flag.acquire()) {
                busy();
                return false;
            }
            if (writingHook())
                writingHook()();
            // The status is read again after the answer and the flag, under
            // the database's write lock with every row the file is made of,
            // kept until the file is in place: another copy that queues the
            // document, deletes a pos of it or deletes it meanwhile has it
            // refused, and never half of its change in the file. A queue
            // under way there (its translator run holds the lock, its status
            // not yet stored) is waited for, not sent beside; a change or
            // queue there that comes after finds the file waiting.
            Transaction locked;
            ready = storedReady();
            same = !ready || !asked || content() == *asked;
            if (ready && same) {
                // The document stays READY here, and the gateway sends what
                // it takes: recorded with the file, so that this
                // installation's own translator does not send it as well,
                // also after the gateway has taken the file.
                GatewayHandOver::Record(car, kind.handOver);
                const QString path = outbox + fileName(outbox, digit);
                std::optional<QByteArray> before;
                if (QFileInfo::exists(path)) {
                    QFile waiting(path);
                    if (waiting.open(QIODevice::ReadOnly))
                        before = waiting.readAll();
                }
                written = write(path);
                if (written) {
                    try {
                        locked.commit();
                    } catch (const KavError&) {
                        // Not recorded: the file goes back to what it was,
                        // and the send is told as failed.
                        if (before)
                            DropBox::WriteWhole(path, *before);
                        else
                            QFile::remove(path);
                        throw;
                    }
                }
            }
        }
        if (tell)
            tell();
        if (!ready)
            info(kind.refusal);
        else if (!same)
            info(QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dikirim.\r\n"
                                "Periksa data yang tersimpan, lalu kirim lagi bila perlu."));
        if (!written)
            return false;
        info(u'\n' + kind.done + QStringLiteral("\ncar : ") + car);
        DropBox::AppendLog(ProgramFolder::file(QStringLiteral("gateway.log")), kind.logLine, car);
        return true;
    } catch (const KavError& e) {
        // A field the file cannot hold is the document's, not the
        // configuration's: its refusal names the field.
        if (e.number() == kFlatFieldError) {
            info(e.description());
            return false;
        }
        MsgBox(QStringLiteral("Error Check Gateway Configuration !") + e.description(),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Information);
        return false;
    }
}

// On a gateway client: whether the outbox holds "<car>.<digits><tail>", a
// document file handed over and not yet taken by the gateway. An outbox the
// configuration names but that cannot be read counts as holding one: a
// change is refused rather than made under a file the gateway may still
// take.
bool handedOverFileWaiting(const QString& car, const QString& tail)
{
    Notices unread;  // a configuration that cannot be read is told where it is read for its own sake
    if (car.trimmed().isEmpty() || !GatewayClientFlag(unread))
        return false;
    QString outbox;
    try {
        outbox = DropBox::ClientOutbox();
    } catch (const KavError&) {
        return false;
    }
    const QFileInfo folder(outbox);
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return true;
    const QString head = car.trimmed() + u'.';
    for (const QString& name : QDir(outbox).entryList({u'*' + tail}, QDir::Files)) {
        if (!name.startsWith(head, Qt::CaseInsensitive) || !name.endsWith(tail, Qt::CaseInsensitive))
            continue;
        const QString digit = name.mid(head.size(), name.size() - head.size() - tail.size());
        if (!digit.isEmpty() && std::all_of(digit.cbegin(), digit.cend(), [](QChar c) { return c.isDigit(); }))
            return true;
    }
    return false;
}

}  // namespace

namespace GatewaySend {

void setWritingHook(std::function<void()> hook)
{
    writingHook() = std::move(hook);
}

bool ManifestWaiting(const QString& car, bool inward)
{
    return handedOverFileWaiting(car, u'.' + QString(inward ? u'I' : u'O') + QStringLiteral(".mcln"));
}

bool RkspWaiting(const QString& car)
{
    return handedOverFileWaiting(car, QStringLiteral(".rcln"));
}

bool SendManifest(const QString& shownCar, bool inward, const QString& status)
{
    // The manifest as stored: an older database may keep its car with blanks
    // around it. The file is named by the car without them, as the gateway
    // reads it.
    const QString header = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    QString car = shownCar;
    {
        QSqlQuery stored = Database::exec(
            QStringLiteral("SELECT car FROM %1 WHERE trim(car) = trim(?) COLLATE NOCASE ORDER BY car <> ?, car").arg(header),
            {shownCar, shownCar});
        if (stored.next())
            car = stored.value(0).toString();
    }
    const Kind kind{true, QStringLiteral("Send this Manifest to Zezaz Sodravemi Gateway ?"),
                    QStringLiteral("\nCann't Send this Manifest to Zezaz Sodravemi Gateway ?\n\nCek the Status"),
                    QStringLiteral("Finished Send Manifest "), QStringLiteral("Dilakukan Pengiriman Manifest ke GATEWAY "),
                    inward ? GatewayHandOver::Kind::InwardManifest : GatewayHandOver::Kind::OutwardManifest};
    QString otherWaiting;
    return send(
        kind, car, status,
        [&](const QString&, int digit) { return GatewayManifestFile::FileName(car.trimmed(), digit, inward); },
        [&](const QString& path) {
            // Clients all name their manifest files by the digit 0, and two
            // clients of one agent and office can number a manifest alike:
            // a waiting file of this name that holds another manifest is
            // another client's, and replacing it would lose that manifest
            // at the gateway and give its answers to this one. A file of
            // this client's own earlier send holds what is sent now (the
            // manifest is not changed while its file waits) and is replaced.
            const QByteArray bytes = GatewayManifestFile::Encode(
                GatewayManifestFile::Lines(GatewayManifestFile::Load(car, inward), car));
            if (QFileInfo::exists(path)) {
                QFile waiting(path);
                if (!waiting.open(QIODevice::ReadOnly))
                    throw KavError(75, QStringLiteral("File %1 tidak dapat dibaca: %2").arg(path, FailureText::ofFile(waiting)),
                                   QStringLiteral("SendManifest"));
                if (waiting.readAll() != bytes) {
                    otherWaiting = QStringLiteral("Di outbox Gateway sudah menunggu file manifest dengan CAR %1 yang isinya lain\n"
                                                  "(dari installasi lain, atau kiriman dari versi program sebelumnya).\n"
                                                  "Manifest ini tidak dikirim.\n\n"
                                                  "Kirim lagi setelah Gateway mengambil file itu.")
                                       .arg(car);
                    return false;
                }
            }
            DropBox::WriteWhole(path, bytes);
            return true;
        },
        QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(header),
        [&] { return GatewayManifestFile::Lines(GatewayManifestFile::Load(car, inward), car); },
        [&] {
            if (!otherWaiting.isEmpty())
                info(otherWaiting);
        });
}

bool SendRksp(const QString& car, const QString& status)
{
    const Kind kind{false, QStringLiteral("Kirim RKSP ke Zezaz Sodravemi Gateway ?"),
                    QStringLiteral("\nCann't Send this RKSP to Zezaz Sodravemi Gateway !!\n\nCek the Status"),
                    QStringLiteral("Finished Send RKSP "), QStringLiteral("Dilakukan Pengiriman RKSP ke GATEWAY "),
                    GatewayHandOver::Kind::Rksp};
    Notices notices;
    return send(
        kind, car, status,
        // Named by the car without the blanks an older database may keep
        // around it, as the gateway reads it and the waiting file is looked for.
        [&](const QString&, int digit) { return car.trimmed() + u'.' + QString::number(digit) + QStringLiteral(".rcln"); },
        // Appends to an earlier copy of the same car; shows its own message
        // and writes nothing when it fails.
        [&](const QString& path) { return GatewayRkspFile::WriteRkspGatewayFile(path, car, notices); },
        QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ? AND kddok = '781'"),
        [&] { return GatewayRkspFile::Lines(car); }, [&] { ShowNotices(notices); });
}

}  // namespace GatewaySend
