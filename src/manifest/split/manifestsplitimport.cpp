#include "manifest/split/manifestsplitimport.h"

#include <QFile>
#include <algorithm>
#include <QHash>
#include <QSqlQuery>

#include "common/data/sqllistmodel.h"
#include "common/text/typeddate.h"
#include "common/text/vbformat.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestrows.h"
#include "manifest/split/manifestsplitimportfile.h"
#include "platform/ansi.h"
#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "platform/programfolder.h"
#include "platform/safefilewrite.h"

using namespace ManifestSplitImport;

namespace {

constexpr int kMaxNumber = 99;

Result refused(Outcome outcome, const QString& message)
{
    Result r;
    r.outcome = outcome;
    r.message = message;
    return r;
}

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The chosen pos's group as the pos list shows it, trimmed: a group another
// installation stored with blanks around it is that group.
const QString kGroupIs = QStringLiteral("trim(ifnull(kdgrup, '')) = trim(?) COLLATE NOCASE");

} // namespace

QString ManifestSplitImport::cannotSplitMessage() { return QStringLiteral("Pos tidak dapat dipecah lagi ... "); }

QByteArray ManifestSplitImport::LogRecord(const QString& car, const QStringList& lastKey, const QDateTime& now)
{
    const QString lastNumber = lastKey.isEmpty() ? QString() : lastKey.last();
    // The month abbreviated as the program names months (Indonesian: "Des").
    const QString record = QStringLiteral("Dilakukan pecah pos Setelah kirim\n\r\n")
                         + QStringLiteral(" Tanggal  : ") + ShownDateText(now.date(), QStringLiteral("dd-MMM-yyyy"))
                         + QStringLiteral(" - ") + now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("\r\n")
                         + QStringLiteral(" No aju   : ") + car.right(6) + QStringLiteral("\r\n")
                         + QStringLiteral(" Pos ke   : ") + lastKey.join(QStringLiteral(" - ")) + QStringLiteral("\r\n")
                         + QStringLiteral(" Sebanyak : ") + lastNumber.right(2) + QStringLiteral(" Pos\r\n");
    return Ansi::encode(record);
}

