/*
 * Checks the bytes of one flat file against the layout of its message name and, when they pass,
 * cuts the queue's fields out of fixed columns. The constant tables describe the layouts: check()
 * picks a Layout, splits the decoded text into lines, tests the envelope, then each record, and
 * for BERMAN also the order of the records. The first test that fails ends the work with a status
 * and a reason. Only after all of these tests does the layout's reader run, because the readers
 * trust the tags and lengths and test nothing themselves.
 */
#include "flatfile.h"

#include "ansifile.h"
#include "statuscode.h"

#include <QStringList>

namespace {
// Lengths count characters of the decoded line without its CR LF, and both bounds are inclusive.
struct Rule
{
    const char* tag;
    int min;
    int max;
};

// Record lengths by layout. A tag may stand more than once when its records
// come in distinct lengths; a range covers fields written as stored and
// numbers that keep all their digits when they outgrow their picture.
const Rule kArrival[] = {
    {"ENV00101", 38, 39},   // the JKSP message ends before the closing "2"
    {"HREP0101", 57, 57},
    {"HREP0201", 25, 25},
    {"HREP0301", 147, 147},
    {"HREP0401", 57, 57},
    {"HREP0401", 75, 75},   // long ship names
    {"HREP0501", 26, 26},
    {"HREP0601", 12, 23},   // the discharge line may carry the berth
    {"HREP0701", 21, 21},
    {"HREP0801", 11, 100000},
};

// Each tag stands once here, so its single range decides. Widening a range downwards can starve
// readManifest: HCAR0101 is held to 64 characters so that its columns up to 36 are there.
const Rule kManifest[] = {
    {"ENV00101", 39, 39},
    {"HCAR0101", 64, 64},
    {"HCAR0201", 24, 80},
    {"HCAR0301", 146, 150},
    {"HCAR3A01", 11, 291},
    {"HCAR0401", 45, 120},
    {"HCAR0501", 11, 40},
    {"HCAR0601", 22, 26},
    {"HCAR0701", 28, 29},
    {"DCAR0101", 10, 15},
    {"DCAR0201", 28, 29},
    {"DCAR0301", 55, 70},
    {"DCAR3A01", 16, 25},
    {"DCAR0401", 11, 40},
    {"DCAR0501", 60, 75},
    {"DCAR0601", 14, 186},
    {"DCAR0701", 38, 45},
    {"DCAR7A01", 11, 361},
    {"DCAR0801", 30, 32},
    {"DCAR0901", 38, 80},
    {"DCAR1001", 11, 81},
    {"DCAR1101", 11, 120},
    {"UNZ00101", 8, 8},
};

// BRNAD001 and BRLOC001 have two exact lengths, not a range: a BRNAD001 of 60 characters is
// refused although it lies between 31 and 111. check() recognises the PPKB layout by the address
// of this table, so a second layout using it would be held to kBerthOrder as well.
const Rule kBerth[] = {
    {"BRENV001", 68, 68},
    {"BRFTX001", 23, 23},
    {"BRRFF001", 35, 35},
    {"BRNAD001", 111, 111},
    {"BRNAD001", 31, 31},
    {"BRTDT001", 37, 37},
    {"BRDTM001", 32, 32},
    {"BRMEA001", 39, 39},
    {"BRLOC001", 16, 16},
    {"BRLOC001", 33, 33},
    {"BRTSR001", 45, 45},
    {"BRMEA002", 52, 60},
    {"BRDTM002", 92, 92},
    {"BRPOC001", 114, 114},
    {"BRHAN001", 11, 11},
    {"BRMEA003", 51, 60},
};

const Rule kBayplan[] = {
    {"ENV00101", 39, 39},
    {"BPCONTNR", 158, 158},
    {"BAPLIE01", 190, 200},
};

// Declared ahead because kLayouts stores their addresses before the definitions come.
void readArrival(const QStringList& lines, QueuedMessage* m);
void readManifest(const QStringList& lines, QueuedMessage* m);
void readBerth(const QStringList& lines, QueuedMessage* m);
void readBayplan(const QStringList& lines, QueuedMessage* m);

// Ties a message name to its envelope, its record table and its reader. A new message needs a row
// in kLayouts and a reader. The length of the table is carried along because a pointer to the
// rules no longer knows it.
struct Layout
{
    const char* message;
    const char* envelope;      // tag of the first record
    const char* envelopeName;  // message name in columns 29-38, or null
    const Rule* rules;
    int ruleCount;
    void (*read)(const QStringList& lines, QueuedMessage* m);
    bool allowsNoDetail;       // the manifest's line for a body without pos
};

// The name given by the caller and the name in the envelope can differ: BAPLIE2B is asked for, but
// its envelope says BAPLIE. BERMAN has no name to compare, since its envelope holds the document
// number from column 28 on.
const Layout kLayouts[] = {
    {"DOKRKSP", "ENV00101", "DOKRKSP", kArrival, int(std::size(kArrival)), readArrival, false},
    {"DOKMANIF", "ENV00101", "DOKMANIF", kManifest, int(std::size(kManifest)), readManifest, true},
    {"BERMAN", "BRENV001", nullptr, kBerth, int(std::size(kBerth)), readBerth, false},
    {"BAPLIE2B", "ENV00101", "BAPLIE", kBayplan, int(std::size(kBayplan)), readBayplan, false},
};

// The thirty records of a PPKB document in their order, with the qualifier
// of the records that come more than once.
const char* const kBerthOrder[] = {
    "BRENV001",    "BRFTX001",    "BRRFF001",    "BRNAD001CG ", "BRNAD001CN ", "BRNAD001TR ", "BRTDT001",
    "BRDTM001",    "BRMEA001",    "BRLOC001125", "BRLOC00161 ", "BRLOC00192 ", "BRTSR001",    "BRMEA002",
    "BRDTM002",    "BRPOC001",    "BRHAN001LDI", "BRMEA003",    "BRMEA003",    "BRMEA003",    "BRMEA003",
    "BRMEA003",    "BRMEA003",    "BRHAN001LLO", "BRMEA003",    "BRMEA003",    "BRMEA003",    "BRMEA003",
    "BRMEA003",    "BRMEA003",
};

// The body line a manifest without detail rows carries in place of its pos.
const QLatin1String kNoDetail("DETIL TIDAK ADA DATANYA. Silakan Cek datanya");

// Ignores letter case and returns null for an unknown name. The pointer leads into the constant
// table, so it stays valid and is not to be freed.
const Layout* layoutOf(const QString& message)
{
    for (const Layout& l : kLayouts) {
        if (message.compare(QLatin1String(l.message), Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

FlatFile::Result refuse(int status, const QString& reason)
{
    FlatFile::Result r;
    r.status = status;
    r.reason = reason;
    return r;
}

// Joins every length allowed for a tag, for the refusal text: HREP0401 gives "57 or 75", HREP0601
// gives "12 to 23".
QString lengthText(const Layout& layout, const QString& tag)
{
    QStringList allowed;
    for (int i = 0; i < layout.ruleCount; ++i) {
        const Rule& r = layout.rules[i];
        if (tag == QLatin1String(r.tag))
            allowed << (r.min == r.max ? QString::number(r.min) : QStringLiteral("%1 to %2").arg(r.min).arg(r.max));
    }
    return allowed.join(QStringLiteral(" or "));
}

// Splits at CR LF; a line ended otherwise is refused with its number.
bool splitLines(const QString& text, QStringList* lines, int* badLine)
{
    qsizetype start = 0;
    int n = 0;
    while (start < text.size()) {
        ++n;
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        // The first CR must stand directly before the first LF, so a stray CR inside a line is
        // refused too: in "AB\rC\r\n" the CR is found at 2 and the LF at 5. A last line without
        // any ending fails because no LF is found.
        if (lf < 0 || cr < 0 || cr != lf - 1) {
            *badLine = n;
            return false;
        }
        lines->append(text.mid(start, cr - start));
        start = lf + 1;
    }
    return true;
}

// Tells the two families of DOKRKSP apart and collects the document, its arrivals and the office.
// Columns are counted from 0, with the tag in 0 to 7.
void readArrival(const QStringList& lines, QueuedMessage* m)
{
    // The rules let this envelope be 38 or 39 characters long; the shorter form hints at JKSP.
    bool jkspEnvelope = lines.first().size() == 38;
    QString code;
    for (const QString& l : lines) {
        const QString tag = l.left(8);
        if (tag == QLatin1String("HREP0101")) {
            m->document = l.mid(8, 26);
            code = l.mid(36, 3);
        } else if (tag == QLatin1String("HREP0401") && l.mid(8, 3) == QLatin1String("11 ")) {
            // Qualifiers are three characters wide, padded with a blank. Each matching record adds
            // an entry, so a document can have several arrivals.
            m->arrivals << l.mid(11, 6);
        } else if (tag == QLatin1String("HREP0601") && l.mid(8, 3) == QLatin1String("41 ")) {
            m->office = l.mid(11, 6).trimmed();
        }
    }
    // The code in HREP0101 outranks the envelope: 957 is JKSP and 781 is RKSP whatever the length.
    // Only with another code does the envelope decide, 38 characters giving JKSP and 39 RKSP.
    if (code == QLatin1String("957") || (code != QLatin1String("781") && jkspEnvelope))
        m->family = QStringLiteral("JKSP");
    else
        m->family = QStringLiteral("RKSP");
    // Without an office record, or with a blank one, the first six characters of the document
    // number stand in.
    if (m->office.isEmpty())
        m->office = m->document.left(6).trimmed();
}

// Goes through the records once. The line for a missing detail needs no special case here, since
// its first eight characters match no tag.
void readManifest(const QStringList& lines, QueuedMessage* m)
{
    m->family = QStringLiteral("MANIFEST");
    m->function = QStringLiteral("Original");
    for (const QString& l : lines) {
        const QString tag = l.left(8);
        if (tag == QLatin1String("HCAR0101")) {
            m->document = l.mid(8, 26);
            // Code 95 gives PecahPos, 33 and 36 give Perubahan, and any other code leaves the
            // function at Original.
            const QString fn = l.mid(34, 2);
            if (fn == QLatin1String("95"))
                m->function = QStringLiteral("PecahPos");
            else if (fn == QLatin1String("33") || fn == QLatin1String("36"))
                m->function = QStringLiteral("Perubahan");
            // Set without looking at an earlier value, so the header wins over the date record
            // HCAR0601 whichever of them comes first.
            m->direction = l.mid(36, 1) == QLatin1String("O") ? QStringLiteral("OUT") : QStringLiteral("IN");
        } else if (tag == QLatin1String("HCAR0601") && m->direction.isEmpty()) {
            // Without a message header the arrival or departure date tells
            // the direction.
            m->direction = l.mid(8, 3) == QLatin1String("133") ? QStringLiteral("OUT") : QStringLiteral("IN");
        } else if (tag == QLatin1String("HCAR0501") && l.mid(8, 3) == QLatin1String("41 ")) {
            // HCAR0501 may be as short as 11 characters; the office is then empty and the fallback
            // below applies.
            m->office = l.mid(11, 6).trimmed();
        }
    }
    if (m->direction.isEmpty())
        m->direction = QStringLiteral("IN");
    if (m->office.isEmpty())
        m->office = m->document.left(6).trimmed();
}

// Needs the envelope only, whose length is fixed at 68. The document number is made of two trimmed
// parts: "AB " and "000012" become "AB-000012".
void readBerth(const QStringList& lines, QueuedMessage* m)
{
    m->family = QStringLiteral("PPKB");
    const QString& env = lines.first();
    m->recipient = env.mid(8, 20).trimmed();
    m->document = env.mid(28, 3).trimmed() + QLatin1Char('-') + env.mid(31, 6).trimmed();
    m->office = m->recipient;
}

// With several BPCONTNR records the last one counts. With none the document stays empty, and
// check() then refuses the file.
void readBayplan(const QStringList& lines, QueuedMessage* m)
{
    m->family = QStringLiteral("BAYPLAN");
    for (const QString& l : lines) {
        if (l.left(8) == QLatin1String("BPCONTNR")) {
            m->document = l.mid(8, 10).trimmed();
            m->office = l.mid(42, 5).trimmed();
        }
    }
}
}

bool FlatFile::isKnownMessage(const QString& message)
{
    return layoutOf(message) != nullptr;
}

// The order of the tests decides which error is reported when a file has several faults, so moving
// one changes the status the caller sees.
FlatFile::Result FlatFile::check(const QByteArray& bytes, const QString& message)
{
    const Layout* layout = layoutOf(message);
    if (!layout)
        return refuse(StatusCode::UnknownMessage, QStringLiteral("unknown message name \"%1\"").arg(message));
    if (bytes.isEmpty())
        return refuse(StatusCode::NoEnvelope, QStringLiteral("the flat file is empty"));

    // Decoded before anything is measured, so that all lengths and columns are in characters.
    QStringList lines;
    int badLine = 0;
    if (!splitLines(AnsiFile::decode(bytes), &lines, &badLine))
        return refuse(StatusCode::LineEnd, QStringLiteral("line %1 does not end with CR LF").arg(badLine));

    const QLatin1String envelope(layout->envelope);
    if (lines.first().left(8) != envelope)
        return refuse(StatusCode::NoEnvelope,
                      QStringLiteral("the flat file does not begin with its envelope record %1").arg(envelope));
    if (layout->envelopeName) {
        // Compared with letter case, unlike the name passed by the caller: "dokrksp" finds its
        // layout, but the envelope must say DOKRKSP.
        const QString name = lines.first().mid(28, 10).trimmed();
        if (name != QLatin1String(layout->envelopeName))
            return refuse(StatusCode::EnvelopeOtherMessage,
                          QStringLiteral("the envelope names the message \"%1\", not %2").arg(name, QLatin1String(layout->envelopeName)));
    }

    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // The whole line has to match; it has no tag, so it would otherwise be refused as an
        // unknown record.
        if (layout->allowsNoDetail && line == kNoDetail)
            continue;
        const QString tag = line.left(8);
        // Tested before the table lookup, because the envelope's tag is in the table and a second
        // one would pass there.
        if (i > 0 && tag == envelope)
            return refuse(StatusCode::SecondDocument,
                          QStringLiteral("line %1: a second document; the flat file holds one").arg(i + 1));
        bool known = false;
        bool fits = false;
        // Goes on after a rule that does not fit, since the same tag may follow with another
        // length. Keeping known and fits apart separates a strange tag from a known record of the
        // wrong length.
        for (int k = 0; k < layout->ruleCount; ++k) {
            const Rule& r = layout->rules[k];
            if (tag != QLatin1String(r.tag))
                continue;
            known = true;
            if (line.size() >= r.min && line.size() <= r.max)
                fits = true;
        }
        if (!known)
            return refuse(StatusCode::UnknownRecord,
                          QStringLiteral("line %1: unknown record \"%2\" in a %3 flat file").arg(i + 1).arg(tag, QLatin1String(layout->message)));
        if (!fits)
            return refuse(StatusCode::RecordLength,
                          QStringLiteral("line %1: record %2 of %3 characters, expected %4")
                              .arg(i + 1).arg(tag).arg(line.size()).arg(lengthText(*layout, tag)));
    }

    // A PPKB message is always its thirty records in their fixed order: the
    // message is formed by position, so a record left out or moved would
    // put every value after it in the wrong place.
    if (layout->rules == kBerth) {
        const int expected = int(std::size(kBerthOrder));
        for (int i = 0; i < expected; ++i) {
            const QLatin1String want(kBerthOrder[i]);
            if (i >= lines.size())
                return refuse(StatusCode::UnknownRecord,
                              QStringLiteral("line %1: record %2 missing; a PPKB document has %3 records").arg(i + 1).arg(want).arg(expected));
            if (!lines.at(i).startsWith(want))
                return refuse(StatusCode::UnknownRecord,
                              QStringLiteral("line %1: record %2 where %3 belongs").arg(i + 1).arg(lines.at(i).left(want.size()), want));
        }
        if (lines.size() > expected)
            return refuse(StatusCode::UnknownRecord,
                          QStringLiteral("line %1: a PPKB document has %2 records").arg(expected + 1).arg(expected));
    }

    Result r;
    QueuedMessage& m = r.message;
    // Takes the spelling of the table, as the caller's may differ in letter case.
    m.message = QLatin1String(layout->message);
    if (layout->envelopeName)
        m.recipient = lines.first().mid(8, 20).trimmed();
    // Also sets the family, which the next test needs: a manifest may come without a document
    // number.
    layout->read(lines, &m);
    // Without its document number no answer could ever find the document.
    if (m.document.trimmed().isEmpty() && m.family != QLatin1String("MANIFEST"))
        return refuse(StatusCode::NoDocumentRecord, QStringLiteral("the flat file names no document"));
    return r;
}
