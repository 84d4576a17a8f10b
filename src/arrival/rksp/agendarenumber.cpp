#include "arrival/rksp/agendarenumber.h"

#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
QSqlQuery select(const QString& sql, const QString& value)
{
    return Database::exec(sql, {value.isNull() ? QStringLiteral("") : value});
}

void refuse(const QString& message)
{
    ShowMBox(message, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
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
    Database::exec(QStringLiteral("UPDATE tblDetilPKK SET car = ? WHERE car = ?"), {newCar, oldCar});
    t.commit();
}

bool AgendaRenumber::Renumber(const QString& agent, const QString& oldNoaju, const QDate& oldTgaju,
                              const QString& newNoaju, const QDate& newTgaju, QString* focus)
{
    if (agent.trimmed().isEmpty()) {
        refuse(QStringLiteral("Kode agen sodravemi belum diisi."));
        if (focus)
            *focus = QStringLiteral("txtKode");
        return false;
    }
    try {
        const QString oldCar = CarPrefix(agent) + yyyymmdd(oldTgaju) + oldNoaju;
        if (!CarExists(oldCar)) {
            refuse(QStringLiteral("Tidak ada nomor agenda tersebut."));
            return false;
        }
        if (!CanRenumber(oldCar)) {
            refuse(QStringLiteral("Nomor agenda tersebut sudah tidak dapat diupdate."));
            return false;
        }
        // The agenda part of a car is six characters; anything else would
        // shift every field after it in the flat files.
        if (newNoaju.size() != 6) {
            refuse(QStringLiteral("Nomor agenda baru harus 6 karakter."));
            if (focus)
                *focus = QStringLiteral("txtNobaru");
            return false;
        }
        const QString newCar = oldCar.left(12) + yyyymmdd(newTgaju) + newNoaju;
        if (newCar.size() != RkspRecord::kCarLength) {
            refuse(RkspRecord::CarLengthMessage());
            return false;
        }
        if (CarExists(newCar)) {
            refuse(QStringLiteral("Nomor agenda baru sudah pernah ada."));
            return false;
        }
        RenumberDocument(oldCar, newCar, newNoaju, newTgaju);
        return true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
}
