#include "arrival/exchange/arrivalloader.h"
#include "common/data/documentcodes.h"
#include "common/text/storedtext.h"

#include "common/data/notice.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "platform/database.h"
#include "platform/keptstatement.h"
#include "platform/kaverror.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// A date read from the file as the database keeps dates (ISO text).
QVariant dbDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate && v.toDate().isValid() ? QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd")))
                                                                   : nullText();
}

QVariant dbTime(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() ? nullText() : QVariant(v.toString());
}

QVariant dbNumber(const QVariant& v)
{
    return v.isNull() ? QVariant(0) : v;
}

// The number is looked for without the blanks around it, whatever the
// case: a document an older database or another installation stored with
// blanks around its car is the same document, and would otherwise be
// stored a second time beside it.
bool exists(const QString& car)
{
    KeptStatement q(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE"));
    return q.run({car}).next();
}

// Arrival rows of the car (without its header, when exists() is false): an
// older database left them, and a header stored under the car would take
// them as its own.
bool rowsHere(const QString& car)
{
    KeptStatement q(QStringLiteral("SELECT 1 FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"));
    return q.run({car}).next();
}

// Why a file gave no document at all, naming it.
QString whyNoDocument(const QByteArray& bytes, const QString& fileName)
{
    const QString file = QStringLiteral("File ") + fileName;
    if (bytes.trimmed().isEmpty() && !bytes.contains('\0'))
        return file + QStringLiteral(" kosong.");
    // UTF-16 marks its order at the start, or shows as a NUL beside nearly
    // every character of plain text, always on the same side.
    const bool bom = bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
    qsizetype nulAt[2] = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes.at(i) == '\0')
            ++nulAt[i % 2];
    const qsizetype nul = nulAt[0] + nulAt[1];
    const qsizetype pairs = bytes.size() / 2;
    const bool alternating = pairs >= 2
        && ((nulAt[1] * 10 >= pairs * 9 && nulAt[0] * 10 <= pairs) || (nulAt[0] * 10 >= pairs * 9 && nulAt[1] * 10 <= pairs));
    if (bom || alternating)
        return file + QStringLiteral(" tertulis dalam UTF-16, bukan teks Windows-1252 seperti yang ditulis aplikasi ini.");
    if (nul == bytes.size())
        return file + QStringLiteral(" hanya berisi byte NUL (disket atau file rusak).");
    if (nul > 0)
        return file + QStringLiteral(" berisi byte NUL, bukan file teks (disket atau file rusak).");
    return file + QStringLiteral(" tidak berisi dokumen RKSP/JKSP (tidak ada record ENV00101).");
}

const QStringList kHeaderColumns{
    QStringLiteral("car"),      QStringLiteral("noaju"),    QStringLiteral("tgaju"),     QStringLiteral("kdkpbc"),
    QStringLiteral("nmnahkoda"), QStringLiteral("kddok"),   QStringLiteral("tgdok"),     QStringLiteral("jamdok"),
    QStringLiteral("moda"),     QStringLiteral("status"),   QStringLiteral("nmkapal"),   QStringLiteral("regkapal"),
    QStringLiteral("callsign"), QStringLiteral("grtkapal"), QStringLiteral("loakapal"),  QStringLiteral("haluan"),
    QStringLiteral("buritan"),  QStringLiteral("kdagen"),   QStringLiteral("idagen"),    QStringLiteral("nmagen"),
    QStringLiteral("almagen"),  QStringLiteral("flagvoy"),  QStringLiteral("pelasal"),   QStringLiteral("pelmuat"),
    QStringLiteral("pelakhir"), QStringLiteral("pelbkr"),   QStringLiteral("pelnext"),   QStringLiteral("snrf"),
    QStringLiteral("tgkirim"),  QStringLiteral("jamkirim"), QStringLiteral("kade"),      QStringLiteral("description")};

