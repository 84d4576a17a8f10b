#pragma once
#include <QString>

// Names the reference windows show beside a typed code. The code is bound as
// typed, so a quote in it neither breaks nor changes the lookup. Each throws
// KavError when the database refuses the query.
class ReferenceNames
{
public:
    // namaagen of the tblShipping row with that kodeagen; empty when none.
    // A code stored or typed with blanks around it, or in other letters,
    // names the same agent.
    static QString agentName(const QString& kodeagen);
    // Whether two agent codes name one agent: blanks around them and the
    // case of their letters aside (a row another installation stored).
    static bool sameAgent(const QString& a, const QString& b);
    // Whether the logged-in agent is the installation's own, so sees every
    // agent's rows: one agent as sameAgent tells, except that the all-agents
    // code is "QAV" with its case on both sides (an agent coded "qav" is not
    // an all-agents installation's own).
    static bool isInstallationAgent(const QString& userAgent, const QString& installationCode);
    // nmcountry of the tblCountry row with that kdcountry; empty when none.
    static QString countryName(const QString& kdcountry);
    // urkdkpbc of the tblKPBC row with that kdkpbc; empty when none.
    static QString officeDescription(const QString& kdkpbc);
};
