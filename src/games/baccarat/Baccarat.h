#pragma once

#include "games/baccarat/History.h"
#include "games/baccarat/rules/Coup.h"
#include "games/kit/CardTable.h"

namespace baccarat {

/// Punto banco. A coup is drawn whole at the deal; the table then only shows how it went.
class Baccarat : public kit::CardTable {
public:
    explicit Baccarat(Clip& root);

    static kit::TableSettings& settings();

private:
    /// What the table shows of one side's hand.
    struct HandDisplay {
        std::vector<kit::Card*> cards;
        Clip* handValueMc = nullptr;
    };

    void dealCards(const kit::Stakes& stakes, const Stacks& stacks) override;
    void dealCard(Place side, size_t index, Millis offset);
    void showTotal(Place side, size_t index);
    void showResults();
    /// Returns whether any chips move.
    bool showResult(Place place, const Payment& payment, Millis delay);
    void sweep() override;

    const Hand& hand(Place side) const { return side == PLAYER ? m_coup.player : m_coup.banker; }
    HandDisplay& display(Place side) { return side == PLAYER ? m_player : m_banker; }
    Clip& winValue(Place place) const;

    History m_history;
    Coup m_coup;
    HandDisplay m_player;
    HandDisplay m_banker;
    Stacks m_stakeStacks{};
    /// The stakes and winnings that go to the player when the table is swept.
    std::vector<kit::CoinStack*> m_returnedStacks;
};

} // namespace baccarat
