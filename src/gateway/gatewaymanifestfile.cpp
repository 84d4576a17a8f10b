#include "gateway/gatewaymanifestfile.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "gateway/dropbox.h"
#include "manifest/lists/manifesttext.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/record/manifestrows.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {

constexpr int kTextWidth = 200;

QString fieldName(const QString& car, const char* column)
{
    return QStringLiteral("Manifest %1, %2").arg(car, QLatin1String(column));
}

// A text left-aligned, padded with blanks and cut to its width.
QString fit(const QString& value, int width, const QString& car, const char* column)
{
    return PadRight(value, width, fieldName(car, column));
}

// A pos, sub-pos or sub-sub-pos number without the blanks around it, so that
// " 0001" takes its columns as pos 0001 and is not cut to " 000".
QString clientFilePosNumber(const QString& value, int width, const QString& car, const char* column)
{
    return fit(ManifestRows::posNumberText(value), width, car, column);
}

// A number's text left-aligned and padded to its width: keeping some of its
// digits would change the number, so one that does not fit is refused.
QString number(const QString& value, int width, const QString& car, const char* column)
{
    if (FlatLength(value) > width)
        RefuseFlatField(QStringLiteral("%1 terlalu besar: %2 (maksimal %3 karakter).")
                            .arg(fieldName(car, column), value)
                            .arg(width));
    return PadRight(value, width, fieldName(car, column));
}

QString blanks(int n)
{
    return QString(n, u' ');
}

