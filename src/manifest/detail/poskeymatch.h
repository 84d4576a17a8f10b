#pragma once
// The container and document rows of a pos carry the pos's whole key; these
// find them. Included by this folder's files only.
#include <QVariantList>

#include "manifest/record/manifestrows.h"

namespace PosKeyMatch {
// The rows of the pos on all five key parts, bound in the order of binds(); a
// sub number stored as Null and one stored as empty text are the same.
inline constexpr const char* kWhere = "car = ? AND kdgrup = ? AND nopos = ? AND ifnull(subpos, '') = ifnull(?, '') "
                                      "AND ifnull(subsubpos, '') = ifnull(?, '')";

inline QVariantList binds(const ManifestPosKey& k) { return {k.car, k.kdgrup, k.nopos, k.subpos, k.subsubpos}; }
}
