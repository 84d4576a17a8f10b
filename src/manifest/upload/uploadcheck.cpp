/*
 * Decides whether an upload may go on to its load and gathers warnings about its flat file,
 * storing nothing. CheckTransfer looks at the file, the chosen target, the lines and last the
 * header boxes, and returns at the first refusal with the reason in stop. FileCheck goes through
 * the lines in file order, holding one pos at a time and writing version and findings straight
 * into the result. Findings do not stop the upload; an exception during the line check clears them
 * and becomes the stop. The refusal functions further down answer an empty Message when they have
 * no objection.
 */
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"

#include "common/data/notice.h"
#include "manifest/record/manifestfields.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/keptstatement.h"
#include "platform/kaverror.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace ManifestUpload {

namespace {
using namespace UploadFile;

// A run-time type error of the file check (a V31 container count or a
// document date that does not convert); it ends the Transfer with the
// message on the current B/L.
struct TypeError
{
};

// Columns count from 1: on "DTL0101E0007", start 6 with length 3 gives "01E" and start 9 with
// length 4 gives "0007". A line too short for the columns yields what is there, or an empty
// string, so callers need no length check of their own.
QString mid(const QString& line, int start, int length)
{
    return line.mid(start - 1, length);
}

// A code without a row and a code whose name is stored empty or NULL both give an empty string;
// the callers take that as not registered.
QString officeName(const QString& code)
{
    KeptStatement lookup(QStringLiteral("SELECT urkdkpbc FROM tblKpbc WHERE kdkpbc = ?"));
    QSqlQuery& q = lookup.run({code});
    return q.next() ? q.value(0).toString() : QString();
}

// What is remembered of the pos being read, from its DTL01 line until the next one. declared is
// the container count that line states, counted the CNT01 lines since, and peb09 and peb10 the
// filled DOK01 lines of the two export groups. open stays false until a DTL01 arrives, so closePos
// passes over whatever stood before the first pos.
struct PosState
{
    QString number;
    QString bl;
    QString group;
    int line = 0;
    qint64 declared = 0;
    qint64 counted = 0;
    int peb09 = 0;
    int peb10 = 0;
    bool open = false;
};

// Checks the lines of one file: the caller hands them to line() in file order and then calls
// finish(). Request and result are kept by reference, so both must outlive this object. The
// version starts as the window's and is replaced when an HDR01 line is read.
class FileCheck
{
public:
    FileCheck(const UploadRequest& r, TransferCheck& out) : m_r(r), m_out(out) { m_out.version = r.version.trimmed().toUpper(); }

