#pragma once
#include <QString>

// The bay plan's status codes and the words every window shows for them.
// Both directions compare exactly; anything outside the table gives "".
QString GetStatusBayplan(const QString& code);
QString GetKodeStatusBayplan(const QString& word);
