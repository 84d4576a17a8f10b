/*
 * Reads the rules for simulated answers from authorities.ini and applies them to verdicts,
 * document numbers and forced failures. The constructor parses the file once into m_lines, keeping
 * each line's raw bytes beside its section, key and value, and the lookups go through find(). Most
 * of the state lives on disk: number series continue in trenvik.state, and a used [fail] line is
 * removed from the file itself, so later runs see both changes.
 */
#include "authorities.h"

#include "ansifile.h"
#include "keyvaluefile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {
const QLatin1String kFileName("authorities.ini");
const QLatin1String kStateName("trenvik.state");

QString decodeText(const QByteArray& bytes)
{
    // People edit the file with whatever editor they have: UTF-8 when it is
    // valid UTF-8, else the system's code page.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 still decode, as Windows-1252, so an accented note does not
    // make its line unreadable.
    return utf8.hasError() ? AnsiFile::decode(bytes) : text;
}
}

Authorities::Authorities(const QString& translatorFolder)
    : m_folder(translatorFolder)
{
    m_path = AnsiFile::findNoCase(translatorFolder, kFileName);
    // Without a file m_lines stays empty: lookups find nothing, and numbers start at 000001.
    if (m_path.isEmpty())
        return;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString section;
    while (!f.atEnd()) {
        Line line;
        // The raw bytes keep their line end and encoding, so removeLine() can write the other
        // lines back unchanged.
        line.raw = f.readLine();
        QString text = decodeText(line.raw).trimmed();
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
            section = text.mid(1, text.size() - 2).trimmed().toLower();
        } else if (!text.isEmpty() && !text.startsWith(QLatin1Char(';')) && !text.startsWith(QLatin1Char('#'))) {
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            // A line that begins with the equals sign has no name; its key stays empty and find()
            // passes over it.
            if (eq > 0) {
                line.key = text.left(eq).trimmed();
                line.value = text.mid(eq + 1).trimmed();
            }
        }
        line.section = section;
        m_lines.append(line);
    }
}

// The first matching line wins. Section names were put in small letters when read, so callers pass
// them that way. The pointer leads into m_lines and holds until the list changes.
const Authorities::Line* Authorities::find(const QString& section, const QString& key) const
{
    for (const Line& l : m_lines) {
        if (!l.key.isEmpty() && l.section == section && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

// The most particular line decides: the document's own, then the family's, then the message's.
// With "reject Pos tidak lengkap" the verdict is Reject and the note is "Pos tidak lengkap"; any
// word other than reject or none leaves the Answer as it was created.
Authorities::Answer Authorities::answerFor(const QString& family, const QString& message, const QString& document) const
{
    const Line* line = nullptr;
    if (!document.trimmed().isEmpty())
        line = find(QStringLiteral("documents"), document.trimmed());
    if (!line)
        line = find(QStringLiteral("answer"), family);
    if (!line)
        line = find(QStringLiteral("answer"), message);

    Answer a;
    if (!line)
        return a;
    const QString word = line->value.section(QLatin1Char(' '), 0, 0).toLower();
    if (word == QLatin1String("reject")) {
        a.verdict = Verdict::Reject;
        a.note = line->value.section(QLatin1Char(' '), 1).trimmed();
    } else if (word == QLatin1String("none")) {
        a.verdict = Verdict::None;
    }
    return a;
}

QString Authorities::takeNumber(const QString& series)
{
    const QString statePath = QDir(m_folder).filePath(kStateName);
    QMap<QString, QString> state = KeyValueFile::read(statePath);
    const Line* line = find(QStringLiteral("numbers"), series);
    const QString start = line ? line->value : QStringLiteral("000001");
    const QString baseKey = series + QLatin1String(".start");
    const QString nextKey = series + QLatin1String(".next");
    // The start value is stored beside the counter, so editing it in the file restarts the series,
    // while an unchanged one lets it go on. A start of 000500 gives 000500 and stores 501 for the
    // next call.
    if (state.value(baseKey) != start || !state.contains(nextKey)) {
        state.insert(baseKey, start);
        state.insert(nextKey, start);
    }
    bool ok = false;
    qint64 n = state.value(nextKey).toLongLong(&ok);
    if (!ok || n < 0)
        n = 1;
    n %= 1000000;
    const QString number = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    // The number has six digits, so 999999 is followed by 1.
    state.insert(nextKey, QString::number(n >= 999999 ? 1 : n + 1));
    KeyValueFile::write(statePath, state);
    return number;
}

std::optional<QString> Authorities::takeFailure(const QString& run, const QString& message)
{
    const QString narrow = run + QLatin1Char('.') + message;
    // One-time failures are looked at before lasting ones, and within a section queue.DOKMANIF
    // comes before plain queue.
    for (const QString& section : {QStringLiteral("fail"), QStringLiteral("fail-always")}) {
        const Line* line = find(section, narrow);
        if (!line)
            line = find(section, run);
        if (!line)
            continue;
        // The status is copied first because removeLine() takes the entry that line points to out
        // of the list.
        const QString status = line->value;
        if (section == QLatin1String("fail"))
            removeLine(line);
        return status;
    }
    return std::nullopt;
}

void Authorities::removeLine(const Line* line)
{
    QByteArray out;
    for (const Line& l : m_lines) {
        // Compared by address, so another line with the same text stays in the file.
        if (&l != line)
            out += l.raw;
    }
    const qsizetype index = line - m_lines.constData();
    m_lines.removeAt(index);
    AnsiFile::writeAtomic(m_path, out);
}

QString Authorities::defaultFileText()
{
    return QStringLiteral(
        "; How the simulated authorities answer the messages this translator sends.\n"
        "; Lines beginning with ; or # are comments; names are not case-sensitive.\n"
        "; See README.md of the translator for the whole description.\n"
        "\n"
        "[answer]\n"
        "; By family: accept, reject followed by the note, or none (no answer).\n"
        "; Families: RKSP, JKSP, MANIFEST, PPKB, BAYPLAN.\n"
        "RKSP = accept\n"
        "JKSP = accept\n"
        "MANIFEST = accept\n"
        "PPKB = accept\n"
        "BAYPLAN = accept\n"
        "\n"
        "[documents]\n"
        "; One document's own answer, by its number (car or noaju):\n"
        "; 010100123456202401150000001 = reject Nama kapal tidak sesuai\n"
        "\n"
        "[numbers]\n"
        "; Where the BC 1.0 and BC 1.1 numbers start; then counted up.\n"
        "bc10 = 000001\n"
        "bc11 = 000001\n"
        "\n"
        "[fail]\n"
        "; A status for the next run of a kind, taken out of this file once used:\n"
        "; queue, cancel, connect, extract (or queue.DOKMANIF and the like).\n"
        "; queue = 127\n"
        "\n"
        "[fail-always]\n"
        "; The same, kept for every run until removed by hand.\n");
}
