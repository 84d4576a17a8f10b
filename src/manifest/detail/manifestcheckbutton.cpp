#include "manifest/detail/manifestcheckbutton.h"

#include "common/data/documentevents.h"
#include "platform/database.h"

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

void ManifestCheckButton::resetForResend(const QString& car)
{
    const QStringList present = Database::main().tables();
    auto has = [&present](const QString& table) {
        return std::any_of(present.cbegin(), present.cend(),
                           [&table](const QString& t) { return t.compare(table, Qt::CaseInsensitive) == 0; });
    };
    Transaction tx;
    for (const QString& table : {QStringLiteral("tblStatusKom"), QStringLiteral("tblResponMan")})
        if (has(table))
            // Every status and answer row of the manifest.
            Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(table), {car});
    tx.commit();
}

ManifestHeaderCheck ManifestCheckButton::checkForResend(const ManifestCheckContext& context, const QString& car)
{
    Transaction tx;
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    resetForResend(car);
    tx.commit();
    return result;
}
