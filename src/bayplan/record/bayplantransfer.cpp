#include "bayplan/record/bayplantransfer.h"

#include "bayplan/record/bayplanrecord.h"
#include "common/text/textclean.h"
#include "common/data/documentcodes.h"
#include "platform/failuretext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>

#include <cmath>

#include "bayplan/record/bayplanflatfile.h"
#include "bayplan/record/bayplanstatus.h"
#include "common/data/filewithrows.h"
#include "common/text/flatfields.h"
#include "common/data/lookups.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"
#include "platform/programfolder.h"

namespace {
QVariantMap record(const QSqlQuery& q)
{
    QVariantMap m;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toLower(), q.value(i));
    return m;
}

QString t(const QVariantMap& m, const char* column, int width)
{
    return PadRight(FieldText(m.value(QString::fromLatin1(column))), width,
                    QStringLiteral("Transfer bayplan, ") + QLatin1String(column));
}

struct Field
{
    const char* column;
    int start;  // from 1
    int width;
    char kind;  // 't' text, 'r' real, 'i' whole, 's' 16-bit whole
};

const Field kHeader[] = {{"noaju", 7, 10, 't'},    {"tgaju", 17, 10, 't'},   {"nobc10", 27, 6, 't'},
                         {"tgbc10", 33, 10, 't'},  {"kdto", 43, 5, 't'},     {"regkapal", 48, 4, 't'},
                         {"nmkapal", 52, 17, 't'}, {"novoy", 69, 7, 't'},    {"bendera", 76, 2, 't'},
                         {"kdagen", 78, 3, 't'},   {"nmagen", 81, 30, 't'},  {"pelasal", 111, 5, 't'},
                         {"pelnext", 116, 5, 't'}, {"tgtiba", 121, 10, 't'}, {"jamtiba", 131, 5, 't'},
                         {"tgjalan", 136, 10, 't'}, {"jamjalan", 146, 5, 't'}};

const Field kDetail[] = {{"lokasi_sel", 7, 7, 't'},   {"parent_sel", 14, 7, 't'}, {"jnbarang", 21, 1, 't'},
                         {"nmbarang", 22, 50, 't'},   {"brbarang", 72, 8, 'r'},   {"pjbarang", 80, 3, 'i'},
                         {"lbbarang", 83, 3, 'i'},    {"tgbarang", 86, 3, 'i'},   {"pelmuat", 89, 5, 't'},
                         {"pelbkr", 94, 5, 't'},      {"pelkirim", 99, 5, 't'},   {"temperatur", 104, 5, 's'},
                         {"kdimdg", 109, 4, 't'},     {"nocont", 113, 15, 't'},   {"brcont", 128, 8, 'r'},
                         {"kdagenbrg", 136, 4, 't'},  {"nmagenbrg", 140, 25, 't'}, {"overremark", 165, 10, 't'},
                         {"overlength", 175, 3, 'i'}, {"overwidth", 178, 3, 'i'}, {"overheight", 181, 3, 'i'},
                         {"kdiso", 184, 4, 't'},      {"mode", 188, 5, 't'}};

// The refusal of a transfer whose bay plan is no longer READY.
constexpr int kNotReadyError = 1001;

// The widths of the two lines: the last field's end.
constexpr int kHeaderWidth = 150;
constexpr int kDetailWidth = 192;

// The load's two statements, their values named: kept prepared from one
// file to the next.
const QString kHeaderInsert = [] {
    QStringList columns;
    for (const Field& f : kHeader)
        columns << QString::fromLatin1(f.column);
    columns << QStringLiteral("status");
    return KeptStatement::insertInto(QStringLiteral("tblHeaderBayplanBkr"), columns);
}();

const QString kDetailInsert = [] {
    QStringList columns{QStringLiteral("noaju"), QStringLiteral("tgaju")};
    for (const Field& f : kDetail)
        columns << QString::fromLatin1(f.column);
    return KeptStatement::insertInto(QStringLiteral("tblDetilBayplanBkr"), columns);
}();
}  // namespace

