#pragma once
#include <QString>

// Salted slow hashes (PBKDF2-HMAC-SHA256) for the database password and the
// login passwords: "pbkdf2-sha256$<iterations>$<salt base64>$<key base64>".
namespace PasswordHash {
QString make(const QString& password, int iterations = 20000);
bool verify(const QString& password, const QString& stored);
bool looksLikeHash(const QString& stored);
}
