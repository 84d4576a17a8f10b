#pragma once
#include <QString>
#include <stdexcept>

// An error that a helper without a handler of its own passes to its caller,
// which reports it with its own box (number, description, source).
class KavError : public std::runtime_error
{
public:
    KavError(int number, const QString& description, const QString& source = QStringLiteral("Kavrindolo"))
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description), m_source(source)
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }
    QString source() const { return m_source; }

    // A runtime error of the table below: its own description, then what the
    // place was working on (a box, a file name) after a colon when given.
    static KavError runtime(int number, const QString& detail = QString(),
                            const QString& source = QStringLiteral("Kavrindolo"));

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The program's runtime errors. Callers and tests compare the numbers; the
// clerk reads the description, one text per number, defined here only.
namespace RuntimeError {
enum : int {
    kInvalidCall = 5,
    kOverflow = 6,
    kOutOfRange = 9,
    kTypeMismatch = 13,
    kFileNotFound = 53,
    kFileExists = 58,
    kFileAccess = 75,
    kInvalidNull = 94,
    kNoSuchElement = 340,
    kKeyInUse = 457,
    kNoCurrentRow = 3021,
    kNotSupported = 3251,
    kItemNotFound = 3265,
};

inline QString text(int number)
{
    switch (number) {
    case kInvalidCall: return QStringLiteral("Argumen atau pemanggilan prosedur tidak sah");
    case kOverflow: return QStringLiteral("Nilai terlalu besar");
    case kOutOfRange: return QStringLiteral("Indeks di luar batas");
    case kTypeMismatch: return QStringLiteral("Tipe data tidak sesuai");
    case kFileNotFound: return QStringLiteral("File tidak ditemukan");
    case kFileExists: return QStringLiteral("File sudah ada");
    case kFileAccess: return QStringLiteral("File tidak dapat dibaca atau ditulis");
    case kInvalidNull: return QStringLiteral("Nilai kosong tidak dapat dipakai");
    case kNoSuchElement: return QStringLiteral("Elemen kontrol tidak ada");
    case kKeyInUse: return QStringLiteral("Kunci sudah dipakai oleh elemen lain dalam koleksi");
    case kNoCurrentRow: return QStringLiteral("Data tidak ada, mungkin sudah dihapus atau diubah");
    case kNotSupported: return QStringLiteral("Operasi tidak didukung untuk objek ini");
    case kItemNotFound: return QStringLiteral("Item tidak ditemukan dalam koleksi");
    }
    return QStringLiteral("Kesalahan %1").arg(number);
}
} // namespace RuntimeError

inline KavError KavError::runtime(int number, const QString& detail, const QString& source)
{
    const QString base = RuntimeError::text(number);
    return KavError(number, detail.isEmpty() ? base : base + QStringLiteral(": ") + detail, source);
}