Result ManifestSplitImport::SplitPosFromFile(const ChosenPos& chosen, const QString& path, const QDateTime& now)
{
    // The level below the chosen pos: by the numbers as stored when they
    // are given (a sub-pos typed "2" is a sub-pos, a pos "12" a pos), else
    // by the key as PosKey forms it.
    bool subSubLevel = false;
    QString nopos;
    // Bound as text: an empty sub number is '', never Null.
    QString subpos = QStringLiteral("");
    if (!chosen.nopos.trimmed().isEmpty()) {
        if (!PlainPos::noPart(chosen.subsubpos))
            return refused(Outcome::CannotSplit, cannotSplitMessage());
        subSubLevel = !PlainPos::noPart(chosen.subpos);
        nopos = chosen.nopos;
        if (subSubLevel)
            subpos = chosen.subpos;
    } else {
        subSubLevel = chosen.key.size() == 6;
        if (chosen.key.size() != 4 && !subSubLevel)
            return refused(Outcome::CannotSplit, cannotSplitMessage());
        nopos = chosen.key.left(4);
        if (subSubLevel)
            subpos = chosen.key.mid(4, 2);
    }

    // The whole file first: a file that cannot be read stores nothing.
    ManifestSplitFile file;
    try {
        file = ManifestSplitFile::Read(path);
    } catch (const KavError& e) {
        return refused(Outcome::FileError, e.description());
    }
    if (file.pos.isEmpty())
        return refused(Outcome::NoPosRecords, QStringLiteral("File tidak berisi pos (DTL01), pos tidak dipecah!"));
    // The new rows stand under the chosen pos, in its group; a file written
    // for another group is not this pos's split.
    for (const ManifestSplitFile::Pos& p : std::as_const(file.pos))
        if (p.kdgrup != QStringLiteral(" ") && p.kdgrup.compare(chosen.kdgrup.trimmed(), Qt::CaseInsensitive) != 0)
            return refused(Outcome::OtherGroup,
                           QStringLiteral("Grup %1 pada baris %2 file tidak sama dengan grup pos yang dipilih (%3), pos tidak dipecah!")
                               .arg(p.kdgrup)
                               .arg(p.line)
                               .arg(chosen.kdgrup.trimmed()));

    // A B/L stands once among the parts of a pos: one the file gives twice
    // (its pos record repeated) would become two parts with the same B/L,
    // as the upload refuses too. The file adds nothing.
    QHash<QString, int> blLines;
    for (const ManifestSplitFile::Pos& p : std::as_const(file.pos)) {
        const QString bl = p.nobl.trimmed().toUpper();
        if (bl.isEmpty())
            continue;
        if (const auto first = blLines.constFind(bl); first != blLines.constEnd())
            return refused(Outcome::RepeatedInFile,
                           QStringLiteral("B/L %1 tercantum dua kali dalam file (baris %2 dan %3), pos tidak dipecah!")
                               .arg(p.nobl.trimmed())
                               .arg(*first)
                               .arg(p.line));
        blLines.insert(bl, p.line);
    }
    // A B/L that a split already added under this pos (the same file taken
    // again) is not added a second time: the file adds nothing.
    // The parts of a plain pos carry their number in subpos, or, when the
    // pos's own sub number is "00" (as the entry window's split numbers
    // them), in subsubpos: a part is a row whose one sub number names a part.
    const QString noSub = PlainPos::noPartCondition(QStringLiteral("subpos"));
    const QString noSubSub = PlainPos::noPartCondition(QStringLiteral("subsubpos"));
    const QString partOfPlainPos =
        QStringLiteral("(CASE WHEN %1 THEN NOT %2 ELSE %2 END)").arg(noSub, noSubSub);

    Result result;
    const int count = int(file.pos.size());
    {
        Transaction tx;
        {
            QSqlQuery parts = Database::exec(
                QStringLiteral("SELECT nobl FROM tblInManDetil WHERE car = ? AND ") + kGroupIs + QStringLiteral(" AND ")
                    + ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos) + QStringLiteral(" AND ")
                    + (subSubLevel ? QStringLiteral("trim(ifnull(subpos, '')) = trim(?) COLLATE NOCASE AND NOT ") + noSubSub : partOfPlainPos),
                subSubLevel ? QVariantList{chosen.car, chosen.kdgrup, nopos, subpos}
                            : QVariantList{chosen.car, chosen.kdgrup, nopos});
            while (parts.next()) {
                const QString bl = text(parts.value(0)).trimmed();
                if (blLines.contains(bl.toUpper()))
                    return refused(Outcome::Repeated,
                                   QStringLiteral("B/L %1 (baris %2) sudah ada sebagai pecahan pos ini, pos tidak dipecah!")
                                       .arg(bl)
                                       .arg(blLines.value(bl.toUpper())));
            }
        }
        // The manifest as stored now: complete and registered (BC 1.1).
        QSqlQuery header = Database::exec(QStringLiteral("SELECT 1 FROM tblInManHeader WHERE car = ? AND ifnull(lengkap, 0) <> 0 "
                                                         "AND ltrim(trim(ifnull(nobc11, '')), '0') <> ''"),
                                          {chosen.car});
        if (!header.next())
            return refused(Outcome::NotRegistered, ManifestSplit::message(ManifestSplit::Outcome::NotAnswered));
        header.finish();
        // A message on its way or a file waiting at the gateway was built
        // from the rows stored now.
        const QString kept = ManifestChange::RowsKept(QStringLiteral("tblInManHeader"), chosen.car,
                                                      QStringLiteral("Data Tidak Bisa Diubah"));
        if (!kept.isEmpty())
            return refused(Outcome::Kept, kept);
        // The chosen pos itself, read where the rows are written: the row the
        // list showed when it still stands under the key (of two rows alike,
        // the one chosen).
        // Its numbers compare without the blanks around them, as the list
        // keys them; the new rows take them as the pos stores them.
        QSqlQuery parent = Database::exec(
            QStringLiteral("SELECT ifnull(nobl, ''), id, nopos, ifnull(subpos, ''), kdgrup FROM tblInManDetil WHERE car = ? AND ")
                + kGroupIs + QStringLiteral(" AND ")
                + ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos) + QStringLiteral(" AND ")
                + (subSubLevel ? QStringLiteral("trim(ifnull(subpos, '')) = ? COLLATE NOCASE AND ") + PlainPos::noPartCondition(QStringLiteral("subsubpos"))
                               : PlainPos::condition())
                + QStringLiteral(" ORDER BY id <> ?, id LIMIT 1"),
            subSubLevel ? QVariantList{chosen.car, chosen.kdgrup, nopos, subpos, chosen.id}
                        : QVariantList{chosen.car, chosen.kdgrup, nopos, chosen.id});
        if (!parent.next())
            return refused(Outcome::NoPos, ManifestSplit::message(ManifestSplit::Outcome::NoPos));
        // The pos chosen is the one whose B/L the list showed: under the same
        // number another B/L means it was renumbered (or replaced) since.
        const QString storedBl = parent.value(0).toString();
        const qint64 storedId = parent.value(1).toLongLong();
        const QString storedNopos = parent.value(2).toString();
        const QString storedSubpos = parent.value(3).toString();
        // The parts stand in the pos's group as it is stored.
        const QString storedGroup = parent.value(4).toString();
        parent.finish();
        if (storedBl.trimmed() == chosen.nobl.trimmed() && chosen.id != 0 && chosen.id != storedId)
            return refused(Outcome::Changed,
                           QStringLiteral("Pos %1 (B/L %2) bukan lagi pos yang dipilih: pos dinomori ulang sejak dipilih, "
                                          "pos tidak dipecah!\r\nTekan \"Refresh\", lalu pilih lagi manifest dan posnya.")
                               .arg(chosen.key, storedBl.trimmed().isEmpty() ? QStringLiteral("(kosong)") : storedBl.trimmed()));
        if (storedBl.trimmed() != chosen.nobl.trimmed())
            return refused(Outcome::Changed,
                           QStringLiteral("Pos %1 sekarang berisi B/L %2, bukan B/L %3 yang dipilih, pos tidak dipecah!\r\n"
                                          "Tekan \"Refresh\", lalu pilih lagi manifest dan posnya.")
                               .arg(chosen.key, storedBl.trimmed().isEmpty() ? QStringLiteral("(kosong)") : storedBl.trimmed(),
                                    chosen.nobl.trimmed().isEmpty() ? QStringLiteral("(kosong)") : chosen.nobl.trimmed()));

        // The highest number in use by its value: the entry window stores a
        // typed sub number as typed ("9", "10"), and the greatest text ("9")
        // would give the new parts numbers already in use. Under a plain pos
        // a part numbered under sub number "00" counts by its subsubpos. The
        // containers, HS codes and documents of the pos number hold numbers
        // too: those an older database left without their part's row would
        // become a new part's own.
        double highest = 0;
        for (const auto& [sub, subsub] :
             ManifestSplit::subNumbersInUse(ManifestTables::of(ManifestDirection::Inward), chosen.car, storedGroup, nopos)) {
            if (subSubLevel) {
                if (sub.trimmed() == subpos.trimmed())
                    highest = std::max(highest, Val(subsub));
            } else {
                highest = std::max(highest, Val(PlainPos::noPart(sub) ? subsub : sub));
            }
        }
        const int inUse = int(std::min(highest, double(kMaxNumber + 1)));
        if (inUse + count > kMaxNumber)
            return refused(Outcome::TooMany,
                           QStringLiteral("Jumlah sub pos melebihi %1 (terpakai %2, di file %3 pos), pos tidak dipecah!")
                               .arg(kMaxNumber)
                               .arg(inUse)
                               .arg(count));

        const QString insertDetil = QStringLiteral(
            "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, "
            "angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, jmlkemas, "
            "jnkemas, merkkemas, urbrg, bruto, volume, dtlok) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '-', ?, ?, -1)");
        const QString insertHs = QStringLiteral(
            "INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES (?, ?, ?, ?, ?, ?, ?)");
        const QString insertContainer = QStringLiteral(
            "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        const QVariant none{QMetaType(QMetaType::QString)};
        int offset = 1;
        for (const ManifestSplitFile::Pos& p : std::as_const(file.pos)) {
            const QString number = ManifestSplit::partNumber(inUse + offset++);
            const QVariant rowSubpos = subSubLevel ? QVariant(storedSubpos) : QVariant(number);
            const QVariant rowSubsubpos = subSubLevel ? QVariant(number) : none;
            Database::exec(insertDetil, {chosen.car, storedGroup, storedNopos, rowSubpos, rowSubsubpos, p.dpelmuat, p.dpelbkr,
                                         p.kpbcmuat, p.kpbcbkr, p.nobl, p.tgbl, p.nmshipper, p.alshipper, p.nmconsg, p.alconsg,
                                         p.nmnotify, p.alnotify, p.mothervessel, p.jmlcont, p.jmlkemas, p.jnkemas, p.merkkemas,
                                         p.bruto, p.volume});
            for (const ManifestSplitFile::Hs& hs : p.hs)
                Database::exec(insertHs, {chosen.car, storedGroup, storedNopos, rowSubpos, rowSubsubpos, hs.code, hs.description});
            for (const ManifestSplitFile::Container& c : p.containers)
                Database::exec(insertContainer,
                               {chosen.car, storedGroup, storedNopos, rowSubpos, rowSubsubpos, c.nocont, c.ukcont, c.tipecont});
            result.lastKey = subSubLevel ? QStringList{nopos, subpos, number} : QStringList{nopos, number};
        }
        // The row of the pos that was split, by its row key: another row
        // alike in every key column keeps its count.
        OneRow::exec(QStringLiteral("UPDATE tblInManDetil SET npecah = coalesce(nullif(npecah, ''), 0) + ? WHERE id = ?"),
                     {count, storedId});
        tx.commit();
    }
    result.added = count;
    DocumentEvents::notify(QStringLiteral("manifest"), {chosen.car});

    // The log comes after the commit: a log that cannot be written leaves
    // the split stored and is reported.
    result.logError = SafeFileWrite::append(ProgramFolder::file(QStringLiteral("pecah.log")),
                                            LogRecord(chosen.car, result.lastKey, now));
    return result;
}

