#include "arrival/rksp/agendarenumber.h"

#include "arrival/rksp/rksprecord.h"
#include "common/data/notice.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
QSqlQuery select(const QString& sql, const QString& value)
{
    return Database::exec(sql, {value.isNull() ? QStringLiteral("") : value});
}

AgendaRenumber::Outcome refuse(const QString& message, AgendaRenumber::Field focus = AgendaRenumber::Field::None)
{
    AgendaRenumber::Outcome out;
    out.notices << Notice::mbox(message, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
    out.focus = focus;
    return out;
}

QString yyyymmdd(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}
}

QString AgendaRenumber::CarPrefix(const QString& agent)
{
    QSqlQuery q = select(QStringLiteral("SELECT kdkpbc, noreg FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"), agent);
    if (!q.next())
        return QString(QStringLiteral(""));
    return q.value(0).toString() + q.value(1).toString();
}

QString AgendaRenumber::DocumentNumber(const QString& agent, const QString& noaju, const QDate& tgaju)
{
    return CarPrefix(agent) + yyyymmdd(tgaju) + noaju;
}

bool AgendaRenumber::CarExists(const QString& car)
{
    return select(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE car = ?"), car).next();
}

QString AgendaRenumber::OtherInstallationCode(const QString& car, Notices& notices)
{
    // The first digit of an agenda number is the installation's that gave
    // it; a JKSP's begins with 7 wherever it was made.
    if (car.size() <= kAgendaDigit || car.at(kAgendaDigit) == u'7')
        return QString();
    // A gateway client sends its documents on and keeps none of another's.
    if (GatewayClientFlag(notices) || !notices.isEmpty())
        return QString();
    const QString own = RkspRecord::CounterNumber(ReadSetting(10)).left(1);
    const QString code = car.mid(kAgendaDigit, 1);
    return own.isEmpty() || code.compare(own, Qt::CaseInsensitive) == 0 ? QString() : code;
}

bool AgendaRenumber::CanRenumber(const QString& car)
{
    QSqlQuery q = select(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), car);
    if (!q.next())
        return false;
    return RkspRecord::StatusValue(q.value(0).toString()) <= 1;
}

void AgendaRenumber::RenumberDocument(const QString& oldCar, const QString& newCar, const QString& newNoaju,
                                      const QDate& newTgaju)
{
    Transaction t;
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET car = ?, noaju = ?, tgaju = ? WHERE car = ?"),
                   {newCar, newNoaju, RkspRecord::DbDate(newTgaju), oldCar});
    // Every arrival row of the document follows its header to the new number.
    Database::exec(QStringLiteral("UPDATE tblDetilPKK SET car = ? WHERE car = ?"), {newCar, oldCar});
    // The manifests made from the document keep naming it.
    RkspRecord::CarryManifestLinks(oldCar, newCar);
    t.commit();
}

AgendaRenumber::Outcome AgendaRenumber::Renumber(const QString& agent, const QString& oldNoaju, const QDate& oldTgaju,
                                                 const QString& newNoaju, const QDate& newTgaju)
{
    if (agent.trimmed().isEmpty())
        return refuse(QStringLiteral("Kode agen sodravemi belum diisi."), Field::Agent);
    try {
        // The checks and the updates are one transaction: another copy of the
        // program that queues, deletes or takes the number meanwhile makes the
        // write fail instead of renumbering what the checks no longer hold.
        Transaction t;
        const QString oldCar = DocumentNumber(agent, oldNoaju, oldTgaju);
        if (!CarExists(oldCar))
            return refuse(QStringLiteral("Tidak ada nomor agenda tersebut."));
        if (!CanRenumber(oldCar))
            return refuse(QStringLiteral("Nomor agenda tersebut sudah tidak dapat diupdate."));
        // A client's document taken in by the gateway: the statuses the
        // gateway hands back find it at the client by this number only.
        Notices configRead;
        const QString client = OtherInstallationCode(oldCar, configRead);
        if (!configRead.isEmpty()) {
            Outcome failed;
            failed.notices = configRead;
            return failed;
        }
        if (!client.isEmpty())
            return refuse(QStringLiteral("Nomor agenda tersebut berasal dari instalasi lain (kode %1) dan tidak dapat "
                                         "diupdate di sini.\nUbah nomor agenda di instalasi asalnya, lalu kirim ulang "
                                         "dokumennya.")
                              .arg(client));
        // The agenda part of a car is six characters; anything else would
        // shift every field after it in the flat files.
        if (newNoaju.size() != 6)
            return refuse(QStringLiteral("Nomor agenda baru harus 6 karakter."), Field::NewNumber);
        const QString newCar = oldCar.left(12) + yyyymmdd(newTgaju) + newNoaju;
        if (newCar.size() != RkspRecord::kCarLength)
            return refuse(RkspRecord::CarLengthMessage());
        if (RkspRecord::CarTaken(newCar))
            return refuse(QStringLiteral("Nomor agenda baru sudah pernah ada."));
        // Nor moved to another installation's numbers: its statuses would go
        // to that installation, and this one could not take it back.
        const QString otherCode = OtherInstallationCode(newCar, configRead);
        if (!otherCode.isEmpty())
            return refuse(QStringLiteral("Nomor agenda baru diawali kode instalasi lain (%1).\nGunakan nomor agenda "
                                         "instalasi ini.")
                              .arg(otherCode),
                          Field::NewNumber);
        // Handed to the gateway under its number and not yet taken: the
        // gateway would know it by a number no longer held here.
        if (RkspRecord::WaitingAtGateway(oldCar))
            return refuse(RkspRecord::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")).message);
        RenumberDocument(oldCar, newCar, newNoaju, newTgaju);
        t.commit();
        Outcome done;
        done.renumbered = true;
        return done;
    } catch (const KavError& e) {
        Outcome failed;
        failed.notices << Notice::errorBox(e);
        return failed;
    }
}
