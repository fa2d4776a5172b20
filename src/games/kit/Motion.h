#pragma once

#include "platform/Clip.h"
#include "platform/Tween.h"

namespace kit {

inline Tween slide(Clip& clip, QPointF to, Millis duration = 300ms)
{
    return Tween::to(clip, duration, {{"x", to.x()}, {"y", to.y()}});
}

inline Tween fade(Clip& clip, double opacity, Millis duration)
{
    return Tween::to(clip, duration, {{"opacity", opacity}}).ease(QEasingCurve::Linear);
}

/// Calls the handler with true when the pointer enters the clip and with false when it leaves.
/// A finger enters when it presses.
inline void onHover(Clip& clip, const Owner& owner, const std::function<void(bool)>& handler)
{
    clip.listen(Pointer::RollOver, owner, [handler] { handler(true); });
    clip.listen(Pointer::RollOut, owner, [handler] { handler(false); });
}

} // namespace kit
