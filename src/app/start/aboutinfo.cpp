/*
 * Builds the about window's tax-number and operator lines from stored settings.
 */
#include "app/start/aboutinfo.h"

#include "common/data/documentcodes.h"
QString AboutInfo::taxNumberLine(const QString& s)
{
    QString text = s;
    if (s.size() == 16)
        text = s.mid(1, 2) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'.' + s.mid(9, 1) + u'-' + s.mid(10, 3) + u'.'
            + s.mid(13, 3);
    else if (s.size() == 13)
        text = s.mid(1, 2) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'.' + s.mid(9, 1) + u'-' + s.mid(10, 3);
    return u'(' + text + u')';
}

bool AboutInfo::showsOperatorLine(const QString& agentCode) { return agentCode == kAllAgents; }

QString AboutInfo::operatorLine() { return QStringLiteral("Dioperasikan untuk seluruh agen oleh:"); }
