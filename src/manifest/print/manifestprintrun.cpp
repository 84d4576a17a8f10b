/*
 * Turns a print request into a finished Report. Prepare makes a Run for one call, and its
 * prepare() loads the layout, writes the captions through cap(), then binds the rows. The steps
 * pass results on through members, so their order matters: header() stores the transport mode and
 * the two signing names that the later steps read, and the row filter built first serves both the
 * totals and the detail rows. Reads that must agree with each other share one read-only
 * transaction, which ends before rows are formed. A missing header, arrival or BC 1.0 number only
 * adds a notice; the print still goes on.
 */
#include "manifest/print/manifestprintrun.h"

#include "platform/givememoryback.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>
#include <memory>
#include <optional>

#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "manifest/print/manifestprinttext.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/print/terbilang.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace ManifestPrintRun {

namespace {

using ManifestPrintRows::Style;
// Parts the lines inside a caption of several lines.
const QChar CR = QChar(13);
const QString kHeader = QStringLiteral("Header");
const QString kFooter = QStringLiteral("Footer");

// Null becomes empty text here, so the captions can be joined without testing each column. Stored
// text passes unchanged; other types go through CStr.
QString str(const QVariant& v)
{
    if (v.isNull())
        return QString();
    return v.typeId() == QMetaType::QString ? v.toString() : CStr(v);
}

QString dateText(const QVariant& v, const QString& picture)
{
    // A value of blanks only counts as no date and prints nothing, instead of reaching Format and
    // coming back as blanks.
    if (v.isNull() || str(v).trimmed().isEmpty())
        return QString();
    try {
        return Format(v, picture);
    } catch (const KavError&) {
        // No date: the stored text is printed as it stands.
        return str(v);
    }
}

// The first column of the first row. No row and a Null value both give empty text, so a caller
// cannot tell them apart.
QString first(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next() ? str(q.value(0)) : QString();
}

// The name of a code the manifest or the reference table holds with blanks
// around it or in other letters: it is the same code, and one stored as
// the manifest holds it is taken before it.
QString codeName(const QString& table, const QString& key, const QString& column, const QString& code,
                 const QString& extra = QString())
{
    // The code is bound twice: once to match loosely, once to sort. The comparison in ORDER BY
    // gives 1 for an exact match and 0 otherwise, so DESC puts the exact one first and rowid
    // settles ties: for "01I", a row "01I" wins over an earlier "01i ". `extra` lands directly
    // behind NOCASE and must begin with a blank and AND. Table and column names are spliced into
    // the SQL as they are, so pass fixed names, not data.
    return code.isEmpty() ? QString()
                          : first(QStringLiteral("SELECT %1 FROM %2 WHERE trim(%3) = trim(?) COLLATE NOCASE%4 "
                                                 "ORDER BY %3 = ? DESC, rowid LIMIT 1")
                                      .arg(column, table, key, extra),
                                  {code, code});
}

QString portName(const QString& code)
{
    return codeName(QStringLiteral("tblPelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"), code);
}

QString officeName(const QString& code) { return ManifestPrintText::OfficeName(code); }

// The running print: the request, the report and what the steps pass on.
class Run
{
public:
    // The request and the notices are held by reference and must outlive the Run.
    Run(const Request& r, const QDateTime& now, Notices& notices, Rows rows)
        : m_r(r), m_now(now), m_notices(notices), m_rows(rows)
    {
    }

