#pragma once
#include <optional>

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

class QWidget;

// The manifest entry window as the windows over one of its pos see it (the
// pos's customs documents, its HS codes): the tables of its direction and
// the pos it shows. frmManifest implements it; the windows find the open
// entry window by this type.
class ManifestPosSource
{
public:
    virtual ~ManifestPosSource() = default;

    // The tables of the window's direction.
    virtual const ManifestTables& posTables() const = 0;
    // The pos row on show (its car, group and numbers, trimmed); nothing
    // when the detail rows stand on no row.
    virtual std::optional<ManifestPosKey> posOnShow() const = 0;
    // The B/L of that pos row as shown.
    virtual QString posBlOnShow() const = 0;
    // The stored row's own key (its id); invalid when no row is on show. Of
    // two rows alike in the pos key and B/L (a pos renumbered into the number
    // of one deleted, parts of split pos without a B/L) it names the one shown.
    virtual QVariant posRowIdOnShow() const = 0;
    // A new pos being typed on the pos page: it has no key yet, and the pos
    // shown before it is no longer the one on show.
    virtual bool newPosOnShow() const = 0;
    // The entry window itself, which waits while the HS codes are kept.
    virtual QWidget* posWindow() = 0;
};
