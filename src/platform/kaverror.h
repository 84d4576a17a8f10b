#pragma once
#include <QString>
#include <stdexcept>

// An error that a helper without a handler of its own passes to its caller,
// which reports it with its own box (number, description, source).
class KavError : public std::runtime_error
{
public:
    KavError(int number, const QString& description, const QString& source = QStringLiteral("Kavrindolo"))
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description), m_source(source)
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }
    QString source() const { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};
