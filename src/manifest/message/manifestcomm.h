#pragma once
#include <QString>

struct CommLogLine;

// What the communication run does with the log lines of manifest messages.
//
//   DOKMANIF  a manifest message: when its status row (tblStatusKom, by
//             snrf) is still QUEUED ("02"), the communication log gets a
//             line under its newest entry: the message kind followed by "IM"
//             (inward) or "OM" (outward), the manifest's agenda number, the
//             entry's date and the translator's word. Then the status moves
//             (ManifestResponseStatus::UpdateManifestStatus).
//   DOKTRDN   the same with the test on tbl12_res_hdr and an empty kind and
//             number.
//
// Each line is applied in one transaction, so the log line and the status
// move together or not at all.
class ManifestComm
{
public:
    // Registers the DOKMANIF and DOKTRDN handlers with the communication run.
    static void registerCommHandler();

    static void HandleLine(const CommLogLine& line);

};