    Report prepare()
    {
        // Decides when footer() runs: before the header for the entry window, after it for the
        // dialog. The notices of the two steps therefore come in that order as well.
        const bool entry = m_r.style == Style::EntryWindow;
        m_report = Report::fromResource(m_r.nihil ? QStringLiteral("RptManifesNihil") : QStringLiteral("RptManifesDetil"));
        // One filter for the totals and the detail rows. Built separately, the header could count
        // other pos rows than those printed.
        m_where = ManifestPrint::BuildCetakWhere(m_r.source, m_r.posRangeMode, m_r.car, m_r.group, m_r.range,
                                                 m_r.posListSql);
        // The header, its totals and the rows under them are read in one
        // transaction: another copy deleting or splitting a pos between the
        // reads would print totals of one state over the rows of another.
        // Nothing lets events pass until it ends.
        std::optional<Transaction> read;
        if (m_r.nihil) {
            // The nil page only while the manifest carries no pos, as it is
            // stored now (the question may have been open a long time);
            // refused before anything else is told.
            read.emplace(Transaction::ReadOnly);
            // The notice goes in before the throw, because NilWithPos itself carries no text.
            if (!ManifestQueries::usedGroups(m_r.tables.detil, m_r.car).isEmpty()) {
                m_notices << Notice::msgBox(NilWithPosMessage(), MsgBoxFlag::Information, MsgTitle());
                throw NilWithPos();
            }
        }
        if (entry)
            footer();
        // The window gets its turn here, before the transaction opens, since no events may pass
        // while it lasts.
        if (!m_r.nihil && m_rows == Rows::Whole && m_r.progress)
            m_r.progress();
        // A nil print already opened the transaction above, so that its check for pos rows and its
        // header read see the same state.
        if (!read)
            read.emplace(Transaction::ReadOnly);
        // Must come before the two signing captions and before the Body is made: it fills
        // m_userName, m_notifier and m_kdmoang.
        header();
        if (!m_r.nihil) {
            // The notifying company and the agent's notifier sign every page.
            cap(kFooter, QStringLiteral("label35"), m_userName);
            cap(kFooter, QStringLiteral("label36"), m_notifier);
        }
        if (!m_r.nihil) {
            totals();
            // Made inside the transaction because the Body reads its pos rows, containers and
            // documents when it is constructed; that ties them to the totals just read. The Input
            // is a temporary, so the Body must not keep a reference to it. The last argument lets
            // progress be told only when all rows are formed here.
            m_body = std::make_unique<ManifestPrintRows::Body>(
                ManifestPrintRows::Input{m_r.style, m_r.car, m_r.tables, m_where, m_kdmoang,
                                         LoadedConfigMarks().mark003, m_r.progress},
                m_rows == Rows::Whole);
        }
        // Ends the read before next() runs: forming the rows may let window events through, and
        // the call that forms the last row writes the scratch tables in a transaction of its own.
        read->commit();
        if (!m_r.nihil) {
            // Asking for the largest int forms every row in one call, which also writes the
            // scratch tables. With AsLaidOut, m_formed stays empty and the report draws the rows
            // later.
            if (m_rows == Rows::Whole)
                m_formed = m_body->next(std::numeric_limits<int>::max());
        }
        if (!entry)
            footer();
        show();
        return m_report;
    }

private:
    const Request& m_r;
    QDateTime m_now;
    Notices& m_notices;
    const Rows m_rows;
    Report m_report;
    // Null for a nil print, and again once show() has handed it to the report.
    std::unique_ptr<ManifestPrintRows::Body> m_body;
    QList<QVariantList> m_formed;  // every row, when formed here
    ManifestPrint::RowFilter m_where;
    // Stays empty when the manifest has no header row, as do the two names below.
    QString m_kdmoang;
    QString m_userName, m_notifier;

    bool entry() const { return m_r.style == Style::EntryWindow; }
    QString groupCode() const { return m_r.nihil ? QStringLiteral("Nihil") : m_r.group; }

    void cap(const QString& section, const QString& name, const QString& text)
    {
        // The nil layout lacks some controls of the detail layout
        // (Label13, lblGrupManifes2, Label35, Label36): their captions go nowhere.
        if (m_report.hasControl(section, name))
            m_report.setCaption(section, name, text);
    }

