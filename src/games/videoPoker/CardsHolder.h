#pragma once

#include "games/kit/Card.h"
#include "games/videoPoker/rules/GameStateVO.h"

namespace videoPoker {

/// The row of five cards, which turn one after another.
class CardsHolder : public QObject {
    Q_OBJECT

public:
    /// In the table's units.
    static QRectF placeOf(int position);

    CardsHolder(Clip& art, QObject* owner);

    /// Turns the discarded positions down, and then the filled ones up with their cards of the hand.
    void exchange(const GameStateVO::Positions& discarded, const GameStateVO::Positions& filled,
                  const Hand& hand);

signals:
    /// One card's face has turned far enough to be seen.
    void cardTurnUpComplete();
    /// The exchange is over. When nothing had to turn, this comes before exchange() returns.
    void cardsTurnedUp();

private:
    void turnUp(const GameStateVO::Positions& positions, const Hand& hand);

    std::array<kit::Card*, HAND_SIZE> m_cards{};
};

} // namespace videoPoker
