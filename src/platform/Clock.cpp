#include "platform/Clock.h"

#include "platform/Platform.h"
#include "platform/UncaughtErrors.h"

#include <QScopedValueRollback>

namespace {

// Steps missed by a hiccup are made up for; those missed by a longer pause are dropped.
constexpr Millis LONGEST_CATCH_UP = 250ms;
// Sums of 1000/60 fall a hair to either side of the instant they mean.
constexpr Millis ROUNDING = 0.001ms;

Clock& appClock()
{
    return Platform::current().clock();
}

// The delays of an animation or a round of play are shorter than this.
constexpr Millis LONGEST_SEQUENCE = 30s;

// After a pause, short delays go on where they stopped. Run all at once, the late steps of a sequence would
// overtake the follow-ups of its early ones.
template <typename Tasks>
void resumeAt(Tasks& tasks, Millis now, Millis longestCatchUp)
{
    const auto first =
        std::ranges::find_if(tasks, [](const auto& entry) { return entry.second.lease->live(); });
    if (first == tasks.end() || now - first->first <= longestCatchUp)
        return;
    const Millis stoppedAt = first->first;
    Tasks resumed;
    for (auto task = first; task != tasks.end() && task->first < stoppedAt + LONGEST_SEQUENCE;) {
        if (task->second.period > 0ms) {
            ++task;
            continue;
        }
        auto entry = tasks.extract(task++);
        entry.key() += now - stoppedAt;
        resumed.insert(std::move(entry));
    }
    tasks.merge(resumed);
}

} // namespace

Handle after(Owner owner, Millis delay, std::function<void()> action)
{
    return appClock().schedule(std::move(owner), uptime() + std::max(delay, Millis(0)), 0ms,
                               std::move(action));
}

Handle every(Owner owner, Millis interval, std::function<void()> action)
{
    return appClock().schedule(std::move(owner), uptime() + interval, interval, std::move(action));
}

Handle everyFrame(Owner owner, std::function<void()> action, int fps)
{
    // All frame callbacks share one grid, so that they cause one redraw between them.
    const Millis period = Millis(1s) / fps;
    const Millis due = period * (std::floor((uptime() + ROUNDING) / period) + 1);
    return appClock().schedule(std::move(owner), due, period, std::move(action));
}

Millis uptime()
{
    return appClock().uptime();
}

QDateTime currentTime()
{
    return appClock().currentTime();
}

Clock::Clock()
{
    m_elapsed.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] {
        runUntil(uptime(), LONGEST_CATCH_UP);
        arm();
    });
}

Clock::Clock(const QDateTime& start)
    : m_manualStart(start)
{
}

Millis Clock::uptime() const
{
    // A running task sees the instant it was due, so that chains of delays do not drift.
    if (m_manualStart || m_running)
        return m_now;
    return std::chrono::nanoseconds(m_elapsed.nsecsElapsed());
}

QDateTime Clock::currentTime() const
{
    if (!m_manualStart)
        return QDateTime::currentDateTime();
    return m_manualStart->addMSecs(std::llround(m_now.count())).toLocalTime();
}

Handle Clock::schedule(Owner owner, Millis due, Millis period, std::function<void()> action)
{
    auto lease = std::make_shared<Lease>(Lease{std::move(owner)});
    m_tasks.emplace(due, Task{lease, period, std::move(action)});
    arm();
    return Handle(std::move(lease));
}

int Clock::pendingCount() const
{
    return int(std::ranges::count_if(m_tasks, [](const auto& entry) { return entry.second.lease->live(); }));
}

void Clock::advance(Millis duration)
{
    runUntil(m_now + duration, Millis::max());
}

void Clock::jump(Millis duration)
{
    runUntil(m_now + duration, 0ms);
}

void Clock::runUntil(Millis target, Millis longestCatchUp)
{
    const QScopedValueRollback running(m_running, true);
    resumeAt(m_tasks, target, longestCatchUp);
    while (!m_tasks.empty() && m_tasks.begin()->first <= target + ROUNDING) {
        auto entry = m_tasks.extract(m_tasks.begin());
        Task& task = entry.mapped();
        if (!task.lease->live())
            continue;

        m_now = std::max(m_now, target - entry.key() > longestCatchUp ? target : entry.key());
        task.lease->ended = task.period == 0ms;
        UncaughtErrors::guard(task.action);

        if (task.lease->live()) {
            entry.key() += task.period * (std::floor((m_now - entry.key()) / task.period) + 1);
            m_tasks.insert(std::move(entry));
        }
    }
    m_now = target;
}

void Clock::arm()
{
    if (m_manualStart || m_running)
        return;
    while (!m_tasks.empty() && !m_tasks.begin()->second.lease->live())
        m_tasks.erase(m_tasks.begin());
    if (m_tasks.empty()) {
        m_wakeUp.stop();
        return;
    }
    const Millis wait = std::clamp(m_tasks.begin()->first - uptime(), Millis(0), Millis(1h));
    m_wakeUp.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}
