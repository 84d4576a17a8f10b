#pragma once
#include <QMap>
#include <QString>

// The translator's own small records (its counters, one file per queued
// message): "key=value" lines in UTF-8. Nobody but the translator reads them.
class KeyValueFile
{
public:
    static QMap<QString, QString> read(const QString& path);
    static bool write(const QString& path, const QMap<QString, QString>& values, QString* error = nullptr);
};
