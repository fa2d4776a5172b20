/*
 * Advances the wheel, the running ball and the close-up from one fixed-rate step. spin() aims a
 * prepared run at the wheel's present angle, step() plays it frame by frame, and the landing swaps
 * the running ball for two resting ones before it calls back. The aim holds only if the wheel
 * turns exactly one step for each frame of the run.
 */
#include "games/roulette/Wheel3D.h"

#include "games/roulette/rules/Wheel.h"
#include "platform/Platform.h"

#include <QLineF>

namespace roulette {

namespace {

constexpr double CLOSE_UP_DEGREES_PER_STEP = 6;

// fmod keeps the angle from growing without end and keeps its sign: -358 less 6 becomes -4.
void turnBack(Clip& wheel, double degrees)
{
    wheel.setRotation(std::fmod(wheel.rotation() - degrees, 360));
}

} // namespace

Wheel3D::Wheel3D(Clip& table, const bool& soundsOn)
    : QObject(&table)
    , m_soundsOn(soundsOn)
    , m_wheel(table.child("wheel3D.wheel"))
    , m_restingBall(m_wheel.child("ball"))
    , m_ballAnim(table.child("ballAnimCnt.ballAnim"))
    , m_runningBall(m_ballAnim.child("ball"))
    , m_zoomInWheel(table.child("ZoomInWheel.wheel"))
    , m_zoomInBall(m_zoomInWheel.child("ball"))
{
    everyFrame(
        this, [this] { step(); }, STEPS_PER_SECOND);
}

void Wheel3D::spin(const BallAnim& run, int position, std::function<void()> onLanding)
{
    // Only the address is kept, so the run must outlive the spin.
    m_run = &run;
    m_frame = 0;
    m_onLanding = std::move(onLanding);
    m_restingBall.setVisible(false);
    m_zoomInBall.setVisible(false);
    // The wheel's angle is taken here, at frame 0. Turning the wheel between this and the next
    // step would make the ball miss its pocket.
    m_ballAnim.setRotation(run.rotationFor(position, m_wheel.rotation()));
    m_runningBall.setPosition(run.ballAt(0));
    m_runningBall.setVisible(true);
    m_spinSound = Platform::current().audio().play(this, "roulette/RouletteWheel", {.volume = spinVolume()});
}

void Wheel3D::adjustSpinSoundVolume()
{
    m_spinSound.setVolume(spinVolume());
}

void Wheel3D::step()
{
    // The wheel turns with or without a run, while the close-up turns only during one.
    turnBack(m_wheel, WHEEL_DEGREES_PER_STEP);
    if (!m_run)
        return;
    turnBack(m_zoomInWheel, CLOSE_UP_DEGREES_PER_STEP);
    // spin() has already shown frame 0, so the first step shows frame 1.
    m_runningBall.setPosition(m_run->ballAt(++m_frame));
    if (m_frame == m_run->restFrame)
        m_spinSound.stop();
    // The ball lies still and silent for some frames before the landing is reported, in the first
    // run from 174 to 205.
    if (m_frame == m_run->lastFrame)
        ballAnimationFinished();
}

void Wheel3D::ballAnimationFinished()
{
    m_run = nullptr;
    m_runningBall.setVisible(false);
    // The point is converted into the wheel's own coordinates, so that the resting ball turns with
    // its pocket from now on.
    const QPointF inPocket = m_ballAnim.mapToItem(&m_wheel, m_runningBall.position());
    for (Clip* ball : {&m_restingBall, &m_zoomInBall}) {
        ball->setPosition(inPocket);
        ball->setVisible(true);
    }
    // The close-up comes to rest with the ball straight below its centre.
    m_zoomInWheel.setRotation(90 + QLineF({}, inPocket).angle());
    // The callback is taken out of the member before it is called, so it may itself start a new
    // spin. It must not be empty, as calling an empty function throws.
    std::exchange(m_onLanding, {})();
}

} // namespace roulette
