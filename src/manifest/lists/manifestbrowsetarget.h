#pragma once
#include <QString>

#include "manifest/record/manifestrows.h"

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
    virtual void ShowFields() = 0;
    // The choice of a list of the given direction: the header page of the
    // manifest stored under car, or the page of a pos, found by its key and
    // the B/L the list showed, and by the list's row id when it gives one
    // (of two rows alike, the one chosen). False, after telling the clerk
    // why, when the window holds typed input, serves the other direction, or
    // the manifest or the pos is no longer stored as the list showed it; the
    // window then shows what it showed before.
    virtual bool showChosenManifest(bool inwardList, const QString& car) = 0;
    virtual bool showChosenPos(bool inwardList, const ManifestPosKey& pos, const QString& nobl,
                               const QVariant& rowId) = 0;
};
