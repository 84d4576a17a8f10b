#include "platform/passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KAV_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {
const QString kTag = QStringLiteral("pbkdf2-sha256");

// SHA-256's compression of one 64-byte block into the state, and the rest of
// the hash around it, kept here so that PBKDF2 can start each iteration's
// two HMAC hashes from the states of the key's padded blocks.
// A block is given as its sixteen big-endian words, so the iterations of
// PBKDF2 pass one hash's state on to the next without converting bytes.
using Compress = void (*)(uint32_t state[8], const uint32_t block[16]);

alignas(16) constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
constexpr uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

inline uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void compressPortable(uint32_t state[8], const uint32_t block[16])
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = block[i];
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6],
             h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#ifdef KAV_SHA_INSTRUCTIONS
// The same compression on the processor's SHA extensions (four rounds per
// pair of instructions).
__attribute__((target("sha,sse4.1"))) void compressShaInstructions(uint32_t state[8], const uint32_t block[16])
{
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    tmp = _mm_shuffle_epi32(tmp, 0xB1);           // CDAB
    state1 = _mm_shuffle_epi32(state1, 0x1B);     // EFGH
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);  // ABEF
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);  // CDGH
    const __m128i abefBefore = state0, cdghBefore = state1;

    __m128i msg[4];
    for (int j = 0; j < 4; ++j)
        msg[j] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 4 * j));
    // Unrolled, so the four message registers stay in registers.
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) {
        __m128i m = _mm_add_epi32(msg[i & 3], _mm_load_si128(reinterpret_cast<const __m128i*>(&kRound[4 * i])));
        state1 = _mm_sha256rnds2_epu32(state1, state0, m);
        m = _mm_shuffle_epi32(m, 0x0E);
        state0 = _mm_sha256rnds2_epu32(state0, state1, m);
        if (i < 12) {
            // The next four message words, w[t-16], w[t-15], w[t-7] and w[t-2]
            // of them all among the last sixteen.
            __m128i next = _mm_sha256msg1_epu32(msg[i & 3], msg[(i + 1) & 3]);
            next = _mm_add_epi32(next, _mm_alignr_epi8(msg[(i + 3) & 3], msg[(i + 2) & 3], 4));
            msg[i & 3] = _mm_sha256msg2_epu32(next, msg[(i + 3) & 3]);
        }
    }
    state0 = _mm_add_epi32(state0, abefBefore);
    state1 = _mm_add_epi32(state1, cdghBefore);
    tmp = _mm_shuffle_epi32(state0, 0x1B);        // FEBA
    state1 = _mm_shuffle_epi32(state1, 0xB1);     // DCHG
    state0 = _mm_blend_epi16(tmp, state1, 0xF0);  // DCBA
    state1 = _mm_alignr_epi8(state1, tmp, 8);     // ABEF
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}
#endif

#ifdef KAV_SHA_INSTRUCTIONS
// Asked of the processor itself (cpuid), since not every compiler knows "sha"
// as a feature name of __builtin_cpu_supports (clang before 15 does not).
bool cpuHasShaInstructions()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool sse41 = (ecx & bit_SSE4_1) != 0;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return sse41 && (ebx & bit_SHA) != 0;
}
#endif

Compress fastestCompress()
{
#ifdef KAV_SHA_INSTRUCTIONS
    static const Compress chosen = cpuHasShaInstructions() ? compressShaInstructions : compressPortable;
    return chosen;
#else
    return compressPortable;
#endif
}

void storeBigEndian(uint8_t* out, const uint32_t state[8])
{
    for (int i = 0; i < 8; ++i) {
        out[4 * i] = uint8_t(state[i] >> 24);
        out[4 * i + 1] = uint8_t(state[i] >> 16);
        out[4 * i + 2] = uint8_t(state[i] >> 8);
        out[4 * i + 3] = uint8_t(state[i]);
    }
}

// A 64-byte block as its sixteen big-endian words.
void compressBytes(Compress compress, uint32_t state[8], const uint8_t* bytes)
{
    uint32_t block[16];
    for (int i = 0; i < 16; ++i)
        block[i] = uint32_t(bytes[4 * i]) << 24 | uint32_t(bytes[4 * i + 1]) << 16 | uint32_t(bytes[4 * i + 2]) << 8
            | uint32_t(bytes[4 * i + 3]);
    compress(state, block);
}

