/*
 * Animates properties, or a number handed to a function, with tasks on the clock. A state first
 * waits, then steps on each frame, and a separate task finishes it on time. The tasks hold the
 * state, so it outlives a dropped Tween. The start is always a task, even without a delay, which
 * leaves the caller time to chain ease(), repeat() and the callbacks.
 */
#include "platform/Tween.h"

#include <QMetaProperty>

#include <stdexcept>

// The clock's tasks are what keeps a state alive.
struct Tween::State : std::enable_shared_from_this<State> {
    struct Track {
        QMetaProperty property;
        double from;
        double to;
    };
    struct Callback {
        Owner owner;
        std::function<void()> action;

        void operator()() const
        {
            if (owner.alive())
                action();
        }
    };

    Owner owner;
    QPointer<QObject> target;
    std::vector<Track> tracks;
    std::function<void(double)> applyShare;
    Millis duration{};
    QEasingCurve curve{QEasingCurve::OutQuad};
    int repeats = 0;
    bool yoyo = false;
    Callback started, updated, finished;

    Millis startedAt{};
    Handle waiting, frames, ending;

    static std::vector<State*>& all()
    {
        static std::vector<State*> states;
        return states;
    }

    State() { all().push_back(this); }
    ~State() { std::erase(all(), this); }
    Q_DISABLE_COPY_MOVE(State)

    void startAfter(Millis delay)
    {
        // shared_from_this() needs an existing shared_ptr, so the Tween constructor makes this
        // call, not State's own. delay() calls it again with its own time.
        waiting = after(owner, delay, [self = shared_from_this()] { self->start(); });
    }

    void start()
    {
        for (Track& track : tracks) {
            // Rivals lose the property before its value is read as the starting point.
            takeOver(track.property);
            track.from = track.property.read(target).toDouble();
        }
        startedAt = uptime();
        frames = everyFrame(owner, [self = shared_from_this()] { self->step(); });
        // 200 ms with 2 repeats ends after 600 ms. FOREVER is -1 and would give a length of zero,
        // hence the check.
        if (repeats != FOREVER)
            ending = after(owner, duration * (repeats + 1), [self = shared_from_this()] { self->finish(); });
        started();
    }

    // Only running tweens give way; a waiting one takes its properties when it starts. A tween of
    // x and rotation that loses x goes on with rotation, while one of x alone stops without its
    // `then`.
    void takeOver(const QMetaProperty& property)
    {
        const auto same = [&](const Track& track) {
            return track.property.propertyIndex() == property.propertyIndex();
        };
        for (State* other : all()) {
            const bool rival = other != this && other->target == target && other->frames.active();
            if (rival && std::erase_if(other->tracks, same) > 0 && other->tracks.empty())
                other->stop();
        }
    }

    void step()
    {
        // At 250 ms of a 200 ms tween runs is 1.25: the second run, a quarter done. With yoyo that
        // run is backwards and the curve gets 0.75. Once all runs are over, the last value is left
        // to finish().
        const double runs = duration > 0ms ? std::max((uptime() - startedAt) / duration, 0.0) : repeats + 1;
        if (repeats != FOREVER && runs >= repeats + 1)
            return;
        const double progress = runs - std::floor(runs);
        const bool backwards = yoyo && std::fmod(runs, 2) >= 1;
        show(curve.valueForProgress(backwards ? 1 - progress : progress));
    }

    void finish()
    {
        // Stopped first, so the tween is no longer active when the callbacks run. With yoyo and
        // one repeat it went there and back, so it ends on share 0.
        stop();
        show(yoyo && repeats % 2 == 1 ? 0 : 1);
        finished();
    }

    void show(double share) const
    {
        for (const Track& track : tracks)
            track.property.write(target, std::lerp(track.from, track.to, share));
        if (applyShare)
            applyShare(share);
        updated();
    }

    void stop()
    {
        waiting.stop();
        frames.stop();
        ending.stop();
    }
};

Tween::Tween(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
    m_state->startAfter(0ms);
}

Tween Tween::to(QObject& target, Millis duration, const std::vector<Goal>& goals)
{
    auto state = std::make_shared<State>();
    state->owner = &target;
    state->target = &target;
    state->duration = duration;
    const QMetaObject& type = *target.metaObject();
    for (const Goal& goal : goals) {
        // An unknown name has index -1, which yields an invalid property that is not writable, so
        // it throws just as a read-only one does.
        const QMetaProperty property = type.property(type.indexOfProperty(goal.property));
        if (!property.isWritable())
            throw std::logic_error(std::string("No property to tween: ") + goal.property);
        state->tracks.push_back({property, 0, goal.value});
    }
    return Tween(std::move(state));
}

Tween Tween::value(Owner owner, Millis duration, double from, double to, std::function<void(double)> apply)
{
    auto state = std::make_shared<State>();
    state->owner = std::move(owner);
    state->duration = duration;
    state->applyShare = [from, to, apply = std::move(apply)](double share) {
        apply(std::lerp(from, to, share));
    };
    return Tween(std::move(state));
}

void Tween::stopAll(const QObject& target)
{
    for (State* state : State::all()) {
        // Compares owners, so tweens made by value() with this owner stop too.
        if (state->owner.object() == &target)
            state->stop();
    }
}

Tween& Tween::ease(const QEasingCurve& curve)
{
    m_state->curve = curve;
    return *this;
}

Tween& Tween::delay(Millis delay)
{
    m_state->startAfter(delay);
    return *this;
}

Tween& Tween::repeat(int times)
{
    m_state->repeats = times;
    return *this;
}

Tween& Tween::yoyo()
{
    m_state->yoyo = true;
    return *this;
}

Tween& Tween::onStart(Owner owner, std::function<void()> action)
{
    m_state->started = {std::move(owner), std::move(action)};
    return *this;
}

Tween& Tween::onUpdate(Owner owner, std::function<void()> action)
{
    m_state->updated = {std::move(owner), std::move(action)};
    return *this;
}

Tween& Tween::then(Owner owner, std::function<void()> action)
{
    m_state->finished = {std::move(owner), std::move(action)};
    return *this;
}

bool Tween::active() const
{
    return m_state && (m_state->waiting.active() || m_state->frames.active());
}

void Tween::stop()
{
    if (m_state)
        m_state->stop();
}