    void line(const QString& raw, int lineNo, const UploadRules::RuleSet& rules)
    {
        // The tag in either letters, as the load reads it: a "dtl01" pos
        // is checked as the pos it is loaded as.
        const QString tag = raw.left(5).toUpper();
        // The version decides which columns are read and whether the rules apply, so it must be
        // taken from the header before the layout is chosen below.
        if (tag == QLatin1String("HDR01"))
            m_out.version = versionOf(raw);
        const bool named = namedVersion(m_out.version);
        const Layout layout = layoutOf(m_out.version);
        if (named) {
            // The field findings of a pos line name that pos; the pos it
            // closes keeps its own number and B/L for its container finding.
            QString posNumber = m_pos.number, bl = m_pos.bl;
            if (tag == QLatin1String("DTL01")) {
                posNumber = mid(raw, 9, 4).trimmed();
                const Field f = posFields(layout).nobl;
                bl = mid(raw, f.start, f.length).trimmed();
            }
            for (const UploadRules::Rule& rule : rules.rulesOf(tag)) {
                // A start column below 1 cannot be read; the error ends the whole check, and
                // CheckTransfer turns it into a stop that begins with "5 - ".
                if (rule.posAwal < 1)
                    throw KavError::runtime(5);
                // posEnd is used as a length, not as a last column: posAwal 9 with posEnd 4 looks
                // at columns 9 to 12. A negative value is raised to 0, because Qt would take -1 as
                // "to the end of the line". A line that ends before posAwal counts as blank and is
                // reported.
                if (rule.mandatory == 1 && QStringView(raw).mid(rule.posAwal - 1, std::max(0, rule.posEnd)).trimmed().isEmpty())
                    numbered(rule.message + QStringLiteral(" kosong, line ") + QString::number(lineNo) + u' '
                             + QStringLiteral("POS : ") + posNumber + u' ' + QStringLiteral("No. BL : ") + bl);
            }
        }
        if (tag == QLatin1String("DTL01")) {
            // The earlier pos has to be judged before m_pos is overwritten below, or its container
            // and PEB counts would be lost.
            closePos();
            const QString group = mid(raw, 6, 3).trimmed();
            const QString upper = group.toUpper();
            if (m_r.direction == ManifestDirection::Inward && (upper == QLatin1String("09E") || upper == QLatin1String("10E")))
                plain(QStringLiteral("Kode Grup ") + group + QStringLiteral(" tidak Sesuai Dengan Inward Manifest"));
            if (m_r.direction == ManifestDirection::Outward && upper == QLatin1String("01I"))
                plain(QStringLiteral("Kode Grup ") + group + QStringLiteral(" tidak Sesuai Dengan Outward Manifest"));
            m_pos = PosState();
            m_pos.open = true;
            m_pos.number = mid(raw, 9, 4).trimmed();
            const Field bl = posFields(layout).nobl;
            m_pos.bl = mid(raw, bl.start, bl.length).trimmed();
            m_pos.group = group;
            m_pos.line = lineNo;
            // Read last on purpose of the order: this call can throw TypeError, and the message
            // then names the B/L through currentBl(), which must already be that of this pos.
            m_pos.declared = declaredContainers(raw);
        } else if (tag == QLatin1String("CNT01")) {
            // A line that ends before column 37 gives an empty type and passes, as a blank does; a
            // small "f" is reported. The container is counted either way, so a wrong type does not
            // also cause a count finding.
            const QString type = mid(raw, 37, 1);
            if (!(type.isEmpty() || type == QLatin1String("F") || type == QLatin1String("L") || type == QLatin1String("E")
                  || type == QLatin1String(" ")))
                plain(QStringLiteral("Container Load Type tidak sesuai standard F/L/E"));
            ++m_pos.counted;
        } else if (tag == QLatin1String("DOK01")) {
            document(raw, layout, named);
        }
    }

    // No DTL01 follows the last pos, so without this call its container count and PEB documents
    // would go unjudged.
    void finish() { closePos(); }

private:
    // The number runs through the whole file and is not reset per pos. Findings added by plain()
    // carry none and do not advance it, so "1." and "2." may have unnumbered lines between them.
    void numbered(const QString& text) { add(QString::number(++m_number) + QStringLiteral(". ") + text); }
    void plain(const QString& text) { add(text); }
    // The list and the text must stay in step: each finding goes into both, in the text closed by
    // its own line end.
    void add(const QString& text)
    {
        m_out.findings << text;
        m_out.findingsText += text + QStringLiteral("\r\n");
    }

    qint64 declaredContainers(const QString& raw) const
    {
        const QString v = m_out.version;
        // In this layout the count stands in columns 204 to 208, or in columns 230 to 234 when
        // column 18 holds "E".
        if (layoutOf(v) == Layout::V21ToV30)
            return LeadingTenThousandths(mid(raw, 18, 1).trimmed() == QLatin1String("E") ? mid(raw, 230, 5)
                                                                                                  : mid(raw, 204, 5))
                   / 10000;
        const QString text = mid(raw, 156, 5).trimmed();
        if (v == QLatin1String("V31")) {
            if (!IsNumber(text))
                throw TypeError();
            // V31 rounds to the nearest whole number where the other versions cut off: 125000
            // ten-thousandths give 13 here, but 12 by the integer division used for them. A V31
            // text that is no number ends the check instead of counting as something.
            return std::llround(static_cast<double>(TenThousandths(text)) / 10000.0);
        }
        return LeadingTenThousandths(mid(raw, 156, 5)) / 10000;
    }

