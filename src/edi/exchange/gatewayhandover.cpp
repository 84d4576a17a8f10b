/*
 * Keeps the hand-over rows in tblGatewayKirim and words the question and the refusal the clerk
 * sees about them. The statements here find a row the same way, by the trimmed car regardless of
 * letter case plus the kind's word, so a change to that match must be made in each of them. Blocks
 * relies on HandedOn: the time shown to the clerk comes back as passedOn and is compared with the
 * time stored now.
 */
#include "edi/exchange/gatewayhandover.h"

#include <QDateTime>
#include <QSqlQuery>

#include "platform/database.h"

namespace GatewayHandOver {

namespace {
QString handOverKindWord(Kind kind)
{
    switch (kind) {
    case Kind::Rksp:
        return QStringLiteral("RKSP");
    case Kind::InwardManifest:
        return QStringLiteral("IN");
    case Kind::OutwardManifest:
        return QStringLiteral("OUT");
    }
    return QString();
}
}  // namespace

// The check and the insert are one statement. A second call for the same document and kind changes
// nothing, so the first time stands until Forget removes the row.
void Record(const QString& car, Kind kind)
{
    const QString word = handOverKindWord(kind);
    Database::exec(QStringLiteral("INSERT INTO tblGatewayKirim (car, jenis, tgkirim) SELECT ?, ?, ? WHERE NOT EXISTS"
                                  " (SELECT 1 FROM tblGatewayKirim WHERE trim(car) = trim(?) COLLATE NOCASE AND jenis = ?)"),
                   {car.trimmed(), word, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), car,
                    word});
}

void Forget(const QString& car, Kind kind)
{
    // Every hand-over row of the document and kind (one, unless an older
    // database stored the car with blanks around it as well).
    Database::exec(QStringLiteral("DELETE FROM tblGatewayKirim WHERE trim(car) = trim(?) COLLATE NOCASE AND jenis = ?"),
                   {car, handOverKindWord(kind)});
}

bool Handed(const QString& car, Kind kind)
{
    // The car without the blanks an older database or another installation
    // kept around it.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblGatewayKirim WHERE trim(car) = trim(?) COLLATE NOCASE AND jenis = ?"),
                          {car, handOverKindWord(kind)})
        .next();
}

std::optional<QString> HandedOn(const QString& car, Kind kind)
{
    // Where an older database left several rows, the lowest id decides the time.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT tgkirim FROM tblGatewayKirim "
                                                "WHERE trim(car) = trim(?) COLLATE NOCASE AND jenis = ? ORDER BY id LIMIT 1"),
                                 {car, handOverKindWord(kind)});
    if (!q.next())
        return std::nullopt;
    // A row without a time still counts as handed over: the result holds an empty text, not none,
    // and SendHereQuestion then names no time.
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

bool Blocks(const QString& car, Kind kind, const std::optional<QString>& passedOn)
{
    const std::optional<QString> on = HandedOn(car, kind);
    // The clerk's consent covers one hand-over only. Consent given for 08:00:00 lets that one
    // pass; if the document is forgotten and recorded again at 09:15:00, the times differ and it
    // blocks again.
    return on && (!passedOn || *on != *passedOn);
}

QString SendHereQuestion(Kind kind, const QString& handedOn)
{
    const QString what = kind == Kind::Rksp ? QStringLiteral("RKSP") : QStringLiteral("Manifest");
    // form: the one Record writes; another (an older row) names no time.
    const QDateTime at = QDateTime::fromString(handedOn, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The leading blank belongs to the optional part, so the sentence closes up properly when
    // there is no valid time.
    const QString when = at.isValid() ? QStringLiteral(" pada ") + at.toString(QStringLiteral("dd-MM-yyyy HH:mm")) : QString();
    return what + QStringLiteral(" ini sudah dikirim ke Gateway") + when
        + QStringLiteral(", dan status dari Gateway belum diterima (Get Status).\r\n"
                         "Bila Gateway tidak mengirimnya, ")
        + what
        + QStringLiteral(" dapat dikirim dari sini; bila Gateway sudah mengirimnya, Bea Cukai menerimanya dua kali.\r\n"
                         "Kirim dari sini?");
}

QString Refusal(Kind kind, const QString& closing)
{
    return (kind == Kind::Rksp ? QStringLiteral("RKSP") : QStringLiteral("Manifest"))
        + QStringLiteral(" ini sudah dikirim ke Gateway. Gateway yang membentuk dan mengirim EDIFACT-nya.\r\n") + closing;
}

}  // namespace GatewayHandOver
