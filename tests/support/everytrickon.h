#pragma once
#include "platform/speedtricks.h"

#include <QByteArray>
#include <QList>

// Every speed trick on while the object lives, whatever the run was given
// (a run with a trick turned off compares nothing with it otherwise); the
// switches the run was given come back at its end.
class EveryTrickOn
{
public:
    EveryTrickOn()
    {
        for (SpeedTrick t : kAll) {
            m_given << qgetenv(SpeedTricks::switchOf(t));
            qunsetenv(SpeedTricks::switchOf(t));
        }
    }
    ~EveryTrickOn()
    {
        for (qsizetype i = 0; i < kAll.size(); ++i)
            if (!m_given[i].isEmpty())
                qputenv(SpeedTricks::switchOf(kAll[i]), m_given[i]);
    }
    EveryTrickOn(const EveryTrickOn&) = delete;
    EveryTrickOn& operator=(const EveryTrickOn&) = delete;

private:
    inline static const QList<SpeedTrick> kAll{SpeedTrick::WorkInParts};
    QList<QByteArray> m_given;
};