    // Closes the current pos: its container count, and a pos of group 09E or
    // 10E without an export document (every such pos, not only the last).
    void closePos()
    {
        if (!m_pos.open)
            return;
        // A pos without any CNT01 line is not compared: 3 declared and 0 counted passes, 3
        // declared and 2 counted is reported. The line number given is that of the pos's DTL01,
        // not of the container lines.
        if (m_pos.counted >= 1 && m_pos.counted != m_pos.declared)
            numbered(QStringLiteral("Jumlah Container tidak sama, di DTL01 Direkam = ") + QString::number(m_pos.declared)
                     + QStringLiteral(" <> Total CNT01 = ") + QString::number(m_pos.counted)
                     + QStringLiteral(" , pada baris ke : ") + QString::number(m_pos.line) + u' ' + QStringLiteral("POS : ")
                     + m_pos.number + u' ' + QStringLiteral("No. BL : ") + m_pos.bl);
        if (m_pos.group == QLatin1String("09E") && m_pos.peb09 == 0)
            plain(QStringLiteral("Setiap Pos pada Grup 09E harus menyertakan Nomor PEB pada BL : ") + m_pos.bl);
        if (m_pos.group == QLatin1String("10E") && m_pos.peb10 == 0)
            plain(QStringLiteral("Setiap Pos pada Grup 10E harus menyertakan Nomor PEB pada BL : ") + m_pos.bl);
        // A closed pos is not judged again, so a further call before the next DTL01 adds no second
        // set of findings.
        m_pos.open = false;
    }

    // Checks the export document of a pos in group 09E or 10E; documents of other groups are
    // passed over. Wrong contents are reported but the document still counts for its pos, so
    // closePos does not also claim that the PEB is missing.
    void document(const QString& raw, Layout layout, bool named)
    {
        const QString group = m_pos.group.toUpper();
        if (group != QLatin1String("09E") && group != QLatin1String("10E"))
            return;
        // With start column 9 and a line of 20 characters, columns 9 to 19 are looked at. A line
        // with nothing there returns before the counters, so a pos with only such documents is
        // still reported by closePos as having no PEB. The lower bound of 0 keeps a short line
        // from giving a negative length.
        const int from = layout == Layout::V21ToV30 ? 12 : 9;
        // The line's last character is left out of the look.
        if (mid(raw, from, std::max<qsizetype>(0, raw.size() - from)).trimmed().isEmpty())
            return;
        const DocumentFields& f = documentFields(layout);
        const QString office = mid(raw, f.office.start, f.office.length).trimmed();
        const QString number = mid(raw, f.number.start, f.number.length).trimmed();
        const QString date = mid(raw, f.date.start, f.date.length);
        const QString manifestOffice = m_r.header.kdkpbc;
        const QString bl = m_pos.bl;
        if (officeName(office).isEmpty())
            plain(QStringLiteral("Tidak ditemukan kode kantor Nomor PEB pada segmen DOK01 pada BL : ") + bl);
        if (group == QLatin1String("09E")) {
            // For 09E the document's office must be the manifest's own, with one exception: a
            // manifest of 040000 needs documents of 040300.
            if (manifestOffice != QLatin1String("040000")) {
                if (office != manifestOffice)
                    plain(QStringLiteral("Penulisan Kode Kantor nomor PEB harus sesuai dengan kode kantor pengiriman Manifest "
                                         "untuk Kode Grup 09E pada BL : ")
                          + bl);
            } else if (office != QLatin1String("040300")) {
                plain(QStringLiteral("Penulisan Kode Kantor nomor PEB Tj.Priok harus 040300 untuk Kode Grup 09E pada BL : ") + bl);
            }
            ++m_pos.peb09;
        } else {
            const QString sameOffice = QStringLiteral(
                "Penulisan Kode Kantor nomor PEB tidak boleh sama dengan kode kantor pengiriman Manifest untuk Kode Grup 10E pada BL : ");
            // For 10E the rule is turned round: the document's office must differ from the
            // manifest's. With a named version, a manifest of 040000 refuses 040300 instead;
            // without one the two codes are simply compared, so 040000 with 040300 passes there.
            if (named) {
                if (manifestOffice != QLatin1String("040000") && office == manifestOffice)
                    plain(sameOffice + bl);
                else if (manifestOffice == QLatin1String("040000") && office == QLatin1String("040300"))
                    plain(QStringLiteral("Penulisan Kode Kantor nomor PEB Tj.Priok tidak boleh 040300 untuk Kode Grup 10E pada BL : ")
                          + bl);
            } else if (office == manifestOffice) {
                plain(sameOffice + bl);
            }
            ++m_pos.peb10;
        }
        if (!IsNumber(number))
            plain(QStringLiteral("Penulisan Nomor PEB salah pada BL : ") + bl);
        const QString y = mid(date, 1, 4).trimmed(), mo = mid(date, 5, 2).trimmed(), d = mid(date, 7, 2).trimmed();
        // form: the upload file's yyyymmdd, cut into its parts
        const QDate docDate = QDate::fromString(y + u'/' + mo + u'/' + d, QStringLiteral("yyyy/M/d"));
        // The length test catches a gap that trimming the parts would hide: "20243 05" is cut into
        // 2024, 3 and 05, but its first six characters trim to five, so it is reported.
        if (!docDate.isValid() || mid(date, 1, 6).trimmed().size() != 6)
            plain(QStringLiteral("Kesalahan Penulisan tanggal dokumen pada segmen DOK01 pada BL : ") + bl);
        // Without a named version a date that does not convert ends the check, and the finding
        // just added is cleared with the rest; with one it stays a warning. The comparison with
        // today is also made only here, and a document dated today passes.
        if (!named) {
            if (!docDate.isValid())
                throw TypeError();
            if (docDate > today())
                plain(QStringLiteral("Tanggal Dokumen melebihi tanggal Manifes pada segmen DOK01 pada BL : ") + bl);
        }
    }