QString ManifestSplitImport::PosKey(const QString& storedNopos, const QString& storedSubpos, const QString& storedSubsubpos)
{
    // Each number without the blanks around it: a pos stored " 0001" or a
    // sub-pos "01 " is pos 0001 and part 01, not a key of another length.
    const QString nopos = ManifestRows::posNumberText(storedNopos);
    const QString subpos = ManifestRows::posNumberText(storedSubpos);
    const QString subsubpos = ManifestRows::posNumberText(storedSubsubpos);
    if (!PlainPos::noPart(subsubpos))
        return nopos + subpos + subsubpos;
    return PlainPos::noPart(subpos) ? nopos : nopos + subpos;
}

Statement ManifestSplitImport::ManifestList(const QString& vesselName, const QString& bc11, bool byAgenda)
{
    Statement s;
    // nobc11 taken as a truth value: missing, empty or zero is no number.
    s.sql = QStringLiteral("SELECT car, ifnull(nmangk, '') AS nmangk, ifnull(nobc11, '') AS nobc11, ifnull(kodeagen, '') AS "
                           "kodeagen FROM tblInManHeader WHERE ifnull(lengkap, 0) <> 0 "
                           "AND ltrim(trim(ifnull(nobc11, '')), '0') <> ''");
    if (!vesselName.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND nmangk LIKE ? ESCAPE '!'");
        s.binds << SqlListModel::containsPattern(vesselName.trimmed());
    }
    if (!bc11.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND nobc11 LIKE ? ESCAPE '!'");
        s.binds << SqlListModel::containsPattern(bc11.trimmed());
    }
    s.order = SortTerm::ascending({byAgenda ? QStringLiteral("substr(car, 21, 6)") : QStringLiteral("car")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

Statement ManifestSplitImport::PosList(const QString& car)
{
    Statement s;
    s.sql = QStringLiteral("SELECT id AS rid, trim(ifnull(kdgrup, '')) AS kdgrup, ifnull(nobl, '') AS nobl, "
                           "ifnull(nopos, '') AS nopos, ifnull(subpos, '') AS subpos, ifnull(subsubpos, '') AS subsubpos "
                           "FROM tblInManDetil WHERE car = ?");
    s.binds << car;
    s.order = SortTerm::ascending({QStringLiteral("nopos"), QStringLiteral("subpos"), QStringLiteral("subsubpos")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return s;
}

QString ManifestSplitImport::PosSearchCondition()
{
    // The item text followed directly by each further column, each followed
    // by a blank; instr compares exactly.
    return QStringLiteral("instr(kdgrup || nobl || ' ' || nopos || ' ' || subpos || ' ' || subsubpos || ' ', ?) > 0");
}

QString ManifestSplitImport::ManifestItemText(const QString& car)
{
    const QString date = car.mid(12, 8);
    return date.mid(6, 2) + u'-' + date.mid(4, 2) + u'-' + date.left(4) + QStringLiteral(" | ") + car.right(6);
}
