#pragma once
#include <QString>
#include <QVariant>
#include <functional>

// How a report turns a bound value and its format picture into text. The
// program installs the system's one format module here once at start-up;
// until then a simple formatter of the engine's own serves (numbers with
// "0", "#", ",", "." and "%"; dates and times with Qt's date letters).
namespace ReportFormat {
using Formatter = std::function<QString(const QVariant& value, const QString& picture)>;

// Installs the formatter every report uses; an empty function restores the
// engine's own.
void setFormatter(Formatter formatter);
// Formats a value by the installed formatter. An empty picture and a Null
// value go through it too, so the formatter decides their text.
QString format(const QVariant& value, const QString& picture);
// The engine's own formatter.
QString defaultFormat(const QVariant& value, const QString& picture);
}