const QStringList kRowColumns{QStringLiteral("car"),    QStringLiteral("nodatang"), QStringLiteral("tgdatang"),
                              QStringLiteral("novoy"),  QStringLiteral("tgvoy"),    QStringLiteral("tgtiba"),
                              QStringLiteral("jamtiba"), QStringLiteral("tgjalan"), QStringLiteral("jamjalan")};

// The two inserts, kept prepared on the connection from one document and
// one file to the next: preparing them (the header's 32 values, and the
// search index's triggers that SQLite builds into both) cost more than
// storing a short document.
const QString& headerInsertSql()
{
    static const QString sql = KeptStatement::insertInto(QStringLiteral("tblHeaderPKK"), kHeaderColumns);
    return sql;
}

const QString& rowInsertSql()
{
    static const QString sql = KeptStatement::insertInto(QStringLiteral("tblDetilPKK"), kRowColumns);
    return sql;
}
}

bool ArrivalLoader::Insert(const ArrivalDocument& doc, const QDateTime& now)
{
    Transaction t;
    // Looked for again where the write lock is held: another copy of the
    // program loading the same file may have stored the document since the
    // first look, and the document is then there once, as its copy wrote it.
    if (exists(doc.car) || rowsHere(doc.car))
        return false;
    const QDate agenda = doc.tgaju.toDate();
    const QVariant car = TextOrEmpty(doc.car);
    const QVariantList header{
        car, TextOrEmpty(doc.noaju), dbDate(doc.tgaju), TextOrEmpty(doc.kdkpbc), TextOrEmpty(doc.nmnahkoda), TextOrEmpty(doc.kddok),
        dbDate(doc.tgdok), dbTime(doc.jamdok), TextOrEmpty(doc.moda), QString(DocStatus::Edit), TextOrEmpty(doc.nmkapal),
        TextOrEmpty(doc.regkapal), QStringLiteral(" "), dbNumber(doc.grtkapal), dbNumber(doc.loakapal), dbNumber(doc.haluan),
        dbNumber(doc.buritan), TextOrEmpty(doc.kdagen), TextOrEmpty(doc.idagen), TextOrEmpty(doc.nmagen), TextOrEmpty(doc.almagen), TextOrEmpty(doc.flagvoy),
        TextOrEmpty(doc.pelasal), TextOrEmpty(doc.pelmuat), TextOrEmpty(doc.pelakhir), TextOrEmpty(doc.pelbkr), TextOrEmpty(doc.pelnext), TextOrEmpty(QString()),
        // The send date and time are texts in the translator's form.
        TextOrEmpty(agenda.isValid() ? agenda.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
        now.time().toString(QStringLiteral("HH:mm")), TextOrEmpty(doc.kade),
        // The description arrives as sent where the file carries it
        // (HREP0801); a file without it gives the single blank.
        doc.description.isNull() ? QStringLiteral(" ") : doc.description};
    KeptStatement(headerInsertSql()).run(header);
    KeptStatement rowInsert(rowInsertSql());
    for (const ArrivalDocument::Row& row : doc.rows)
        rowInsert.run({car, TextOrEmpty(row.nodatang), dbDate(row.tgdatang), TextOrEmpty(row.novoy), dbDate(row.tgvoy),
                             dbDate(row.tgtiba), dbTime(row.jamtiba), dbDate(row.tgjalan), dbTime(row.jamjalan)});
    t.commit();
    return true;
}

ArrivalLoader::Result ArrivalLoader::LoadPKK(const QString& path)
{
    Result result;
    // Each message is the system's box "Informasi" with one button.
    auto inform = [&result](const QString& text, int icon) {
        result.notices << Notice::mbox(text, icon, QStringLiteral("Informasi"));
    };
    try {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw KavError::runtime(53, path, QStringLiteral("LoadPKK"));
        const QByteArray bytes = f.readAll();
        f.close();
        const QString fileName = QFileInfo(path).fileName();
        const QList<ArrivalFlatFile::ReadDocument> docs = ArrivalFlatFile::Read(bytes, fileName);
        // A file without a single document loads nothing: that is said, with
        // why, and never passes for a finished loading.
        if (docs.isEmpty()) {
            result.failed = true;
            inform(QStringLiteral("Tidak ada dokumen yang dimuat.\r\n") + whyNoDocument(bytes, fileName), MBoxIcon::Skull);
            return result;
        }
        const QDateTime now = QDateTime::currentDateTime();
        // Each document is loaded or refused on its own: one the database
        // refuses is reported and the loading goes on with the next.
        auto refuse = [&](const ArrivalFlatFile::ReadDocument& rd, const QString& why) {
            inform(QStringLiteral("Data dengan nomor pengajuan = '") + rd.doc.car + QStringLiteral("' (") + fileName
                       + QStringLiteral(", baris ") + QString::number(rd.line) + QStringLiteral(") ") + why,
                   MBoxIcon::NoEntry);
            ++result.refused;
        };
        for (const ArrivalFlatFile::ReadDocument& rd : docs) {
            const ArrivalDocument& doc = rd.doc;
            // A malformed line refuses its document alone.
            if (!rd.error.isEmpty()) {
                inform(QStringLiteral("Data dengan nomor pengajuan = '") + doc.car.trimmed()
                           + QStringLiteral("' tidak dapat dimuat: ") + rd.error,
                       MBoxIcon::NoEntry);
                ++result.refused;
                continue;
            }
            if (doc.car.isEmpty()) {
                refuse(rd, QStringLiteral("tidak memiliki record HREP0101 dan tidak dimuat."));
                continue;
            }
            const auto alreadyHere = [&] {
                inform(QStringLiteral("Data dengan nomor pengajuan = '") + doc.car + QStringLiteral("' sudah ada di database!"),
                       MBoxIcon::NoEntry);
                ++result.skipped;
            };
            if (exists(doc.car)) {
                alreadyHere();
                continue;
            }
            if (rowsHere(doc.car)) {
                refuse(rd, QStringLiteral("tidak dimuat: data kedatangan dengan nomor itu sudah ada di database tanpa "
                                          "header."));
                continue;
            }
            // A document cut off before its closing record would come in
            // without some of its values.
            if (!rd.complete) {
                inform(QStringLiteral("Data dengan nomor pengajuan = '") + doc.car
                           + QStringLiteral("' tidak lengkap dan tidak dimuat."),
                       MBoxIcon::NoEntry);
                ++result.incomplete;
                continue;
            }
            // An arrival document is its arrival rows: a header alone is no document.
            if (doc.rows.isEmpty()) {
                refuse(rd, QStringLiteral("tidak memiliki data kedatangan (HREP0401) dan tidak dimuat."));
                continue;
            }
            try {
                if (Insert(doc, now))
                    ++result.inserted;
                else
                    alreadyHere();
            } catch (const KavError& e) {
                // The database held by another copy of the program (or its
                // file in trouble) would meet every document after this one,
                // each after its wait: the load ends here, told whole.
                if (Database::isUnavailable(e))
                    throw;
                refuse(rd, QStringLiteral("tidak dapat dimuat: ") + e.description());
            }
        }
        // A document refused or cut short is a failed one: the end says so.
        const int notLoaded = result.refused + result.incomplete;
        if (notLoaded == 0)
            inform(QStringLiteral("Proses loading selesai."), MBoxIcon::Computer);
        else
            inform(QStringLiteral("Proses loading selesai.\r\n%1 dokumen dimuat, %2 dokumen gagal dimuat.")
                       .arg(result.inserted)
                       .arg(notLoaded),
                   MBoxIcon::Warning);
    } catch (const KavError& e) {
        result.failed = true;
        inform(QStringLiteral("Terdapat error pada proses!\r\nError : ") + QString::number(e.number())
                   + QStringLiteral(". ") + e.description(),
               MBoxIcon::Skull);
    }
    return result;
}
