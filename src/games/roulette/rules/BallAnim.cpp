/*
 * Computes the ball's path by formula from a few figures for each run. Each phase gives the ball's
 * place relative to the pocket it will end in, and ballAt() adds that pocket's own movement as the
 * wheel turns. rotationFor() then turns the whole path so that it ends at the wanted pocket, which
 * works only if the wheel moves by the same step for each frame.
 */
#include "games/roulette/rules/BallAnim.h"

#include "games/roulette/rules/Wheel.h"

#include <QtMath>

#include <algorithm>

namespace roulette {

// The last hop of each run ends at 0 pockets, because settling() puts the ball exactly there. The
// rise of the first hop is not used. Each restFrame must lie after MEETS_FRETS and before
// lastFrame, as the phases divide by those differences.
const std::array<BallAnim, 7> BALL_ANIMS{{
    {10, 174, 205, {{{-9, 0}, {-4, 44}, {-1, 26}, {0.3, 14}, {0, 5}}}},
    {1, 172, 197, {{{-6, 0}, {-2, 30}, {1, 36}, {-0.3, 12}, {0, 4}}}},
    {14, 174, 211, {{{-13, 0}, {-7, 56}, {-3, 34}, {-1, 18}, {0, 10}}}},
    {1, 172, 197, {{{-3, 0}, {2, 48}, {-1, 22}, {0.3, 10}, {0, 4}}}},
    {3, 172, 193, {{{-10, 0}, {-5, -26}, {-2, 24}, {-1, 14}, {0, 9}}}},
    {2, 172, 197, {{{-7, 0}, {-3, 22}, {-4, 40}, {-1, 20}, {0, 8}}}},
    {6, 172, 193, {{{-11, 0}, {-6, 36}, {-2, -22}, {0.3, 16}, {0, 5}}}},
}};

namespace {

constexpr double TRACK_RADIUS = 239;
constexpr double POCKET_RADIUS = 143;
constexpr int LEAVES_TRACK = 108;
constexpr int MEETS_FRETS = 140;

/// A place as seen from the turning wheel: degrees clockwise from the last pocket, and a radius.
struct Polar {
    double degrees;
    double radius;
};

Polar rolling(const BallAnim& run, int frame)
{
    // Against the wheel the ball slows evenly from 24 to 8 degrees a frame.
    const double toGo = MEETS_FRETS - frame;
    // The speed is 8 + 16 * toGo / 140, so 24 at frame 0 and 8 at frame 140. The whole roll covers
    // 2240 degrees.
    const double distance = 8 * toGo + 8 * toGo * toGo / MEETS_FRETS;
    // The fall is 0 up to frame 108 and 1 at frame 140. Cubing it makes the ball leave the track
    // gently: at frame 124 it is 0.125, a radius of 227.
    const double fall = std::max(0.0, double(frame - LEAVES_TRACK) / (MEETS_FRETS - LEAVES_TRACK));
    return {run.hops[0].pockets * POCKET_DEGREES - distance,
            std::lerp(TRACK_RADIUS, POCKET_RADIUS, fall * fall * fall)};
}

Polar bouncing(const BallAnim& run, int frame)
{
    // Each bounce is shorter than the one before.
    const double time = double(frame - MEETS_FRETS) / (run.restFrame - MEETS_FRETS);
    // This runs from 0 to 4, its whole part being the bounce and the rest the progress within it.
    // Halfway in time it is 1.75, three quarters through the second bounce. It stays below 4
    // before restFrame, so index + 1 is within the hops.
    const double bounces = (run.hops.size() - 1) * (0.75 * time + 0.25 * time * time);
    const auto index = size_t(bounces);
    const double part = bounces - index;
    const BallAnim::Hop& hop = run.hops[index + 1];
    // The factor 4 * part * (1 - part) is an arch that is 0 at both ends and 1 in the middle. A
    // negative rise bends it towards the centre.
    return {std::lerp(run.hops[index].pockets, hop.pockets, part) * POCKET_DEGREES,
            POCKET_RADIUS + hop.rise * 4 * part * (1 - part)};
}

Polar settling(const BallAnim& run, int frame)
{
    // The rocking starts at 0, so it joins the last bounce without a jump, and has died out
    // completely at lastFrame.
    const double unrest = double(run.lastFrame - frame) / (run.lastFrame - run.restFrame);
    return {0, POCKET_RADIUS + 4 * unrest * unrest * std::sin(0.9 * (frame - run.restFrame))};
}

} // namespace

QPointF BallAnim::ballAt(int frame) const
{
    const auto phase = frame < MEETS_FRETS ? rolling : frame < restFrame ? bouncing : settling;
    const Polar place = phase(*this, frame);
    // The last pocket's angle before the spin's turn is added. At earlier frames it lies further
    // clockwise, since the wheel turns anticlockwise.
    const double pocket = -rotDif * POCKET_DEGREES + (lastFrame - frame) * WHEEL_DEGREES_PER_STEP;
    const double angle = qDegreesToRadians(pocket + place.degrees);
    // Angle 0 is twelve o'clock and y grows downwards, so it gives (0, -radius).
    return {place.radius * std::sin(angle), -place.radius * std::cos(angle)};
}

double BallAnim::rotationFor(int position, double wheelRotation) const
{
    // Adding rotDif cancels the offset in ballAt(), which leaves the pocket's angle on the wheel
    // as it will stand after lastFrame steps. Taking the remainder by 120 changes nothing as long
    // as 120 steps make whole turns.
    return (position + rotDif) * POCKET_DEGREES + wheelRotation - lastFrame % 120 * WHEEL_DEGREES_PER_STEP;
}

} // namespace roulette
