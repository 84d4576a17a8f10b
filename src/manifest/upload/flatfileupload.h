#pragma once
#include <QObject>
#include <QString>

// The manifest upload window as the windows that convert or choose flat
// files hand it the names of the three files to load.
class FlatFileUpload
{
public:
    virtual ~FlatFileUpload() = default;

    // The upload part of a window; null for another window.
    static FlatFileUpload* of(QObject* window) { return dynamic_cast<FlatFileUpload*>(window); }

    // Shows the window with the header, detail and container files to load.
    virtual void ShowProses(const QString& strHeaderFile, const QString& strDetilFile,
                            const QString& strContainerFile) = 0;
};