QString text(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

// A stored date, in any form the program reads as a date (as the EDI
// message reads it), as "yyyyMMdd".
QString fileDate(const QVariant& value, const QString& car, const char* column)
{
    const QString t = value.toString().trimmed();
    if (t.isEmpty())
        return QString();
    const QDate d = ReadStoredDate(value);
    if (!d.isValid())
        RefuseFlatField(QStringLiteral("Manifest %1, %2 bukan tanggal: %3").arg(car, QLatin1String(column), t));
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString fileTime(const QVariant& value, const QString& car, const char* column)
{
    const QString t = value.toString().trimmed();
    if (t.isEmpty())
        return QString();
    for (const char* format : {"H:mm:ss", "H:mm", "HHmm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time.toString(QStringLiteral("HHmm"));
    }
    RefuseFlatField(QStringLiteral("Manifest %1, %2 bukan jam: %3").arg(car, QLatin1String(column), t));
}

[[noreturn]] void malformed(const QString& fileName, int line, const QString& why)
{
    throw KavError(13, QStringLiteral("File %1 baris %2: %3").arg(fileName).arg(line).arg(why),
                   QStringLiteral("GatewayManifestFile"));
}

QString field(QStringView line, int start, int length)
{
    return line.mid(start - 1, length).trimmed().toString();
}

}  // namespace

QString GatewayManifestFile::FileName(const QString& car, int digit, bool inward)
{
    return car + u'.' + QString::number(digit) + u'.' + (inward ? u'I' : u'O') + QStringLiteral(".mcln");
}

QStringList GatewayManifestFile::CutText(const QString& prefix, const QString& value)
{
    // The manifest text file's cutting: trimmed, line breaks as blanks, a
    // Null as one blank, pieces of 200 characters.
    return ManifestTextFile::txt_rep_batas(value.isNull() ? QVariant() : QVariant(value), kTextWidth, prefix);
}

QStringList GatewayManifestFile::Lines(const GatewayManifest& m, const QString& car)
{
    QStringList lines;
    const GatewayManifest::Header& h = m.header;
    lines << QStringLiteral("HDR01") + fit(h.kdmoang, 1, car, "kdmoang") + blanks(3) + fit(h.nmangk, 40, car, "nmangk")
                 + fit(h.regkapal, 10, car, "regkapal") + fit(h.voyflag, 2, car, "voyflag")
                 + fit(h.novoy, 10, car, "novoy") + fit(h.kodeagen, 3, car, "kodeagen")
                 + fit(h.pelmuat, 5, car, "pelmuat") + fit(h.pelbkr, 5, car, "pelbkr")
                 + fit(h.pelakhir, 5, car, "pelakhir") + fit(h.pelnext, 5, car, "pelnext")
                 + fit(h.tanggal, 8, car, "tanggal") + fit(h.jam, 4, car, "jam") + blanks(2)
                 + fit(h.nobc10, 6, car, "nobc10") + fit(h.tgbc10, 10, car, "tgbc10")
                 + fit(h.idpguna, 1, car, "idpguna") + PadRight(h.npwppguna, 15, fieldName(car, "npwppguna"))
                 + fit(h.namapguna, 40, car, "namapguna") + fit(h.almtpguna, 50, car, "almtpguna")
                 + fit(h.kodeagen, 3, car, "kodeagen") + fit(h.kdkpbc, 6, car, "kdkpbc");
    for (const GatewayManifest::Pos& p : m.pos) {
        // The group code without the blanks stored around it, as the pos
        // numbers: " 01I" is group 01I, never " 01".
        lines << QStringLiteral("DTL01") + fit(p.kdgrup.trimmed(), 3, car, "kdgrup") + clientFilePosNumber(p.nopos, 4, car, "nopos")
                     + clientFilePosNumber(p.subpos, 2, car, "subpos") + clientFilePosNumber(p.subsubpos, 2, car, "subsubpos")
                     + fit(p.serirekap, 2, car, "serirekap") + blanks(1)
                     + fit(p.dpelmuat, 5, car, "dpelmuat") + fit(p.kpbcmuat, 5, car, "kpbcmuat")
                     + fit(p.dpelbkr, 5, car, "dpelbkr") + fit(p.kpbcbkr, 5, car, "kpbcbkr")
                     + fit(p.mothervessel, 40, car, "mothervessel")
                     + (!p.serirekap.trimmed().isEmpty() ? number(p.gjmbl, 10, car, "gjmbl")
                                                         : number(p.npecah, 10, car, "npecah"))
                     + fit(p.nobl, 20, car, "nobl")
                     + fit(p.tgbl, 8, car, "tgbl") + blanks(2) + number(p.bruto, 18, car, "bruto")
                     + number(p.volume, 18, car, "volume") + number(p.jmlcont, 5, car, "jmlcont")
                     + number(p.jmlkemas, 8, car, "jmlkemas") + fit(p.jnkemas, 2, car, "jnkemas");
        const QList<std::pair<const char*, const QString*>> texts = {
            {"SNM", &p.nmshipper}, {"SNA", &p.alshipper}, {"CNM", &p.nmconsg}, {"CNA", &p.alconsg},
            {"NNM", &p.nmnotify},  {"NNA", &p.alnotify},  {"SMR", &p.merkkemas}};
        for (const auto& [tag, value] : texts) {
            const QStringList cut = CutText(QStringLiteral("DTL02") + QLatin1String(tag) + QStringLiteral("  "), *value);
            for (const QString& l : cut)
                CheckFlatText(l, QStringLiteral("Manifest %1, %2").arg(car, QLatin1String(tag)));
            lines << cut;
        }
        for (const GatewayManifest::Hs& hs : p.hs) {
            // One line each: a carriage return inside the description
            // becomes a blank, its line feeds stay (the reader ends a line
            // at a carriage return only).
            QString description = hs.description;
            description.replace(u'\r', u' ');
            CheckFlatText(QString(description).replace(u'\n', u' '), fieldName(car, "description"));
            const QString code = StoredText(hs.hs.trimmed(), fieldName(car, "hs"));
            lines << QStringLiteral("DTL02HSC") + clientFilePosNumber(hs.subpos, 2, car, "subpos") + code
                  << QStringLiteral("DTL02DES") + clientFilePosNumber(hs.subsubpos, 2, car, "subsubpos") + description;
        }
        for (const GatewayManifest::Container& c : p.containers)
            lines << QStringLiteral("CNT01") + clientFilePosNumber(c.nopos, 4, car, "nopos") + fit(c.nocont, 20, car, "nocont")
                         + clientFilePosNumber(c.subpos, 2, car, "subpos") + clientFilePosNumber(c.subsubpos, 2, car, "subsubpos") + blanks(1)
                         + fit(c.ukcont, 2, car, "ukcont") + fit(c.tipecont, 1, car, "tipecont");
    }
    return lines;
}

QByteArray GatewayManifestFile::Encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += Ansi::encode(l) + QByteArrayLiteral("\r\n");
    return bytes;
}

GatewayManifest GatewayManifestFile::Load(const QString& car, bool inward)
{
    const QString set = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    const QString detil = inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
    const QString hsTable = inward ? QStringLiteral("tblInManHS") : QStringLiteral("tblOutManHS");
    const QString contTable = inward ? QStringLiteral("tblInManContainer") : QStringLiteral("tblOutManContainer");

    GatewayManifest m;
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(set), {car});
    if (!h.next())
        throw KavError(3021, QStringLiteral("Manifest %1 tidak ditemukan.").arg(car),
                       QStringLiteral("WriteGatewayFile"));
    GatewayManifest::Header& hd = m.header;
    hd.kdmoang = text(h, "kdmoang");
    hd.nmangk = text(h, "nmangk");
    hd.regkapal = text(h, "regkapal");
    hd.voyflag = text(h, "voyflag");
    hd.novoy = text(h, "novoy");
    hd.kodeagen = text(h, "kodeagen");
    hd.pelmuat = text(h, "pelmuat");
    hd.pelbkr = text(h, "pelbkr");
    hd.pelakhir = text(h, "pelakhir");
    hd.pelnext = text(h, "pelnext");
    hd.tanggal = fileDate(h.value(inward ? "tgtiba" : "tgjalan"), car, inward ? "tgtiba" : "tgjalan");
    hd.jam = fileTime(h.value(inward ? "jamtiba" : "jamjalan"), car, inward ? "jamtiba" : "jamjalan");
    hd.nobc10 = text(h, "nobc10");
    hd.tgbc10 = text(h, "tgbc10");
    hd.idpguna = text(h, "idpguna");
    hd.npwppguna = text(h, "npwppguna");
    hd.namapguna = text(h, "namapguna");
    hd.almtpguna = text(h, "almtpguna");
    hd.kdkpbc = text(h, "kdkpbc");

    // A pos's own row before its sub-pos rows: a gateway that reads no row
    // marks takes the HS codes and containers of a pos with its first row.
    // The recap rows of a group in the order of their series.
    QSqlQuery d = Database::exec(
        QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY car, kdgrup, nopos, subpos, subsubpos, serirekap").arg(detil),
        {car});
    while (d.next()) {
        GatewayManifest::Pos p;
        p.kdgrup = text(d, "kdgrup");
        p.nopos = text(d, "nopos");
        p.subpos = text(d, "subpos");
        p.subsubpos = text(d, "subsubpos");
        p.serirekap = text(d, "serirekap");
        p.gjmbl = NumberText(d.value("gjmbl"));
        // The parts of a split pos; none is written as nothing.
        p.npecah = Val(text(d, "npecah")) > 0 ? NumberText(d.value("npecah")) : QString();
        p.dpelmuat = text(d, "dpelmuat");
        p.kpbcmuat = text(d, "kpbcmuat");
        p.dpelbkr = text(d, "dpelbkr");
        p.kpbcbkr = text(d, "kpbcbkr");
        p.mothervessel = text(d, "mothervessel");
        p.nobl = text(d, "nobl");
        p.tgbl = fileDate(d.value("tgbl"), car, "tgbl");
        p.bruto = NumberText(d.value("bruto"));
        p.volume = NumberText(d.value("volume"));
        p.jmlcont = NumberText(d.value("jmlcont"));
        p.jmlkemas = NumberText(d.value("jmlkemas"));
        p.jnkemas = text(d, "jnkemas");
        p.nmshipper = text(d, "nmshipper");
        p.alshipper = text(d, "alshipper");
        p.nmconsg = text(d, "nmconsg");
        p.alconsg = text(d, "alconsg");
        p.nmnotify = text(d, "nmnotify");
        p.alnotify = text(d, "alnotify");
        p.merkkemas = text(d, "merkkemas");
        // The HS codes under the pos number without the blanks around it,
        // as the HS window stores them.
        QSqlQuery hs = Database::exec(
            QStringLiteral("SELECT hs, description, subpos, subsubpos FROM %1 WHERE car = ? AND %2 AND kdgrup = ? "
                           "ORDER BY car, pos, rowid")
                .arg(hsTable, ManifestRows::posNumberIs(QStringLiteral("pos"), p.nopos)),
            {d.value("car"), ManifestRows::posNumberBind(p.nopos), p.kdgrup});
        while (hs.next())  // a Null description is empty text
            p.hs.append({text(hs, "hs"), text(hs, "description"), text(hs, "subpos"), text(hs, "subsubpos")});
        QSqlQuery c = Database::exec(
            QStringLiteral("SELECT nopos, nocont, ukcont, tipecont, subpos, subsubpos FROM %1 WHERE car = ? AND %2 "
                           "AND kdgrup = ? ORDER BY car, nopos")
                .arg(contTable, ManifestRows::posNumberIs(QStringLiteral("nopos"), p.nopos)),
            {d.value("car"), ManifestRows::posNumberBind(p.nopos), p.kdgrup});
        while (c.next())
            p.containers.append({text(c, "nopos"), text(c, "nocont"), text(c, "ukcont"), text(c, "tipecont"),
                                 text(c, "subpos"), text(c, "subsubpos")});
        m.pos.append(p);
    }
    return m;
}