    // The request's own time goes first, so the check uses the moment the request was made; the
    // clock serves only when that time is not set.
    QDate today() const { return (m_r.now.isValid() ? m_r.now : QDateTime::currentDateTime()).date(); }

    const UploadRequest& m_r;
    TransferCheck& m_out;
    PosState m_pos;
    int m_number = 0;

public:
    // Serves the message after a TypeError. It is empty when no DTL01 has been read yet.
    QString currentBl() const { return m_pos.bl; }
};

// The parameters stand in another order than the fields of Message: focus comes before warning
// here, after it there.
Message stopAt(const QString& text, const QString& title, UploadField focus = UploadField::None, bool warning = false,
               MessageBox box = MessageBox::Program)
{
    return Message{text, title, warning, focus, box};
}
}

// Runs the checks in a fixed order and fills stop with the first refusal; a return at the very end
// leaves stop empty. Findings may be present together with a stop from the header checks, since
// those run after the file was read.
TransferCheck CheckTransfer(const UploadRequest& r)
{
    TransferCheck out;
    out.version = r.version.trimmed().toUpper();
    const QString appTitle = MsgTitle();
    // The file.
    if (r.filePath.trimmed().isEmpty()) {
        out.stop = stopAt(QStringLiteral("Pilih File yang akan di Upload !"), appTitle, UploadField::FileButton);
        return out;
    }
    if (!QFileInfo(r.filePath.trimmed()).isFile()) {
        out.stop = stopAt(QStringLiteral("File yang dipilih tidak ada!"), appTitle);
        return out;
    }
    // The manifest (and pos) chosen for pos to add or split.
    if (const Message missing = MissingTargetRefusal(r); !missing.isEmpty()) {
        out.stop = missing;
        return out;
    }
    // The file check against the rules; its findings only warn.
    {
        FileCheck check(r, out);
        try {
            // The local shared pointer keeps this rule set alive until the last line is checked,
            // also while progress() lets other work run.
            const std::shared_ptr<const UploadRules::RuleSet> rules = UploadRules::Current();
            int cutLine = 0, restLine = 0;
            const std::optional<QStringList> lines = ReadLines(r.filePath.trimmed(), &cutLine);
            // A file that cannot be read is thrown as error 53, so that it takes the same way out
            // as the other errors: the handler below makes the stop from it.
            if (!lines)
                throw KavError::runtime(53);
            // The caller can hand these lines on to the load, which then works on the text checked
            // here.
            out.lines = lines;
            // A file that is no upload file (empty, another encoding, other
            // line ends, a NUL in it) is said so before anything else.
            bool posRecord = false;
            for (int i = 0; i < lines->size(); ++i) {
                if (lines->at(i).contains(QChar(u'\0'))) {
                    out.stop = stopAt(QStringLiteral("Baris ke %1 file berisi karakter NUL; file tidak di-load.").arg(i + 1),
                                      appTitle);
                    return out;
                }
                const QString clean = CleanFlatText(lines->at(i));
                posRecord = posRecord || Tag(clean) == QLatin1String("DTL01");
                if (IsCutTag(clean)) {
                    // ReadLines may already have reported a cut line, so the smaller number is
                    // kept: 40 from the reader and a cut tag at index 11 give 12. restLine keeps
                    // the first one found.
                    if (cutLine == 0 || i + 1 < cutLine)
                        cutLine = i + 1;
                } else if (IsLineRest(clean) && restLine == 0) {
                    restLine = i + 1;
                }
            }
            // A new manifest from a file without pos is a nil manifest: its
            // header record is enough. Without one the file is refused as
            // the header reader refuses it (empty, or no header record).
            if (!posRecord) {
                if (r.method != Method::NewManifest) {
                    out.stop = stopAt(QStringLiteral("File tidak berisi data pos (DTL01); file tidak di-load."), appTitle);
                    return out;
                }
                if (const Message problem = HeaderRecordProblem(*lines); !problem.isEmpty()) {
                    out.stop = problem;
                    return out;
                }
            }
            // A file cut short loads nothing: its last pos would be stored
            // without what was cut.
            if (cutLine > 0 && (restLine == 0 || cutLine < restLine)) {
                out.stop = stopAt(CutLineRefusal(cutLine), appTitle);
                return out;
            }
            // A line broken in two: the rest would be passed over as a line
            // of another kind, and the record above it stored without it.
            if (restLine > 0) {
                out.stop = stopAt(LineRestRefusal(restLine), appTitle);
                return out;
            }
            if (const int second = SecondHeaderLine(*lines); second > 0) {
                out.stop = stopAt(SecondHeaderRefusal(second), appTitle);
                return out;
            }
            // The window stays answering through a long file: it is told
            // every tenth of a second, not after every line.
            QElapsedTimer sinceEvents;
            sinceEvents.start();
            int lineNo = 0;
            for (const QString& raw : *lines) {
                check.line(raw, ++lineNo, *rules);
                // The callback is optional; a request without one is checked straight through. The
                // timer is restarted after the callback, so the time spent in it does not count
                // towards the next interval.
                if (r.progress && sinceEvents.hasExpired(100)) {
                    r.progress();
                    sinceEvents.restart();
                }
            }
            check.finish();
        } catch (const TypeError&) {
            // Told in the upload's own words, naming the B/L being read.
            out.findings.clear();
            out.findingsText.clear();
            out.stop = stopAt(QStringLiteral("Cek Penulisan Tanggal PEB anda pada BL : ") + check.currentBl(), AppTitle());
            return out;
        } catch (const KavError& e) {
            out.findings.clear();
            out.findingsText.clear();
            out.stop = stopAt(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), AppTitle());
            return out;
        }
    }
    // The header, unless the pos go into a manifest that has one.
    const HeaderBoxes& h = r.header;
    if (r.method != Method::AddPos) {
        // The order of this list decides which box gets the focus: with novoy and pelbkr both
        // blank it is Novoy. pelakhir and pelnext are not required.
        const QList<std::pair<QString, UploadField>> required = {{h.nmangk, UploadField::Nmangk},
                                                                 {h.novoy, UploadField::Novoy},
                                                                 {h.voyflag, UploadField::Voyflag},
                                                                 {h.pelmuat, UploadField::Pelmuat},
                                                                 {h.pelbkr, UploadField::Pelbkr},
                                                                 {h.moda, UploadField::Moda}};
        for (const auto& [value, box] : required)
            if (value.trimmed().isEmpty()) {
                out.stop = stopAt(QStringLiteral("Lengkapi data !"), appTitle, box);
                return out;
            }
        if (h.kdkpbc.trimmed().isEmpty()) {
            out.stop = stopAt(QStringLiteral("Kode KPBC belum diisi."), QStringLiteral("Informasi"), UploadField::Kdkpbc, true,
                              MessageBox::Platform);
            return out;
        }
        // The code in the box decides, not the name beside it: "&Transfer"
        // by its key leaves the focus (and the name of the code left
        // earlier) in the box.
        if (officeName(h.kdkpbc).trimmed().isEmpty()) {
            out.stop = stopAt(QStringLiteral("Kode KPBC tidak terdaftar."), QStringLiteral("Informasi"), UploadField::Kdkpbc, true,
                              MessageBox::Platform);
            return out;
        }
        // Each of the three decides by the method whether it applies: for a split only the BC 1.0
        // number is looked up. An error they throw becomes a stop, as in the file check.
        try {
            if (const Message unknown = UnknownCodeRefusal(r); !unknown.isEmpty()) {
                out.stop = unknown;
                return out;
            }
            if (const Message used = UsedBc10Refusal(r); !used.isEmpty()) {
                out.stop = used;
                return out;
            }
            if (const Message used = UsedBaseRefusal(r); !used.isEmpty()) {
                out.stop = used;
                return out;
            }
        } catch (const KavError& e) {
            out.stop = stopAt(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), AppTitle());
            return out;
        }
    }
    return out;
}

