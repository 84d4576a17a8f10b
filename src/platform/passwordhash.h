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

// How the 32-byte key is derived. Every way gives the same bytes; they
// differ only in speed. Fastest (what make and verify use) hashes the HMAC
// key's two padded blocks once instead of at every iteration, and uses the
// processor's SHA instructions where it has them (each database open checks
// its password, so this is part of the start-up); Portable is the same
// without the instructions; Qt is Qt's own PBKDF2 (a test compares them).
enum class Derivation { Fastest, Portable, Qt };
QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, int iterations,
                     Derivation how = Derivation::Fastest);
}
