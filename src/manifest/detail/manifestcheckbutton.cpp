/*
 * Maps a manifest's status word to what the check button does, and runs the check or the resend
 * against the stored header. The three check functions work alike: open a transaction, read the
 * stored status again, compare it with what the window showed, and commit only when the result may
 * stand. Leaving before the commit takes back whatever was written. The same mapping serves the
 * word on screen and the stored one, so both are judged by one rule.
 */
#include "manifest/detail/manifestcheckbutton.h"

#include "common/data/documentevents.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestmode.h"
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
    // Any other word ends here, the empty one included. A stray blank matters: "QUEUED " is not
    // "QUEUED" and gives Check.
    return Action::Check;
}

QString ManifestCheckButton::resendQuestion(const QString& statusWord)
{
    // These are the words for which actionFor gives ResendQuestion; a word added there needs its
    // name here, or the question comes back as a null text.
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

QString ManifestCheckButton::otherManifestShownRefusal()
{
    return QStringLiteral("Dokumen yang ditanyakan sudah tidak tampil lagi (dihapus atau berubah di jendela lain).\r\n"
                          "Dokumen tidak dikirim ulang; data ditampilkan ulang, silakan ulangi.");
}

void ManifestCheckButton::resetForResend(const QString& direction, const QString& car)
{
    const bool inward = IsInwardDirection(direction);
    // checkForResend calls this inside its own transaction, and there the removal stands or falls
    // with the check made before it.
    Transaction tx;
    ManifestChange::DropAnswers(inward, car);
    tx.commit();
}

namespace {
// The status word of the stored header, read in the caller's transaction;
// false when the header is gone (refusal then says so).
bool storedWord(const ManifestCheckContext& context, const QString& car, QString* word, QString* refusal,
                QVariant* code = nullptr)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(context.tables.tblHeader), {car});
    if (!q.next()) {
        // checkAfterSave passes no refusal, so the pointer is tested first. The word and code of
        // the caller stay untouched when the header is gone.
        if (refusal)
            *refusal = QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru).\r\n"
                                      "Data ditampilkan ulang.");
        return false;
    }
    *word = q.value(0).isNull() ? QString() : GetStatusManifest(q.value(0).toString());
    if (code)
        *code = q.value(0);
    return true;
}

// The stored status code is still the one the window showed. Two answers can
// share a word (a split answer 50 and a refusal 47 both read REJECT), so the
// word alone does not tell that one arrived; a code not known to the window
// (none given, or Null) leaves the word to tell.
bool sameCode(const QVariant& stored, const QVariant& shown)
{
    if (!shown.isValid() || shown.isNull())
        return true;
    // Compared as text, so a code held as the number 50 equals the text "50". A stored Null never
    // equals a code the window knew.
    return !stored.isNull() && stored.toString() == shown.toString();
}

QString statusMoved(const QString& word, const QString& notDone)
{
    // The word QUEUED with "Dokumen tidak dicek" gives "Status dokumen sudah berubah menjadi
    // QUEUED." and, on the next line, "Dokumen tidak dicek; data ditampilkan ulang, silakan
    // ulangi."
    return QStringLiteral("Status dokumen sudah berubah menjadi ") + (word.isEmpty() ? QStringLiteral("(kosong)") : word)
        + QStringLiteral(".\r\n") + notDone + QStringLiteral("; data ditampilkan ulang, silakan ulangi.");
}
}  // namespace

ManifestHeaderCheck ManifestCheckButton::checkWhileCheckable(const ManifestCheckContext& context, const QString& car,
                                                             QString* refusal)
{
    Transaction tx;
    QString stored;
    if (!storedWord(context, car, &stored, refusal))
        return {};
    // The test uses the stored word, not the one on screen: a manifest queued since the window was
    // filled gives None here and is left alone.
    if (actionFor(stored) != Action::Check) {
        if (refusal)
            *refusal = statusMoved(stored, QStringLiteral("Dokumen tidak dicek"));
        return {};
    }
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    tx.commit();
    return result;
}

ManifestHeaderCheck ManifestCheckButton::checkForResend(const ManifestCheckContext& context, const QString& car,
                                                        const QString& shownWord, QString* refusal)
{
    Transaction tx;
    QString stored;
    if (!storedWord(context, car, &stored, refusal))
        return {};
    // Both tests are needed. The first stops a move from DELIVERED to COMPLETED, which could be
    // resent but is not what the user was asked about; the second stops a shown word that was
    // never open to resending.
    if (stored != shownWord.toUpper() || actionFor(stored) != Action::ResendQuestion) {
        if (refusal)
            *refusal = statusMoved(stored, QStringLiteral("Dokumen tidak dikirim ulang"));
        return {};
    }
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    // The direction comes from the header table in use, so the answers removed belong to the same
    // side as the header just checked.
    resetForResend(ManifestTables::isInwardHeader(context.tables.tblHeader) ? QStringLiteral("IN") : QStringLiteral("OUT"),
                   car);
    tx.commit();
    return result;
}

ManifestHeaderCheck ManifestCheckButton::checkAfterSave(const ManifestCheckContext& context, const QString& car,
                                                        const QString& wordAtEdit, bool* kept,
                                                        const QVariant& codeAtEdit)
{
    Transaction tx;
    QString stored;
    QVariant code;
    if (!storedWord(context, car, &stored, nullptr, &code))
        return {};
    // The check runs in either case because its findings are returned; the commit below decides
    // whether its writes stay. The status had to be read before it, since the check may set a new
    // one.
    ManifestHeaderCheck result = ManifestCheck::CekmanHeader(context, car);
    const Action answered = actionFor(stored);
    // Changed at EDIT and now stored as REJECT: the answer is kept. Changed at REJECT with code 47
    // and still 47: the check's verdict is committed. Changed at REJECT with 47 and now 50: the
    // words agree but the codes differ, so the answer is kept.
    if ((answered == Action::PrintResponse || answered == Action::ResendQuestion)
        && (stored != wordAtEdit.trimmed().toUpper() || !sameCode(code, codeAtEdit))) {
        // Its status, lengkap and nihil stay as the answer left them: the
        // transaction goes back.
        if (kept)
            *kept = true;
        return result;
    }
    tx.commit();
    return result;
}
