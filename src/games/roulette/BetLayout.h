#pragma once

#include "games/roulette/CoinStackValueField.h"
#include "games/roulette/rules/GameStateVO.h"

#include <map>

namespace kit {
class CoinStack;
}

namespace roulette {

struct BetPlace;

/// The 161 places of the felt, with their piles of chips, the numbers' highlights and the winner's marker.
class BetLayout : public QObject {
public:
    /// `placeCoin` is given the name of the place that was tapped, and tells whether a coin was placed.
    BetLayout(Clip& table, const std::function<bool(const QString&)>& placeCoin);

    void showStake(const QString& placeName, double value);
    /// Winning piles grow to what they return, losing ones go, and the marker stands on the number.
    void showResult(const std::vector<Bet>& bets, const QString& winnerNumber);
    /// Takes all piles and the marker off.
    void clear();
    void highlight(const QStringList& numbers, bool shown);

private:
    QPointF stackPoint(const QString& placeName) const;
    double valueOn(const QString& placeName) const;
    void onHover(const BetPlace& place, bool over);

    Clip& m_betPlacers;
    Clip& m_betsCnt;
    Clip& m_numberMarkers;
    Clip& m_marker;
    CoinStackValueField m_tooltip;
    std::map<QString, kit::CoinStack*> m_stacks;
};

} // namespace roulette
