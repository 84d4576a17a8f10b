#pragma once
#include <QByteArray>
#include <QString>

// Salted slow hashes (PBKDF2-HMAC-SHA256) for the database password and the
// login passwords: "pbkdf2-sha256$<iterations>$<salt base64>$<key base64>".
namespace PasswordHash {
// The iteration counts this program writes and accepts. A stored hash with a
// count outside them (another installation's file, a damaged or hostile
// value) is refused at once as a wrong password, so opening such a file can
// never freeze the program for hours.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 200000;
QString make(const QString& password, int iterations = 20000);
bool verify(const QString& password, const QString& stored);
bool looksLikeHash(const QString& stored);

// The 32-byte PBKDF2-HMAC-SHA256 key; empty when it cannot be derived.
QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, int iterations);
}