// Applies to a new manifest only. A blank office code passes here, because CheckTransfer has
// refused it before; a filled one is looked up again for callers that come here directly.
Message UnknownCodeRefusal(const UploadRequest& r)
{
    if (r.method != Method::NewManifest)
        return {};
    const HeaderBoxes& h = r.header;
    if (!h.kdkpbc.trimmed().isEmpty() && officeName(h.kdkpbc).trimmed().isEmpty())
        return stopAt(QStringLiteral("Kode KPBC tidak terdaftar."), QStringLiteral("Informasi"), UploadField::Kdkpbc, true,
                      MessageBox::Platform);
    // The entries refer to the strings inside the request, so the array must not outlive it.
    // voyflag is checked only while it equals voyflagLeft: "ID" with "ID" left is checked, "IDN"
    // with "ID" left is skipped. The first refused code in this order is the one reported.
    const struct { const char* column; const QString& code; UploadField box; bool checked; } codes[] = {
        {"voyflag", h.voyflag, UploadField::Voyflag, h.voyflag == r.voyflagLeft},
        {"pelmuat", h.pelmuat, UploadField::Pelmuat, true},
        {"pelbkr", h.pelbkr, UploadField::Pelbkr, true},
        {"pelakhir", h.pelakhir, UploadField::Pelakhir, true},
        {"pelnext", h.pelnext, UploadField::Pelnext, true}};
    for (const auto& c : codes)
        if (c.checked)
            if (const QString refusal = ManifestFields::typedCodeRefusal(QLatin1String(c.column), c.code);
                !refusal.isEmpty())
                return stopAt(refusal, MsgTitle(), c.box, true);
    return {};
}

