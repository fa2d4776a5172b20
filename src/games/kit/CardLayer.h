#pragma once

#include "games/kit/Card.h"

namespace kit {

class SoundsProxy;

/// The tilted plane in which a card table's cards lie, with the shoe and the discard pile at its sides.
/// Its origin is the table's centre.
class CardLayer : public Clip {
public:
    /// `holder` has the table's frame of 1920 by 1080.
    CardLayer(Clip& holder, const SoundsProxy& sounds);

    /// The card leaves the shoe after `offset` and flies to `place`, where it turns if it is dealt face up.
    Card& dealCardTo(PlayingCard face, QPointF place, Millis offset, bool showCard = true,
                     std::function<void()> onArrival = {});
    /// Turns the card down and slides it to the discard pile.
    void discard(Card& card, Millis delay);

    /// How much smaller than in the shoe a dealt card lies in its hand. It shrinks on its way from the
    /// shoe's mouth and grows back on its way to the discard pile, as a stretch, so that its faces are
    /// drawn once at one size.
    void setHandScale(qreal scale) { m_handScale = scale; }

    /// A point of this layer in the table's frame, rounded to whole units.
    QPointF transformCoordinates(QPointF point) const;
    /// Where the label with a hand's total stands: by the card's top right corner.
    QPointF valuePoint(const Card& card) const;

private:
    Card& addToShoe();

    const SoundsProxy& m_sounds;
    qreal m_handScale = 1;
};

} // namespace kit
