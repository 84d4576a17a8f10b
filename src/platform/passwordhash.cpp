/*
 * Turns passwords into stored strings that carry their own parameters, and checks passwords
 * against them. make clamps the iteration count, draws a salt and derives a key; verify reads the
 * count and salt back from the string, derives again and compares. Both go through deriveKey, so
 * changing its key size or hash would make strings stored earlier fail.
 */
#include "platform/passwordhash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace {
const QString kTag = QStringLiteral("pbkdf2-sha256");
constexpr int kKeySize = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return PasswordHash::deriveKey(password.toUtf8(), salt, iterations);
}
}  // namespace

// Takes `iterations` as given; make and verify bring it into range before they call.
QByteArray PasswordHash::deriveKey(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // The system's crypto library: the start checks the database password
    // with 20,000 iterations, which it derives in a few milliseconds.
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), kKeySize, reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        return QByteArray();
    return key;
}

QString PasswordHash::make(const QString& password, int iterations)
{
    // 500 becomes 1000 and 500000 becomes 200000, so verify does not refuse a count that make
    // wrote.
    iterations = qBound(kMinIterations, iterations, kMaxIterations);
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key = derive(password, salt, iterations);
    // Base64 has no '$', so verify's split at '$' gives back exactly these four parts.
    return kTag + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(key.toBase64());
}
// Looks at the form only; the count and the base64 parts are first examined in verify.
bool PasswordHash::looksLikeHash(const QString& stored)
{
    return stored.startsWith(kTag + u'$') && stored.count(u'$') == 3;
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != kTag)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < PasswordHash::kMinIterations || iterations > PasswordHash::kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray got = derive(password, salt, iterations);
    // The loop below indexes `want` by the length of `got`, so the lengths must agree first.
    if (got.size() != want.size())
        return false;
    // Compare without an early exit, so timing tells nothing.
    char diff = 0;
    // A differing bit stays set in diff whatever follows: 0x41 ^ 0x43 leaves 2, and later equal
    // bytes add 0.
    for (int i = 0; i < got.size(); ++i)
        diff |= char(got[i] ^ want[i]);
    return diff == 0;
}