QString BayplanTransfer::Number(const QVariant& value, int width, const QString& field)
{
    // The layout's number fields are digits only: a dimension, weight or
    // temperature never given travels as zeros, and arrives as 0.
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QString(width, u'0');
    const double v = value.toDouble();
    const qint64 n = qint64(std::round(v));
    QString digits = QString::number(n < 0 ? -n : n);
    const int room = n < 0 ? width - 1 : width;
    if (digits.size() > room)
        RefuseFlatField(QStringLiteral("Transfer bayplan, %1 terlalu besar: %2 (%3 karakter).").arg(field).arg(n).arg(width));
    digits = QString(room - digits.size(), u'0') + digits;
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

QString BayplanTransfer::HeaderLine(const QVariantMap& h)
{
    QString line = QStringLiteral("HDR001");
    for (const Field& f : kHeader)
        line += t(h, f.column, f.width);
    return line;
}

QString BayplanTransfer::DetailLine(const QVariantMap& d)
{
    QString line = QStringLiteral("DTL001");
    for (const Field& f : kDetail) {
        if (f.kind == 't')
            line += t(d, f.column, f.width);
        else
            line += Number(d.value(QString::fromLatin1(f.column)),
                           f.width, QStringLiteral("sel %1 %2").arg(FieldText(d.value("lokasi_sel")), QLatin1String(f.column)));
    }
    return line;
}

QStringList BayplanTransfer::DocumentLines(const QString& noaju, const QString& tgaju)
{
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    if (!h.next())
        return {};
    BayplanFlatFile::RefuseCellTwice(noaju, tgaju);
    QStringList lines{HeaderLine(record(h))};
    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? ORDER BY rowid"),
                                 {noaju, tgaju});
    while (d.next())
        lines << DetailLine(record(d));
    return lines;
}

QString BayplanTransfer::WorkFile()
{
    return ProgramFolder::file(QStringLiteral("TEMP.FLT"));
}

namespace {
// "10." after "9.": the sequence numbers are text, sorted by their number.
const QString kLetterRows = QStringLiteral("SELECT * FROM tblTransferBayplanBkr ORDER BY CAST(nourut AS INTEGER), nourut");
}

