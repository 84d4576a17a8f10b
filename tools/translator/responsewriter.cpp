/*
 * Builds each answer as a list of fixed-width records, the envelope first. Fields go through pad,
 * which holds the columns in place whatever the length of the input. The connect run calls these
 * functions and stores the records they return.
 */
#include "responsewriter.h"

namespace {
QString envelope(const QueuedMessage& m, const QString& name)
{
    return QStringLiteral("ENV00101") + ResponseWriter::pad(m.recipient, 20) + ResponseWriter::pad(name, 10);
}

QString date(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyyMMdd"));
}
}

QString ResponseWriter::pad(const QString& text, int width)
{
    // Cutting comes before filling, so the result has exactly the given width: "ABC" at width 5
    // gains two blanks, at width 2 it becomes "AB".
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QStringList ResponseWriter::bc10(const QueuedMessage& m, const QString& arrival, const QString& number, const QDateTime& now)
{
    // The document fills the first 20 columns and the arrival number follows from column 21. The
    // field is padded to 26 below, which leaves the arrival 6 characters.
    const QString responseNumber = arrival.isEmpty() ? m.document : pad(m.document, 20).left(20) + arrival;
    return {
        envelope(m, QStringLiteral("RESRKSP")),
        QStringLiteral("RES00101") + pad(responseNumber, 26),
        QStringLiteral("RES00201137") + date(now) + now.toString(QStringLiteral("HHmm")),
        QStringLiteral("RES00401") + pad(m.office, 6) + pad(QStringLiteral("11"), 18),
        QStringLiteral("RES00701AFA") + pad(m.office, 6) + pad(number, 6) + QString(8, QLatin1Char(' ')) + date(now),
    };
}

QStringList ResponseWriter::arrivalRejection(const QueuedMessage& m, const QString& note, const QDateTime& now)
{
    // A note of 100 characters gives a full first piece and 30 characters padded to 50; text
    // beyond 120 is dropped.
    return {
        envelope(m, QStringLiteral("RESRKSP")),
        QStringLiteral("RES00101") + pad(m.document, 26),
        QStringLiteral("RES00201137") + date(now) + now.toString(QStringLiteral("HHmm")),
        QStringLiteral("RES00301AAI") + pad(note, 70) + pad(note.mid(70), 50),
        QStringLiteral("RES00401") + pad(m.office, 6) + pad(QStringLiteral("47"), 18),
    };
}

QStringList ResponseWriter::manifest(const QueuedMessage& m, const QString& code, const QString& bc11, const QString& text,
                                     const QDateTime& now)
{
    QStringList records{
        envelope(m, QStringLiteral("RESMANIF")),
        QStringLiteral("RES00101") + pad(m.document, 26),
        QStringLiteral("RES00201137") + date(now) + now.toString(QStringLiteral("HHmmss")),
        QStringLiteral("RES00401") + pad(m.office, 6) + pad(code, 2),
    };
    if (!bc11.isEmpty())
        records << QStringLiteral("RES00701AFB") + pad(m.office, 6) + pad(bc11, 6) + QString(8, QLatin1Char(' ')) + date(now);
    // The reader joins the pieces of the text after trimming each, so they
    // are cut where no blank is lost.
    QString rest = text.trimmed();
    while (!rest.isEmpty()) {
        int cut = int(std::min<qsizetype>(70, rest.size()));
        if (cut < rest.size()) {
            // Moves the cut back until neither neighbour is a blank. With a blank at index 69 the
            // cut goes from 70 to 68, inside the word before it. Stopping at 1 makes every round
            // consume text, so the outer loop ends.
            while (cut > 1 && (rest.at(cut - 1).isSpace() || rest.at(cut).isSpace()))
                --cut;
        }
        records << QStringLiteral("RES00301AAI") + pad(rest.left(cut), 70);
        rest = rest.mid(cut);
    }
    return records;
}
