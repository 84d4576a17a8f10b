#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// The simulated authorities, as the file authorities.ini in the translator
// folder tells them to answer (README.md describes the file). Without the
// file every message is accepted and numbers are counted up from 000001.
class Authorities
{
public:
    enum class Verdict { Accept, Reject, None };
    struct Answer
    {
        Verdict verdict = Verdict::Accept;
        QString note; // the reason of a rejection
    };

    explicit Authorities(const QString& translatorFolder);

    // The answer to one document of a family (RKSP, JKSP, MANIFEST, PPKB,
    // BAYPLAN; the message name serves as well).
    Answer answerFor(const QString& family, const QString& message, const QString& document) const;

    // The next number of a series ("bc10", "bc11"), six digits. The file's
    // value is where counting starts: changing it restarts the series there.
    QString takeNumber(const QString& series);

    // A forced status for this run ("queue", "cancel", "connect", "extract",
    // optionally narrowed by message name as "queue.DOKMANIF"). An entry of
    // [fail] is used once and then taken out of the file; one of
    // [fail-always] stays.
    std::optional<QString> takeFailure(const QString& run, const QString& message);

    static QString defaultFileText();

private:
    struct Line
    {
        QByteArray raw;   // as read, line ending included
        QString section;  // lower case
        QString key;      // as written, trimmed; empty for other lines
        QString value;
    };
    QString m_folder;
    QString m_path;
    QList<Line> m_lines;

    const Line* find(const QString& section, const QString& key) const;
    void removeLine(const Line* line);
};
