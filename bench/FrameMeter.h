#pragma once

#include "support/games/GameHost.h"

namespace bench {

/// Plays a game frame by frame and keeps the work of each: the clock's callbacks and the drawing.
class FrameMeter : public GameHost {
public:
    /// Opens the module with a purse that will not run out.
    explicit FrameMeter(const QString& module);

    void play(Millis duration);
    /// Plays until one of the controls can be tapped, and returns that one. Throws after two minutes.
    QString playUntil(const QStringList& controls);

    /// In milliseconds.
    double p99() const;

private:
    std::vector<double> m_frames;
};

} // namespace bench
