#pragma once

#include "support/stage/StageDriver.h"

/// Taps a game at random places and at random times. The same seed gives the same run.
class Monkey {
public:
    /// Taps stay inside the clip at `area`, below the app's header.
    Monkey(StageDriver& driver, QString area, quint32 seed);

    /// One tap, mostly on something that listens, and then a wait of anything from no time to seconds.
    void act();
    /// Waits until one of the controls can be tapped. Throws if the game is stuck.
    void awaitAnyOf(const QStringList& controls);

    bool chance(double share) { return m_random.uniform() < share; }

private:
    QPointF choosePoint();

    StageDriver& m_driver;
    QString m_area;
    Random m_random;
};
