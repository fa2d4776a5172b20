#pragma once

#include <QPointF>

#include <array>

namespace roulette {

/// One way for the ball to run: round the track, down the slope, over the frets and into a pocket.
/// Unturned, it ends `rotDif` pockets before twelve o'clock; a spin turns it to reach the pocket drawn.
struct BallAnim {
    /// Where one bounce ends, in pockets from the last one, and how far it rises out of the pockets.
    struct Hop {
        double pockets;
        double rise;
    };

    int rotDif;
    /// From this frame on the ball lies in its pocket, and is silent.
    int restFrame;
    int lastFrame;
    /// The ball first meets the frets at the first of these, and makes a bounce to each of the others.
    std::array<Hop, 5> hops;

    /// The ball's place around the wheel's centre, whose pockets lie 143 from it.
    QPointF ballAt(int frame) const;
    /// The turn that brings the ball to the pocket at `position` of a wheel that now stands so.
    double rotationFor(int position, double wheelRotation) const;
};

extern const std::array<BallAnim, 7> BALL_ANIMS;

} // namespace roulette
