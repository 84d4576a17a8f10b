#pragma once
#include <QString>

// The transport mode as the windows show it: "1 - Vessel", "2 - Air Craft"
// or "3 - Land Tools" for the stored code (blanks around it ignored); empty
// for any other code.
QString TransportModeText(const QString& code);
