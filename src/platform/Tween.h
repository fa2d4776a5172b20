#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>

#include <vector>

/// Moves numbers over time, on the clock. A tween starts by itself once the current handler has returned,
/// and dies with its target. Dropping the Tween object does not stop it.
///
///     Tween::to(card, 200ms, {{"x", 340}, {"rotation", -43}}).ease(QEasingCurve::Linear).then(this, ...);
class Tween {
public:
    struct Goal {
        const char* property;
        double value;
    };
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// Starts from the values that the properties have when the delay is over, and takes those properties
    /// away from any tween that is moving them then.
    static Tween to(QObject& target, Millis duration, const std::vector<Goal>& goals);
    static Tween value(Owner owner, Millis duration, double from, double to,
                       std::function<void(double)> apply);
    /// Stops the target's tweens where they are, waiting ones included. Their `then` does not run.
    static void stopAll(const QObject& target);

    /// OutQuad unless set.
    Tween& ease(const QEasingCurve& curve);
    Tween& delay(Millis delay);
    /// How many further runs follow the first.
    Tween& repeat(int times);
    /// Every other run goes backwards.
    Tween& yoyo();
    Tween& onStart(Owner owner, std::function<void()> action);
    Tween& onUpdate(Owner owner, std::function<void()> action);
    Tween& then(Owner owner, std::function<void()> action);

    bool active() const;
    void stop();

private:
    struct State;
    explicit Tween(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