    void header()
    {
        // Without a header row the captions below are not set and the members stay empty, but
        // prepare() carries on with the totals and rows.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(m_r.tables.header), {m_r.car});
        if (!q.next()) {
            m_notices << Notice::msgBox(QStringLiteral("Data header Manifes ini tidak ada"),
                                        entry() ? MsgBoxFlag::OKOnly : MsgBoxFlag::Critical,
                                        entry() ? QString() : MsgTitle());
            return;
        }
        const QSqlRecord h = q.record();
        // A column the header table does not have reads as empty text, the same as a Null one.
        const auto v = [&h](const char* name) {
            const int i = h.indexOf(QLatin1String(name));
            return i < 0 ? QString() : str(h.value(i));
        };
        const auto d = [&h](const char* name, const QString& picture) {
            const int i = h.indexOf(QLatin1String(name));
            return i < 0 ? QString() : dateText(h.value(i), picture);
        };
        // Any direction other than exactly "IN" is treated as outward. This flag picks the title,
        // the date and time columns and, in the dialog style, the group flag.
        const bool out = m_r.direction != QLatin1String("IN");
        const bool air = m_r.media == TransportMedia::Air;
        m_kdmoang = v("kdmoang");

        cap(kHeader, QStringLiteral("lblnmkapal"), v("nmangk") + u' ');
        cap(kHeader, QStringLiteral("lblVoy"), v("novoy") + u' ' + d("tgvoy", QStringLiteral("DD-MM-YYYY")));
        const QString flag = v("voyflag");
        cap(kHeader, QStringLiteral("lblbendera"),
            flag + u'/' + codeName(QStringLiteral("tblCountry"), QStringLiteral("kdcountry"), QStringLiteral("nmcountry"), flag));
        cap(kHeader, QStringLiteral("lblJudul"),
            (out ? QStringLiteral("OUTWARD") : QStringLiteral("INWARD")) + QStringLiteral(" MANIFES"));

        const char* dateCol = out ? "tgjalan" : "tgtiba";
        const QString time = v(out ? "jamjalan" : "jamtiba").trimmed();
        // The dashed form is for printing only; queries must keep using m_r.car.
        const QString car = SplitCar(m_r.car);
        const QString posRange = m_r.posRangeMode ? QStringLiteral(" (Dicetak pos tertentu saja)") : QString();
        if (!entry()) {
            // The dialog style prints port names alone, so an unknown code leaves its side of the
            // dash empty. The entry window prints code and name.
            cap(kHeader, QStringLiteral("lblpelasal"), portName(v("pelmuat")) + QStringLiteral(" - ") + portName(v("pelbkr")));
            cap(kHeader, QStringLiteral("lblpelbongkar"),
                portName(v("pelakhir")) + QStringLiteral(" - ") + portName(v("pelnext")));
            cap(kHeader, QStringLiteral("Label5"), air ? QStringLiteral("No. Flight ") : QStringLiteral("No. Voy "));
            cap(kHeader, QStringLiteral("Label8"), air ? QStringLiteral("Jml. AWB") : QStringLiteral("Jml. BL "));
            cap(kHeader, QStringLiteral("Label13"), air ? QStringLiteral("AWB ") : QStringLiteral("Bill of Lading "));
            cap(kHeader, QStringLiteral("label3"),
                out ? QStringLiteral("Tanggal,Jam Berangkat") : QStringLiteral("Tanggal,Jam Tiba"));
            cap(kHeader, QStringLiteral("lbltgldatang"),
                d(dateCol, QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  Pukul ") + time);
            cap(kHeader, QStringLiteral("lblcar"),
                QStringLiteral("No.Pengajuan : ") + car + CR + QStringLiteral("No.BC 1.0       : ") + v("nobc10") +
                    QStringLiteral(" / ") + d("tgbc10", QStringLiteral("dd-MM-yyyy")) + CR +
                    QStringLiteral("No.BC 1.1       : ") + v("nobc11") + QStringLiteral(" / ") +
                    d("tgbc11", QStringLiteral("dd-MM-yyyy")) + u' ');
            cap(kHeader, QStringLiteral("lblNmAgen"),
                TrimBlanks(v("namapguna")) + CR + QStringLiteral("NPWP : ") + FormatNpwpText(v("npwppguna")) + CR +
                    v("almtpguna") + u' ');
            cap(kHeader, QStringLiteral("lblgrupmanifes"), ManifestPrintText::OfficeText(v("kdkpbc")));
            // The group name is taken only from a row whose flag for this direction is not 0;
            // otherwise the name is empty and just the code in brackets remains. A nil print skips
            // the lookup.
            const QString name =
                m_r.nihil ? QStringLiteral(" ")
                          : TrimBlanks(codeName(QStringLiteral("tblGrup"), QStringLiteral("kdgrup"), QStringLiteral("urkdgrup"),
                                                m_r.group,
                                                QStringLiteral(" AND %1 <> 0")
                                                    .arg(out ? QLatin1String("outward") : QLatin1String("inward"))));
            cap(kHeader, QStringLiteral("lblgrupmanifes2"), name + QStringLiteral(" (") + m_r.group + u')' + posRange);
        } else {
            const QString muat = v("pelmuat"), bkr = v("pelbkr");
            cap(kHeader, QStringLiteral("lblpelasal"), muat + u'/' + portName(muat));
            cap(kHeader, QStringLiteral("lblpelbongkar"), bkr + u'/' + portName(bkr));
            // The time is kept as hhmm or as "hh:mm"; both print as hh:mm.
            const QString hhmm = QString(time).remove(u':');
            // An empty time leaves nothing after "Pukul", not a lone colon. Otherwise "0830" and
            // "08:30" both print as 08:30.
            cap(kHeader, QStringLiteral("lbltgldatang"),
                d(dateCol, QStringLiteral("DD-MM-YYYY")) + QStringLiteral("  Pukul ") +
                    (hhmm.isEmpty() ? QString() : hhmm.left(2) + u':' + hhmm.mid(2, 2)));
            cap(kHeader, QStringLiteral("lblcar"),
                QStringLiteral("No.Pengajuan : ") + car + CR + QStringLiteral("No.BC 1.0 : ") + v("nobc10") +
                    QStringLiteral(" / ") + d("tgbc10", QStringLiteral("yyyyMMdd")) + CR + QStringLiteral("No.BC 1.1 : ") +
                    v("nobc11") + QStringLiteral(" / ") + d("tgbc11", QStringLiteral("YYYYMMDD")) + u' ');
            cap(kHeader, QStringLiteral("lblNmAgen"),
                TrimBlanks(v("namapguna")) + CR + v("npwppguna") + CR + v("almtpguna") + u' ');
            const QString kpbc = v("kdkpbc");
            const QString line =
                m_r.nihil ? QStringLiteral(" ")
                          : TrimBlanks(QStringLiteral("Kelompok: ") +
                                       codeName(QStringLiteral("tblGrup"), QStringLiteral("kdgrup"),
                                                QStringLiteral("urkdgrup"), m_r.group));
            // Three lines in one control: a blank one, the office as code/name, then the group
            // with its code in brackets and, for a pos range, the remark that only certain pos are
            // printed.
            cap(kHeader, QStringLiteral("lblgrupmanifes"),
                QStringLiteral(" ") + CR + QStringLiteral("KPBC: ") + kpbc + u'/' + officeName(kpbc) + CR + line +
                    QStringLiteral(" (") + groupCode() + u')' + posRange);
            // The group line stands in lblgrupmanifes; its own label would
            // print the layout's placeholder.
            cap(kHeader, QStringLiteral("lblgrupmanifes2"), QString());
        }
        m_userName = TrimBlanks(v("namapguna"));
        m_notifier = TrimBlanks(GetPemberitahu(v("kodeagen")));
    }

    void totals()
    {
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT count(*), sum(gjmbl), sum(bruto), sum(volume), sum(jmlkemas), sum(jmlcont) FROM %1")
                    .arg(m_r.tables.detil) +
                m_where.where(),
            m_where.binds);
        // An aggregate without GROUP BY gives one row even when no pos matches: the count is then
        // 0 and the sums are Null.
        q.next();
        const QVariant bruto = q.value(2), volume = q.value(3), kemas = q.value(4), cont = q.value(5);
        cap(kHeader, QStringLiteral("lbljmlbl"), str(q.value(0)));
        // With a Null or zero sum the caption is not set, so the control keeps what the layout
        // holds.
        if (!kemas.isNull() && kemas.toDouble() > 0)
            cap(kHeader, QStringLiteral("lbljmlkemasan"), str(kemas));
        // The two styles count containers differently. The entry window adds up jmlcont of the pos
        // rows, while the dialog counts distinct container numbers. Two pos with jmlcont 1 that
        // share one container give 2 here and 1 in the dialog.
        if (entry()) {
            if (!cont.isNull() && cont.toDouble() > 0)
                cap(kHeader, QStringLiteral("lbljmlcont"), str(cont));
            cap(kHeader, QStringLiteral("lblbruto"), str(bruto) + QStringLiteral(" Kgm"));
            cap(kHeader, QStringLiteral("lblvolume"), str(volume) + QStringLiteral(" M3"));
        } else {
            // The filter speaks of pos rows; this turns it into one for the container table, so
            // only containers of the printed pos are counted.
            const ManifestPrint::RowFilter f = ManifestPrint::ThroughPosRows(m_where, m_r.tables.detil, m_r.tables.cont, m_r.car);
            QSqlQuery c = Database::exec(
                QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT nocont FROM %1").arg(m_r.tables.cont) + f.where() +
                    u')',
                f.binds);
            cap(kHeader, QStringLiteral("lbljmlcont"), c.next() ? str(c.value(0)) : QStringLiteral("0"));
            cap(kHeader, QStringLiteral("lblbruto"), ManifestPrintText::TotalText(bruto, QStringLiteral("Kgm")));
            cap(kHeader, QStringLiteral("lblvolume"), ManifestPrintText::TotalText(volume, QStringLiteral("M3")));
        }
    }

    void footer()
    {
        if (entry()) {
            // The manifest's arrival in its RKSP/JKSP: the office and
            // registration of the car and the agenda number, also where
            // another installation stored the arrival's car or number with
            // blanks around them or in other letters.
            QSqlQuery q = Database::exec(
                QStringLiteral("SELECT nobc, tgbc FROM tblDetilPKK WHERE trim(nodatang) = ? COLLATE NOCASE "
                               "AND substr(trim(ifnull(car,'')), 1, 12) = ? COLLATE NOCASE"),
                {m_r.agenda.trimmed(), m_r.car.trimmed().left(12)});
            // Only the first 12 characters of the car are compared, the first two parts that
            // SplitCar cuts. A missing arrival adds a notice and does not stop the print.
            if (!q.next())
                m_notices << Notice::msgBox(QStringLiteral("Data RKSP/JKSP tidak ditemukan"), MsgBoxFlag::OKOnly, QString());
            cap(kFooter, QStringLiteral("lblhalaman"), QStringLiteral("Halaman: ") + groupCode() + QStringLiteral(" - "));
        } else {
            QSqlQuery q = Database::exec(QStringLiteral("SELECT nobc10 FROM %1 WHERE car = ?").arg(m_r.tables.header),
                                         {m_r.car});
            if (!q.next())
                m_notices << Notice::msgBox(QStringLiteral("  Not Found  BC 1.0 Number "), MsgBoxFlag::Information,
                                            MsgTitle());
            cap(kFooter, QStringLiteral("lblhalaman"), QStringLiteral("Halaman: "));
        }
    }

    void show()
    {
        m_report.setLandscape(true);
        m_report.setPrintDate(m_now);
        // A nil print has no Body, so this branch must not touch m_body. Its layout is bound to
        // one fixed group instead.
        if (m_r.nihil) {
            m_report.setQuery(QStringLiteral("SELECT * FROM tblGrup WHERE trim(kdgrup) = '01I' COLLATE NOCASE"));
        } else {
            // The rows as they were written to tbltmpdatasourceman, in the
            // order its query (car, group, pos levels, rowid) reads them: the
            // order they are formed in.
            const ReportData formed(m_body->columns(), m_formed);
            // Whole hands over finished rows. AsLaidOut hands over the columns with no rows yet
            // and gives the Body to the report, which draws the rest from it. The columns are read
            // before the move, since m_body is null afterwards.
            if (m_rows == Rows::Whole)
                m_report.setData(formed);
            else
                m_report.setData(formed, std::move(m_body));
        }
    }
};

}  // namespace

Report Prepare(const Request& request, Notices& notices, const QDateTime& now, Rows rows)
{
    return Run(request, now, notices, rows).prepare();
}

QString NilWithPosMessage()
{
    return QStringLiteral("Manifes ini sekarang sudah berisi pos, tidak dicetak sebagai manifes nihil.\r\n"
                          "Pilih kelompoknya, lalu cetak lagi.");
}

QString SplitCar(const QString& car)
{
    // "ABCDEF12345620240131000001" becomes "ABCDEF-123456-20240131-000001". Parts beyond the end
    // are empty but the dashes stay: "ABC" gives "ABC---".
    return car.mid(0, 6) + u'-' + car.mid(6, 6) + u'-' + car.mid(12, 8) + u'-' + car.mid(20);
}

QString Question(const QString& group)
{
    return QStringLiteral("Apakah Manifes kelompok ") + group + QStringLiteral(" akan dicetak? ");
}

}  // namespace ManifestPrintRun
