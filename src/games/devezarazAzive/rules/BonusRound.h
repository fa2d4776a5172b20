#pragma once

#include "games/devezarazAzive/rules/Configurations.h"

#include <bitset>

class Random;

namespace devezarazAzive {

/// One prize hidden among six items. Each miss lowers it by a rung; the number of lines plays no part.
class BonusRound {
public:
    static constexpr int ITEM_COUNT = std::tuple_size_v<Ladder>;

    enum class Pick { Ignored, Miss, Found, FoundAtOnce };

    BonusRound(const Ladder& ladder, int betPerLine, Random& random);

    Pick pick(int item);

    /// False for an item picked before, and for all once the prize is found.
    bool canPick(int item) const { return !m_found && !m_triedItems[item]; }
    /// What is on offer, and what was won once it is found.
    int prize() const;

private:
    Ladder m_bonusValues;
    int m_betPerLine;
    int m_solution;
    std::bitset<ITEM_COUNT> m_triedItems;
    bool m_found = false;
};

} // namespace devezarazAzive
