#pragma once
#include <QString>

class QObject;

// What the manifest browse lists do on the manifest entry window: open a
// manifest by its stored car, then a group's page and a pos on it.
class ManifestBrowseTarget
{
public:
    virtual ~ManifestBrowseTarget() = default;
    static ManifestBrowseTarget* of(QObject* window) { return dynamic_cast<ManifestBrowseTarget*>(window); }

    // The window's direction: inward manifests (and their pos split), else outward.
    virtual bool inward() const = 0;
    // Shows the header of the manifest stored under car.
    virtual void showManifest(const QString& car) = 0;
    // Opens the detail page of a group (its code and, when known, its description).
    virtual void ToDetil(const QString& group, const QString& uraian) = 0;
    // Stands the detail rows on a pos of the group on show.
    virtual void showPos(const QString& pos) = 0;
    virtual void ShowFields() = 0;
};
