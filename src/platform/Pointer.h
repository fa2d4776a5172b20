#pragma once

#include <QPointF>

class Clip;

/// A finger and a mouse give the same events. RollOver and RollOut go to each clip that the pointer enters
/// or leaves; the others are captured on the way down to the target and then bubble back up.
enum class Pointer { Press, Release, Click, Move, Wheel, RollOver, RollOut };

struct PointerEvent {
    Pointer type;
    /// In stage units. `clip.fromStage(position)` gives a clip's own.
    QPointF position;
    Clip* target = nullptr;
    /// Three for a notch of the wheel, positive away from the user.
    double wheelDelta = 0;
    bool stopped = false;

    /// No later listener sees the event.
    void stop() { stopped = true; }
};

struct ListenOptions {
    /// Hear the event before the target does.
    bool capture = false;
    /// Higher runs earlier; equals run in the order they were added.
    int priority = 0;
};
