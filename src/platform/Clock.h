#pragma once

#include "platform/Owner.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>

using namespace std::chrono_literals;
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int DISPLAY_FPS = 60;

/// Runs the action once. A delay of zero runs it after the current handler has returned.
Handle after(Owner owner, Millis delay, std::function<void()> action);
Handle every(Owner owner, Millis interval, std::function<void()> action);
/// A fixed step: the action runs `fps` times for each second that passes, whatever the display manages.
Handle everyFrame(Owner owner, std::function<void()> action, int fps = DISPLAY_FPS);

/// Time since the app started.
Millis uptime();
/// The local date and time. Use this, never QDateTime's own, so that tests can move it.
QDateTime currentTime();

/// The one source of time for timers, tweens, frames and sounds. While nothing is scheduled, nothing ticks.
class Clock {
public:
    /// Follows real time.
    Clock();
    /// Stands at `start` until it is advanced.
    explicit Clock(const QDateTime& start);

    Millis uptime() const;
    QDateTime currentTime() const;

    /// A period of zero means once.
    Handle schedule(Owner owner, Millis due, Millis period, std::function<void()> action);
    /// How many timers, frame callbacks and tweens are waiting.
    int pendingCount() const;

    /// Lets time pass, running everything that falls due at its own instant.
    void advance(Millis duration);
    /// Lets time pass as for a device that slept: overdue timers run once, and short delays resume.
    void jump(Millis duration);

private:
    struct Task {
        std::shared_ptr<Lease> lease;
        Millis period;
        std::function<void()> action;
    };

    void runUntil(Millis target, Millis longestCatchUp);
    void arm();

    std::optional<QDateTime> m_manualStart;
    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
    std::multimap<Millis, Task> m_tasks;
    Millis m_now{};
    bool m_running = false;
};
