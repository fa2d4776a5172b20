/*
 * Runs the blackjack table around its deals: dealCards creates a Play and keeps it in m_play, and
 * sweep lets go of it as its hands leave.
 */
#include "games/blackJack/BlackJack.h"

#include "games/blackJack/Play.h"

namespace blackjack {

BlackJack::BlackJack(Clip& root)
    : CardTable(root, "blackJack/Table", settings(), 500ms)
{
}

kit::TableSettings& BlackJack::settings()
{
    static kit::TableSettings kept;
    return kept;
}

void BlackJack::dealCards(const kit::Stakes& stakes, const Stacks& stacks)
{
    m_play = new Play(*this, stakes, stacks);
}

void BlackJack::prepareNewGame()
{
    CardTable::prepareNewGame();
    // Depends on the bankroll covering the whole of the previous bets.
    setLive({"rebetBtn"}, bankroll().covers(kit::total(previousBets())));
}

void BlackJack::sweep()
{
    // The next deal may begin before this play has gone.
    std::exchange(m_play, nullptr)->moveAllHandsAway();
}

} // namespace blackjack
