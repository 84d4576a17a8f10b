#include "arrival/rksp/agendarenumber.h"

#include "arrival/rksp/rksprecord.h"
#include "common/data/notice.h"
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
    QSqlQuery q = select(QStringLiteral("SELECT kdkpbc, noreg FROM tblShipping WHERE kodeagen = ?"), agent);
    if (!q.next())
        return QString(QStringLiteral(""));
    return q.value(0).toString() + q.value(1).toString();
}

bool AgendaRenumber::CarExists(const QString& car)
{
    return select(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE car = ?"), car).next();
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
    t.commit();
}

AgendaRenumber::Outcome AgendaRenumber::Renumber(const QString& agent, const QString& oldNoaju, const QDate& oldTgaju,
                                                 const QString& newNoaju, const QDate& newTgaju,
                                                 const std::function<bool(const QString& car)>& heldElsewhere)
{
    if (agent.trimmed().isEmpty())
        return refuse(QStringLiteral("Kode agen sodravemi belum diisi."), Field::Agent);
    try {
        const QString oldCar = CarPrefix(agent) + yyyymmdd(oldTgaju) + oldNoaju;
        if (!CarExists(oldCar))
            return refuse(QStringLiteral("Tidak ada nomor agenda tersebut."));
        if (!CanRenumber(oldCar))
            return refuse(QStringLiteral("Nomor agenda tersebut sudah tidak dapat diupdate."));
        // The agenda part of a car is six characters; anything else would
        // shift every field after it in the flat files.
        if (newNoaju.size() != 6)
            return refuse(QStringLiteral("Nomor agenda baru harus 6 karakter."), Field::NewNumber);
        const QString newCar = oldCar.left(12) + yyyymmdd(newTgaju) + newNoaju;
        if (newCar.size() != RkspRecord::kCarLength)
            return refuse(RkspRecord::CarLengthMessage());
        if (CarExists(newCar))
            return refuse(QStringLiteral("Nomor agenda baru sudah pernah ada."));
        // Handed to the gateway under its number and not yet taken: the
        // gateway would know it by a number no longer held here.
        if (RkspRecord::WaitingAtGateway(oldCar))
            return refuse(RkspRecord::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah")).message);
        // Being changed in its entry window: a new number would take the
        // document from under what is typed there.
        if (heldElsewhere && heldElsewhere(oldCar))
            return Outcome{};
        RenumberDocument(oldCar, newCar, newNoaju, newTgaju);
        Outcome done;
        done.renumbered = true;
        return done;
    } catch (const KavError& e) {
        Outcome failed;
        failed.notices << Notice::errorBox(e);
        return failed;
    }
}
