#pragma once

#include "games/roulette/rules/BallAnim.h"
#include "platform/Audio.h"
#include "platform/Clip.h"

namespace roulette {

/// The wheel that never stops, the ball, and the close-up that shows where the ball fell.
/// All three move in the same fixed steps, so the ball lands true at any display rate.
class Wheel3D : public QObject {
public:
    Wheel3D(Clip& table, const bool& soundsOn);

    /// Runs the ball into the pocket at `position` of the wheel order.
    void spin(const BallAnim& run, int position, std::function<void()> onLanding);
    /// The ball's sound always plays, silently if need be, so that switching on is heard at once.
    void adjustSpinSoundVolume();

private:
    void step();
    void ballAnimationFinished();
    double spinVolume() const { return m_soundsOn ? 0.7 : 0; }

    const bool& m_soundsOn;
    Clip& m_wheel;
    Clip& m_restingBall;
    Clip& m_ballAnim;
    Clip& m_runningBall;
    Clip& m_zoomInWheel;
    Clip& m_zoomInBall;

    const BallAnim* m_run = nullptr;
    int m_frame = 0;
    SoundChannel m_spinSound;
    std::function<void()> m_onLanding;
};

} // namespace roulette
