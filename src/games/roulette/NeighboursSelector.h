#pragma once

#include "games/kit/TableGame.h"

namespace roulette {

class BetLayout;

/// The track of numbers in wheel order, on which one tap bets a number and its neighbours.
class NeighboursSelector : public QObject {
public:
    /// `count` is the kept number of neighbours on each side. `placeCoins` is given the names of the places.
    NeighboursSelector(kit::TableGame& table, int& count, BetLayout& layout,
                       const std::function<void(const QStringList&)>& placeCoins);

private:
    void changeCount(int by);
    void highlight(const QString& number, bool shown);

    Clip& m_selector;
    int& m_count;
    BetLayout& m_layout;
};

} // namespace roulette
