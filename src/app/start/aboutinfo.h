#pragma once
#include <QString>

// What the about window shows of the installation's settings.
namespace AboutInfo {
// The tax-number line from setting 7 (the kind digit and the number): a
// 16-character value is laid out NN.NNN.NNN.N-NNN.NNN and a 13-character one
// NN.NNN.NNN.N-NNN, both without the kind digit; any other value as stored.
// The result is in parentheses.
QString taxNumberLine(const QString& setting7);
// The operator line is shown on the all-agents installation only.
bool showsOperatorLine(const QString& agentCode);
QString operatorLine();
}