Message UsedBc10Refusal(const UploadRequest& r)
{
    // A BC 1.0 number that a manifest with a BC 1.1 number already carries.
    const QString bc10 = r.header.nobc10.trimmed();
    if (r.method == Method::AddPos || bc10.isEmpty())
        return Message();
    // One stored with blanks around it (an older database's) is taken too.
    KeptStatement lookup(QStringLiteral("SELECT car FROM %1 WHERE trim(nobc10) = ? COLLATE NOCASE AND ifnull(trim(nobc11), '') <> ''")
                             .arg(ManifestTables::of(r.direction).tblHeader));
    QSqlQuery& q = lookup.run({bc10});
    if (!q.next())
        return Message();
    // A found row leaves the SELECT active; finish() ends it, so it is not held open after the
    // answer is known.
    q.finish();
    return stopAt(QStringLiteral("Data No BC10 = '") + bc10 + QStringLiteral("', sudah terpakai \r\n")
                      + QStringLiteral("Gagal membuat Dokumen Manifest baru"),
                  MsgTitle(), UploadField::Nobc10);
}

// Asks the table only when the base in the box is still the one noted in unusedBase, blanks around
// both aside; another base, or none, is passed without a lookup. The comparison of the two heeds
// capitals, the lookup does not.
Message UsedBaseRefusal(const UploadRequest& r)
{
    const QString base = r.header.carBase.trimmed();
    if (r.method != Method::NewManifest || base.isEmpty() || base != r.unusedBase.trimmed())
        return Message();
    KeptStatement lookup(QStringLiteral("SELECT 1 FROM %1 WHERE trim(carrksp) = ? COLLATE NOCASE LIMIT 1")
                             .arg(ManifestTables::of(r.direction).tblHeader));
    QSqlQuery& q = lookup.run({base});
    if (!q.next())
        return Message();
    q.finish();
    return stopAt(QStringLiteral("Data RKSP = '") + base + QStringLiteral("', sudah terpakai \r\n")
                      + QStringLiteral("Gagal membuat Dokumen Manifest baru"),
                  MsgTitle(), UploadField::None);
}

// Puts the file name and a rule of 45 "=" above the findings. The findings bring their own line
// ends, so none is added after them.
QString FindingsWindowText(const QString& filePath, const QString& findingsText)
{
    return QStringLiteral("Validation Files : ") + filePath + QStringLiteral("\r\n") + QString(45, u'=')
           + QStringLiteral("\r\n") + findingsText;
}
}