int BayplanTransfer::Write(const QList<QPair<QString, QString>>& bayplans, QStringList* notReady, ReportData* stored,
                           QStringList* changedMeanwhile)
{
    if (notReady)
        notReady->clear();
    if (changedMeanwhile)
        changedMeanwhile->clear();
    QString text;
    // The lines of each bay plan as they went into the file (none for one
    // that is gone), compared where the rows are stored.
    QList<QStringList> linesRead;
    QList<QVariantList> letterRows;
    // The file carries number and date without the blanks around them and
    // cut to their fields, and its restore takes one bay plan per number and
    // date: two bay plans told apart only by those blanks (an older database
    // can hold them) would arrive as one, the other passed over.
    QSet<QString> written;
    int sequence = 0;
    for (const auto& [noaju, tgaju] : bayplans) {
        ++sequence;
        linesRead << QStringList();
        QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
        if (!h.next())
            continue;
        const QVariantMap hm = record(h);
        // As the restore reads them back from the line.
        const QString hdr = HeaderLine(hm);
        const QString no = hdr.mid(6, 10).trimmed(), tg = hdr.mid(16, 10).trimmed();
        const QString key = no.toCaseFolded() + u'\n' + tg.toCaseFolded();
        if (written.contains(key))
            RefuseFlatField(QStringLiteral("bayplan %1 / %2 dipilih dua kali (tercatat dengan dan tanpa spasi di sekitar "
                                           "nomor atau tanggalnya). Transfer salah satunya saja.")
                                .arg(no, tg));
        written.insert(key);
        linesRead.last() = DocumentLines(noaju, tgaju);
        for (const QString& line : linesRead.last())
            text += line + QStringLiteral("\r\n");
        auto f = [&hm](const char* c) { return FieldText(hm.value(QString::fromLatin1(c))); };
        letterRows << QVariantList{QString::number(sequence) + QStringLiteral("."), noaju + QStringLiteral(" / ") + tgaju,
                                   f("regkapal") + QStringLiteral(" - ") + f("nmkapal"),
                                   f("tgtiba") + QStringLiteral(" / ") + f("jamtiba"),
                                   f("tgjalan") + QStringLiteral(" / ") + f("jamjalan")};
    }
    // Temporaries an earlier build of the program left.
    QDir folder = QFileInfo(WorkFile()).absoluteDir();
    for (const QString& name : folder.entryList({QFileInfo(WorkFile()).fileName() + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden))
        folder.remove(name);
    // The file and its cover rows are replaced together, whenever the
    // program stops. A bay plan queued or set back to EDIT since it was
    // chosen, read in the transaction that stores the rows, stops the whole
    // transfer: the diskette carries READY bay plans only.
    const QList<QPair<QString, QString>> chosen = bayplans;
    QStringList changed, changedNow;
    try {
        FileWithRows::Replace(WorkFile(), Ansi::encode(text), [&letterRows, &chosen, &changed, &changedNow, &linesRead,
                                                               stored] {
            for (const auto& [noaju, tgaju] : chosen) {
                QSqlQuery s = Database::exec(
                    QStringLiteral("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
                if (!s.next())
                    continue;  // gone: passed over, as when the lines were read
                const QString status = FieldText(s.value(0));
                if (status != DocStatus::Ready) {
                    const QString word = GetStatusBayplan(status);
                    changed << noaju + QStringLiteral(" / ") + tgaju + QStringLiteral(" (")
                                   + (word.isEmpty() ? status : word) + QLatin1Char(')');
                }
            }
            if (!changed.isEmpty())
                throw KavError(kNotReadyError, QStringLiteral("Bayplan tidak lagi READY."), QStringLiteral("BayplanTransfer"));
            // Another copy of the program may have changed a bay plan, or
            // deleted it and stored another, between the reads above (its
            // header and its cells) and this transaction: the file would
            // carry a bay plan as it never was stored.
            for (int i = 0; i < chosen.size(); ++i)
                if (DocumentLines(chosen[i].first, chosen[i].second) != linesRead.value(i))
                    changedNow << chosen[i].first + QStringLiteral(" / ") + chosen[i].second;
            if (!changedNow.isEmpty())
                throw KavError(kNotReadyError, QStringLiteral("Bayplan diubah di tempat lain."), QStringLiteral("BayplanTransfer"));
            // Every row of the transfer letter's table.
            Database::exec(QStringLiteral("DELETE FROM tblTransferBayplanBkr"));
            for (const QVariantList& r : letterRows)
                Database::exec(QStringLiteral("INSERT INTO tblTransferBayplanBkr (nourut, agenda, nmkapal, kedatangan, "
                                              "keberangkatan) VALUES (?, ?, ?, ?, ?)"),
                               r);
            if (stored)
                *stored = ReportData::fromQuery(kLetterRows);
        });
    } catch (const KavError& e) {
        if (changed.isEmpty() && changedNow.isEmpty())
            throw;
        if (notReady)
            *notReady = changed;
        if (changedMeanwhile)
            *changedMeanwhile = changedNow;
        return 0;
    }
    return int(letterRows.size());
}

Report BayplanTransfer::CoverLetter(const QString& noaju, const QString& tgaju, const ReportData* letterRows)
{
    FileWithRows::Finish(WorkFile());
    QSqlQuery h = Database::exec(QStringLiteral("SELECT kdagen, nmagen, kdto FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                      {noaju, tgaju});
    QString agent, to;
    if (h.next()) {
        agent = FieldText(h.value(0)) + QStringLiteral(" - ") + FieldText(h.value(1));
        to = FieldText(h.value(2)) + QStringLiteral(" - ") + BayplanFlatFile::GetPartnerName(FieldText(h.value(2)));
    }
    Report r = Report::fromResource(QStringLiteral("rptPengantarBayplanBkr"));
    if (letterRows)
        r.setData(*letterRows);
    else
        r.setQuery(kLetterRows);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblNmagen"), agent);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblTO"), to);
    return r;
}

int BayplanTransfer::Restore(const QString& path, QStringList* present)
{
    if (present)
        present->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KavError::runtime(53, path, QStringLiteral("RestoreBayplanTransfer"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw KavError(57, QStringLiteral("BAYPLAN.FLT tidak dapat dibaca: ") + FailureText::ofFile(file),
                       QStringLiteral("RestoreBayplanTransfer"));
    file.close();
    auto refuse = [](const QString& why) {
        throw KavError(kFlatFieldError, QStringLiteral("BAYPLAN.FLT ") + why + QStringLiteral(" Tidak ada bay plan yang direstore."),
                       QStringLiteral("RestoreBayplanTransfer"));
    };
    // A file that stops half-way loads nothing: the bay plans arrive whole
    // or not at all. A copy broken off leaves its last line without its
    // line end, or a header or container line short of its width; CR-only
    // line ends or another encoding leave no line that can be read.
    if (const QString fault = WholeLinesFault(bytes); !fault.isEmpty())
        refuse(fault);
    const QString text = Ansi::decode(bytes);
    const QSqlDatabase db = Database::main();
    Transaction tx(db);
    KeptStatement headerInsert(kHeaderInsert, db), detailInsert(kDetailInsert, db);
    QString noaju, tgaju;
    bool haveHeader = false;
    // A bay plan this installation holds already (loaded before, or twice
    // in the file) is passed over with its cells, and named.
    bool skipping = false;
    int loaded = 0;
    int lineNo = 0;
    QVariantList v;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        ++lineNo;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A field the line's end cuts short is shorter; one past its end is Null.
        auto cut = [&line](const Field& f) { return line.mid(f.start - 1, f.width).trimmed(); };
        // The tags in either letters: a "dtl001" passed over as a line of
        // another kind would lose its cell.
        const bool header = line.startsWith(u"HDR001", Qt::CaseInsensitive);
        // A line cut to the first letters of its tag is a record cut short,
        // not a line of another kind: passed over, its cell would be lost.
        if (IsCutTag(line.toString().toUpper(), {QStringLiteral("HDR001"), QStringLiteral("DTL001")}))
            refuse(QStringLiteral("baris %1: baris terpotong.").arg(lineNo));
        if (header || line.startsWith(u"DTL001", Qt::CaseInsensitive)) {
            const int width = header ? kHeaderWidth : kDetailWidth;
            if (line.size() < width)
                refuse(QStringLiteral("baris %1: baris %2 terpotong: %3 karakter, seharusnya %4.")
                           .arg(lineNo)
                           .arg(line.left(6))
                           .arg(line.size())
                           .arg(width));
            if (const qsizetype at = ControlCharacterAt(line.toString()); at >= 0)
                refuse(QStringLiteral("baris %1: karakter kendali di kolom %2.").arg(lineNo).arg(at + 1));
        }
        if (header) {
            v.clear();
            for (const Field& f : kHeader)
                v << cut(f).toString();
            v << QString(DocStatus::Ready);
            noaju = v.at(0).toString();
            tgaju = v.at(1).toString();
            // A bay plan without its number or date could be neither found,
            // changed nor deleted here: the line is not one this system writes.
            if (noaju.isEmpty() || tgaju.isEmpty())
                refuse(QStringLiteral("baris %1: nomor atau tanggal agenda kosong.").arg(lineNo));
            haveHeader = true;
            // Held with blanks around its number or date (as an older
            // database can store them) it is the same bay plan: the file
            // carries both without their blanks. Cargo rows an older
            // database left without their header hold the number and date
            // too: the restored cells would join them.
            skipping = BayplanRecord::Held(noaju, tgaju);
            if (skipping) {
                if (present)
                    *present << noaju + QStringLiteral(" / ") + tgaju;
                continue;
            }
            headerInsert.run(v);
            ++loaded;
        } else if (line.startsWith(u"DTL001", Qt::CaseInsensitive)) {
            if (!haveHeader)
                throw KavError(kFlatFieldError,
                               QStringLiteral("BAYPLAN.FLT baris %1: detil tanpa header.").arg(lineNo),
                               QStringLiteral("RestoreBayplanTransfer"));
            if (skipping)
                continue;
            v.clear();
            v << noaju << tgaju;
            for (const Field& f : kDetail) {
                const QStringView s = cut(f);
                if (f.kind == 't') {
                    v << s.toString();
                    continue;
                }
                if (s.isEmpty()) {
                    v << QVariant(f.kind == 'r' ? QMetaType(QMetaType::Double) : QMetaType(QMetaType::LongLong));
                    continue;
                }
                bool ok = false;
                const qint64 n = s.toLongLong(&ok);
                if (!ok || (f.kind == 's' && (n < -32768 || n > 32767)))
                    throw KavError(kFlatFieldError,
                                   QStringLiteral("BAYPLAN.FLT baris %1: %2 bukan angka: \"%3\".")
                                       .arg(lineNo)
                                       .arg(QLatin1String(f.column), s.toString()),
                                   QStringLiteral("RestoreBayplanTransfer"));
                v << (f.kind == 'r' ? QVariant(double(n)) : QVariant(n));
            }
            // A cell given twice (a file from a store without the cell's
            // key) is refused in words before the key refuses it.
            QSqlQuery cell = Database::exec(QStringLiteral("SELECT 1 FROM tblDetilBayplanBkr WHERE noaju = ? AND "
                                                           "tgaju = ? AND lokasi_sel = ?"),
                                            {noaju, tgaju, v.at(2)});
            if (cell.next())
                refuse(QStringLiteral("baris %1: lokasi sel %2 bayplan %3 / %4 tercatat dua kali.")
                           .arg(lineNo)
                           .arg(v.at(2).toString(), noaju, tgaju));
            detailInsert.run(v);
        }
    }
    if (loaded == 0 && !haveHeader)
        refuse(QStringLiteral("tidak berisi bay plan (baris HDR001)."));
    tx.commit();
    return loaded;
}
