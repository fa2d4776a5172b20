#pragma once

#include "games/kit/CardTable.h"

namespace blackjack {

class Play;

/// The blackjack table. It takes the stakes, and each deal then runs as a Play of its own.
class BlackJack : public kit::CardTable {
public:
    explicit BlackJack(Clip& root);

    static kit::TableSettings& settings();

    void prepareNewGame() override;

private:
    void dealCards(const kit::Stakes& stakes, const Stacks& stacks) override;
    void sweep() override;

    Play* m_play = nullptr;
};

} // namespace blackjack
