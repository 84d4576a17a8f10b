#pragma once
// The container and document rows of a pos carry the pos's whole key; these
// find them. Included by this folder's files only.
#include <QVariantList>

#include "manifest/record/manifestrows.h"

namespace PosKeyMatch {
// The rows of the pos on all five key parts, bound in the order of
// whereBinds(): the numbers without the blanks an older split or another
// installation stored around them, a sub number stored as Null and one
// stored as empty text the same (ManifestRows::posKeyIs), so the window
// shows, changes and counts every container the delete of the pos takes and
// the files lay out.
inline QString where(const ManifestPosKey& k) { return ManifestRows::posKeyIs(k); }
inline QVariantList whereBinds(const ManifestPosKey& k) { return ManifestRows::posKeyBinds(k); }

// The key as the pos row holds it, for a row written under the pos.
inline QVariantList binds(const ManifestPosKey& k) { return {k.car, k.kdgrup, k.nopos, k.subpos, k.subsubpos}; }
}
