#pragma once
#include <QLatin1String>

// The codes the documents and the agents are told apart by, as stored.

// The all-agents code: an installation (setting 0) or a logged-in user
// (setting 17) with this agent code works for every agent. Where it is
// compared with or without the stored blanks is each caller's rule.
inline constexpr QLatin1String kAllAgents{"QAV", 3};

// The document codes (kddok) of the arrival documents in tblHeaderPKK.
namespace DocumentCode {
inline constexpr QLatin1String Rksp{"781", 3};
inline constexpr QLatin1String Jksp{"957", 3};
}

// The two-character status of a document header. The first six hold for
// every document; "05" and "06" mean something else in each family.
namespace DocStatus {
inline constexpr QLatin1String Edit{"00", 2};
inline constexpr QLatin1String Ready{"01", 2};
inline constexpr QLatin1String Queued{"02", 2};
inline constexpr QLatin1String Delivered{"03", 2};
inline constexpr QLatin1String Completed{"04", 2};
inline constexpr QLatin1String Errors{"99", 2};
// The translator's word TRANSLATED, stored as this code.
inline constexpr QLatin1String Translated{"06", 2};
// RKSP and JKSP: the BC 1.0 came back; the document was rejected.
inline constexpr QLatin1String ArrivalBc10{"05", 2};
inline constexpr QLatin1String ArrivalRejected{"06", 2};
// Manifests: rejected; BC 1.1 given; the rejections of the later answers.
inline constexpr QLatin1String ManifestRejected{"05", 2};
inline constexpr QLatin1String ManifestBc11{"21", 2};
inline constexpr QLatin1String ManifestBc11Later{"31", 2};
inline constexpr QLatin1String ManifestRejected47{"47", 2};
inline constexpr QLatin1String ManifestRejected48{"48", 2};
// PPKB: determined; refused.
inline constexpr QLatin1String PpkbDetermined{"05", 2};
inline constexpr QLatin1String PpkbRefused{"06", 2};
}