// Hashes `data` on from `state`, after `before` bytes (whole blocks) were
// hashed into it, and pads the end: the digest of everything into `out`.
void hashRest(Compress compress, uint32_t state[8], quint64 before, const uint8_t* data, size_t size, uint8_t out[32])
{
    const quint64 bits = (before + size) * 8;
    while (size >= 64) {
        compressBytes(compress, state, data);
        data += 64;
        size -= 64;
    }
    uint8_t last[128] = {};
    std::memcpy(last, data, size);
    last[size] = 0x80;
    const size_t blocks = size + 1 + 8 <= 64 ? 1 : 2;
    for (int i = 0; i < 8; ++i)
        last[blocks * 64 - 1 - i] = uint8_t(bits >> (8 * i));
    compressBytes(compress, state, last);
    if (blocks == 2)
        compressBytes(compress, state, last + 64);
    storeBigEndian(out, state);
}

// PBKDF2-HMAC-SHA256 with a key of one block (32 bytes). The HMAC key's
// inner and outer padded blocks are hashed once; each iteration then hashes
// one block from each of the two states.
QByteArray pbkdf2(Compress compress, const QByteArray& password, const QByteArray& salt, int iterations)
{
    uint8_t key[64] = {};
    if (password.size() > 64) {
        const QByteArray digest = QCryptographicHash::hash(password, QCryptographicHash::Sha256);
        std::memcpy(key, digest.constData(), size_t(digest.size()));
    } else {
        std::memcpy(key, password.constData(), size_t(password.size()));
    }
    uint8_t pad[64];
    uint32_t inner[8], outer[8];
    std::memcpy(inner, kInitial, sizeof inner);
    std::memcpy(outer, kInitial, sizeof outer);
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x36;
    compressBytes(compress, inner, pad);
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x5c;
    compressBytes(compress, outer, pad);

    // U1 = HMAC(password, salt || INT(1)).
    QByteArray first = salt;
    first.append("\0\0\0\1", 4);
    uint8_t u[32], result[32];
    uint32_t s[8];
    std::memcpy(s, inner, sizeof s);
    hashRest(compress, s, 64, reinterpret_cast<const uint8_t*>(first.constData()), size_t(first.size()), u);
    std::memcpy(s, outer, sizeof s);
    hashRest(compress, s, 64, u, 32, u);

    // Every later U is HMAC(password, previous U): 32 bytes after a block,
    // so one padded block of 768 bits for each of the two hashes; the words
    // of one hash's state are the first words of the next one's block.
    alignas(16) uint32_t block[16] = {};
    block[8] = 0x80000000;
    block[15] = 768;
    uint32_t sum[8];
    for (int i = 0; i < 8; ++i) {
        block[i] = uint32_t(u[4 * i]) << 24 | uint32_t(u[4 * i + 1]) << 16 | uint32_t(u[4 * i + 2]) << 8
            | uint32_t(u[4 * i + 3]);
        sum[i] = block[i];
    }
    for (int n = 1; n < iterations; ++n) {
        std::memcpy(s, inner, sizeof s);
        compress(s, block);
        std::memcpy(block, s, sizeof s);
        std::memcpy(s, outer, sizeof s);
        compress(s, block);
        std::memcpy(block, s, sizeof s);
        for (int i = 0; i < 8; ++i)
            sum[i] ^= s[i];
    }
    storeBigEndian(result, sum);
    return QByteArray(reinterpret_cast<const char*>(result), 32);
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return PasswordHash::deriveKey(password.toUtf8(), salt, iterations);
}
}

QByteArray PasswordHash::deriveKey(const QByteArray& password, const QByteArray& salt, int iterations, Derivation how)
{
    switch (how) {
    case Derivation::Qt:
        return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, 32);
    case Derivation::Portable:
        return pbkdf2(compressPortable, password, salt, iterations);
    case Derivation::Fastest:
        break;
    }
    return pbkdf2(fastestCompress(), password, salt, iterations);
}

QString PasswordHash::make(const QString& password, int iterations)
{
    iterations = qBound(kMinIterations, iterations, kMaxIterations);
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key = derive(password, salt, iterations);
    return kTag + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(key.toBase64());
}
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
    if (got.size() != want.size())
        return false;
    // Compare without an early exit, so timing tells nothing.
    char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= char(got[i] ^ want[i]);
    return diff == 0;
}
