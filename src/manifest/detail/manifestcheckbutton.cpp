#include "manifest/detail/manifestcheckbutton.h"

#include "common/data/documentevents.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"

#include <QSqlQuery>

#include <QSqlDatabase>
#include <QStringList>

ManifestCheckButton::Action ManifestCheckButton::actionFor(const QString& statusWord)
{
    const QString w = statusWord.toUpper();
    if (w == QLatin1String("BC 1.1") || w == QLatin1String("REJECT"))
        return Action::PrintResponse;
    if (w == QLatin1String("COMPLETED") || w == QLatin1String("DELIVERED") || w == QLatin1String("ERRORS"))
        return Action::ResendQuestion;
    if (w == QLatin1String("QUEUED"))
        return Action::None;
    return Action::Check;
}

QString ManifestCheckButton::resendQuestion(const QString& statusWord)
{
    const QString w = statusWord.toUpper();
    QString name;
    if (w == QLatin1String("COMPLETED"))
        name = QStringLiteral("Completed");
    else if (w == QLatin1String("DELIVERED"))
        name = QStringLiteral("Delivered");
    else if (w == QLatin1String("ERRORS"))
        name = QStringLiteral("Error");
    else
        return QString();
    return QStringLiteral("Status Dokumen ") + name + QStringLiteral(",anda ingin kirim ulang dokumen?");
}

QString ManifestCheckButton::editRefusal()
{
    return SaveOrCancelFirstMessage();
}

void ManifestCheckButton::resetForResend(const QString& direction, const QString& car)
{
    const bool inward = direction.trimmed().compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0;
    Transaction tx;
    ManifestChange::DropAnswers(inward, car);
    tx.commit();
}

ManifestHeaderCheck ManifestCheckButton::checkForResend(const ManifestCheckContext& context, const QString& car,
                                                        const QString& shownWord, QString* refusal)
{
    Transaction tx;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(context.tables.tblHeader), {car});
    if (!q.next()) {
        if (refusal)
            *refusal = QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru).\r\n"
                                      "Data ditampilkan ulang.");
        return {};
    }
    const QString stored = q.value(0).isNull() ? QString() : GetStatusManifest(q.value(0).toString());
    q.finish();
    if (stored != shownWord.toUpper() || actionFor(stored) != Action::ResendQuestion) {
        if (refusal)
            *refusal = QStringLiteral("Status dokumen sudah berubah menjadi ")
                + (stored.isEmpty() ? QStringLiteral("(kosong)") : stored)
                + QStringLiteral(".\r\nDokumen tidak dikirim ulang; data ditampilkan ulang, silakan ulangi.");
        return {};
    }
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    resetForResend(ManifestTables::isInwardHeader(context.tables.tblHeader) ? QStringLiteral("IN") : QStringLiteral("OUT"),
                   car);
    tx.commit();
    return result;
}

ManifestHeaderCheck ManifestCheckButton::checkAsShown(const ManifestCheckContext& context, const QString& car,
                                                      const QString& shownWord, QString* refusal)
{
    Transaction tx;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(context.tables.tblHeader), {car});
    if (!q.next()) {
        if (refusal)
            *refusal = QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru).\r\n"
                                      "Data ditampilkan ulang.");
        return {};
    }
    const QString stored = q.value(0).isNull() ? QString() : GetStatusManifest(q.value(0).toString());
    q.finish();
    if (stored != shownWord.trimmed().toUpper()) {
        if (refusal)
            *refusal = QStringLiteral("Status dokumen sudah berubah menjadi ")
                + (stored.isEmpty() ? QStringLiteral("(kosong)") : stored)
                + QStringLiteral(".\r\nDokumen tidak dicek; data ditampilkan ulang, silakan ulangi.");
        return {};
    }
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    tx.commit();
    return result;
}
