#pragma once
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "common/data/notice.h"
#include "reports/report.h"

// The print of one customs response to a manifest on the layout of its code:
// 21 and 31 on RptResMan21_31 (BC 1.1 number, with the group totals of the
// manifest), 22 and 32 on RptResMan22_32 (change accepted), 23 and 25 on
// RptResMan23_25 (pos split approved, with its results), 24 and 26 on
// RptResMan24_26 (refused), 33, 05, 47 and 48 on RptResMan33 (BCP number,
// rejections). Any other code has no layout and prints nothing.
//
// Prepare fills the layout's labels from the response, the manifest header
// and the reference tables and binds its rows; it shows nothing, its
// messages are added to the notices for the window to show. The report
// comes back only when it is to be shown.
class ManifestResponsePrint
{
public:
    struct Request
    {
        QString car;    // 26 characters
        QString kdres;  // compared trimmed
        QString wkres;  // HHMM in its first four characters
        QDate tgres;
    };

    // "RptResMan21_31" ... for a code; empty when it has none.
    static QString LayoutName(const QString& code);
    // The title written into lblJudul; empty for a code without a layout.
    static QString Title(const QString& code);
    // Outward when the trimmed code begins with "3" or ends with "8".
    static bool IsOutward(const QString& code);

    // The request of a line of the response browser's list: the code from
    // the two characters 35 from the line's end, the CAR from the 26
    // characters 32 from its end, the time from the five characters after its
    // first "," (colon removed), the date from the CAR's own date.
    static Request FromListedLine(const QString& line);
    // The same request taken from the response row the line was made of, so
    // that an office code of another length or a "," in the response text
    // moves nothing: the code's first two characters, the CAR as stored, the
    // time's four characters and the CAR's date.
    static Request FromRow(const QString& kdres, const QString& car, const QString& wkres);
    // The request of a manifest's last response row; nothing when it has none.
    // Throws KavError.
    static std::optional<Request> FromManifest(const QString& car);

    // Runs the print steps; `now` is the moment stamped on the print. What
    // the user is to see is added to notices, in order, also when it throws
    // KavError.
    static std::optional<Report> Prepare(const Request& request, Notices& notices,
                                         const QDateTime& now = QDateTime::currentDateTime());

    // Where the responses are read: in a gateway client installation
    // (gatewayClient: configuration code 001 "2") the working database of the
    // gateway installation (zov.mdb in the folder of code 002), kept open on
    // a connection of its own; otherwise cnMain. Throws KavError.
    static QSqlDatabase ResponseDatabase(bool gatewayClient);

    // The CAR cut 6-6-8-6 and joined by "-".
    static QString SplitCar(const QString& car);
    // Split results five to a line: each followed by ", ", every fifth by a
    // line break instead.
    static QString SplitResultList(const QStringList& values);
    // The response text: the parts of keterangan between "#" (the first 100),
    // each non-empty one after "==".
    static QString ResponseText(const QString& keterangan);
};