void GatewayManifestFile::WriteGatewayFile(const QString& path, const QString& car, bool inward)
{
    DropBox::WriteWhole(path, Encode(Lines(Load(car, inward), car)));
}

GatewayManifest GatewayManifestFile::Read(const QByteArray& bytes, const QString& fileName)
{
    // A line ends at a carriage return, with or without a line feed after it;
    // a line feed alone belongs to the line. The lines are views of the
    // decoded text, cut at each carriage return.
    const QString all = Ansi::decode(bytes);
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype cr = all.indexOf(u'\r'); cr >= 0; cr = all.indexOf(u'\r', start)) {
        lines << QStringView(all).mid(start, cr - start);
        start = cr + 1;
        if (start < all.size() && all.at(start) == u'\n')
            ++start;
    }
    const bool unended = start < all.size();
    if (lines.isEmpty() && !unended)
        malformed(fileName, 1, QStringLiteral("file kosong"));
    // Every line ends with its CR LF: a last line without one is where a copy
    // of the file broke off.
    if (unended)
        malformed(fileName, int(lines.size()) + 1, QStringLiteral("baris terpotong, file tidak lengkap"));
    if (!lines.first().startsWith(QLatin1String("HDR01")))
        malformed(fileName, 1, QStringLiteral("tidak diawali HDR01"));

    GatewayManifest m;
    QHash<QString, int> posLines;  // the line of each pos row read, by its key
    // The seven texts of a pos row stand after its DTL01 in their order, each
    // in one or more lines: one left out would be read as empty, one given
    // again after another would be joined to itself.
    static const QStringList kTextGroups = {"SNM", "SNA", "CNM", "CNA", "NNM", "NNA", "SMR"};
    int textGroup = int(kTextGroups.size()) - 1;  // the last text group read of the current pos row
    const auto textsComplete = [&](int lineNo) {
        if (textGroup < kTextGroups.size() - 1)
            malformed(fileName, lineNo, QStringLiteral("DTL02 %1 tidak ada").arg(kTextGroups.at(textGroup + 1)));
    };
    for (int n = 0; n < lines.size(); ++n) {
        const QStringView l = lines.at(n);
        const QStringView tag = l.left(5);
        // The writer writes no control character; a line feed only inside
        // a long text, where it marks a line break.
        for (qsizetype at = 0; at < l.size(); ++at) {
            if (!IsControlCharacter(l.at(at)) || (l.at(at) == u'\n' && tag == QLatin1String("DTL02")))
                continue;
            malformed(fileName, n + 1, QStringLiteral("karakter kendali U+%1 di kolom %2")
                                           .arg(uint(l.at(at).unicode()), 4, 16, QLatin1Char('0'))
                                           .arg(at + 1));
        }
        auto need = [&](int length) {
            if (l.size() < length)
                malformed(fileName, n + 1, QStringLiteral("%1 terlalu pendek: %2 karakter, seharusnya %3")
                                               .arg(tag).arg(l.size()).arg(length));
        };
        if (tag == QLatin1String("HDR01")) {
            if (n != 0)
                malformed(fileName, n + 1, QStringLiteral("HDR01 kedua"));
            need(239);
            GatewayManifest::Header& h = m.header;
            h.kdmoang = field(l, 6, 1);
            h.nmangk = field(l, 10, 40);
            h.regkapal = field(l, 50, 10);
            h.voyflag = field(l, 60, 2);
            h.novoy = field(l, 62, 10);
            h.kodeagen = field(l, 231, 3);
            h.pelmuat = field(l, 75, 5);
            h.pelbkr = field(l, 80, 5);
            h.pelakhir = field(l, 85, 5);
            h.pelnext = field(l, 90, 5);
            h.tanggal = field(l, 95, 8);
            h.jam = field(l, 103, 6);
            h.nobc10 = field(l, 109, 6);
            h.tgbc10 = field(l, 115, 10);
            h.idpguna = field(l, 125, 1);
            h.npwppguna = field(l, 126, 15);
            h.namapguna = field(l, 141, 40);
            h.almtpguna = field(l, 181, 50);
            h.kdkpbc = field(l, 234, 6);
        } else if (tag == QLatin1String("DTL01")) {
            textsComplete(n + 1);
            textGroup = -1;
            need(170);
            GatewayManifest::Pos p;
            p.kdgrup = field(l, 6, 3);
            p.nopos = field(l, 9, 4);
            p.subpos = field(l, 13, 2);
            p.subsubpos = field(l, 15, 2);
            p.serirekap = field(l, 17, 2);
            // A client of the older form wrote columns 80-89 blank on every row.
            (p.serirekap.isEmpty() ? p.npecah : p.gjmbl) = field(l, 80, 10);
            p.dpelmuat = field(l, 20, 5);
            p.kpbcmuat = field(l, 25, 5);
            p.dpelbkr = field(l, 30, 5);
            p.kpbcbkr = field(l, 35, 5);
            p.mothervessel = field(l, 40, 40);
            p.nobl = field(l, 90, 20);
            p.tgbl = field(l, 110, 8);
            p.bruto = field(l, 120, 18);
            p.volume = field(l, 138, 18);
            p.jmlcont = field(l, 156, 5);
            p.jmlkemas = field(l, 161, 8);
            p.jnkemas = field(l, 169, 2);
            for (QString* t : {&p.nmshipper, &p.alshipper, &p.nmconsg, &p.alconsg, &p.nmnotify, &p.alnotify,
                               &p.merkkemas})
                *t = QLatin1String("");
            // A pos row stands once in a manifest, and so does a recap row of
            // a series.
            const QString key = p.kdgrup.trimmed() + u'|' + p.nopos.trimmed() + u'|' + p.subpos.trimmed() + u'|'
                + p.subsubpos.trimmed() + u'|' + p.serirekap;
            if (const int first = posLines.value(key); first > 0)
                malformed(fileName, n + 1, QStringLiteral("pos %1 grup %2 sudah ada di baris %3")
                                               .arg((p.nopos + p.subpos + p.subsubpos).trimmed(), p.kdgrup.trimmed())
                                               .arg(first));
            posLines.insert(key, n + 1);
            m.pos.append(p);
        } else if (tag == QLatin1String("DTL02") || tag == QLatin1String("CNT01")) {
            if (m.pos.isEmpty())
                malformed(fileName, n + 1, QStringLiteral("%1 sebelum DTL01").arg(tag));
            GatewayManifest::Pos& p = m.pos.last();
            const int group = tag == QLatin1String("DTL02") ? int(kTextGroups.indexOf(l.mid(5, 3).toString())) : -1;
            if (group < 0)
                textsComplete(n + 1);
            else if (group != textGroup && group != textGroup + 1)
                malformed(fileName, n + 1,
                          group > textGroup ? QStringLiteral("DTL02 %1 tidak ada").arg(kTextGroups.at(textGroup + 1))
                                            : QStringLiteral("DTL02 %1 dua kali").arg(kTextGroups.at(group)));
            else
                textGroup = group;
            if (tag == QLatin1String("CNT01")) {
                need(37);
                p.containers.append({field(l, 6, 4), field(l, 10, 20), field(l, 35, 2), field(l, 37, 1), field(l, 30, 2),
                                     field(l, 32, 2)});
                continue;
            }
            need(8);
            const QStringView sub = l.mid(5, 3);
            const QStringView value = l.mid(10);
            QString* target = nullptr;
            if (sub == QLatin1String("SNM")) target = &p.nmshipper;
            else if (sub == QLatin1String("SNA")) target = &p.alshipper;
            else if (sub == QLatin1String("CNM")) target = &p.nmconsg;
            else if (sub == QLatin1String("CNA")) target = &p.alconsg;
            else if (sub == QLatin1String("NNM")) target = &p.nmnotify;
            else if (sub == QLatin1String("NNA")) target = &p.alnotify;
            else if (sub == QLatin1String("SMR")) target = &p.merkkemas;
            if (target) {
                // The pieces of a long text follow one another; blanks inside
                // the text at a cut stay.
                *target += value;
            } else if (sub == QLatin1String("HSC")) {
                need(10);  // its sub number, written in every form
                p.hs.append({value.trimmed().toString(), QString(), field(l, 9, 2), QString()});
            } else if (sub == QLatin1String("DES")) {
                need(10);
                if (p.hs.isEmpty() || !p.hs.last().description.isNull())
                    malformed(fileName, n + 1, QStringLiteral("DES tanpa HSC"));
                p.hs.last().description = value.trimmed().isEmpty() ? QLatin1String("") : value.toString();
                p.hs.last().subsubpos = field(l, 9, 2);
            } else {
                malformed(fileName, n + 1, QStringLiteral("sub-tag DTL02 tidak dikenal: %1").arg(sub));
            }
        } else {
            malformed(fileName, n + 1, QStringLiteral("record tidak dikenal: %1").arg(tag));
        }
    }
    textsComplete(int(lines.size()) + 1);
    for (GatewayManifest::Pos& p : m.pos) {
        for (QString* t : {&p.nmshipper, &p.alshipper, &p.nmconsg, &p.alconsg, &p.nmnotify, &p.alnotify, &p.merkkemas})
            *t = t->trimmed();
        for (GatewayManifest::Hs& hs : p.hs)
            if (hs.description.isNull())
                malformed(fileName, 0, QStringLiteral("HSC %1 tanpa DES").arg(hs.hs));
    }
    return m;
}

void GatewayManifestFile::registerManifestCheck()
{
    ManifestMessage::registerFileCheck(QStringLiteral("gateway"),
                                       [](const QString& car, bool inward) { Lines(Load(car, inward), car); });
}
